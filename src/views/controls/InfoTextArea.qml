import QtQuick
import QtQuick.Templates as T
import Wendrix.Styles

// The multi-line form field. `boxHeight` gives it another height.
FieldFrame {
    id: area

    property bool editable: true

    function setScrollerToTop() {
        taInput.cursorPosition = 0
        scroller.contentY = 0
    }

    editor: taInput
    multiLine: true
    wide: true
    boxHeight: Theme.textAreaHeight
    highlighted: editable && taInput.activeFocus

    onInfoTapped: taInput.forceActiveFocus()

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.margins: 2 * Theme.line
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // A short text leaves the drag to the form around it.
        interactive: contentHeight > height

        T.ScrollBar.vertical: ScrollBarSkin {}
        T.TextArea.flickable: AndroidTextAreaSkin {
            id: taInput
            objectName: "taInput"
            focus: true
            readOnly: !area.editable
        }
    }
}
