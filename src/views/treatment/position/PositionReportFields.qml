import QtQuick
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

// What QS, HIT and THV ask of a position.
FormGrid {
    id: fields

    required property PositionEditor editor
    required property bool editable

    SectionHeading {
        text: "QS-Angaben"
    }

    ComboBoxMobile {
        objectName: "cmbQSApplication"
        label: "QS-Applikation"
        prompt: "Applikationsform wählen"
        dataProvider: fields.editor.qsApplication
        enabled: fields.editable
    }

    NumberInput {
        objectName: "tiQSApplicationDuration"
        label: "QS-Applikationsdauer"
        prompt: "Dauer in Tagen"
        field: fields.editor.qsApplicationDuration
        enabled: fields.editable
    }

    ComboBoxMobile {
        objectName: "cmbQSAmountUnit"
        label: "QS-Mengeneinheit"
        prompt: "Einheit der QS-Menge wählen"
        dataProvider: fields.editor.qsAmountUnit
        enabled: fields.editable
    }

    NumberInput {
        objectName: "tiQSAmount"
        label: "QS-Menge"
        prompt: "Menge für das Monitoring"
        field: fields.editor.qsAmount
        enabled: fields.editable
    }

    SectionHeading {
        text: "HIT und THV"
    }

    NumberInput {
        objectName: "tiHitTreatmentDuration"
        label: "HIT-Behandlungsdauer"
        prompt: "Behandlungstage"
        field: fields.editor.hitTreatmentDuration
        enabled: fields.editable
    }

    NumberInput {
        objectName: "tiHitOperateDuration"
        label: "HIT-Wirkungsdauer"
        prompt: "Wirkungstage"
        field: fields.editor.hitOperateDuration
        enabled: fields.editable
    }

    ComboBoxMobile {
        objectName: "cmbThvInfo"
        label: "THV-Vorlage"
        prompt: "Vorlage für den THV-Text wählen"
        dataProvider: fields.editor.thvPreset
        wide: true
        visible: dataProvider.count > 0
        enabled: fields.editable
    }

    InfoTextArea {
        objectName: "taThvInfo"
        label: "THV-Info"
        prompt: "Angaben zur THV"
        field: fields.editor.thvInfo
        boxHeight: 2 * Theme.textInputHeight
        editable: fields.editable
        backgroundColor: fields.editable ? Theme.surface : Theme.surfaceMuted
    }
}
