import QtQuick

// The one-line form field.
FieldFrame {
    id: input

    property bool editable: true
    property bool displayAsPassword: false
    // "none", "word", "sentence" or "all".
    property string autoCapitalize: "none"
    // "default", "number", "phone" or "email".
    property string softKeyboardType: "default"
    property alias horizontalAlignment: tiInput.horizontalAlignment

    readonly property var keyboardHints: ({
        number: Qt.ImhFormattedNumbersOnly,
        phone: Qt.ImhDialableCharactersOnly,
        email: Qt.ImhEmailCharactersOnly
    })
    readonly property var capitalHints: ({ none: Qt.ImhNoAutoUppercase, all: Qt.ImhPreferUppercase })

    // The return key.
    signal accepted()

    editor: tiInput
    highlighted: editable && tiInput.activeFocus

    onInfoTapped: {
        tiInput.forceActiveFocus()
        tiInput.cursorPosition = tiInput.length
    }

    AndroidTextInputSkin {
        id: tiInput
        objectName: "tiInput"
        anchors.fill: parent
        // Not padding, which a long text would run into.
        anchors.rightMargin: input.rightInset
        leftPadding: input.leftInset
        focus: true
        readOnly: !input.editable
        echoMode: input.displayAsPassword ? TextInput.Password : TextInput.Normal
        inputMethodHints: input.keyboardHints[input.softKeyboardType] | input.capitalHints[input.autoCapitalize]
        onAccepted: input.accepted()
    }
}
