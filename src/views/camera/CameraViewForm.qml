import QtQuick
import QtQuick.Layouts
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

ModulePage {
    id: form

    required property CameraView view

    title: view.title

    RecordListView {
        objectName: "liImages"
        visible: !form.view.capture.active
        rows: form.view.photos
        emptyText: "Keine Bilder zu dieser Behandlung"
        emptyIcon: "photo"
        delegate: ImageRenderer {}
        Accessible.name: "Behandlungsbilder"
    }

    CapturePane {
        objectName: "group"
        visible: form.view.capture.active
        view: form.view
    }

    Divider {}

    ButtonRow {
        Layout.margins: Theme.space

        DialogButton {
            objectName: "btnSnapShot"
            visible: !form.view.capture.active
            enabled: form.view.hasCamera
            text: "Foto aufnehmen"
            iconName: "camera"
            styleName: "buttonGreen"
            onClicked: form.view.takePhoto()
        }

        DialogButton {
            objectName: "btnAbort"
            visible: form.view.capture.active
            text: "Abbrechen"
            styleName: "buttonBlack"
            onClicked: form.view.capture.abort()
        }

        DialogButton {
            objectName: "btnShutter"
            visible: form.view.capture.viewfinderShown
            text: "Auslösen"
            iconName: "camera"
            styleName: "buttonGreen"
            onClicked: form.view.capture.releaseShutter()
        }

        DialogButton {
            objectName: "btnSave"
            visible: form.view.capture.active && !form.view.capture.viewfinderShown
            text: "Speichern"
            styleName: "buttonGreen"
            onClicked: form.view.save()
        }
    }
}
