import QtQuick

DialogButton {
    iconName: "back"
    Accessible.name: text === "" ? "Zurück" : text
}
