import QtQuick
import Wendrix.Styles

FormText {
    id: heading

    styleName: "heading"
    topPadding: Theme.spaceSmall
    bottomPadding: Theme.spaceSmall

    Accessible.role: Accessible.Heading

    Divider {
        y: heading.height - height
        width: heading.width
    }
}
