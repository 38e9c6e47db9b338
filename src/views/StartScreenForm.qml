import QtQuick
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

InputBlocker {
    id: form

    required property StartScreen startScreen

    objectName: "startScreen"
    visible: startScreen.shown

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
    }

    Icon {
        objectName: "imgLogo"
        anchors.centerIn: parent
        name: "logo"
        size: Math.min(form.width, form.height) / 5
        opacity: form.startScreen.logoOpacity
        Accessible.role: Accessible.Graphic
        Accessible.name: "Wendrix Mobil"
    }
}
