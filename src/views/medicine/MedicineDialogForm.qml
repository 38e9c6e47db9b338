import QtQuick
import QtQuick.Layouts
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

DialogFrame {
    id: form

    required property MedicineDialog dialog

    component Section: GridLayout {
        columns: 2
        columnSpacing: Theme.formGap
        rowSpacing: Theme.space

        Layout.alignment: Qt.AlignTop
        Layout.fillHeight: false
        Layout.preferredWidth: Theme.dp(200)
    }

    component Facts: Repeater {
        ArticleFact {
            required property var modelData

            label: modelData.label
            value: modelData.value
        }
    }

    title: dialog.details.name
    subtitle: dialog.details.description

    onCloseRequested: dialog.close()

    buttons: DialogButton {
        objectName: "btnAbort"
        text: "Schließen"
        styleName: "buttonBlack"
        onClicked: form.dialog.close()
    }

    Form {
        objectName: "scroller"
        // Each section has columns of its own.
        maximumColumns: width < Theme.dp(860) ? 1 : 2

        onVisibleChanged: contentY = 0

        FormText {
            objectName: "txtFoodProviderProhibited"
            visible: form.dialog.details.foodProviderProhibited
            text: "Nicht für Lebensmittel liefernde Tiere"
            styleName: "bold"
            color: Theme.danger
        }

        Section {
            SectionHeading {
                text: "Wartezeit und Anwendung"
            }

            ArticleFact {
                label: "Fleisch (Tage)"
                value: form.dialog.details.waitingTimeMeat
                valueName: "txtWaitingTimeMeat"
                valueStyle: "title"
            }

            ArticleFact {
                label: "Milch (Tage)"
                value: form.dialog.details.waitingTimeMilk
                valueName: "txtWaitingTimeMilk"
                valueStyle: "title"
            }

            Facts {
                model: form.dialog.details.applicationFacts
            }
        }

        Section {
            columns: 1
            rowSpacing: Theme.spaceSmall

            SectionHeading {
                text: form.dialog.details.priceHeading
            }

            PriceLevelRow {
                level: "Stufe"
                quantity: "ab Menge"
                net: "Netto"
                gross: "Brutto"
                styleName: "fieldLabel"
            }

            Repeater {
                model: form.dialog.details.priceLevels

                PriceLevelRow {
                    required property var modelData

                    level: modelData.level
                    quantity: modelData.quantity
                    net: modelData.net
                    gross: modelData.gross
                }
            }
        }

        Section {
            columns: 2 * (parent as GridLayout).columns
            visible: form.dialog.details.articleFacts.length > 0
            Layout.columnSpan: (parent as GridLayout).columns

            SectionHeading {
                text: "Artikel"
            }

            Facts {
                model: form.dialog.details.articleFacts
            }
        }
    }
}
