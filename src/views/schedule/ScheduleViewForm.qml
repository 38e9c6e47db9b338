import QtQuick
import QtQuick.Layouts
import Wendrix.Calendar
import Wendrix.Controls
import Wendrix.Styles
import Wendrix.Views

ModulePage {
    id: form

    required property ScheduleView view

    title: "Termine"

    GVCalendarMobile {
        id: calendar
        objectName: "calendar"
        density: Theme.applicationDPI
        dragAndDropEnabled: false
        transitionEnabled: true
        Layout.fillWidth: true
        Layout.fillHeight: true
        Accessible.role: Accessible.Grouping
        Accessible.name: "Kalender"
        Component.onCompleted: form.view.attach(calendar)
    }
}
