import QtQuick
import Wendrix.Controls

// A field for a number. Typing replaces what it holds, and the return key leaves it, so that what depends on it
// is worked out.
InfoTextInput {
    id: input

    softKeyboardType: "number"

    onHighlightedChanged: if (highlighted) (editor as TextInput).selectAll()
    onAccepted: focus = false

    // Takes the first tap, which would place the cursor. Nor does scrolling from here enter the field, whose
    // leaving could replace a typed price.
    HitArea {
        visible: !input.highlighted
        onClicked: input.editor.forceActiveFocus()
    }
}
