CheckListRow {
    labelStyle: "treatmentIdentityListLabel"
    checkBoxName: "treatmentIdentityListCheckbox"
}
