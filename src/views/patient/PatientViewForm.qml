import QtQuick
import Wendrix.Controls
import Wendrix.Views

ModulePage {
    id: form

    required property PatientView view

    title: view.title
    titleType: "1"

    SearchBar {
        objectName: "tiSearch"
        prompt: "Patienten des Kunden suchen"
        field: form.view.tiSearch
        onSearch: form.view.search()
    }

    Divider {}

    RecordListView {
        id: list
        objectName: "liPatients"
        rows: form.view.liPatients
        delegate: PatientRenderer {}
        emptyText: "Keine Patienten gefunden"
        emptyIcon: "patient"
        Accessible.name: "Patienten"
    }

    Connections {
        target: form.view

        function onScrollToTopRequested() {
            list.positionViewAtBeginning()
        }
    }
}
