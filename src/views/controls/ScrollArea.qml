import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Wendrix.Controls
import Wendrix.Styles

// Scrolls vertically and keeps the focused field in view. Its user sets `contentHeight`.
Flickable {
    // Only fields: a button takes the focus on the press, and must not slide away under the finger.
    function revealFocus() {
        let field = null
        let ancestor = Window.activeFocusItem
        for (; ancestor && ancestor !== contentItem; ancestor = ancestor.parent) {
            if (ancestor instanceof TextFieldBase)
                field = ancestor
        }
        if (ancestor && field)
            reveal(field)
    }

    function reveal(item: Item) {
        const top = item.mapToItem(contentItem, 0, 0).y - Theme.space
        const bottom = top + item.height + 2 * Theme.space
        const wanted = Math.min(top, Math.max(contentY, bottom - height))
        contentY = Math.max(0, Math.min(wanted, contentHeight - height))
    }

    implicitHeight: contentHeight
    contentWidth: width
    clip: true
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds

    Layout.fillWidth: true
    Layout.fillHeight: true

    T.ScrollBar.vertical: ScrollBarSkin {}

    Window.onActiveFocusItemChanged: revealFocus()
    onHeightChanged: revealFocus()
}
