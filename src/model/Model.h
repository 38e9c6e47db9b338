#pragma once

#include "events/EventBus.h"
#include "model/Alert.h"
#include "model/BusyState.h"
#include "model/Collections.h"
#include "model/DeviceMetrics.h"
#include "model/HeldBackChanges.h"
#include "model/KeyValues.h"
#include "model/LocalStore.h"
#include "model/Reminders.h"
#include "model/SentRecords.h"
#include "model/TemporaryKeys.h"
#include "model/UnsentRecords.h"
#include "platform/Platform.h"

/// The app's one central object: the records, the current selection, the device's state and the event bus.
class Model : public EventBus, public Collections
{
    Q_OBJECT

public:
    using enum SystemEvent::ViewId;
    using enum SystemEvent::DialogId;

    static constexpr int CONST_FONT_SIZE_SMALL = 1;
    static constexpr int CONST_FONT_SIZE_MEDIUM = 2;
    static constexpr int CONST_FONT_SIZE_LARGE = 3;
    static constexpr QLatin1StringView CONST_CUSTOMER{"0"};
    static constexpr QLatin1StringView CONST_PATIENT{"1"};
    static constexpr QLatin1StringView CONST_TREATMENT{"2"};
    static constexpr QLatin1StringView CONST_TREATMENT_POSITION{"3"};
    static constexpr QLatin1StringView CONST_CASHBACKPAYMENT_TYPE{"X"};
    static constexpr QLatin1StringView CONST_VSUM_TITLE{"angewandte Medikamente / Material"};
    static constexpr int CONST_VSUM_LINE_NO = 9999;
    static constexpr std::chrono::seconds CONST_SERVICE_TIMEOUT{600};
    static constexpr QLatin1StringView CONST_NOTIFICATION_TYPE_SCHEDULE{"Terminerinnerung"};
    static constexpr QLatin1StringView CONST_NOTIFICATION_TYPE_SYNC{"Synchronisierung"};
    static constexpr std::chrono::hours CONST_SYNC_REMINDER_TIME{48};
    static constexpr std::chrono::hours CONST_VERSION_REMINDER_TIME{24};

    // The keys of the key-value store.
    static constexpr QLatin1StringView KEY_FONT_SIZE{"fontSize"};
    static constexpr QLatin1StringView KEY_INITIAL_LOGIN{"initialLogin"};

    /// `serverAddress` is the scheme and host of the practice server; empty for the one of the build.
    explicit Model(const Platform &backEnds, const QString &serverAddress = {});
    ~Model() override;

    /// The model that exists at the moment. There is never more than one.
    static Model *getInstance() { return s_instance; }

    Clock &clock() const { return platform.clock; }

    /// The version without its points, as the server wants it.
    int versionNumber() const;

    const std::shared_ptr<CustomerVO> &currentCustomer() const { return m_currentCustomer; }
    const std::shared_ptr<PatientVO> &currentPatient() const { return m_currentPatient; }
    const std::shared_ptr<TreatmentVO> &currentTreatment() const { return m_currentTreatment; }

    /// Another customer clears the current patient and treatment, another patient the current treatment.
    void setCurrentCustomer(std::shared_ptr<CustomerVO> customer);
    /// Refuses, leaving what is current, a patient whose customer is not the current one.
    void setCurrentPatient(std::shared_ptr<PatientVO> patient);
    void setCurrentTreatment(std::shared_ptr<TreatmentVO> treatment);

    /// Whether the server answers. Only the network monitor writes it.
    bool isOnline() const { return m_online; }
    void setOnline(bool online);

    void setBusyCursor(bool raised) { raised ? busy.raise() : busy.release(); }
    bool showSplashScreen() const { return busy.isBusy(); }

    /// Fetches the stored password and loads every file; eventConfigurationLoaded() tells the end. Nothing is
    /// written before that.
    void loadAllLocalData();
    void saveAllLocalData();

    /// Writes at once what waits for its deferred save. False when that failed; the user has been told.
    bool writeOutstandingSaves() { return store.writeOutstanding(); }

    bool loadLocalCash() { return store.load(DataFile::Cash); }
    bool loadLocalChargeHistory() { return store.load(DataFile::ChargeHistory); }
    bool loadLocalConfiguration() { return store.load(DataFile::Configuration); }
    bool loadLocalCompanies() { return store.load(DataFile::Companies); }
    bool loadLocalCountries() { return store.load(DataFile::Countries); }
    bool loadLocalCustomer() { return store.load(DataFile::Customers); }
    bool loadLocalMedicine() { return store.load(DataFile::Medicine); }
    bool loadLocalMedics() { return store.load(DataFile::Medics); }
    bool loadLocalPatients() { return store.load(DataFile::Patients); }
    bool loadLocalQSAmountUnits() { return store.load(DataFile::QSAmountUnits); }
    bool loadLocalQSApplications() { return store.load(DataFile::QSApplications); }
    bool loadLocalQSIndications() { return store.load(DataFile::QSIndications); }
    bool loadLocalScales() { return store.load(DataFile::Scales); }
    bool loadLocalSchedules() { return store.load(DataFile::Schedules); }
    bool loadLocalScheduleTypes() { return store.load(DataFile::ScheduleTypes); }
    bool loadLocalTreatments() { return store.load(DataFile::Treatments); }
    bool loadLocalTreatmentPositions() { return store.load(DataFile::TreatmentPositions); }
    bool loadLocalTreatmentImages() { return store.load(DataFile::TreatmentImages); }
    bool loadLocalSpecies() { return store.load(DataFile::Species); }
    bool loadLocalWaitingTimes() { return store.load(DataFile::WaitingTimes); }

    void saveLocalCash() { store.requestSave(DataFile::Cash); }
    void saveLocalChargeHistory() { store.requestSave(DataFile::ChargeHistory); }
    void saveLocalConfiguration() { store.requestSave(DataFile::Configuration); }
    void saveLocalCompanies() { store.requestSave(DataFile::Companies); }
    void saveLocalCountries() { store.requestSave(DataFile::Countries); }
    void saveLocalCustomers(Resort resort = Resort::Yes) { store.requestSave(DataFile::Customers, resort); }
    void saveLocalMedicine() { store.requestSave(DataFile::Medicine); }
    void saveLocalMedics() { store.requestSave(DataFile::Medics); }
    void saveLocalPatients(Resort resort = Resort::Yes) { store.requestSave(DataFile::Patients, resort); }
    void saveLocalQSAmountUnits() { store.requestSave(DataFile::QSAmountUnits); }
    void saveLocalQSApplications() { store.requestSave(DataFile::QSApplications); }
    void saveLocalQSIndications() { store.requestSave(DataFile::QSIndications); }
    void saveLocalScales() { store.requestSave(DataFile::Scales); }
    void saveLocalSchedules() { store.requestSave(DataFile::Schedules); }
    void saveLocalScheduleTypes() { store.requestSave(DataFile::ScheduleTypes); }
    void saveLocalTreatments(Resort resort = Resort::Yes) { store.requestSave(DataFile::Treatments, resort); }
    void saveLocalTreatmentPositions() { store.requestSave(DataFile::TreatmentPositions); }
    void saveLocalTreatmentImages() { store.requestSave(DataFile::TreatmentImages); }
    void saveLocalSpecies() { store.requestSave(DataFile::Species); }
    void saveLocalWaitingTimes() { store.requestSave(DataFile::WaitingTimes); }

    /// Rebuilds the appointment reminders. Due after every login; a save of the appointments does it by
    /// itself.
    void setLocalNotifications() { m_reminders.rebuild(); }
    void sendNotification(const LocalNotification &notification, Instant due)
    {
        m_reminders.send(notification, due);
    }

    const Platform platform;
    const QString version;
    const QString serviceDomain;
    const QString serviceDestination = QStringLiteral("Wendrix3");
    const QString serviceEndpoint = serviceDomain + QLatin1StringView("/flex2gateway/");
    const QString pingURL = serviceDomain + QLatin1StringView("/wendrix3/test.cfm");
    const QString uploadURL = serviceDomain + QLatin1StringView("/wendrix3/upload.cfm");
    const QString downloadURL = serviceDomain + QLatin1StringView("/wendrix3/images");

    BusyState busy;
    Alert alert{platform.clock, busy, *this};
    LocalStore store{*this};
    KeyValues keyValues{platform.settings, store};
    TemporaryKeys temporaryKeys;
    UnsentRecords unsent{keyValues};
    SentRecords sentRecords{keyValues};
    HeldBackChanges heldBack{keyValues};

    std::shared_ptr<ConfigurationVO> configuration; ///< Never null.
    std::shared_ptr<OfficeVO> office;
    std::shared_ptr<MedicVO> medic; ///< The logged-in veterinarian.
    Instant tempSynchronizeDate;    ///< The server's time at the start of the running synchronisation.

    int fontSize = CONST_FONT_SIZE_SMALL;
    DeviceMetrics metrics;
    double applicationWidth = NaN; ///< eventApplicationResized() tells of a new size.
    double applicationHeight = NaN;

    bool appInitComplete = false;
    bool appDataComplete = false;
    bool appNetworkComplete = false;
    bool applicationStarted = false;
    bool applicationLoggedIn = false;

signals:
    void currentCustomerChanged();
    void currentPatientChanged();
    void currentTreatmentChanged();
    void onlineChanged(bool online);

private:
    static inline Model *s_instance = nullptr;

    Reminders m_reminders{*this};
    std::shared_ptr<CustomerVO> m_currentCustomer;
    std::shared_ptr<PatientVO> m_currentPatient;
    std::shared_ptr<TreatmentVO> m_currentTreatment;
    bool m_online = false;
};
