import QtMultimedia
import QtQuick
import Wendrix.Views

// A file of its own, so that Qt Multimedia is loaded only for a camera that needs it.
VideoOutput {
    id: output

    required property PhotoCapture capture

    Component.onCompleted: capture.setViewfinder(output)
}
