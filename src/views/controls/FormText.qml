import QtQuick
import QtQuick.Layouts
import Wendrix.Styles

// A paragraph in a form; it takes a whole line unless `wide` is cleared.
PlainLabel {
    property bool wide: true

    wrapMode: Text.Wrap
    elide: Text.ElideNone

    Layout.fillWidth: true
    Layout.preferredWidth: Theme.dp(200)
    Layout.columnSpan: wide ? Math.max(1, (parent as GridLayout)?.columns ?? 1) : 1
}
