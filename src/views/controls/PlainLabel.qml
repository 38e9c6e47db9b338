import QtQuick
import Wendrix.Styles

// The app's only label. Its text is never markup, wherever it came from.
Text {
    // Names of the style sheet, separated by blanks.
    property string styleName

    textFormat: Text.PlainText
    font: Theme.labelStyle(styleName).font
    color: Theme.labelStyle(styleName).color
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
