pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

// A list beneath its search field and type buttons. Where it is narrow, the buttons get a line of their own.
ColumnLayout {
    id: pane

    required property ListSearch search
    required property string listName
    property var types: []
    property alias rows: list.rows
    property alias delegate: list.delegate
    property alias emptyText: list.emptyText
    property alias prompt: searchField.prompt

    readonly property bool compact: width < Theme.compactWidth

    signal typeTapped(string type)

    spacing: 0

    GridLayout {
        columns: pane.compact ? 1 : 2
        columnSpacing: Theme.space
        rowSpacing: Theme.spaceSmall

        Layout.fillHeight: false
        Layout.margins: Theme.space
        Layout.leftMargin: Theme.formPadding
        Layout.rightMargin: Theme.formPadding

        SearchField {
            id: searchField
            objectName: "tiSearch"
            field: pane.search.field
            Layout.fillWidth: true

            onSearch: pane.search.search()
        }

        RowLayout {
            visible: pane.types.length > 0
            spacing: Theme.spaceSmall
            Layout.fillWidth: pane.compact

            Repeater {
                model: pane.types

                DialogToggleButton {
                    required property string modelData

                    objectName: "btnFilterType" + modelData[0]
                    text: modelData
                    selected: pane.search.type === modelData

                    Layout.fillWidth: true
                    Layout.preferredWidth: Theme.dp(modelData.length > 1 ? 88 : 56)
                    Layout.preferredHeight: searchField.height
                    Accessible.name: "Typ " + modelData

                    onClicked: pane.typeTapped(modelData)
                }
            }
        }
    }

    Divider {}

    RecordListView {
        id: list
        objectName: pane.listName
        emptyIcon: "search"
        Accessible.name: "Suchergebnis"
    }

    Connections {
        target: pane.search

        function onTopRequested() {
            list.positionViewAtBeginning()
        }
    }
}
