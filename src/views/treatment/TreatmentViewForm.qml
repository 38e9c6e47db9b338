import QtQuick
import QtQuick.Layouts
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

ModulePage {
    id: form

    required property TreatmentView view
    readonly property bool sideBySide: width > height

    title: view.title
    titleType: "2"

    Item {
        id: panes
        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            id: treatmentPane
            width: Math.round(panes.width * (form.sideBySide ? 0.42 : 1))
            height: Math.round(panes.height * (form.sideBySide ? 1 : 0.48))
            spacing: 0

            SearchBar {
                objectName: "tiSearch"
                prompt: "Behandlungen suchen"
                field: form.view.searchText
                onSearch: form.view.search()
            }

            Divider {
                id: searchEnd
            }

            RecordListView {
                id: list
                objectName: "liTreatments"
                rows: form.view.treatments
                delegate: TreatmentRenderer {}
                emptyText: "Keine Behandlungen"
                emptyIcon: "treatment"
                Accessible.name: "Behandlungen"
            }
        }

        ColumnLayout {
            id: positionPane
            x: form.sideBySide ? treatmentPane.width : 0
            y: form.sideBySide ? 0 : treatmentPane.height
            width: panes.width - x
            height: panes.height - y
            spacing: 0

            Rectangle {
                implicitHeight: form.sideBySide ? searchEnd.y : heading.implicitHeight + Theme.spaceSmall
                color: Theme.background
                Layout.fillWidth: true

                PlainLabel {
                    id: heading
                    anchors.fill: parent
                    leftPadding: Theme.formPadding
                    text: "Positionen"
                    styleName: "heading"
                }
            }

            Divider {}

            RecordListView {
                objectName: "liPositions"
                rows: form.view.treatmentPositions
                delegate: TreatmentPositionRenderer {}
                emptyText: "Keine Positionen"
                Accessible.name: "Positionen"
            }
        }

        Rectangle {
            x: positionPane.x
            y: positionPane.y
            width: form.sideBySide ? Theme.line : panes.width
            height: form.sideBySide ? panes.height : Theme.line
            color: Theme.border
        }
    }

    Connections {
        target: form.view

        function onScrollToTopRequested() {
            list.positionViewAtBeginning()
        }
    }
}
