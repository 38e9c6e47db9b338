import QtQuick
import Wendrix.Controls
import Wendrix.Styles

// Reports search() once the user has paused typing. Writing `text` starts no search.
InfoTextInput {
    id: searchField

    property int searchDelay: 500

    signal search()

    prompt: "Suchtext"
    leftInset: magnifier.x + magnifier.width + Theme.dp(10)

    onTextEdited: delay.restart(searchDelay)

    SearchDelay {
        id: delay
        onElapsed: searchField.search()
    }

    Icon {
        id: magnifier
        x: Theme.space
        anchors.verticalCenter: parent.verticalCenter
        name: "search"
        size: Theme.dp(24)
    }
}
