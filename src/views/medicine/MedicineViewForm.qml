import QtQuick
import Wendrix.Controls
import Wendrix.Views

ModulePage {
    id: form

    required property MedicineView view

    title: view.titleText

    SearchPane {
        listName: "liMedicine"
        search: form.view.search
        rows: form.view.rows
        types: form.view.filterTypes
        prompt: "Artikel suchen"
        emptyText: "Keine passenden Artikel"
        delegate: MedicineRenderer {}

        onTypeTapped: type => form.view.toggleType(type)
    }
}
