import QtQuick
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

// Batch, withdrawal periods and application of a position.
FormGrid {
    id: fields

    required property PositionEditor editor
    required property bool editable

    SectionHeading {
        text: "Charge und Wartezeit"
    }

    ComboBoxMobile {
        objectName: "cmbCharge"
        label: "Charge"
        prompt: "Charge wählen oder eingeben"
        dataProvider: fields.editor.charge
        editable: true
        enabled: fields.editable
    }

    FormRow {
        enabled: fields.editable

        NumberInput {
            objectName: "tiIdleTimeMeat"
            label: "Fleisch (Tage)"
            prompt: "Wartezeit"
            field: fields.editor.idleTimeMeat
        }

        NumberInput {
            objectName: "tiIdleTimeMilk"
            label: "Milch (Tage)"
            prompt: "Wartezeit"
            field: fields.editor.idleTimeMilk
        }
    }

    InfoTextArea {
        objectName: "taWaitingTime"
        label: "Hinweis zur Wartezeit"
        prompt: "Weitere Angaben zur Wartezeit"
        field: fields.editor.waitingTimeInfo
        boxHeight: 2 * Theme.textInputHeight
        editable: fields.editable
        backgroundColor: fields.editable ? Theme.surface : Theme.surfaceMuted
    }

    SectionHeading {
        text: "Anwendung"
    }

    InfoTextInput {
        objectName: "tiApplicationType"
        label: "Art der Anwendung"
        prompt: "Wie das Mittel verabreicht wird"
        field: fields.editor.applicationType
        enabled: fields.editable
    }

    InfoTextInput {
        objectName: "tiApplicationDose"
        label: "Dosierung"
        prompt: "Menge je Tier und Tag"
        field: fields.editor.applicationDose
        enabled: fields.editable
    }

    InfoTextInput {
        objectName: "tiApplicationTerm"
        label: "Dauer"
        prompt: "Wie lange behandelt wird"
        field: fields.editor.applicationTerm
        enabled: fields.editable
    }

    InfoTextInput {
        objectName: "tiApplicationTime"
        label: "Zeitpunkt"
        prompt: "Wann das Mittel gegeben wird"
        field: fields.editor.applicationTime
        enabled: fields.editable
    }

    FormRow {
        objectName: "spinnerGroup"
        label: "Untersuchungsdatum"
        visible: fields.editor.offersDate
        enabled: fields.editable

        WendrixDateSpinner {
            objectName: "dateSpinner"
            displayMode: WendrixDateSpinner.DISPLAY_MODE_DATE_TIME
            field: fields.editor.examinationDate
        }
    }
}
