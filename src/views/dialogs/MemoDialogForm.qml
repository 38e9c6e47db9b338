import QtQuick
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

DialogFrame {
    id: form

    required property MemoDialog dialog

    title: "Memo"
    preferredWidth: Theme.dp(640)
    onCloseRequested: dialog.close()

    buttons: DialogButton {
        objectName: "btnAbort"
        text: "Schließen"
        styleName: "buttonBlack"
        onClicked: form.dialog.close()
    }

    Form {
        id: scroller

        FormText {
            objectName: "taMemo"
            text: form.dialog.memo
            styleName: ""
        }
    }

    Connections {
        target: form.dialog

        function onShownChanged() {
            scroller.contentY = 0
        }
    }
}
