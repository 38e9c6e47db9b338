import QtQuick
import Wendrix.Controls
import Wendrix.Views

DialogFrame {
    id: form

    required property ThumbnailDialog dialog

    title: "Behandlungsbild"
    preferredWidth: width
    fillHeight: true

    onCloseRequested: dialog.close()

    headerButtons: [
        DialogButton {
            objectName: "btnDelete"
            visible: form.dialog.deletable
            text: form.compact ? "" : "Löschen"
            iconName: "delete"
            styleName: "flatButton"
            Accessible.name: "Löschen"
            onClicked: form.dialog.deletePhoto()
        },
        DialogButton {
            objectName: "btnZoomOut"
            iconName: "zoom-out"
            styleName: "flatButton"
            Accessible.name: "Verkleinern"
            onClicked: form.dialog.zoom.zoomOut()
        },
        DialogButton {
            objectName: "btnZoomIn"
            iconName: "zoom-in"
            styleName: "flatButton"
            Accessible.name: "Vergrößern"
            onClicked: form.dialog.zoom.zoomIn()
        }
    ]

    ZoomedPicture {
        objectName: "thumb"
        picture: form.dialog.picture
        zoom: form.dialog.zoom
    }
}
