#include "services/DownloadChain.h"

#include "amf/CutTexts.h"
#include "model/DeviceBudget.h"
#include "model/LeftOut.h"
#include "model/Model.h"
#include "services/FaultMessages.h"
#include "services/MergeRules.h"
#include "services/Purge.h"
#include "services/RemotingClient.h"
#include "utils/DelayManager.h"
#include "utils/Filters.h"
#include "utils/StoredDates.h"
#include "vo/Keys.h"

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

const QString lacksLinesText =
    u" Behandlungen, von denen nicht alle Positionen übernommen wurden, lassen sich ebenso erst wieder "
    "bearbeiten oder abrechnen, wenn eine Synchronisation alle ihre Positionen übernommen hat."_s;

/// The record's own key, as a flaw in it would name it.
template <class T>
Keys::Flaw ownKeyOf(const T &record)
{
    if constexpr (Keys::Keyed<T>) {
        constexpr auto own = Keys::fieldsOf(std::type_identity<T>()).own;
        return {RecordFields::nameOf(own), record.*own, RecordFields::nameOf(own), record.*own};
    } else if constexpr (Keys::IntKeyed<T>) {
        constexpr auto own = Keys::intKeyOf(std::type_identity<T>());
        const double key = Keys::shownIntKey(record.*own);
        return {RecordFields::nameOf(own), key, RecordFields::nameOf(own), key};
    } else {
        return {"pkId", NaN, "pkId", NaN};
    }
}

/// The list that a download of records of that kind merges into.
template <class T>
const RecordList<T> &storedList(const Model &model)
{
    if constexpr (std::is_same_v<T, TreatmentPositionVO>)
        return model.treatmentPositions;
    else if constexpr (std::is_same_v<T, TreatmentImageVO>)
        return model.treatmentImages;
    else
        return std::get<const RecordList<T> &>(
            std::tie(model.medics, model.companies, model.countries, model.customers, model.species,
                     model.patients, model.treatments, model.scheduleTypes, model.schedules, model.medicine,
                     model.chargeHistory, model.scales, model.qsAmountUnits, model.qsApplications,
                     model.qsIndications, model.waitingTimes));
}

/// Exact and short even for 1e300; "nan" and "inf" for what is not finite.
QString keyText(double key)
{
    return QString::number(key, 'g', QLocale::FloatingPointShortest);
}

} // namespace

struct DownloadChain::Step
{
    QStringView operation;
    void (DownloadChain::*fetch)();
    DataFile file;
    QStringView statusText;
    QStringView dataName; ///< For the message on a missing answer.
    QStringView faultPrefix;
};

// Parents come before the records that refer to them, and the photos last.
// clang-format off
const DownloadChain::Step DownloadChain::steps[] = {
    {u"getOffice", &DownloadChain::fetchOffice, DataFile::Configuration,
     u"Praxis wird aktualisiert", u"Praxen", u"Beim Synchronisieren der Praxis"},
    {u"getMedics", &DownloadChain::fetchList<MedicVO>, DataFile::Medics,
     u"Ärzte werden aktualisiert", u"Ärzten", u"Beim Synchronisieren von Ärzten"},
    {u"getCompanies", &DownloadChain::fetchList<CompanyVO>, DataFile::Companies,
     u"Betriebe werden aktualisiert", u"Betrieben", u"Beim Synchronisieren von Betrieben"},
    {u"getCountries", &DownloadChain::fetchList<CountryVO>, DataFile::Countries,
     u"Länder werden aktualisiert", u"Ländern", u"Beim Synchronisieren von Ländern"},
    {u"getCustomers", &DownloadChain::fetchList<CustomerVO>, DataFile::Customers,
     u"Kunden werden aktualisiert", u"Kunden", u"Beim Synchronisieren von Kunden"},
    {u"getSpecies", &DownloadChain::fetchList<SpeciesVO>, DataFile::Species,
     u"Tierarten werden aktualisiert", u"Tierarten", u"Beim Synchronisieren von Tierarten"},
    {u"getPatients", &DownloadChain::fetchList<PatientVO>, DataFile::Patients,
     u"Patienten werden aktualisiert", u"Patienten", u"Beim Synchronisieren von Patienten"},
    {u"getTreatments", &DownloadChain::fetchList<TreatmentVO>, DataFile::Treatments,
     u"Behandlungen werden aktualisiert", u"Behandlungen", u"Beim Synchronisieren von Behandlungen"},
    {u"getTreatmentPositions", &DownloadChain::fetchList<TreatmentPositionVO>, DataFile::TreatmentPositions,
     u"Behandlungspositionen werden aktualisiert", u"Behandlungspositionen",
     u"Beim Synchronisieren von Behandlungspositionen"},
    {u"getScheduleTypes", &DownloadChain::fetchList<ScheduleTypeVO>, DataFile::ScheduleTypes,
     u"Termin-Typen werden aktualisiert", u"Termin-Typen", u"Beim Synchronisieren von Terminfarben"},
    {u"getSchedules", &DownloadChain::fetchList<ScheduleVO>, DataFile::Schedules,
     u"Termine werden aktualisiert", u"Terminen", u"Beim Synchronisieren von Terminen"},
    {u"getMedicine", &DownloadChain::fetchList<MedicineVO>, DataFile::Medicine,
     u"Arzneien werden aktualisiert", u"Arzneien", u"Beim Synchronisieren von Artikeln"},
    {u"getChargeHistory", &DownloadChain::fetchList<ChargeVO>, DataFile::ChargeHistory,
     u"Chargen werden aktualisiert", u"Chargen", u"Beim Synchronisieren von Chargen"},
    {u"getScales", &DownloadChain::fetchList<ScaleVO>, DataFile::Scales,
     u"Staffeln werden aktualisiert", u"Staffeln", u"Beim Synchronisieren von Staffeln"},
    {u"getQSAmountUnits", &DownloadChain::fetchList<QSAmountUnitVO>, DataFile::QSAmountUnits,
     u"QS-Mengeneinheiten werden aktualisiert", u"QS-Mengeneinheiten",
     u"Beim Synchronisieren von QS-Mengeneinheiten"},
    {u"getQSApplications", &DownloadChain::fetchList<QSApplicationVO>, DataFile::QSApplications,
     u"QS-Applikationen werden aktualisiert", u"QS-Applikationen",
     u"Beim Synchronisieren von QS-Applikationen"},
    {u"getQSIndications", &DownloadChain::fetchList<QSIndicationVO>, DataFile::QSIndications,
     u"QS-Indikationen werden aktualisiert", u"QS-Indikationen",
     u"Beim Synchronisieren von QS-Indikationen"},
    {u"getWaitingTimes", &DownloadChain::fetchList<WaitingTimeVO>, DataFile::WaitingTimes,
     u"Wartezeiten werden aktualisiert", u"Wartezeiten", u"Beim Synchronisieren von Wartezeiten"},
    {u"getTreatmentImages", &DownloadChain::fetchList<TreatmentImageVO>, DataFile::TreatmentImages,
     u"Bilder werden aktualisiert", u"Bildern", u"Beim Synchronisieren von Bildern"},
};
// clang-format on

DownloadChain::DownloadChain(Model &model, RemotingClient &client)
    : m_model(model)
    , m_client(client)
    , m_photoDownload(model)
{
}

void DownloadChain::getRemoteData(const RunToken &run, bool withPhotos, std::function<void()> atEnd)
{
    if (isRunning() || !run.isCurrent())
        return;
    m_model.platform.device.setKeepAwake(true);
    m_run = Run{run,        m_model.busy.begin(), m_model.store.tellFailureOnce(), std::begin(steps),
                withPhotos, std::move(atEnd)};
    m_run->charged = DataFiles::charged(m_model);
    runStep();
}

void DownloadChain::runStep()
{
    m_model.busy.setInfoText(m_run->step->statusText.toString());
    (this->*m_run->step->fetch)();
}

void DownloadChain::fetchOffice()
{
    const auto answered = [this](std::shared_ptr<OfficeVO> office) {
        if (!office || !Keys::isServerIntKey(office->officeId) || amf::cutTextField(*office))
            return stopOnMissingAnswer();
        m_model.office = std::move(office);
        finishStep();
    };
    m_run->openCall = m_client.call<std::shared_ptr<OfficeVO>>(
        m_run->step->operation.toString(), {m_run->token.ofThisRun(answered), stopOnFault()},
        m_model.configuration->guid, m_model.versionNumber());
}

template <class T>
void DownloadChain::fetchList()
{
    using Answer = amf::WithCuts<RemotingClient::List<T>>;
    const auto answered = [this](Answer answer) {
        answer.value ? take(std::move(*answer.value), answer.hasCutTexts) : stopOnMissingAnswer();
    };
    const QString operation = m_run->step->operation.toString();
    beginSift<T>();
    // Each record is weighed as it is read, so that what does not fit never stands beside the list.
    auto matches = std::make_shared<const MergeRules::Matches<T>>(storedList<T>(m_model));
    RemotingClient::Sifter<T> sifter{
        [this, run = m_run->token, matches](std::shared_ptr<T> &entry, amf::BuiltTexts &built) {
            return run.isCurrent() && sift(entry, *matches, built);
        },
        [this, run = m_run->token] { return run.isCurrent() && readAgain(); }};
    if constexpr (std::is_same_v<T, ScheduleTypeVO>)
        m_run->openCall = m_client.callForOfficeSifted<T>(
            operation, {m_run->token.ofThisRun(answered), stopOnFault()}, std::move(sifter));
    else
        m_run->openCall = m_client.callForOfficeSifted<T>(
            operation, {m_run->token.ofThisRun(answered), stopOnFault()}, std::move(sifter), sinceDate<T>());
}

template <class T>
void DownloadChain::take(Records<T> answer, bool hasCutTexts)
{
    if constexpr (Keys::Checked<T>)
        leaveOutBadKeys(answer, hasCutTexts);
    // A key given twice keeps one record, the later, as a merge would: two would be summed twice and only
    // one of them ever updated.
    if constexpr (Keys::HasOwnKey<T>)
        Keys::keepOnePerKey(answer);
    leaveOutBeyondBudget(answer);
    if constexpr (std::is_same_v<T, TreatmentImageVO>) {
        MergeRules::passOverOwnPhotos(m_model, answer);
        m_imagesToLoad = answer;
    }
    std::unordered_set<double> taken;
    for (const auto &entry : answer)
        taken.insert(ownKeyOf(*entry).own);
    MergeRules::merge(m_model, std::move(answer));
    const RecordList<T> &list = storedList<T>(m_model);
    m_model.heldBack.forget(m_run->step->file, taken, [&](double key) {
        if constexpr (Keys::HasOwnKey<T>)
            return list.find(key) != nullptr;
        return false;
    });
    finishStep();
}

// A key that is no server key would find no record or the wrong one, so its record is not stored, and neither
// are the records that depend on it: they would belong to none. Parents come first, so their keys are known.
// Gives the flaw, and the field whose text the reader did not build, as it would take the memory of the
// device.
template <class T>
std::optional<DownloadChain::BadKey> DownloadChain::badKeyOf(T &entry, bool hasCutTexts) const
{
    const auto &leftOutKeys = m_run->leftOutKeys;
    const auto leftOutParent = [&]() -> std::optional<Keys::Flaw> {
        if constexpr (Keys::Keyed<T>) {
            constexpr auto fields = Keys::fieldsOf(std::type_identity<T>());
            for (const auto reference : fields.references) {
                const auto parents = leftOutKeys.find(RecordFields::nameOf(reference));
                if (parents != leftOutKeys.end() && parents->second.contains(entry.*reference))
                    return Keys::Flaw{RecordFields::nameOf(reference), entry.*reference,
                                      RecordFields::nameOf(fields.own), entry.*fields.own};
            }
        }
        return std::nullopt;
    };
    auto flaw = Keys::check(entry, Keys::Origin::Server);
    if (!flaw && !leftOutKeys.empty())
        flaw = leftOutParent();
    const auto cutField = flaw || !hasCutTexts ? std::nullopt : amf::cutTextField(entry);
    if (cutField)
        flaw = ownKeyOf(entry);
    if (!flaw)
        return std::nullopt;
    return BadKey{*flaw, cutField, false};
}

// Names what the reading of the answer left out for its keys, and takes out what else fails.
template <class T>
void DownloadChain::leaveOutBadKeys(Records<T> &answer, bool hasCutTexts)
{
    const auto leaveOut = [&](const BadKey &bad) {
        const Keys::Flaw &flaw = bad.flaw;
        QString line = NamedRecords::byKey(m_run->step->faultPrefix, QLatin1StringView(flaw.ownField),
                                           keyText(flaw.own));
        if (bad.cutField) {
            line += u", "_s + QLatin1StringView(*bad.cutField) + u" länger als "_s
                + QString::number(amf::largestText >> 20) + u" MiB"_s;
            // The device's copy is older than the practice's now.
            if (bad.isChange) {
                m_model.heldBack.note(m_run->step->file, flaw.own);
                m_run->leftOutHoldsChanges = true;
                line += u", Änderung nicht übernommen"_s;
            }
        } else if (flaw.isInReference())
            line += u", "_s + QLatin1StringView(flaw.field) + u' ' + keyText(flaw.value);
        m_run->leftOut.addLine(line);
        if (Keys::isServerKey(flaw.own))
            m_run->leftOutKeys[flaw.ownField].insert(Keys::plain(flaw.own));
    };
    for (const BadKey &bad : std::exchange(m_run->sift.badKeys, {}))
        leaveOut(bad);
    const MergeRules::Matches<T> matches(storedList<T>(m_model));
    std::erase_if(answer, [&](const std::shared_ptr<T> &entry) {
        auto bad = badKeyOf(*entry, hasCutTexts);
        if (bad) {
            bad->isChange = matches.of(*entry) != nullptr;
            leaveOut(*bad);
        }
        return bad.has_value();
    });
}

template <class T>
void DownloadChain::beginSift()
{
    const std::size_t before = DeviceBudget::chargeOf(storedList<T>(m_model).source());
    // Lists merged since the run began can only have lost records to the cascades of deletions.
    std::size_t base = m_run->charged - std::min(before, m_run->charged);
    if constexpr (!MergeRules::replacesList<T>)
        base += before;
    m_run->sift = {.before = before, .base = base, .charged = base};
}

// Each answer lies within its limits, yet new records, or longer texts in old ones, would add up answer by
// answer and list by list. A record that would take the device past its budget is not kept, nor a change
// to one; a new one's dependants are left out with it, as they would belong to none. Each is weighed as it
// is read, so that no more than fits is ever held, and one that the device holds as it is takes no memory
// of its own: the stored record stands in its place. What an entry changes is what the merge finds for it
// (MergeRules::Matches), so that an entry counts as new only where the merge would add it.
template <class T>
bool DownloadChain::sift(std::shared_ptr<T> &entry, const MergeRules::Matches<T> &matches,
                         amf::BuiltTexts &built)
{
    Sift &sift = m_run->sift;
    // What is left out for its keys makes no claim on the budget; leaveOutBadKeys() names it.
    if constexpr (Keys::Checked<T>) {
        if (auto bad = badKeyOf(*entry, true)) {
            if (!sift.roomFirst) {
                bad->isChange = matches.of(*entry) != nullptr;
                sift.badKeys.push_back(std::move(*bad));
            }
            return false;
        }
    }
    const std::shared_ptr<T> match = matches.of(*entry);
    if (match && RecordFields::sameFields(*match, *entry))
        entry = match;
    // What the answer deletes makes room, wherever it stands: a deletion always is taken.
    if (WendrixUtils::arrayDeletedFilter(*entry)) {
        if (match && !WendrixUtils::arrayDeletedFilter(*match) && sift.replaced.insert(match.get()).second
            && !sift.roomFirst) {
            const std::size_t room = DeviceBudget::chargeOf(*match);
            sift.charged -= std::min(sift.charged, room);
            sift.freed += room;
            sift.roomTooLate |= !sift.beyondBudget.empty();
        }
        return true;
    }
    // The merge drops it.
    if (!match && !matches.addsUnmatched())
        return true;
    // A stored record that stands in for the entry holds blocks that no reading built: it takes its share.
    const std::size_t charge =
        entry == match ? DeviceBudget::chargeOf(*entry) : DeviceBudget::chargeOf(*entry, built);
    // An entry that stands for the stored record replaces it as often as it comes; one that changes it, only
    // the first time: after that, it replaces an entry.
    const bool replaces = match && (entry == match || sift.replaced.insert(match.get()).second);
    const std::size_t freed = replaces ? DeviceBudget::chargeOf(*match) : 0;
    if (sift.charged + charge <= DeviceBudget::most + freed) {
        sift.charged = sift.charged + charge - std::min(freed, sift.charged + charge);
        return true;
    }
    const Keys::Flaw own = ownKeyOf(*entry);
    sift.refusedField = own.ownField;
    sift.beyondBudget.push_back({own.own, match != nullptr});
    if constexpr (std::is_same_v<T, TreatmentPositionVO>)
        sift.lackingLines.push_back(entry->treatmentId);
    sift.wouldTake = std::max(sift.wouldTake, sift.charged + charge - std::min(freed, sift.charged + charge));
    return false;
}

// A deletion further on made room after records had been refused: the answer is read again with the room of
// all its deletions known from the start, so that it keeps what a reading of it as a whole would keep.
bool DownloadChain::readAgain()
{
    Sift &sift = m_run->sift;
    if (!sift.roomTooLate)
        return false;
    sift = {.before = sift.before,
            .base = sift.base,
            .charged = sift.base - std::min(sift.base, sift.freed),
            .freed = sift.freed,
            .roomFirst = true,
            .badKeys = std::move(sift.badKeys)};
    return true;
}

// Names what the reading of the answer refused, and charges what it kept.
template <class T>
void DownloadChain::leaveOutBeyondBudget(Records<T> &answer)
{
    Sift &sift = m_run->sift;
    for (const auto &[own, isChange] : sift.beyondBudget) {
        m_run->beyondBudget.addLine(
            NamedRecords::byKey(m_run->step->faultPrefix, QLatin1StringView(sift.refusedField), keyText(own))
            + (isChange ? u", eine Änderung"_s : u", neu"_s));
        m_run->beyondBudgetSteps.insert(m_run->step->dataName.toString());
        if (isChange)
            m_model.heldBack.note(m_run->step->file, own);
        else if (Keys::isServerKey(own))
            m_run->leftOutKeys[sift.refusedField].insert(Keys::plain(own));
    }
    // A treatment and its lines are one bill: one that lacks lines is held until they come.
    std::erase_if(sift.lackingLines, [&](double treatment) {
        return !Keys::isServerKey(treatment) || !m_model.treatments.find(treatment);
    });
    if (!sift.lackingLines.empty()) {
        m_model.heldBack.noteMissingLinesOf(sift.lackingLines);
        m_run->lacksLines = true;
    }
    m_run->wouldTake = std::max(m_run->wouldTake, sift.wouldTake);
    // An empty answer leaves such a list as it is.
    m_run->charged = sift.charged + (MergeRules::replacesList<T> && answer.empty() ? sift.before : 0);
    sift = {};
}

void DownloadChain::reportLeftOut()
{
    if (!m_run->beyondBudget.isEmpty()) {
        QStringList lists(m_run->beyondBudgetSteps.begin(), m_run->beyondBudgetSteps.end());
        lists.sort();
        FaultMessages::showBeyondDevice(
            u"Beim Synchronisieren von %1 wurden %2 Datensätze nicht übernommen: mit ihnen belegten die "
            u"Daten "
            "auf dem Gerät mindestens %3, alle Listen zusammen dürfen höchstens %4 belegen. Von der Praxis "
            "geänderte Datensätze, deren Änderung nicht übernommen wurde, bleiben auf dem Gerät, wie sie "
            "waren, und lassen sich erst wieder bearbeiten, wenn eine Synchronisation die Änderung "
            "übernommen hat.%5"_s.arg(lists.join(u", "_s))
                .arg(m_run->beyondBudget.size())
                .arg(DeviceBudget::inMiB(m_run->wouldTake), DeviceBudget::inMiB(DeviceBudget::most),
                     m_run->lacksLines ? lacksLinesText : QString()),
            m_run->beyondBudget.names());
    }
    QString leftOut = u"Einige Datensätze vom Server tragen einen ungültigen Schlüssel oder zu lange Texte "
                      "und wurden nicht übernommen."_s;
    if (m_run->leftOutHoldsChanges) {
        leftOut +=
            u" Datensätze, deren Änderung in der Praxis nicht übernommen wurde, bleiben auf dem Gerät, "
            "wie sie waren, und lassen sich erst wieder bearbeiten, wenn eine Synchronisation die "
            "Änderung übernommen hat."_s;
    }
    LeftOut::report(m_model.alert, leftOut + u" Bitte wenden Sie sich an Ihre Praxis."_s, m_run->leftOut);
}

template <class T>
QString DownloadChain::sinceDate() const
{
    // A change that was left out is older than the last run: only the whole list brings it again.
    if (m_model.heldBack.holdsAny(m_run->step->file))
        return u""_s;
    if (std::is_same_v<T, TreatmentImageVO>)
        return trusted(m_model.configuration->synchronizeImageDate);
    if (std::is_same_v<T, CountryVO> && m_model.countries.source().empty())
        return u""_s;
    return trusted(m_model.configuration->synchronizeDate);
}

// A stored date is the server's time of an earlier run; one ahead of this run's counts as none, and the list
// comes whole.
QString DownloadChain::trusted(Instant since) const
{
    return WendrixUtils::sqlDate(WendrixUtils::pastOrNone(since, m_model.tempSynchronizeDate));
}

FaultHandler DownloadChain::stopOnFault()
{
    return m_run->token.ofThisRun([this](const RemoteFault &fault) {
        FaultMessages::showFaultMessage(m_run->step->faultPrefix.toString(), fault);
        end();
    });
}

void DownloadChain::stopOnMissingAnswer()
{
    FaultMessages::showErrorMessage(m_run->step->dataName.toString());
    end();
}

void DownloadChain::finishStep()
{
    m_model.store.requestSave(m_run->step->file);
    ++m_run->step;
    if (m_run->step == std::end(steps))
        loadImages();
    else if (m_run->step->file == DataFile::TreatmentImages && !m_run->withPhotos)
        removeLocalData();
    else
        runStep();
}

void DownloadChain::loadImages()
{
    m_photoDownload.loadImages(m_run->token, std::exchange(m_imagesToLoad, {}),
                               [this](PhotoDownload::Outcome outcome) {
                                   m_run->hasAllPhotos = outcome == PhotoDownload::Outcome::Complete;
                                   removeLocalData();
                               });
}

void DownloadChain::removeLocalData()
{
    const int months = m_model.office->exportPeriod;
    if (months <= 0)
        return finish();
    WendrixUtils::showSplashScreen(u"Lokale Daten (> %1 Monate) werden gelöscht."_s.arg(months), this,
                                   m_run->token.ofThisRun([this, months] {
                                       if (const Instant today = purgeDay(); today.isValid())
                                           Purge::removeEnteredBefore(
                                               m_model, Purge::cutOff(today.localDate(), months));
                                       finish();
                                   }));
}

// The entry dates are the server's, and so is the day that they are measured against: a device clock that
// runs ahead would purge recent treatments for good, since no incremental download brings them again. The
// device's clock counts only when it is behind, so that a wrong server time cannot purge more either.
Instant DownloadChain::purgeDay() const
{
    const Instant serverTime = m_model.tempSynchronizeDate;
    if (!serverTime.isValid())
        return {};
    return std::min(serverTime, m_model.clock().now());
}

void DownloadChain::finish()
{
    const bool committed = commit();
    end();
    if (committed)
        emit m_model.eventSynchronized();
}

// The new dates reach the disk in one step with the last of the data, or not at all: a date ahead of the
// data would keep the missing records from ever being fetched again.
bool DownloadChain::commit()
{
    ConfigurationVO &configuration = *m_model.configuration;
    auto dates = std::tie(configuration.synchronizeDate, configuration.synchronizeImageDate,
                          configuration.synchronizeReminderDate);
    const std::tuple<Instant, Instant, Instant> oldDates = dates;
    // The changes left out must stay noted beyond the dates, or no later download would fetch them again.
    if (!m_model.heldBack.store())
        return false;

    if (const Instant start = m_model.tempSynchronizeDate; start.isValid()) {
        dates =
            std::tuple(start, m_run->hasAllPhotos ? start : configuration.synchronizeImageDate, Instant());
        m_model.saveLocalConfiguration();
    }
    if (!m_model.writeOutstandingSaves()) {
        dates = oldDates;
        return false;
    }
    // Only now are the practice's changes that were held back on the disk with their lists.
    m_model.heldBack.settle();
    m_model.tempSynchronizeDate = {};
    return true;
}

void DownloadChain::networkLost()
{
    if (!m_run)
        return;
    m_run->busy.release();
    m_run->holdsOverlay = false;
}

void DownloadChain::abandon()
{
    if (!m_run)
        return;
    Q_ASSERT(!m_run->token.isCurrent());
    m_client.cancel(m_run->openCall);
    m_photoDownload.abandon();
    m_imagesToLoad.clear();
    m_model.platform.device.setKeepAwake(false);
    m_run.reset();
}

void DownloadChain::end()
{
    reportLeftOut();
    m_model.unsent.report(m_model.alert);
    m_model.platform.device.setKeepAwake(false);
    Run run = *std::exchange(m_run, std::nullopt);
    run.busy.release();
    if (run.atEnd)
        run.atEnd();
    // What the run wrote on the label after the network had gone must not stand over the next busy call.
    if (!m_model.busy.isBusy())
        m_model.busy.setInfoText({});
}
