wendrix_add_qml_module(wendrix_views
    URI Wendrix.Views
    SOURCES
        BaseView.h
        DialogView.h
        KeyGuard.h
        OperatorContent.cpp OperatorContent.h
        Screen.cpp Screen.h
        ScreenLayer.cpp ScreenLayer.h
        SplashScreen.h
        StartScreen.cpp StartScreen.h
        StripAction.h

        dialogs/AlertOverlay.cpp dialogs/AlertOverlay.h
        dialogs/MemoDialog.h

        settings/SettingsView.cpp settings/SettingsView.h
    QML_FILES
        SplashScreenForm.qml
        StartScreenForm.qml

        dialogs/AlertBody.qml
        dialogs/AlertOverlayForm.qml
        dialogs/MemoDialogForm.qml

        settings/SettingsViewForm.qml
    DEPENDENCIES Wendrix.Controls Wendrix.Styles
    LINK wendrix_controls
)

qt_add_resources(wendrix_views terms PREFIX / BASE ${PROJECT_SOURCE_DIR}/resources
    FILES ${PROJECT_SOURCE_DIR}/resources/terms-of-use.txt)
set_property(SOURCE OperatorContent.cpp PROPERTY COMPILE_DEFINITIONS
    WENDRIX_SUPPORT_MAIL="${WENDRIX_SUPPORT_MAIL}"
    WENDRIX_SUPPORT_PHONE="${WENDRIX_SUPPORT_PHONE}"
    WENDRIX_SUPPORT_PHONE_AFTER_HOURS="${WENDRIX_SUPPORT_PHONE_AFTER_HOURS}")
