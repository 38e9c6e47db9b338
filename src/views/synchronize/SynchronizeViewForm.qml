import QtQuick
import QtQuick.Layouts
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

ModulePage {
    id: form

    required property SynchronizeView view

    title: "Datensynchronisation"

    PlainLabel {
        visible: form.view.queue.count > 0
        text: "Wartet auf die Übertragung: " + form.view.queue.count
        styleName: "heading"
        Layout.fillWidth: true
        Layout.margins: Theme.formPadding
        Layout.bottomMargin: Theme.spaceSmall
    }

    RecordListView {
        objectName: "liSynchronize"
        rows: form.view.queue
        delegate: SynchronizeRenderer {}
        emptyText: "Auf diesem Gerät warten keine Änderungen auf die Übertragung."
        emptyIcon: "sync"
        Accessible.name: "Änderungen"
    }

    Divider {}

    GridLayout {
        columns: form.width < Theme.compactWidth ? 1 : 2
        rowSpacing: Theme.space
        columnSpacing: Theme.spaceLarge
        Layout.fillHeight: false
        Layout.margins: Theme.formPadding

        PlainLabel {
            objectName: "txtInfo"
            visible: text !== ""
            text: form.view.info
            styleName: "muted"
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        DialogButton {
            objectName: "btnSynchronize"
            text: "Synchronisieren"
            iconName: "sync"
            styleName: "buttonGreen"
            Layout.fillWidth: form.width < Theme.compactWidth || form.view.info === ""
            onClicked: form.view.synchronize()
        }
    }
}
