import QtQuick
import Wendrix.Controls
import Wendrix.Views

Item {
    id: form

    required property StartView view
    readonly property Item topLayer: dialogGroup.occupied ? dialogGroup : form

    Item {
        anchors.fill: parent
        anchors.topMargin: form.view.topPadding
        anchors.bottomMargin: form.view.bottomPadding
        anchors.leftMargin: form.view.leftPadding
        anchors.rightMargin: form.view.rightPadding

        ScreenLayer {
            id: contentView
            objectName: "contentView"
            width: parent.width - (strip.visible ? strip.width - strip.overhang : 0)
            height: parent.height - (navigation.visible ? navigation.barHeight : 0)
        }

        EditSlideInDialogForm {
            id: strip
            anchors.left: contentView.right
            height: contentView.height
            editDialog: form.view.editDialog
        }

        NavigationBarForm {
            id: navigation
            anchors.fill: parent
            navigationBar: form.view.navigationBar
        }

        ScreenLayer {
            id: dialogGroup
            objectName: "dialogGroup"
            anchors.fill: parent
        }

        InputBlocker {
            anchors.fill: parent
            visible: dialogGroup.justUncovered
        }
    }
}
