wendrix_add_qml_module(wendrix_controls
    URI Wendrix.Controls
    COMPILED
    SOURCES
        controls/BusyDots.cpp controls/BusyDots.h
        controls/ButtonFlow.cpp controls/ButtonFlow.h
        controls/Choice.h
        controls/ChoiceModel.cpp controls/ChoiceModel.h
        controls/FieldDate.cpp controls/FieldDate.h
        controls/FieldText.h
        controls/PlainTextFields.h
        controls/InfoMode.h
        controls/InfoScope.cpp controls/InfoScope.h
        controls/InputBlocker.h
        controls/PointerSet.h
        controls/PressTracker.cpp controls/PressTracker.h
        controls/RecordModel.h
        controls/RowModel.h
        controls/RowFace.h
        controls/RowSurface.cpp controls/RowSurface.h
        controls/SearchDelay.cpp controls/SearchDelay.h
        controls/TapSurface.cpp controls/TapSurface.h
        controls/TextFieldBase.cpp controls/TextFieldBase.h
        controls/TitleBarState.cpp controls/TitleBarState.h
        controls/WheelGuard.cpp controls/WheelGuard.h
        renderer/CustomerRows.cpp
        renderer/RowTexts.h
        renderer/Rows.h
        renderer/SelectionRows.cpp
        renderer/TreatmentRows.cpp
    QML_FILES
        controls/AddButton.qml
        controls/AlertButton.qml
        controls/BackButton.qml
        controls/ButtonRow.qml
        controls/CheckBoxRow.qml
        controls/ComboBoxMobile.qml
        controls/ComboBoxMobileList.qml
        controls/ComponentsButton.qml
        controls/DateWheel.qml
        controls/DialogButton.qml
        controls/DialogFrame.qml
        controls/DialogToggleButton.qml
        controls/Divider.qml
        controls/FieldFrame.qml
        controls/Form.qml
        controls/FormGrid.qml
        controls/FormRow.qml
        controls/FormText.qml
        controls/HitArea.qml
        controls/InfoButton.qml
        controls/InfoTextArea.qml
        controls/InfoTextInput.qml
        controls/ListButton.qml
        controls/ModulePage.qml
        controls/NavigationButton.qml
        controls/OptionRow.qml
        controls/PlainLabel.qml
        controls/RecordListView.qml
        controls/ScrollArea.qml
        controls/SearchBar.qml
        controls/SearchField.qml
        controls/SectionHeading.qml
        controls/SwitchRow.qml
        controls/TitleBar.qml
        controls/WendrixBusyCursor.qml
        controls/WendrixDateSpinner.qml
        controls/WrappedLabel.qml
        renderer/CashRenderer.qml
        renderer/CheckListRow.qml
        renderer/ComboBoxListItemRenderer.qml
        renderer/CustomerRenderer.qml
        renderer/DateListItemRenderer.qml
        renderer/IconRow.qml
        renderer/IdentitiesRenderer.qml
        renderer/ImageRenderer.qml
        renderer/ListRow.qml
        renderer/MedicRenderer.qml
        renderer/MedicineRenderer.qml
        renderer/PatientRenderer.qml
        renderer/PatientSearchRenderer.qml
        renderer/SynchronizeRenderer.qml
        renderer/TreatmentPositionRenderer.qml
        renderer/TreatmentPositionRowRenderer.qml
        renderer/TreatmentRenderer.qml
        renderer/TwoLineRow.qml
        skins/AndroidTextAreaSkin.qml
        skins/AndroidTextInputSkin.qml
        skins/CheckBoxSkin.qml
        skins/ScrollBarSkin.qml
        skins/ToggleSwitchSkin.qml
    DEPENDENCIES Wendrix.Styles
    LINK wendrix_styles
)
