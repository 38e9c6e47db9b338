import QtQuick

DialogButton {
    iconName: "list"
    Accessible.name: text === "" ? "Liste" : text
}
