import QtQuick
import QtQuick.Layouts
import Wendrix.Controls

// A line of the price table in an article's details.
Item {
    id: row

    required property string level
    required property string quantity
    required property string net
    required property string gross
    property string styleName

    component Cell: PlainLabel {
        horizontalAlignment: Text.AlignRight
        fontSizeMode: Text.HorizontalFit
    }

    implicitHeight: cells.height

    Layout.fillWidth: true

    Row {
        id: cells

        PlainLabel {
            width: 0.14 * row.width
            text: row.level
            styleName: row.styleName
        }

        Cell {
            width: 0.24 * row.width
            text: row.quantity
            styleName: row.styleName
        }

        Cell {
            width: 0.31 * row.width
            text: row.net
            styleName: row.styleName
        }

        Cell {
            objectName: "grossPrice" + row.level
            width: 0.31 * row.width
            text: row.gross
            styleName: row.styleName || "bold"
        }
    }
}
