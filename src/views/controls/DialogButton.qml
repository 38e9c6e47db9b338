import QtQuick
import Wendrix.Controls
import Wendrix.Styles

// The push button. A press takes the focus, so a field has been left by the time clicked() comes.
Item {
    id: button

    property string text
    property string iconName
    property string styleName: "formButton"
    property bool longClickEnabled: false
    property real captionMaxWidth: Infinity

    readonly property real sidePadding: text === "" ? 0 : Theme.dp(18)
    readonly property real iconSpace: iconName === "" ? 0 : imgButton.width + (text === "" ? 0 : content.spacing)
    // The narrowest it can be with its whole caption, for a row that must not wrap.
    readonly property real minimumWidth: text === "" ? implicitWidth
                                                     : iconSpace + Math.min(Math.ceil(caption.advanceWidth) + 1,
                                                                            captionMaxWidth) + Theme.space

    signal clicked()
    signal longClick()

    // What a tap does; a toggle button flips first.
    function activate() {
        clicked()
    }

    implicitWidth: Math.max(text === "" ? Theme.toggleButtonWidth : Theme.dp(96),
                            iconSpace + Math.min(Math.ceil(caption.advanceWidth) + 1, captionMaxWidth) + 2 * sidePadding)
    implicitHeight: Theme.buttonHeight
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: activate()
    // An item keeps the focus when it is hidden.
    Keys.enabled: visible
    Keys.onSpacePressed: activate()

    onEnabledChanged: tracker.cancel()
    onVisibleChanged: tracker.cancel()

    TextMetrics {
        id: caption
        font: buttonLabel.font
        text: button.text
    }

    PressTracker {
        id: tracker
        onClicked: button.activate()
        onLongClick: button.longClick()
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        border.width: Theme.line
        border.color: button.enabled ? Theme.buttonStyle(button.styleName).border : Theme.surfaceMuted
        gradient: Gradient {
            GradientStop {
                position: 0
                color: button.enabled ? Theme.buttonStyle(button.styleName).gradientTop : Theme.surfaceMuted
            }
            GradientStop {
                position: 1
                color: button.enabled ? Theme.buttonStyle(button.styleName).gradientBottom : Theme.surfaceMuted
            }
        }
    }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: Theme.dp(8)
        opacity: button.enabled ? 1 : 0.4

        Icon {
            id: imgButton
            anchors.verticalCenter: parent.verticalCenter
            visible: name !== ""
            name: button.iconName
            color: buttonLabel.color
            size: button.text === "" ? Theme.iconSize : Theme.dp(24)
        }

        PlainLabel {
            id: buttonLabel
            objectName: "buttonLabel"
            width: Math.min(Math.ceil(caption.advanceWidth) + 1, button.captionMaxWidth,
                            button.width - button.iconSpace - Theme.space)
            height: button.height
            visible: text !== ""
            text: button.text
            styleName: "bold"
            color: button.enabled ? Theme.buttonStyle(button.styleName).caption : Theme.text
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.dp(12)
            Accessible.ignored: true
        }
    }

    HitArea {
        onPressBegan: {
            button.forceActiveFocus(Qt.MouseFocusReason)
            if (button.longClickEnabled)
                tracker.press()
        }
        onClicked: button.longClickEnabled ? tracker.release() : button.activate()
        onCanceled: tracker.cancel()
    }
}
