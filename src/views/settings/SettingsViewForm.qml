pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

ModulePage {
    id: form

    required property SettingsView view

    title: "Einstellungen"

    Form {
        maximumColumns: 1

        SectionHeading {
            text: "Schriftgröße"
        }

        RowLayout {
            spacing: Theme.space
            Layout.maximumWidth: Theme.dp(640)

            Repeater {
                model: [
                    { name: "btnSmall", label: "Klein", fontSize: 1 },
                    { name: "btnMedium", label: "Mittel", fontSize: 2 },
                    { name: "btnLarge", label: "Groß", fontSize: 3 }
                ]

                Rectangle {
                    id: choice

                    required property var modelData
                    readonly property bool current: modelData.fontSize === form.view.fontSize

                    objectName: modelData.name
                    implicitHeight: Theme.dp(150)
                    radius: Theme.radiusLarge
                    opacity: current ? 1 : 0.5
                    color: current ? Theme.accentSoft : Theme.surface
                    border.width: 2 * Theme.line
                    border.color: current ? Theme.accent : Theme.border
                    Layout.fillWidth: true

                    Accessible.role: Accessible.RadioButton
                    Accessible.name: modelData.label
                    Accessible.checked: current

                    Icon {
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: -Theme.dp(16)
                        name: "text"
                        color: Theme.accentDark
                        size: Theme.dp(20 + 18 * choice.modelData.fontSize)
                    }

                    PlainLabel {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: Theme.space
                        text: choice.modelData.label
                        styleName: "bold"
                    }

                    HitArea {
                        onClicked: form.view.chooseFontSize(choice.modelData.fontSize)
                    }
                }
            }
        }

        FormText {
            text: "Eine andere Schriftgröße gilt ab dem nächsten Start. Die App wird dafür beendet."
        }
    }
}
