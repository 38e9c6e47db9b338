import Wendrix.Styles

// A button of the alert box. A caption wider than the cap is set smaller.
DialogButton {
    captionMaxWidth: Theme.alertButtonMaxWidth
}
