// The navigation bar's button for the modules that do not fit into it.
NavigationButton {
    label: "Mehr"
    iconName: "menu"
}
