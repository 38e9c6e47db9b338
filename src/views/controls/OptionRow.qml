import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Wendrix.Styles

// What the check box and the switch share: a mark with a caption beside it, tappable as a whole.
T.AbstractButton {
    id: option

    property bool wide: false

    implicitWidth: Theme.dp(200)
    implicitHeight: Math.max(Theme.textInputHeight, Theme.touchSize, implicitContentHeight)
    checkable: true
    focusPolicy: Qt.StrongFocus
    leftPadding: implicitIndicatorWidth + Theme.space
    opacity: enabled ? 1 : 0.5

    Layout.fillWidth: true
    Layout.alignment: Qt.AlignBottom
    Layout.columnSpan: wide ? Math.max(1, (parent as GridLayout)?.columns ?? 1) : 1

    Accessible.role: Accessible.CheckBox
    Accessible.name: text

    contentItem: WrappedLabel {
        text: option.text
        styleName: "control"
        Accessible.ignored: true
    }
}
