import QtQuick
import QtQuick.Layouts
import Wendrix.Controls
import Wendrix.Styles

// What the form fields share: the label, the box, the prompt, the info overlay and the disabled cover.
TextFieldBase {
    id: frame

    property string label
    property string prompt
    property bool disabled: false
    property color backgroundColor: Theme.surface
    property int borderWidth: Theme.line
    property bool wide: false

    property real boxHeight: Theme.textInputHeight
    property bool highlighted: editor !== null && editor.activeFocus
    property real leftInset: Theme.space
    property real rightInset: Theme.space
    readonly property alias box: box
    default property alias content: contentArea.data

    signal infoTapped()

    implicitWidth: Theme.dp(200)
    implicitHeight: box.y + boxHeight

    Layout.fillWidth: true
    Layout.alignment: Qt.AlignTop
    Layout.columnSpan: wide ? Math.max(1, (parent as GridLayout)?.columns ?? 1) : 1

    Accessible.role: Accessible.EditableText
    Accessible.name: label === "" ? prompt : label
    Accessible.description: prompt

    data: [
        PlainLabel {
            id: caption
            width: frame.width
            visible: text !== ""
            text: frame.label
            styleName: frame.highlighted ? "fieldLabel accent" : "fieldLabel"
        },
        Rectangle {
            id: box
            y: frame.label === "" ? 0 : Math.ceil(caption.implicitHeight) + Theme.dp(4)
            width: frame.width
            height: frame.height - y
            radius: Theme.radius
            color: frame.disabled || !frame.enabled ? Theme.surfaceMuted : frame.backgroundColor
            border.width: frame.highlighted ? 2 * Theme.line : frame.borderWidth
            border.color: frame.highlighted ? Theme.accent : frame.disabled || !frame.enabled ? Theme.divider : Theme.border

            PlainLabel {
                objectName: "tiInputPrompt"
                x: frame.leftInset
                width: box.width - x - frame.rightInset
                height: Math.min(box.height, Theme.textInputHeight)
                visible: frame.text === ""
                text: frame.prompt
                styleName: "prompt"
            }

            Item {
                id: contentArea
                anchors.fill: parent
                enabled: !frame.disabled
            }

            Rectangle {
                objectName: "infoGroup"
                anchors.fill: parent
                visible: frame.showInfo
                radius: box.radius
                color: Theme.accentDark

                PlainLabel {
                    objectName: "tiInputInfo"
                    anchors.fill: parent
                    leftPadding: Theme.space
                    rightPadding: Theme.space
                    text: frame.prompt === "" ? frame.label : frame.prompt
                    styleName: "small inverse"
                    wrapMode: Text.Wrap
                    fontSizeMode: Text.Fit
                    minimumPixelSize: Theme.dp(11)
                }

                HitArea {
                    onClicked: {
                        frame.infoClose()
                        frame.infoTapped()
                    }
                }
            }

            HitArea {
                objectName: "disabledGroup"
                visible: frame.disabled
            }
        }
    ]
}
