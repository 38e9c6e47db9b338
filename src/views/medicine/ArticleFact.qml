import QtQuick
import QtQuick.Layouts
import Wendrix.Controls
import Wendrix.Styles

// A read-only value beneath its label.
ColumnLayout {
    id: fact

    required property string label
    required property string value
    property alias valueName: valueLabel.objectName
    property alias valueStyle: valueLabel.styleName

    spacing: 0

    Layout.alignment: Qt.AlignTop
    Layout.preferredWidth: Theme.dp(200)

    FormText {
        text: fact.label
        styleName: "fieldLabel"
    }

    FormText {
        id: valueLabel
        visible: text !== ""
        text: fact.value
    }

    FormText {
        visible: fact.value === ""
        text: "keine Angabe"
        styleName: "muted"
    }
}
