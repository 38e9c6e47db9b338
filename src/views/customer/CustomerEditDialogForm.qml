import QtQuick
import Wendrix.Controls
import Wendrix.Views

DialogFrame {
    id: form

    required property CustomerEditDialog dialog

    title: dialog.isNew ? "Neuer Kunde" : "Kunde bearbeiten"
    subtitle: "* Pflichtfeld"
    infoMode: dialog.infoMode

    onCloseRequested: dialog.close()

    Form {
        id: scroller
        objectName: "customerForm"

        onVisibleChanged: scroller.contentY = 0

        InfoTextInput {
            objectName: "tiSalutation"
            label: "Anrede"
            prompt: "Herr, Frau, Familie oder Firma"
            autoCapitalize: "word"
            field: form.dialog.tiSalutation
        }

        InfoTextInput {
            objectName: "tiName"
            label: "Name *"
            prompt: "Name des Tierhalters oder Betriebs"
            autoCapitalize: "word"
            field: form.dialog.tiName
        }

        InfoTextInput {
            objectName: "tiSearchName"
            label: "Suchname *"
            prompt: "Danach wird sortiert und gesucht"
            autoCapitalize: "word"
            field: form.dialog.tiSearchName
        }

        InfoTextInput {
            objectName: "tiIdentifier"
            label: "Kundenkennung"
            prompt: "Acht Zeichen, aus dem Suchnamen"
            autoCapitalize: "all"
            field: form.dialog.tiIdentifier
        }

        SectionHeading {
            text: "Anschrift"
        }

        InfoTextInput {
            objectName: "tiStreet"
            label: "Straße *"
            prompt: "Straße und Hausnummer"
            autoCapitalize: "word"
            field: form.dialog.tiStreet
        }

        InfoTextInput {
            objectName: "tiPostCode"
            label: "PLZ *"
            prompt: "Postleitzahl"
            field: form.dialog.tiPostCode
        }

        InfoTextInput {
            objectName: "tiCity"
            label: "Stadt *"
            prompt: "Wohnort oder Sitz des Betriebs"
            autoCapitalize: "word"
            field: form.dialog.tiCity
        }

        ComboBoxMobile {
            objectName: "cmbCountries"
            label: "Land"
            prompt: "Land der Anschrift wählen"
            dataProvider: form.dialog.cmbCountries
        }

        SectionHeading {
            text: "Kontakt"
        }

        InfoTextInput {
            objectName: "tiPhone1"
            label: "Telefon 1"
            prompt: "Erste Rufnummer mit Vorwahl"
            softKeyboardType: "phone"
            field: form.dialog.tiPhone1
        }

        InfoTextInput {
            objectName: "tiPhone2"
            label: "Telefon 2"
            prompt: "Weitere Rufnummer mit Vorwahl"
            softKeyboardType: "phone"
            field: form.dialog.tiPhone2
        }

        InfoTextInput {
            objectName: "tiMobile"
            label: "Mobil"
            prompt: "Nummer des Mobiltelefons"
            softKeyboardType: "phone"
            field: form.dialog.tiMobile
        }

        InfoTextInput {
            objectName: "tiFax"
            label: "Fax"
            prompt: "Faxnummer mit Vorwahl"
            softKeyboardType: "phone"
            field: form.dialog.tiFax
        }

        InfoTextInput {
            objectName: "tiEmail"
            label: "E-Mail"
            prompt: "E-Mail-Adresse des Kunden"
            softKeyboardType: "email"
            wide: true
            field: form.dialog.tiEmail
        }

        SectionHeading {
            text: "Abrechnung"
        }

        InfoTextInput {
            objectName: "tiCustomerGroup"
            label: "Kundengruppe"
            prompt: "Gruppe in der Praxissoftware"
            autoCapitalize: "word"
            field: form.dialog.tiCustomerGroup
        }

        InfoTextInput {
            objectName: "tiVatNumber"
            label: "USt-IdNr."
            prompt: "Umsatzsteuer-ID des Betriebs"
            autoCapitalize: "all"
            field: form.dialog.tiVatNumber
        }

        SwitchRow {
            objectName: "tsEntrepreneurAbroad"
            text: "Unternehmer im Ausland"
            checked: form.dialog.entrepreneurAbroad
            onToggled: form.dialog.entrepreneurAbroad = checked
        }

        InfoTextArea {
            objectName: "taMemo"
            label: "Memo"
            prompt: "Notizen zum Kunden"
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
