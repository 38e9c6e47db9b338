import QtQuick.Layouts
import Wendrix.Styles

// The search field above a list, with the margins that it has on every screen.
SearchField {
    Layout.margins: Theme.space
    Layout.leftMargin: Theme.formPadding
    Layout.rightMargin: Theme.formPadding
}
