IconRow {
    iconName: "money"
    iconDescription: "Betrag übertragen"
    highlightable: false
}
