wendrix_add_qml_module(wendrix_views
    URI Wendrix.Views
    SOURCES
        BaseView.h
        DialogView.h
        EditSlideInDialog.cpp EditSlideInDialog.h
        KeyGuard.h
        NavigationBar.cpp NavigationBar.h
        OperatorContent.cpp OperatorContent.h
        Routes.cpp Routes.h
        Screen.cpp Screen.h
        ScreenLayer.cpp ScreenLayer.h
        SplashScreen.h
        StartScreen.cpp StartScreen.h
        StartView.cpp StartView.h
        StripAction.h

        camera/CameraView.cpp camera/CameraView.h
        camera/PhotoCapture.cpp camera/PhotoCapture.h
        camera/PictureItem.cpp camera/PictureItem.h
        camera/Pictures.cpp camera/Pictures.h
        camera/ThumbnailDialog.cpp camera/ThumbnailDialog.h
        camera/Zoom.h

        cash/CashRules.cpp cash/CashRules.h
        cash/CashView.cpp cash/CashView.h

        customer/CustomerCallDialog.cpp customer/CustomerCallDialog.h
        customer/CustomerEditDialog.cpp customer/CustomerEditDialog.h
        customer/CustomerView.cpp customer/CustomerView.h
        customer/UpkeepReminders.cpp customer/UpkeepReminders.h

        dialogs/AlertOverlay.cpp dialogs/AlertOverlay.h
        dialogs/MemoDialog.h

        login/Account.cpp login/Account.h
        login/SlideMenu.cpp login/SlideMenu.h
        login/WelcomeView.cpp login/WelcomeView.h

        medicine/ArticleDetails.cpp medicine/ArticleDetails.h
        medicine/ArticleFilters.cpp medicine/ArticleFilters.h
        medicine/ListSearch.cpp medicine/ListSearch.h
        medicine/MedicineDialog.h
        medicine/MedicineView.cpp medicine/MedicineView.h

        patient/PatientEditDialog.cpp patient/PatientEditDialog.h
        patient/PatientSearchView.cpp patient/PatientSearchView.h
        patient/PatientView.cpp patient/PatientView.h

        schedule/ScheduleDialog.cpp schedule/ScheduleDialog.h
        schedule/ScheduleMedicsDialog.cpp schedule/ScheduleMedicsDialog.h
        schedule/ScheduleProvider.cpp schedule/ScheduleProvider.h
        schedule/ScheduleStyle.cpp schedule/ScheduleStyle.h
        schedule/ScheduleView.cpp schedule/ScheduleView.h

        settings/SettingsView.cpp settings/SettingsView.h

        synchronize/SynchronizeView.cpp synchronize/SynchronizeView.h

        treatment/AmountTransfer.cpp treatment/AmountTransfer.h
        treatment/FastEntry.cpp treatment/FastEntry.h
        treatment/ReadOnlyStatus.h
        treatment/TreatmentActions.cpp treatment/TreatmentActions.h
        treatment/TreatmentEditDialog.cpp treatment/TreatmentEditDialog.h
        treatment/TreatmentFilter.cpp treatment/TreatmentFilter.h
        treatment/TreatmentFreeTextDialog.cpp treatment/TreatmentFreeTextDialog.h
        treatment/TreatmentHeader.cpp treatment/TreatmentHeader.h
        treatment/TreatmentIdentitiesDialog.cpp treatment/TreatmentIdentitiesDialog.h
        treatment/TreatmentPositionRowDialog.cpp treatment/TreatmentPositionRowDialog.h
        treatment/TreatmentView.cpp treatment/TreatmentView.h

        treatment/picker/ArticlePosition.cpp treatment/picker/ArticlePosition.h
        treatment/picker/ScalePositions.cpp treatment/picker/ScalePositions.h
        treatment/picker/TreatmentMedicineDialog.cpp treatment/picker/TreatmentMedicineDialog.h
        treatment/picker/TreatmentScaleDialog.cpp treatment/picker/TreatmentScaleDialog.h
        treatment/picker/WaitingTimeDialog.cpp treatment/picker/WaitingTimeDialog.h

        treatment/position/PositionChecks.cpp treatment/position/PositionChecks.h
        treatment/position/PositionEditor.cpp treatment/position/PositionEditor.h
        treatment/position/PositionFields.cpp treatment/position/PositionFields.h
        treatment/position/PositionPricing.cpp treatment/position/PositionPricing.h
        treatment/position/PositionStore.cpp treatment/position/PositionStore.h
        treatment/position/TreatmentPositionDialog.cpp treatment/position/TreatmentPositionDialog.h
    QML_FILES
        EditSlideInDialogForm.qml
        MainWindow.qml
        NavigationBarForm.qml
        SplashScreenForm.qml
        StartScreenForm.qml
        StartViewForm.qml

        camera/CameraViewForm.qml
        camera/CapturePane.qml
        camera/ThumbnailDialogForm.qml
        camera/Viewfinder.qml
        camera/ZoomedPicture.qml

        cash/CashPayment.qml
        cash/CashViewForm.qml

        customer/CustomerCallDialogForm.qml
        customer/CustomerEditDialogForm.qml
        customer/CustomerViewForm.qml

        dialogs/AlertBody.qml
        dialogs/AlertOverlayForm.qml
        dialogs/MemoDialogForm.qml

        login/SlideMenuForm.qml
        login/WelcomeViewForm.qml

        medicine/ArticleFact.qml
        medicine/MedicineDialogForm.qml
        medicine/MedicineViewForm.qml
        medicine/PriceLevelRow.qml
        medicine/SearchPane.qml

        patient/PatientEditDialogForm.qml
        patient/PatientSearchViewForm.qml
        patient/PatientViewForm.qml

        schedule/ScheduleDialogForm.qml
        schedule/ScheduleMedicsDialogForm.qml
        schedule/ScheduleViewForm.qml

        settings/SettingsViewForm.qml

        synchronize/SynchronizeViewForm.qml

        treatment/TreatmentEditDialogForm.qml
        treatment/TreatmentFreeTextDialogForm.qml
        treatment/TreatmentHeaderFields.qml
        treatment/TreatmentIdentitiesDialogForm.qml
        treatment/TreatmentPositionRowDialogForm.qml
        treatment/TreatmentViewForm.qml

        treatment/picker/TreatmentMedicineDialogForm.qml
        treatment/picker/TreatmentScaleDialogForm.qml
        treatment/picker/WaitingTimeDialogForm.qml

        treatment/position/NumberInput.qml
        treatment/position/PositionBillingFields.qml
        treatment/position/PositionMedicineFields.qml
        treatment/position/PositionReportFields.qml
        treatment/position/TreatmentPositionDialogForm.qml
    DEPENDENCIES Wendrix.Calendar Wendrix.Controls Wendrix.Styles
    LINK Qt6::Concurrent wendrix_calendar wendrix_controls wendrix_services
)

qt_add_resources(wendrix_views terms PREFIX / BASE ${PROJECT_SOURCE_DIR}/resources
    FILES ${PROJECT_SOURCE_DIR}/resources/terms-of-use.txt)
set_property(SOURCE OperatorContent.cpp PROPERTY COMPILE_DEFINITIONS
    WENDRIX_SUPPORT_MAIL="${WENDRIX_SUPPORT_MAIL}"
    WENDRIX_SUPPORT_PHONE="${WENDRIX_SUPPORT_PHONE}"
    WENDRIX_SUPPORT_PHONE_AFTER_HOURS="${WENDRIX_SUPPORT_PHONE_AFTER_HOURS}")
