# The core: records, lists, the model with its data files, and the rules.

wendrix_add_library(wendrix_core
    SOURCES
        collections/DataCollection.h
        collections/EncodedParts.h
        collections/FoldedTexts.h
        collections/ObservableList.cpp collections/ObservableList.h
        collections/PatientCollection.h
        collections/RecordIndex.h
        collections/RecordList.h
        events/EventBus.h
        events/SystemEvent.h
        model/Alert.cpp model/Alert.h
        model/BusyState.cpp model/BusyState.h
        model/Collections.cpp model/Collections.h
        model/DataFiles.cpp model/DataFiles.h
        model/DeviceMetrics.h
        model/DeviceBudget.h
        model/FileSet.cpp model/FileSet.h
        model/HeldBackChanges.cpp model/HeldBackChanges.h
        model/KeyValues.cpp model/KeyValues.h
        model/LeftOut.cpp model/LeftOut.h
        model/LocalStore.cpp model/LocalStore.h
        model/Model.cpp model/Model.h
        model/NamedRecords.cpp model/NamedRecords.h
        model/Placeholders.cpp model/Placeholders.h
        model/Referrers.cpp model/Referrers.h
        model/Reminders.cpp model/Reminders.h
        model/SentRecords.cpp model/SentRecords.h
        model/TemporaryKeys.h
        model/UnsentRecords.cpp model/UnsentRecords.h
        utils/ChargeReverseUtil.cpp utils/ChargeReverseUtil.h
        utils/Constants.h
        utils/DelayManager.cpp utils/DelayManager.h
        utils/DeviceDPI.cpp utils/DeviceDPI.h
        utils/Filters.cpp utils/Filters.h
        utils/Formats.cpp utils/Formats.h
        utils/Items.cpp utils/Items.h
        utils/Metrics.cpp utils/Metrics.h
        utils/PendingChanges.cpp utils/PendingChanges.h
        utils/PhotoFiles.cpp utils/PhotoFiles.h utils/PhotoPictures.cpp
        utils/RecordNames.cpp utils/RecordNames.h
        utils/Pricing.cpp utils/Pricing.h
        utils/StoredDates.h
        utils/StoredRecords.cpp utils/StoredRecords.h
        utils/TreatmentLines.cpp utils/TreatmentLines.h
        utils/UniqueIds.cpp utils/UniqueIds.h
        utils/Versions.cpp utils/Versions.h
        vo/AllRecords.h
        vo/Cascade.h
        vo/CashItemVO.cpp vo/CashItemVO.h
        vo/CashVO.cpp vo/CashVO.h
        vo/ChargeVO.h
        vo/ClassNames.h
        vo/CompanyVO.cpp vo/CompanyVO.h
        vo/ConfigurationVO.h
        vo/CustomerVO.cpp vo/CustomerVO.h
        vo/LookupVOs.cpp vo/LookupVOs.h
        vo/MedicVO.h
        vo/MedicineVO.cpp vo/MedicineVO.h
        vo/OfficeVO.h
        vo/PatientSearchItemVO.h
        vo/PatientVO.cpp vo/PatientVO.h
        vo/Record.h
        vo/ScaleVO.h
        vo/ScheduleVO.cpp vo/ScheduleVO.h
        vo/TextKey.cpp vo/TextKey.h
        vo/TreatmentAndPositionsVO.h
        vo/TreatmentImageVO.cpp vo/TreatmentImageVO.h
        vo/TreatmentPositionVO.cpp vo/TreatmentPositionVO.h
        vo/TreatmentVO.cpp vo/TreatmentVO.h
        vo/WaitingTimeVO.h
        vo/WendrixItem.h
    LINK Qt6::Concurrent wendrix_amf wendrix_platform Qt6::Gui JPEG::JPEG
)
set_source_files_properties(model/Model.cpp PROPERTIES
    COMPILE_DEFINITIONS "WENDRIX_VERSION=\"${PROJECT_VERSION}\";WENDRIX_SERVER=\"${WENDRIX_SERVER}\"")
