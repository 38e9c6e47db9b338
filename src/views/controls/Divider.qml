import QtQuick
import QtQuick.Layouts
import Wendrix.Styles

Rectangle {
    implicitHeight: Theme.line
    color: Theme.divider

    Layout.fillWidth: true
}
