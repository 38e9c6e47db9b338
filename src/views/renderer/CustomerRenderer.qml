IconRow {
    iconName: "memo"
    iconDescription: "Memo anzeigen"
}
