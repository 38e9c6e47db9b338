import QtQuick

DialogButton {
    iconName: "info"
    Accessible.name: text === "" ? "Hilfe zu den Feldern" : text
}
