/*
 * Keeps the login state, the dates of past checks and synchronisations, and the office and medic
 * in use, in one record that is written to the device. Visitors reach the members through
 * fields(), so a setting that is missing there is not seen by them.
 */
#pragma once

#include "utils/Formats.h"
#include "utils/UniqueIds.h"
#include "vo/MedicVO.h"
#include "vo/OfficeVO.h"

/// The device's own settings and state; never sent.
class ConfigurationVO : public RecordOf<ConfigurationVO>
{
public:
    QString guid; ///< The database ID.
    bool loggedIn = false;
    bool autoLogin = false;
    bool agbAccepted = false;
    QString user;
    QString password; ///< Only ever read from an older file, then moved to the credential store.
    Instant synchronizeDate;
    Instant synchronizeReminderDate;
    QString currentAppVersion;
    Instant validateVersionDate;
    Instant validateVersionReminderDate;
    Instant synchronizeImageDate;
    Instant checkDisabledDate;
    // This and the medic are null until they are set or read, so test them before use.
    std::shared_ptr<OfficeVO> office;
    std::shared_ptr<MedicVO> medic;
    // Every new object starts with a fresh ID. Reading a stored configuration has to replace it
    // through fields(), or the device would appear under another ID after each start.
    QString deviceId = WendrixUtils::createUID();

    QString getSynchronizeDate() const { return WendrixUtils::sqlDate(synchronizeDate); }
    QString getSynchronizeImageDate() const { return WendrixUtils::sqlDate(synchronizeImageDate); }

    template <class Visitor>
    static void fields(Visitor &field)
    {
        field("guid", &ConfigurationVO::guid);
        field("loggedIn", &ConfigurationVO::loggedIn);
        field("autoLogin", &ConfigurationVO::autoLogin);
        field("agbAccepted", &ConfigurationVO::agbAccepted);
        field("user", &ConfigurationVO::user);
        // Stays listed so that the password in an older file can still be read and moved.
        field("password", &ConfigurationVO::password);
        field("synchronizeDate", &ConfigurationVO::synchronizeDate);
        field("synchronizeReminderDate", &ConfigurationVO::synchronizeReminderDate);
        field("currentAppVersion", &ConfigurationVO::currentAppVersion);
        field("validateVersionDate", &ConfigurationVO::validateVersionDate);
        field("validateVersionReminderDate", &ConfigurationVO::validateVersionReminderDate);
        field("synchronizeImageDate", &ConfigurationVO::synchronizeImageDate);
        field("checkDisabledDate", &ConfigurationVO::checkDisabledDate);
        field("office", &ConfigurationVO::office);
        field("medic", &ConfigurationVO::medic);
        field("deviceId", &ConfigurationVO::deviceId);
    }
};
