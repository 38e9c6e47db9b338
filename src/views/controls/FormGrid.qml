import QtQuick.Layouts
import Wendrix.Styles

// Fields in two columns where there is room, otherwise in one. A child with `wide` takes a whole line.
GridLayout {
    columns: width < Theme.compactWidth ? 1 : 2
    columnSpacing: Theme.formGap
    rowSpacing: Theme.dp(14)
}
