import QtQuick
import Wendrix.Controls
import Wendrix.Views

ModulePage {
    id: form

    required property CustomerView view

    title: view.title
    titleType: "0"

    SearchBar {
        objectName: "tiSearch"
        prompt: "Kunden suchen"
        field: form.view.searchText
        onSearch: form.view.search()
    }

    Divider {}

    RecordListView {
        id: list
        objectName: "liCustomers"
        rows: form.view.customers
        delegate: CustomerRenderer {}
        emptyText: "Keine Kunden gefunden"
        emptyIcon: "customer"
        Accessible.name: "Kunden"
    }

    Connections {
        target: form.view

        function onScrollToTopRequested() {
            list.positionViewAtBeginning()
        }
    }
}
