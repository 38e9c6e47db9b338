import QtQuick
import QtQuick.Templates as T
import Wendrix.Styles

// The borderless editor inside the multi-line fields.
T.TextArea {
    implicitHeight: contentHeight + topPadding + bottomPadding
    padding: Theme.dp(10)
    font: Theme.fontControl
    color: enabled ? Theme.text : Theme.textMuted
    selectionColor: Theme.accent
    selectedTextColor: Theme.surface
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    selectByMouse: true
}
