import QtQuick.Layouts
import Wendrix.Controls
import Wendrix.Styles

// Buttons at the right edge; on a phone they fill the width and wrap.
ButtonFlow {
    implicitWidth: Theme.dp(200)
    spacing: Theme.space
    squeeze: Theme.dp(16)
    stretch: width < Theme.dp(480)

    Layout.fillWidth: true
    Layout.columnSpan: Math.max(1, (parent as GridLayout)?.columns ?? 1)
}
