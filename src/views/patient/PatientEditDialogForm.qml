import QtQuick
import QtQuick.Layouts
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

DialogFrame {
    id: form

    required property PatientEditDialog dialog

    title: dialog.isNew ? "Neuer Patient" : "Patient bearbeiten"
    subtitle: dialog.ownerName
    infoMode: dialog.infoMode

    onCloseRequested: dialog.close()

    Form {
        id: scroller
        objectName: "patientForm"

        onVisibleChanged: scroller.contentY = 0

        InfoTextInput {
            objectName: "tiName"
            label: "Name *"
            prompt: "Name des Tieres oder der Gruppe"
            autoCapitalize: "word"
            field: form.dialog.tiName
        }

        InfoTextInput {
            objectName: "tiIdentifier"
            label: "Kennung"
            prompt: "Wird aus dem Namen gebildet"
            autoCapitalize: "all"
            field: form.dialog.tiIdentifier
        }

        ComboBoxMobile {
            objectName: "cmbSpecies"
            label: "Tierart"
            prompt: "Tierart wählen"
            dataProvider: form.dialog.cmbSpecies
        }

        InfoTextInput {
            objectName: "tiRace"
            label: "Rasse"
            prompt: "Rasse oder Kreuzung"
            autoCapitalize: "word"
            field: form.dialog.tiRace
        }

        InfoTextInput {
            objectName: "tiGender"
            label: "Geschlecht"
            prompt: "Etwa männlich, weiblich, kastriert"
            field: form.dialog.tiGender
        }

        InfoTextInput {
            objectName: "tiColor"
            label: "Farbe"
            prompt: "Fellfarbe und Abzeichen"
            field: form.dialog.tiColor
        }

        FormRow {
            label: form.dialog.birthDateKnown ? "Geburtsdatum" : "Geburtsdatum (nicht erfasst)"
            Layout.rowSpan: scroller.columns

            WendrixDateSpinner {
                objectName: "dateSpinner"
                field: form.dialog.dateSpinner
            }
        }

        SwitchRow {
            objectName: "tsFoodProvider"
            text: "Dient der Lebensmittelgewinnung"
            checked: form.dialog.foodProvider
            onToggled: form.dialog.foodProvider = checked
        }

        SwitchRow {
            objectName: "tsDead"
            text: "Verstorben"
            checked: form.dialog.dead
            onToggled: form.dialog.dead = checked
        }

        SectionHeading {
            text: "Kennzeichnung"
        }

        InfoTextInput {
            objectName: "tiLifeId"
            label: "Lebensnummer"
            prompt: "Lebensnummer oder Ohrmarke"
            autoCapitalize: "all"
            field: form.dialog.tiLifeId
        }

        InfoTextInput {
            objectName: "tiChipCode"
            label: "Chipnummer"
            prompt: "Nummer des Transponders"
            field: form.dialog.tiChipCode
        }

        InfoTextInput {
            objectName: "tiPetPass"
            label: "Tierpass"
            prompt: "Nummer des Heimtierausweises"
            field: form.dialog.tiPetPass
        }

        InfoTextInput {
            objectName: "tiScilSpeciesId"
            label: "Scil-Tierartkennung"
            prompt: "Wird in der Praxissoftware gepflegt"
            editable: false
            backgroundColor: Theme.surfaceMuted
            field: form.dialog.tiScilSpeciesId
        }

        InfoTextArea {
            objectName: "taMemo"
            label: "Memo"
            prompt: "Notizen zum Patienten"
            field: form.dialog.taMemo
        }
    }

    buttons: [
        DialogButton {
            objectName: "btnAbort"
            text: "Abbrechen"
            styleName: "buttonBlack"
            onClicked: form.dialog.close()
        },
        DialogButton {
            objectName: "btnComplete"
            text: "Speichern"
            styleName: "buttonGreen"
            onClicked: form.dialog.save()
        }
    ]
}
