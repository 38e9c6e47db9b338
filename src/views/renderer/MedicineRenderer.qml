import QtQuick
import Wendrix.Styles

TwoLineRow {
    id: row

    required property string waitingTime

    topRightInset: waitingTime === "" ? 0 : badge.width + Theme.space

    PlainLabel {
        id: badge
        objectName: "waitingTimeLabel"
        x: row.width - width - row.rightInset
        y: Theme.space
        text: row.waitingTime
        styleName: "waitingTimeLabel"
    }
}
