import QtQuick
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

DialogFrame {
    id: form

    required property TreatmentIdentitiesDialog dialog

    title: "Identitäten"
    subtitle: "Behandelte Tiere auswählen"
    preferredWidth: Theme.dp(560)
    fillHeight: true

    onCloseRequested: dialog.close()

    buttons: DialogButton {
        objectName: "btnContinue"
        text: "Weiter"
        styleName: "buttonGreen"
        onClicked: form.dialog.accept()
    }

    SearchBar {
        objectName: "tiSearch"
        prompt: "Tiere suchen"
        field: form.dialog.searchText
        onSearch: form.dialog.search()
    }

    Divider {}

    RecordListView {
        objectName: "liIdentities"
        rows: form.dialog.rows
        emptyText: "Keine Patienten"
        emptyIcon: "patient"
        delegate: IdentitiesRenderer {}
        Accessible.name: "Patienten des Kunden"
    }
}
