import QtQuick
import QtQuick.Layouts
import Wendrix.Styles

// The ground of a module view: the title bar, and below it the children as a column.
Rectangle {
    id: page

    property alias title: titleBar.titleText
    property alias titleType: titleBar.titleType
    default property alias body: column.data

    color: Theme.surface

    Accessible.role: Accessible.Pane
    Accessible.name: title

    data: [
        TitleBar {
            id: titleBar
            width: page.width
        },
        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.topMargin: titleBar.height
            spacing: 0
        }
    ]
}
