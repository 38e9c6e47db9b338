import QtQuick
import Wendrix.Styles

// A label of several lines that gets smaller before it breaks a long word in two.
PlainLabel {
    id: label

    readonly property real longestWord: Math.max(1, ...text.split(/\s/).map(word => metrics.advanceWidth(word)))
    // A pixel less than fits by proportion, since letters do not scale evenly.
    readonly property int fittingSize: Math.floor(metrics.font.pixelSize * width / longestWord) - 1

    font: Qt.font({
        family: metrics.font.family,
        bold: metrics.font.bold,
        pixelSize: Math.min(metrics.font.pixelSize, Math.max(Theme.fontSmall.pixelSize, fittingSize))
    })
    wrapMode: Text.Wrap

    FontMetrics {
        id: metrics
        font: Theme.labelStyle(label.styleName).font
    }
}
