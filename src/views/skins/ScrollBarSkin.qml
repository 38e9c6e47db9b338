import QtQuick
import QtQuick.Templates as T
import Wendrix.Styles

// A slim bar that shows whenever there is more to see.
T.ScrollBar {
    id: bar

    implicitWidth: Theme.dp(interactive ? 20 : 10)
    padding: Theme.dp(3)
    leftPadding: width - rightPadding - Theme.dp(pressed ? 8 : 4)
    minimumSize: Math.min(0.5, Theme.touchSize / Math.max(1, height))
    interactive: false
    visible: size < 1

    contentItem: Rectangle {
        radius: width / 2
        color: bar.pressed ? Theme.accent : Theme.border
    }
}
