import QtQuick
import QtQuick.Layouts
import Wendrix.Controls
import Wendrix.Styles

// The title row of a module screen. With a record kind it has a tick box, and a tap on that clears the
// current record of the kind.
Rectangle {
    id: bar

    property string titleText
    // "" for none, "0" for the customer, "1" for the patient, "2" for the treatment.
    property alias titleType: barState.titleType

    readonly property int offset: Theme.byClass(60, 60, 80, 100, 100)
    readonly property int offsetTop: Theme.byClass(2, 2, 4, 2, 2)
    readonly property int offsetRight: Theme.byClass(10, 10, 15, 20, 20)

    objectName: "titleBar"
    implicitHeight: Theme.titlebarHeight
    color: Theme.accent

    Layout.fillWidth: true

    Accessible.role: Accessible.TitleBar
    Accessible.name: barState.shown(titleText)

    TitleBarState {
        id: barState
    }

    HitArea {
        id: checkboxGroup
        objectName: "checkboxGroup"
        width: bar.offset + Theme.spaceSmall
        visible: bar.titleType !== ""

        Accessible.role: Accessible.CheckBox
        Accessible.name: "Auswahl aufheben"
        Accessible.checked: barState.ticked

        onClicked: barState.clearCurrent()

        CheckBoxSkin {
            objectName: "imgCheckbox"
            anchors.centerIn: parent
            checked: barState.ticked
            inverse: true
        }
    }

    PlainLabel {
        objectName: "txtTitle"
        x: checkboxGroup.visible ? checkboxGroup.width : Theme.formPadding
        width: onlineGroup.x - x - Theme.space
        height: bar.height - bar.offsetTop
        text: barState.shown(bar.titleText)
        styleName: "title inverse"
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.fontSmall.pixelSize
    }

    Row {
        id: onlineGroup
        objectName: "onlineGroup"
        x: bar.width - width - bar.offsetRight - Theme.spaceSmall
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spaceSmall

        Accessible.role: Accessible.Indicator
        Accessible.name: onlineLabel.text

        PlainLabel {
            id: onlineLabel
            height: onlineIcon.height
            visible: bar.width >= Theme.compactWidth
            text: barState.online ? "Online" : "Offline"
            styleName: "small inverse"
        }

        Icon {
            id: onlineIcon
            objectName: barState.online ? "imgOnline" : "imgOffline"
            name: barState.online ? "online" : "offline"
            color: Theme.surface
        }
    }
}
