import QtQuick
import Wendrix.Controls
import Wendrix.Views

ModulePage {
    id: form

    required property PatientSearchView view

    title: "Patientensuche"

    SearchBar {
        objectName: "tiSearch"
        prompt: "Patienten aller Kunden suchen"
        field: form.view.tiSearch
        onSearch: form.view.search()
    }

    Divider {}

    RecordListView {
        objectName: "liPatients"
        rows: form.view.liPatients
        delegate: PatientSearchRenderer {}
        emptyText: form.view.prepared ? "Keine Patienten gefunden" : ""
        emptyIcon: "patient-search"
        Accessible.name: "Patienten"
    }
}
