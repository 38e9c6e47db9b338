#include "killtest/Worker.h"

#include "platform/SettingsStore.h"
#include "server/SmallPhoto.h"
#include "utils/Items.h"
#include "utils/PhotoFiles.h"
#include "utils/StoredRecords.h"

#include <QRegularExpression>
#include <QThread>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

template <class T>
std::shared_ptr<T> newRecord()
{
    auto record = std::make_shared<T>();
    record->setTemporaryPrimaryKey(WendrixUtils::temporaryPkId());
    record->changed = true;
    return record;
}

/// A small picture, with the visit's name behind its end, by which the supervisor finds it on the server.
QByteArray photoOf(const QString &name)
{
    return smallPhoto() + name.toUtf8();
}

/// The newest of the stored records whose field holds the text, deleted ones left out.
template <class T>
std::shared_ptr<T> newestWith(const RecordList<T> &list, QString T::*field, const QString &text)
{
    const auto &all = list.source();
    const auto found = std::find_if(all.rbegin(), all.rend(), [&](const auto &record) {
        return (*record).*field == text && !record->deleted;
    });
    return found == all.rend() ? nullptr : *found;
}

} // namespace

std::pair<int, int> ChangeLines::rankOf(const QString &text)
{
    static const QRegularExpression edit(QStringLiteral("^Änderung (\\d+)\\.(\\d+)$"));
    const auto match = edit.match(text);
    return match.hasMatch() ? std::pair(match.captured(1).toInt(), match.captured(2).toInt())
                            : std::pair(-1, -1);
}

HurriedDevice::HurriedDevice(FileStorage &files, KeyValueStore &settings)
    : files(files)
    , settings(settings)
{
    fakes.clock.setNow(QDateTime::currentDateTime());
}

Platform HurriedDevice::platform()
{
    return {fakes.clock, files, settings, fakes.credentials, fakes.notifications, fakes.device, fakes.camera};
}

Worker::Worker(FileStorage &files, KeyValueStore &settings, const QString &server)
    : m_device(files, settings)
    , m_model(m_device.platform(), server)
{
    m_model.store.setSaving(LocalStore::Saving::OffTheMainThread);
    m_model.loadAllLocalData();
    if (!m_model.office) {
        m_services.registerOffice("DEMO");
        runUntilIdle();
    }
    // As the app does at each start when the user stays logged in.
    m_services.loginMedic("anna", "demo", true);
    runUntilIdle();
}

void Worker::work(const QString &namePrefix, int visits, const std::function<void(const QString &)> &said)
{
    // "Besuch 17-" edits as "Änderung 17.1", "Änderung 17.2" ...
    m_editPrefix = u"Änderung "_s + namePrefix.section(u' ', 1).chopped(1) + u'.';
    for (int visit = 1; visit <= visits; ++visit) {
        const QString name = namePrefix + QString::number(visit);
        if (!recordVisit(name))
            return;
        runUntilIdle();
        said(name);
        changeVisitBefore(name, visit, said);
        if (visit % 2 == 0)
            synchronize();
    }
}

bool Worker::synchronize()
{
    bool succeeded = false;
    const QObject receiver;
    QObject::connect(&m_model, &Model::eventSynchronized, &receiver, [&] { succeeded = true; });
    m_services.uploadRun().synchronizeInitialData(true);
    runUntilIdle();
    return succeeded;
}

/// One record of each kind that is uploaded, all with the visit's name.
bool Worker::recordVisit(const QString &name)
{
    const auto customer = newRecord<CustomerVO>();
    customer->name = name;
    const auto patient = newRecord<PatientVO>();
    patient->name = name;
    patient->customerId = customer->customerId;
    const auto treatment = newRecord<TreatmentVO>();
    treatment->treatmentType = name;
    treatment->customerId = customer->customerId;
    treatment->patientId = patient->patientId;
    const auto position = newRecord<TreatmentPositionVO>();
    position->name = name;
    position->treatmentId = treatment->treatmentId;
    const auto second = newRecord<TreatmentPositionVO>();
    second->name = ChangeLines::secondPosition(name);
    second->treatmentId = treatment->treatmentId;
    const auto photo = newRecord<TreatmentImageVO>();
    photo->description = name;
    photo->treatmentId = treatment->treatmentId;
    photo->uuid = WendrixUtils::createUID();
    const auto payment = newRecord<CashVO>();
    payment->receiptNo = name;
    payment->customerId = customer->customerId;
    const auto appointment = newRecord<ScheduleVO>();
    appointment->name = name;

    m_model.customers.add(customer);
    m_model.saveLocalCustomers();
    m_model.patients.add(patient);
    m_model.saveLocalPatients();
    m_model.treatments.add(treatment);
    m_model.saveLocalTreatments();
    m_model.treatmentPositions.add(position);
    m_model.treatmentPositions.add(second);
    m_model.saveLocalTreatmentPositions();
    m_model.cash.add(payment);
    m_model.saveLocalCash();
    m_model.schedules.add(appointment);
    m_model.saveLocalSchedules();
    runUntilIdle();

    // As the camera screen stores a photo: the file, then its record, which is written alone.
    if (!m_device.files.replace(*WendrixUtils::photoPath(*photo), photoOf(name)))
        return false;
    m_model.treatmentImages.add(photo);
    m_model.saveLocalTreatmentImages();
    return true;
}

// As the dialogs store an edit and the screens a deletion, each stored on its own. The visit before is
// one of this worker, or the newest that an earlier one began: then its records may have been sent before
// their answers were lost.
void Worker::changeVisitBefore(const QString &name, int visit,
                               const std::function<void(const QString &)> &said)
{
    const auto &customers = m_model.customers.source();
    const auto before = std::find_if(customers.rbegin(), customers.rend(), [&](const auto &customer) {
        return customer->name.startsWith(u"Besuch "_s) && customer->name != name;
    });
    if (before == customers.rend())
        return;
    const QString visitBefore = (*before)->name;

    const auto edit = [&](auto &list, const auto &record, DataFile file, auto field, const QString &line) {
        using Record = std::remove_cvref_t<decltype(*record)>;
        const QString text = m_editPrefix + QString::number(++m_edits);
        const WendrixUtils::EditTarget target{file, u"Nicht gespeichert"_s, u"Der Datensatz"_s, u"Er"_s};
        if (!WendrixUtils::editStoredRecord(list, *record, target, [&](Record &edited) {
                edited.*field = text;
                edited.changed = true;
            }))
            return;
        runUntilIdle();
        said(line + visitBefore + u'|' + text);
    };
    if (const auto customer = newestWith(m_model.customers, &CustomerVO::name, visitBefore))
        edit(m_model.customers, customer, DataFile::Customers, &CustomerVO::memo, ChangeLines::editedMemo);
    if (const auto position =
            newestWith(m_model.treatmentPositions, &TreatmentPositionVO::name, visitBefore)) {
        edit(m_model.treatmentPositions, position, DataFile::TreatmentPositions,
             &TreatmentPositionVO::description, ChangeLines::editedPosition);
    }

    if (const auto second = newestWith(m_model.treatmentPositions, &TreatmentPositionVO::name,
                                       ChangeLines::secondPosition(visitBefore))) {
        said(ChangeLines::deletingPosition + visitBefore);
        second->removeItem();
        // As the treatment screen does: the treatment waits for the upload with its lines.
        if (const auto treatment = m_model.treatments.find(second->treatmentId)) {
            treatment->setChanged(true);
            m_model.saveLocalTreatments();
        }
        runUntilIdle();
        said(ChangeLines::deletedPosition + visitBefore);
    }
    // Every second visit, so that most visits' photos reach the practice with their files first.
    if (visit % 2 == 1) {
        if (const auto photo =
                newestWith(m_model.treatmentImages, &TreatmentImageVO::description, visitBefore)) {
            said(ChangeLines::deletingPhoto + visitBefore);
            photo->removeItem();
            runUntilIdle();
            said(ChangeLines::deletedPhoto + visitBefore);
        }
    }
}

void Worker::runUntilIdle()
{
    // Time passes with each event of a run, so that deferred saves fall between its requests. Since no
    // answer takes more than a few events, no ping is missed.
    while (m_model.busy.isBusy()) {
        QCoreApplication::processEvents(m_services.isIdle() ? QEventLoop::AllEvents
                                                            : QEventLoop::WaitForMoreEvents);
        m_device.fakes.clock.advance(40ms);
    }
}

QString WriteSteps::stepOf(const PowerCutStorage::Operation &operation)
{
    const auto nameOf = [](const QString &path) -> QString {
        const QString name = path.section(u'/', -1);
        if (path == QLatin1StringView(DataFiles::folder) + "/commit")
            return "commit marker";
        if (FileStorage::isDraft(name) && FileStorage::draftedPath(name).endsWith(u".ewk"))
            return "draft of " + FileStorage::draftedPath(name).toString();
        if (name.endsWith(".ewk"))
            return name;
        if (name.contains(".damaged-"))
            return "set-aside file";
        if (FileStorage::isDraft(name) && FileStorage::draftedPath(name).endsWith(u".jpg"))
            return "photo draft";
        if (name.endsWith(".jpg"))
            return "photo";
        if (name == FileStorage::draftOf(QLatin1StringView(SettingsStore::fileName)))
            return "settings draft";
        if (name == QLatin1StringView(SettingsStore::fileName))
            return "settings";
        return "other file";
    };
    // The data files are named where they are written and renamed, but not in a sync after them: which of
    // them comes last in a write depends on what the write holds. Only a start, or a write after one cut
    // short, finds a draft to remove, of any file.
    const auto ofAnyFile = [&](const QString &path) {
        return path.endsWith(FileStorage::draftOf(".ewk")) ? QStringLiteral("data file draft")
            : path.endsWith(".ewk")                        ? QStringLiteral("data file")
                                                           : nameOf(path);
    };
    QString &lastChange = m_lastChange[QThread::currentThreadId()];
    switch (operation.kind) {
    case PowerCutStorage::Operation::Write:
        lastChange = "write " + ofAnyFile(operation.path);
        return "write " + nameOf(operation.path);
    case PowerCutStorage::Operation::Rename:
        lastChange = "rename to " + ofAnyFile(operation.to);
        return "rename to " + nameOf(operation.to);
    case PowerCutStorage::Operation::Remove:
        return lastChange = "remove " + ofAnyFile(operation.path);
    case PowerCutStorage::Operation::MakeFolder:
        return "make folder " + operation.path;
    case PowerCutStorage::Operation::Sync:
        break;
    }
    return lastChange.isEmpty() ? QStringLiteral("sync with nothing changed before")
                                : "sync after " + lastChange;
}
