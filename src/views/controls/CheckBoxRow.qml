import QtQuick

OptionRow {
    id: row

    indicator: CheckBoxSkin {
        y: Math.round((row.height - height) / 2)
        checked: row.checked
    }
}
