import QtQuick
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

DialogFrame {
    id: form

    required property WaitingTimeDialog dialog

    title: "Wartezeit auswählen"
    subtitle: dialog.articleName
    preferredWidth: Theme.dp(680)

    onCloseRequested: dialog.abort()

    buttons: DialogButton {
        objectName: "btnWithoutChoice"
        text: "Werte des Artikels verwenden"
        onClicked: form.dialog.abort()
    }

    RecordListView {
        objectName: "liWaitingTimes"
        implicitHeight: Math.max(contentHeight, Theme.rowHeight)
        rows: form.dialog.rows
        Accessible.name: "Wartezeiten"

        // Nothing here may be cut off, so a row is as high as its texts.
        delegate: ListRow {
            id: row

            required property string heading
            required property string periods
            required property string application

            implicitHeight: texts.height + 2 * Theme.space

            Accessible.name: heading
            Accessible.description: periods

            Column {
                id: texts
                x: Theme.formPadding
                y: Theme.space
                width: row.width - 2 * x

                FormText {
                    width: texts.width
                    text: row.heading
                    styleName: "bold"
                }

                FormText {
                    width: texts.width
                    text: row.periods
                }

                FormText {
                    width: texts.width
                    visible: text !== ""
                    text: row.application
                    styleName: "small muted"
                }
            }
        }
    }
}
