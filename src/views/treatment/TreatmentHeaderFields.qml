import QtQuick
import QtQuick.Layouts
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

Form {
    id: fields

    required property TreatmentEditDialog dialog
    readonly property TreatmentHeader header: dialog.header
    readonly property bool editable: dialog.dialogEnabled

    InfoTextInput {
        objectName: "tiType"
        label: "Behandlungsart"
        prompt: "Anlass oder Art der Behandlung"
        autoCapitalize: "sentence"
        field: fields.header.type
        enabled: fields.editable
    }

    FormRow {
        label: "Datum"
        enabled: fields.editable
        Layout.rowSpan: fields.columns

        WendrixDateSpinner {
            objectName: "dateSpinner"
            field: fields.header.date
        }
    }

    ComboBoxMobile {
        objectName: "cmbCompany"
        label: "Betrieb"
        prompt: "Betrieb, in dem behandelt wird"
        dataProvider: fields.header.company
        enabled: fields.editable
    }

    SwitchRow {
        objectName: "tsPatient"
        visible: text !== ""
        wide: true
        text: fields.header.patientLabel
        checked: fields.header.patientBound
        enabled: fields.editable && fields.dialog.isNew
        onToggled: fields.header.setPatientBound(checked)
    }

    SectionHeading {
        text: "AAB-Angaben"
    }

    FormRow {
        label: "Identität"
        enabled: fields.editable

        InfoTextInput {
            objectName: "tiIdentity"
            prompt: "Namen oder Ohrmarken der Tiere"
            field: fields.header.identity
            Accessible.name: "Identität"
        }

        ListButton {
            objectName: "btnIdentities"
            implicitHeight: Theme.textInputHeight
            Accessible.name: "Tiere des Kunden auswählen"
            onClicked: fields.dialog.chooseIdentities()
        }
    }

    InfoTextInput {
        objectName: "tiLocation"
        label: "Standort"
        prompt: "Standort der Tiere"
        autoCapitalize: "sentence"
        field: fields.header.location
        enabled: fields.editable
    }

    InfoTextInput {
        objectName: "tiAnimalQuantity"
        label: "Anzahl und Art der Tiere"
        prompt: "Zum Beispiel 12 Mastkälber"
        field: fields.header.animalQuantity
        enabled: fields.editable
    }

    InfoTextInput {
        objectName: "tiDiagnosis"
        label: "Diagnose"
        prompt: "Diagnose für den Beleg"
        autoCapitalize: "sentence"
        field: fields.header.diagnosis
        enabled: fields.editable
    }

    SwitchRow {
        objectName: "tsChargeReceipt"
        text: "AAB-Beleg"
        checked: fields.header.chargeReceipt
        enabled: fields.editable
        onToggled: fields.header.setChargeReceipt(checked)
    }

    SwitchRow {
        objectName: "tsLedger"
        text: "Bestandsbuch"
        checked: fields.header.ledger
        enabled: fields.editable && fields.header.chargeReceipt
        onToggled: fields.header.setLedger(checked)
    }

    SwitchRow {
        objectName: "tsRepetition"
        wide: true
        text: "Wiederholungsbehandlung"
        checked: fields.header.repetition
        enabled: fields.editable
        onToggled: fields.header.setRepetition(checked)
    }

    SectionHeading {
        text: "QS-Angaben"
    }

    ComboBoxMobile {
        objectName: "cmbQSIndication"
        label: "QS-Indikation"
        prompt: "Indikation für das Monitoring"
        wide: true
        dataProvider: fields.header.qsIndication
        enabled: fields.editable
    }

    InfoTextInput {
        objectName: "tiQsAnimalQuantity"
        label: "QS-Tieranzahl"
        prompt: "Zahl der behandelten Tiere"
        softKeyboardType: "number"
        field: fields.header.qsAnimalQuantity
        enabled: fields.editable
    }

    InfoTextInput {
        objectName: "tiAnimalWeight"
        label: "Tiergewicht"
        prompt: "Gewicht in kg"
        softKeyboardType: "number"
        field: fields.header.animalWeight
        enabled: fields.editable
    }

    InfoTextArea {
        objectName: "taInfo"
        label: "Info"
        prompt: "Notizen zur Behandlung"
        boxHeight: Theme.byClass(300, 300, 400, 500, 700)
        field: fields.header.info
        editable: fields.editable
        backgroundColor: fields.editable ? Theme.surface : Theme.surfaceMuted
    }
}
