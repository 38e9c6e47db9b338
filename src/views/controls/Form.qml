import QtQuick
import Wendrix.Styles

// A FormGrid that scrolls.
ScrollArea {
    id: form

    property int padding: Theme.formPadding
    property int maximumColumns: 2
    readonly property alias columns: grid.columns
    default property alias fields: grid.data

    contentHeight: grid.implicitHeight + 2 * padding

    flickableData: FormGrid {
        id: grid
        x: form.padding
        y: form.padding
        width: form.width - 2 * form.padding
        columns: width < Theme.compactWidth ? 1 : form.maximumColumns
    }
}
