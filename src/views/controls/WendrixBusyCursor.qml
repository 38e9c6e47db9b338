pragma ComponentBehavior: Bound

import QtQuick
import Wendrix.Controls

// Three dots for a dark ground, of which one is lit at a time.
BusyDots {
    id: indicator

    implicitWidth: dots.implicitWidth
    implicitHeight: busyCursorSize

    Accessible.role: Accessible.Animation
    Accessible.name: "Bitte warten"

    Row {
        id: dots
        spacing: Math.round(indicator.busyCursorSize * 0.6)

        Repeater {
            model: 3

            Rectangle {
                required property int index

                readonly property bool lit: index + 1 === indicator.litDot

                objectName: "rect" + (index + 1)
                width: indicator.busyCursorSize
                height: width
                radius: width / 2
                color: lit ? indicator.colorOn : indicator.colorOff
            }
        }
    }
}
