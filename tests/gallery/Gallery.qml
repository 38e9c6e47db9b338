import QtQuick
import QtQuick.Layouts
import Wendrix.Controls
import Wendrix.Styles

Item {
    id: gallery

    required property var samples
    required property var icons

    component SampleList: RecordListView {
        implicitWidth: Theme.dp(200)
        implicitHeight: count > 0 ? contentHeight : Theme.dp(180)
        interactive: false
    }

    anchors.fill: parent

    TitleBar {
        id: titleBar
        width: gallery.width
        titleText: "Kunde: Milchviehbetrieb Müller-Lüdenscheidt"
        titleType: "0"
    }

    Form {
        anchors.fill: parent
        anchors.topMargin: titleBar.height

        SearchField { wide: true }

        ButtonRow {
            InfoButton {}
            ListButton {}
            BackButton {}
            AddButton {}
            DialogToggleButton { text: "Leistung"; selected: true }
            DialogToggleButton { text: "Material" }
            AlertButton { text: "Akzeptieren" }
            DialogButton { text: "Buchen"; enabled: false }
            DialogButton {
                objectName: "btnDialog"
                text: "Dialog"
                iconName: "edit"
                styleName: "buttonGreen"
                onClicked: dialog.visible = true
            }
        }

        SectionHeading { text: "Symbole" }

        Flow {
            spacing: Theme.spaceLarge
            Layout.fillWidth: true
            Layout.preferredWidth: Theme.dp(200)

            Repeater {
                model: gallery.icons
                Icon { required property string modelData; name: modelData; size: Theme.dp(32) }
            }
        }

        Rectangle {
            implicitWidth: Theme.dp(200)
            implicitHeight: Theme.dp(100)
            color: Theme.accentDark
            Layout.fillWidth: true

            WendrixBusyCursor { anchors.centerIn: parent }
        }

        SectionHeading { text: "Zeilen" }
        SampleList { objectName: "customers"; rows: gallery.samples.customers; delegate: CustomerRenderer {} }
        SampleList { objectName: "patients"; rows: gallery.samples.patients; delegate: PatientRenderer {} }
        SampleList { objectName: "found"; rows: gallery.samples.found; delegate: PatientSearchRenderer {} }
        SampleList { objectName: "treatments"; rows: gallery.samples.treatments; delegate: TreatmentRenderer {} }
        SampleList { objectName: "positions"; rows: gallery.samples.positions; delegate: TreatmentPositionRenderer {} }
        SampleList { objectName: "positions"; rows: gallery.samples.positions; delegate: TreatmentPositionRowRenderer {} }
        SampleList { objectName: "articles"; rows: gallery.samples.articles; delegate: MedicineRenderer {} }
        SampleList { objectName: "cash"; rows: gallery.samples.cash; delegate: CashRenderer {} }
        SampleList { objectName: "medics"; rows: gallery.samples.medics; delegate: MedicRenderer {} }
        SampleList { objectName: "identities"; rows: gallery.samples.identities; delegate: IdentitiesRenderer {} }
        SampleList { objectName: "pending"; rows: gallery.samples.pending; delegate: SynchronizeRenderer {} }
        SampleList { objectName: "photos"; rows: gallery.samples.photos; delegate: ImageRenderer {} }
        SampleList { objectName: "nothing" }
    }

    DialogFrame {
        id: dialog
        visible: false
        title: "Patient bearbeiten"
        subtitle: "Hof Brandt"
        infoMode: InfoMode {}
        onCloseRequested: visible = false

        Form {
            SectionHeading { text: "Tier" }
            InfoTextInput { objectName: "tiName"; label: "Name"; prompt: "Name des Tieres oder der Tiergruppe" }
            ComboBoxMobile { objectName: "cbSpecies"; label: "Tierart"; prompt: "Tierart wählen"; dataProvider: gallery.samples.species }
            InfoTextInput { label: "Rasse"; prompt: "Rasse des Tieres" }
            InfoTextInput { label: "Nummer"; prompt: "Vergibt die Praxis"; text: "4711"; disabled: true }
            SwitchRow { text: "Lebensmittel liefernd"; checked: true }
            CheckBoxRow { text: "Verstorben" }
            FormRow {
                label: "Geburtsdatum"
                WendrixDateSpinner { displayMode: WendrixDateSpinner.DISPLAY_MODE_DATE_TIME }
            }
            InfoTextArea { label: "Memo"; prompt: "Hinweise zum Tier"; wide: false; boxHeight: 3 * Theme.listRowHeight }
        }

        buttons: [
            DialogButton { text: "Löschen"; styleName: "buttonRed" },
            DialogButton { text: "Abbrechen"; styleName: "buttonBlack" },
            DialogButton { text: "Speichern"; styleName: "buttonGreen" }
        ]
    }
}
