import QtQuick
import QtQuick.Templates as T

// An on/off button. A tap flips `selected` without breaking a binding on it, then reports clicked().
DialogButton {
    property alias selected: toggle.checked

    function activate() {
        toggle.toggle()
        clicked()
    }

    styleName: selected ? "buttonGreen" : "buttonBlack"

    Accessible.checkable: true
    Accessible.checked: selected

    T.AbstractButton {
        id: toggle
        visible: false
    }
}
