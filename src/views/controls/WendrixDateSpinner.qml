pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wendrix.Controls
import Wendrix.Styles

// Picks a date, or a date and a time, on wheels. Its value is its `field`.
Rectangle {
    id: spinner

    enum DisplayMode { DISPLAY_MODE_DATE, DISPLAY_MODE_DATE_TIME }

    property int displayMode: WendrixDateSpinner.DISPLAY_MODE_DATE
    property FieldDate field: FieldDate {}

    readonly property bool withTime: displayMode === WendrixDateSpinner.DISPLAY_MODE_DATE_TIME
    readonly property int narrowWidth: Math.round(width * (withTime ? 0.18 : 0.25))
    readonly property int broadWidth: Math.round((width - narrowWidth * (withTime ? 3 : 1)) / 2)

    implicitWidth: Theme.dp(200)
    implicitHeight: 3 * Theme.listRowHeight
    radius: Theme.radius
    color: enabled ? Theme.surface : Theme.surfaceMuted
    border.width: Theme.line
    border.color: enabled ? Theme.border : Theme.divider

    Layout.fillWidth: true
    Layout.minimumWidth: 200

    Accessible.role: Accessible.Grouping
    Accessible.name: withTime ? "Datum und Uhrzeit" : "Datum"

    Rectangle {
        x: Theme.line
        y: Theme.listRowHeight
        width: spinner.width - 2 * x
        height: Theme.listRowHeight
        color: spinner.enabled ? Theme.accentSoft : Theme.divider
    }

    Row {
        Repeater {
            model: spinner.withTime ? 5 : 3

            DateWheel {
                id: column

                required property int index

                objectName: ["liDays", "liMonths", "liYears", "liHours", "liMinutes"][index]
                width: index === FieldDate.Month || index === FieldDate.Year ? spinner.broadWidth : spinner.narrowWidth
                field: spinner.field
                wheel: index
                Accessible.name: ["Tag", "Monat", "Jahr", "Stunde", "Minute"][index]
                onTapped: spinner.field.tapped()

                Rectangle {
                    parent: column
                    y: Theme.line
                    width: Theme.line
                    height: column.height - 2 * y
                    visible: column.index > 0
                    color: Theme.divider
                }
            }
        }
    }

    // Fades the rows above and below the selected one.
    Repeater {
        model: 2

        Rectangle {
            required property int index

            x: Theme.line
            y: index === 0 ? Theme.line : 2 * Theme.listRowHeight
            width: spinner.width - 2 * x
            height: Theme.listRowHeight - Theme.line
            radius: spinner.radius
            color: spinner.color
            opacity: 0.55
        }
    }
}
