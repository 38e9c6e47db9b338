import QtQuick

OptionRow {
    id: row

    indicator: ToggleSwitchSkin {
        y: Math.round((row.height - height) / 2)
        checked: row.checked
    }
}
