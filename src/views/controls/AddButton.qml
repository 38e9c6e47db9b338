import QtQuick

DialogButton {
    iconName: "add"
    Accessible.name: text === "" ? "Hinzufügen" : text
}
