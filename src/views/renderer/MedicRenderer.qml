CheckListRow {
    labelStyle: "scheduleMedicListLabel"
    checkBoxName: "scheduleMedicListCheckbox"
}
