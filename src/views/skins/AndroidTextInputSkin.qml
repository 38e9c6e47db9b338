import QtQuick
import Wendrix.Styles

// The borderless editor inside the one-line fields.
TextInput {
    leftPadding: Theme.space
    font: Theme.fontControl
    color: enabled ? Theme.text : Theme.textMuted
    selectionColor: Theme.accent
    selectedTextColor: Theme.surface
    verticalAlignment: TextInput.AlignVCenter
    clip: true
    selectByMouse: true
    activeFocusOnTab: true
}
