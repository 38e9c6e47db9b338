#include "amf/Output.h"
#include "services/RemotingClient.h"
#include "services/UploadAnswers.h"
#include "services/UploadCalls.h"
#include "support/MemoryLimit.h"
#include "support/SyncFixture.h"
#include "utils/Items.h"
#include "utils/PendingChanges.h"

#include <QTest>

using namespace std::chrono_literals;

// QTest keeps the data of a row by meta type, so both types have to be declared before a column
// can hold them. The macro works only at global scope, hence its place ahead of the namespace.
Q_DECLARE_METATYPE(Reaction)
Q_DECLARE_METATYPE(amf::Value)

namespace {

/// A logged-in device on which one record of each kind has been made offline, with two positions.
struct FarmVisit : SyncFixture
{
    // The requests of its synchronisation, by number.
    enum Request { ServerTime = 1, Customer, Patient, Bundle, Appointment, Booking, Photo, PhotoFile };

    // The customer is made before the patient and the patient before the treatment, because each
    // later record takes the key of an earlier one as its reference. All these keys are temporary,
    // and the upload has to repoint the references once the server gives real ones.
    FarmVisit()
    {
        logIn();
        const auto customer =
            makeOnDevice(model->customers, [](CustomerVO &made) { made.name = "Hof Berg"; });
        const auto patient = makeOnDevice(model->patients, [&](PatientVO &made) {
            made.customerId = customer->customerId;
            made.foodProvider = true;
        });
        const auto treatment = makeOnDevice(model->treatments, [&](TreatmentVO &made) {
            made.customerId = customer->customerId;
            made.patientId = patient->patientId;
            made.aabMail = true;
        });
        // Only the first position carries the obligation: 12.34 is above 1, and 0.07 is not.
        for (const double price : {12.34, 0.07}) {
            makeOnDevice(model->treatmentPositions, [&](TreatmentPositionVO &made) {
                made.treatmentId = treatment->treatmentId;
                made.basePrice = price;
                made.aabObligation = price > 1;
            });
        }
        makeOnDevice(model->schedules, [](ScheduleVO &made) { made.name = "Nachschau"; });
        makeOnDevice(model->cash, [&](CashVO &made) {
            made.customerId = customer->customerId;
            made.amount = 14.77;
        });
        makeOnDevice(model->treatmentImages, [&](TreatmentImageVO &made) {
            made.treatmentId = treatment->treatmentId;
            made.uuid = "klaue";
        });
        // The uuid given to the photo above names this file. Without it the photo's record would
        // go out and its picture could not follow.
        device.files.files.insert(photoPath, jpeg());
        // Saved and run to the end, so that a restart finds the same pending entries that the
        // tests count.
        model->saveAllLocalData();
        run();
    }

    /// The keys and references of the visit's records; the same on the server and on the device when all is
    /// well.
    template <class Lists, class Unwrap>
    static QString outline(const Lists &lists, Unwrap records)
    {
        // The lists are walked in their own order, so two outlines are equal only when the records
        // also stand in the same order on both sides. Bookings are left out, as a booking does not
        // stay on the device.
        QString text;
        QTextStream out(&text);
        out << "customer " << describe(records(lists.customers)) << ", appointment "
            << describe(records(lists.schedules));
        for (const auto &patient : records(lists.patients))
            out << ", patient " << patient->patientId << " of " << patient->customerId;
        for (const auto &each : records(lists.treatments))
            out << ", treatment " << each->treatmentId << " of " << each->customerId << '/'
                << each->patientId;
        for (const auto &line : records(lists.treatmentPositions))
            out << ", " << line->basePrice << " as " << line->positionId << " in " << line->treatmentId;
        for (const auto &photo : records(lists.treatmentImages))
            out << ", photo " << photo->imageId << " of " << photo->treatmentId;
        return text;
    }

    // QCOMPARE leaves only this function when it fails: a caller that goes on afterwards, such as
    // a loop, must ask QTest::currentTestFailed itself. The server counts the keys of each kind
    // from 1, so a single visit ends with 1 everywhere and 2 for the second position.
    void verifyUploadedOnce()
    {
        const QString expected =
            "customer 1, appointment 1, patient 1 of 1, treatment 1 of 1/1, 12.34 as 1 in 1, "
            "0.07 as 2 in 1, photo 1 of 1";
        // The restart makes the device's side of the comparison come from what was stored, not
        // from what the run left in memory.
        restart();
        QCOMPARE(outline(practice, serverRecords), expected);
        QCOMPARE(outline(*model, deviceRecords), expected);
        // A booking sent twice would show only here, as a second record in the practice.
        QCOMPARE(practice.cash.size(), 1);
        QCOMPARE(practice.cash.front()->customerId, 1);
        QCOMPARE(practice.photoFiles.value("klaue.jpg"), jpeg());
        QCOMPARE(pendingEntries(), 0);
    }

    /// Every identifier that the server has been sent, each once.
    QSet<QString> identifiersSent() const
    {
        // The same places are read in each record, whichever kind it is; one that the record lacks
        // gives an empty text, which is removed at the end. A visit has four identifiers: one of
        // the appointment, one of the treatment and two of the positions. A repeated request adds
        // none, but an identifier made anew for the repeat would be a fifth.
        QSet<QString> sent;
        for (const auto &request : server.received()) {
            if (!request.operation.startsWith("synchronize"))
                continue;
            const amf::Value &record = request.arguments[1];
            sent << record[u"scheduleGUID"].to<QString>()
                 << record[u"treatment"][u"aabNoRange"].to<QString>();
            for (const amf::Value &position : record[u"positions"].to<amf::Array>())
                sent << position[u"posGUID"].to<QString>();
        }
        sent.remove({});
        return sent;
    }

    const QString photoPath = "Wendrix/klaue.jpg";
};

/// About 14 MB: a list that holds 13 MiB of bytes, one value of 1 MiB and so many references back to that,
/// each of which the reader reads again. The list is the second object of the answer, and the value holds its
/// third text.
QByteArray referringBack(amf::Marker marker, int references)
{
    using amf::Marker;
    constexpr qsizetype mebibyte = 1 << 20;
    // The XML text comes to exactly 1 MiB as well: 3 bytes of opening tag, 1,048,569 of content
    // and 4 of closing tag.
    const QByteArray content = marker == Marker::ByteArray ? QByteArray(mebibyte, 'b')
                                                           : "<a>" + QByteArray(mebibyte - 7, 'x') + "</a>";
    // AMF3 puts the length and a flag into one number: the length moved up by one bit, and the
    // lowest bit set for a value that follows in place. 13 MiB become 27,262,977, which fits the
    // 29 bits of such a number.
    const auto begin = [](amf::Output &output, Marker kind, qsizetype length) {
        output.byte(quint8(kind));
        output.u29(quint32(length) << 1 | amf::Flag::Inline);
    };
    amf::Output output;
    // The count takes in the two values written out, of 13 MiB and 1 MiB, besides the references.
    // It has to agree with what follows, or the answer would be malformed and not merely too
    // large.
    begin(output, Marker::Array, references + 2);
    output.byte(0x01); // No named members.
    begin(output, Marker::ByteArray, 13 * mebibyte);
    output.bytes(QByteArray(13 * mebibyte, 'p'));
    begin(output, marker, content.size());
    output.bytes(content);
    // Texts and objects are numbered from 0 in separate tables. The third text is entry 2; among
    // the objects the list is entry 1, the 13 MiB are entry 2 and the value is entry 3.
    const quint32 entry = marker == Marker::String ? 2 : 3;
    // A reference is the marker and the entry's number with the lowest bit clear, two bytes in
    // all: entry 3 is written as 6. So 600 references add 1,200 bytes but stand for another 600
    // MiB.
    for (int i = 0; i < references; ++i) {
        output.byte(quint8(marker));
        output.u29(entry << 1);
    }
    return output.take();
}

// An entry in the answer to a bundle, which leads from a record's old key to its new one. Type "2"
// is a treatment and "3" a position. The treatment that it names is always 5, whatever key the
// bundle's treatment has.
amf::Value keyEntry(const QString &type, double oldId, double newId)
{
    return amf::Object{.members = {{"type", type}, {"oldId", oldId}, {"newId", newId}, {"treatmentId", 5}}};
}

// The kinds of records that an upload answers for. A treatment and a position are answered by their entry
// in the bundle's list; a bundle by the whole answer.
enum class Kind { Customer, Patient, Appointment, Photo, Booking, Treatment, Position, Bundle };
// Kind, Operation and Answer are also used as indexes: answerCountsOnlyForWhatItSays_data numbers
// its lists of names, and the test casts the numbers back. A new enumerator needs its name at the
// same place there.
enum class Operation { New, Edit, Delete };
enum class Answer {
    OwnKey,
    FreeKey, ///< One that no record holds.
    HeldKey, ///< The other record's.
    True,
    False,
    MinusOne,
    NaN,
    Text,
    EmptyList,
    EmptyRecord,
    Null,
    Record,
};

// The free key 7, the held key 2 and the key 1 of an edited record must differ from one another,
// because says() judges an answer by which of them it names.
constexpr double freeKey = 7;
constexpr double heldKey = 2;

// Only two cases use `own`: the plain key and the record that carries it. Text holds the digits of
// the free key, "7", to test that a good number in the wrong type does not count.
amf::Value answerOf(Answer answer, double own)
{
    switch (answer) {
    case Answer::OwnKey:
        return own;
    case Answer::FreeKey:
        return freeKey;
    case Answer::HeldKey:
        return heldKey;
    case Answer::True:
        return true;
    case Answer::False:
        return false;
    case Answer::MinusOne:
        return -1;
    case Answer::NaN:
        return qQNaN();
    case Answer::Text:
        return QString::number(freeKey);
    case Answer::EmptyList:
        return amf::Array();
    case Answer::EmptyRecord:
        return amf::Object();
    case Answer::Null:
        return {};
    case Answer::Record:
        return amf::Object{.className = "Record", .members = {{"pkId", own}}};
    }
    return {};
}

/// Whether the answer says that the server has stored the record. Only the record's own key confirms an
/// edit or a deletion, and a new record takes only a key that no other record holds. A booking leaves the
/// device and keeps no key: any key, true, or a record says that the server has it.
bool says(Kind kind, Operation operation, Answer answer)
{
    // None of the values in Answer is a list with an entry for the treatment, so none can confirm
    // a whole bundle.
    if (kind == Kind::Bundle)
        return false;
    // A booking is new, so its own key is a temporary one. An answer that merely returns it does
    // not count.
    if (kind == Kind::Booking)
        return answer == Answer::FreeKey || answer == Answer::HeldKey || answer == Answer::True
            || answer == Answer::Record;
    // For a new customer only 7 counts, not its temporary key and not the held 2. For an edit of
    // record 1 only 1 counts, and 7 is refused.
    return operation == Operation::New ? answer == Answer::FreeKey : answer == Answer::OwnKey;
}

/// A record of the kind that waits for the upload, beside another one of its kind that holds `heldKey`.
template <class T>
struct Pending
{
    // A new record gets a temporary key, an edited or deleted one gets 1. Members are initialised
    // in the order of their declaration below, so `own` has to stay declared ahead of `record`,
    // which is added under it.
    Pending(CoreFixture &core, RecordList<T> &list, Operation operation)
        : list(list)
        , own(operation == Operation::New ? WendrixUtils::temporaryPkId() : 1)
        , other(core.add(list, heldKey, [](T &) {}))
        , record(core.add(list, own, [](T &) {}))
    {
        record->changed = true;
        record->deleted = operation == Operation::Delete;
    }

    /// The key and flags that the record has after the answer, or "gone".
    QString state() const
    {
        // The neighbour is looked at first, so that an answer which moved or replaced it shows up
        // even when the pending record looks right. The lookups compare pointers: the list must
        // still give the very same object.
        if (list.find(heldKey) != other || other->pkId() != heldKey)
            return "other record changed";
        // Looked up under its present key: once a new record has taken the key 7, the list must
        // find it under 7, or it counts as gone.
        if (list.find(record->pkId()) != record)
            return "gone";
        // "1*" is an edit that waits, "1*x" a deletion that waits and "7" a new record that has
        // its server key. The fixed format without decimals writes even a long temporary key as
        // plain digits.
        return QString::number(record->pkId(), 'f', 0) + (record->changed ? "*" : "")
            + (record->deleted ? "x" : "");
    }

    RecordList<T> &list;
    double own;
    std::shared_ptr<T> other;
    std::shared_ptr<T> record;
};

// Unlike keyEntry it names no treatment and takes a value of whatever type, so that false, a text
// or a list can stand in the place of the new key.
amf::Value keyEntryFor(const QString &type, double oldId, const amf::Value &newId)
{
    return amf::Object{.members = {{"type", type}, {"oldId", oldId}, {"newId", newId}}};
}

/// What an answer did to the record: its state before and after, and that of the bundle's treatment.
struct Outcome
{
    // What apply() returned: whether it took the answer as a confirmation.
    bool done;
    QString before;
    QString after;
    // Filled only for a position; empty for the other kinds.
    QString treatment;
};

// The state before is taken as text ahead of the call, because apply() changes the record itself.
// The answer can be built only after Pending has chosen the record's key.
template <class T>
Outcome answerSingle(CoreFixture &core, RecordList<T> &list, Operation operation, Answer answer)
{
    const Pending<T> pending(core, list, operation);
    const QString before = pending.state();
    const bool done = UploadAnswers::apply(*core.model, *pending.record, answerOf(answer, pending.own));
    return {done, before, pending.state(), {}};
}

// Handles the three kinds that travel as a bundle. For a position the treatment's own entry is
// right, so that the position's entry alone decides. For a treatment the bundle has no positions,
// and for the kind Bundle the answer takes the place of the whole list.
Outcome answerBundle(CoreFixture &core, Kind kind, Operation operation, Answer answer)
{
    Model &model = *core.model;
    auto bundle = std::make_shared<TreatmentAndPositionsVO>();
    if (kind == Kind::Position) {
        // In an edited treatment that is answered with its own key.
        bundle->treatment = core.addTreatment(1, NO_KEY);
        bundle->treatment->changed = true;
        const Pending<TreatmentPositionVO> pending(core, model.treatmentPositions, operation);
        pending.record->set(&TreatmentPositionVO::treatmentId, 1.0);
        bundle->positions = {pending.record};
        const QString before = pending.state();
        const amf::Array entries{keyEntryFor("2", 1, 1.0),
                                 keyEntryFor("3", pending.own, answerOf(answer, pending.own))};
        const bool done = UploadAnswers::apply(model, *bundle, entries);
        return {done, before, pending.state(), CoreFixture::describe(model.treatments.source())};
    }
    const Pending<TreatmentVO> pending(core, model.treatments, operation);
    bundle->treatment = pending.record;
    const QString before = pending.state();
    const amf::Value given = answerOf(answer, pending.own);
    // A new treatment answered with 7 gets a list with one entry, from its temporary key to 7. For
    // the kind Bundle the bare 7 is passed, with no list around it.
    const bool done = UploadAnswers::apply(
        model, *bundle, kind == Kind::Bundle ? given : amf::Array{keyEntryFor("2", pending.own, given)});
    return {done, before, pending.state(), {}};
}

/// A record that the practice knows, deleted on the device: how to delete it, and where it is.
struct Deletion
{
    std::function<void(Model &)> remove;
    std::function<bool(const Model &)> onDevice;
    std::function<bool(const Practice &)> deletedOnServer;
};

// The lists are template arguments, so the lambdas need no captures. They look for key 1, which a
// record of the visit has only after the first synchronisation; before that, find(1) would give
// the removal no record to work on.
template <auto list, auto served>
Deletion deletionOf()
{
    return {[](Model &model) { (model.*list).find(1)->removeItem(); },
            [](const Model &model) { return bool((model.*list).find(1)); },
            [](const Practice &practice) {
                // The server keeps a deleted record and marks it. One that is missing altogether
                // does not count as deleted.
                const auto &records = practice.*served;
                const auto found =
                    std::ranges::find_if(records, [](const auto &each) { return each->pkId() == 1; });
                return found != records.end() && (*found)->deleted;
            }};
}

/// Edits record 1 of a kind beside record 9, which the practice added, and tells the text of either.
template <class T, class Lists, class Fill>
void editBeside(FarmVisit &app, RecordList<T> Lists::*list, Records<T> Practice::*served, QString T::*field,
                Fill fill, const amf::Value &answer)
{
    // Record 9 has to exist on both sides, so that the wrong answer names a real record. The
    // synchronisation that follows brings it to the device.
    app.addOnServer(app.practice.*served, 9, [&](T &added) {
        fill(added);
        added.*field = "Neun";
    });
    QVERIFY(app.synchronize());
    const auto edited = ((*app.model).*list).find(1);
    edited->set(field, QString("Geändert"));
    edited->setChanged(true);
    app.model->saveAllLocalData();
    app.run();
    // The star marks a record that still waits: "Geändert*" is an edit that is kept but not
    // confirmed.
    const auto text = [&](double key) {
        const auto record = ((*app.model).*list).find(key);
        return record ? (*record).*field + (record->changed ? "*" : "") : "none";
    };
    const auto onServer = [&](double key) {
        for (const auto &record : app.practice.*served) {
            if (record->pkId() == key)
                return (*record).*field;
        }
        return QString("none");
    };
    const QString before = onServer(1);

    // The edit is the only pending entry and goes out second, after the question for the server
    // time. So the number of the customer's request fits here for each kind.
    app.server.script().atRequest(FarmVisit::Customer, Reaction::result(answer));
    QVERIFY(!app.synchronize());
    QCOMPARE(app.takeAlertTitles(), QStringList{"Synchronisationsfehler"});
    // The scripted result comes instead of storing, so the practice must still have the old text.
    QCOMPARE(onServer(1), before);
    app.restart();
    // Read after the restart: the edit was stored as waiting, and record 9 was not touched by the
    // answer that named it.
    QCOMPARE(text(1), "Geändert*");
    QCOMPARE(text(9), "Neun");
    QCOMPARE(app.pendingEntries(), 1);

    // The scripted answer is used up, so the same edit now goes through. It must land in record 1
    // and leave record 9 alone.
    QVERIFY(app.synchronize());
    QCOMPARE(app.takeAlerts(), QStringList());
    app.restart();
    QCOMPARE(text(1), "Geändert");
    QCOMPARE(text(9), "Neun");
    QCOMPARE(onServer(1), "Geändert");
    QCOMPARE(onServer(9), "Neun");
    QCOMPARE(app.pendingEntries(), 0);
}
} // namespace

class TestUpload : public QObject
{
    Q_OBJECT

private slots:
    void visitReachesTheServerWithEveryKeyRepointed()
    {
        FarmVisit app;
        QList<bool> overlay;
        // Notes each change of the busy state. One on and one off means that the overlay stays up
        // for the whole run and does not flicker between requests.
        connect(&app.model->busy, &BusyState::busyChanged, this, [&](bool busy) { overlay << busy; });
        app.services->uploadRun().synchronizeInitialData(true);

        // Showing the screen in the middle of the run must not repeat the entry that is on its way.
        app.waitForRequest("synchronizeTreatmentAndPositions");
        QCOMPARE(app.model->busy.infoText(), "Behandlung wird synchronisiert");
        // The customer and the patient are through. The bundle, the appointment, the booking and
        // the photo are left; the photo is one entry, though it takes two requests.
        QCOMPARE(app.pendingEntries(), 4);

        app.run();
        QCOMPARE(app.takeAlerts(), QStringList());
        QCOMPARE(app.successes, 1);
        QCOMPARE(overlay, QList({true, false}));
        // Counted from 0, index 8 is the ninth request: the eight requests of the upload all come
        // before the download asks for the office.
        QCOMPARE(app.server.receivedOperations().indexOf("getOffice"), FarmVisit::PhotoFile);
        QCOMPARE(app.practice.treatments.front()->aabNoRange,
                 app.model->configuration->deviceId.right(4) + "2025");
        app.verifyUploadedOnce();
    }

    void secondRunCompletesABrokenOne_data()
    {
        QTest::addColumn<Reaction>("reaction");
        QTest::addColumn<bool>("killed");
        QTest::addColumn<bool>("powerCut");
        // In the first three rows the server spoils the request or its answer, and the run ends by
        // itself. In the last two it answers normally, and the app is stopped from outside.
        QTest::newRow("fault") << Reaction::fault() << false << false;
        QTest::newRow("answer lost") << Reaction::storeThenClose() << false << false;
        QTest::newRow("answer cut") << Reaction::cutAnswer() << false << false;
        QTest::newRow("app killed") << Reaction::normal() << true << false;
        // The power goes a few steps of the storage later, amid the writing of what the answer brought.
        QTest::newRow("power cut") << Reaction::normal() << true << true;
    }

    void secondRunCompletesABrokenOne()
    {
        QFETCH(Reaction, reaction);
        QFETCH(bool, killed);
        QFETCH(bool, powerCut);
        // The eight requests of the upload and nineteen after them, so that the break also falls
        // into the download that follows.
        constexpr int requests = FarmVisit::PhotoFile + 19;
        for (int n = 1; n <= requests; ++n) {
            FarmVisit app;
            app.server.script().atRequest(n, reaction);
            app.services->uploadRun().synchronizeInitialData(true);
            if (killed) {
                // Stops as soon as the request has arrived: the server may have stored the record
                // while the device knows nothing of it yet.
                app.waitUntil([&] { return app.server.received().size() == n; });
                if (powerCut) {
                    // The number of steps runs from 0 to 8 with the request, so that the power
                    // goes at different points of the writing.
                    app.device.power.cutAt(n % 9, quint32(n));
                    app.run(1s);
                    app.device.power.powerOn();
                }
                app.restart();
                // A year later the second run must still send the identifiers of the first. One
                // derived anew from the clock could differ and would be counted below.
                app.device.clock.setNow(app.device.clock.now() + 365 * 24h);
            } else {
                QCOMPARE(app.takeAlerts().size(), 1);
                // A broken run has to give the device back: no overlay is left and nothing keeps
                // the device awake.
                QVERIFY(!app.model->busy.isBusy() && !app.device.device.keptAwake);
            }
            // Nothing is sent after the break. Before a power cut, though, the app runs on for a
            // while, and further requests may arrive.
            QVERIFY(app.server.received().size() == n || powerCut);
            QCOMPARE(app.successes, 0);

            QVERIFY(app.synchronize());
            // Counted over both runs: four means that the repeat used the identifiers of the first
            // attempt.
            QCOMPARE(app.identifiersSent().size(), 4);
            app.verifyUploadedOnce();
            // Without this check the loop would go on after a failure in verifyUploadedOnce, and
            // the report would not tell which request was the broken one.
            QVERIFY2(!QTest::currentTestFailed(), qPrintable(QString("Broken at request %1").arg(n)));
        }
    }

    void refusedEntryStaysPendingAndStopsTheRun_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<Reaction>("reaction");
        // The fixed type of the parameter lets the rows pass numbers, texts, lists and {} plainly;
        // they turn into amf::Value on the way in.
        const auto row = [](const char *name, FarmVisit::Request request, const amf::Value &answer) {
            QTest::newRow(name) << int(request) << Reaction::result(answer);
        };
        row("customer -1", FarmVisit::Customer, -1);
        // A double tells whole numbers apart only up to 2^53, so a key such as 2^60 could stand
        // for its neighbours too. The 2^53 + 2 further down is the first double above that limit,
        // as 2^53 + 1 cannot be represented.
        row("customer 2^60", FarmVisit::Customer, 0x1p60);
        row("customer 0.5", FarmVisit::Customer, 0.5);
        row("patient 1e300", FarmVisit::Patient, 1e300);
        row("patient -1", FarmVisit::Patient, -1);
        row("patient text", FarmVisit::Patient, QString("7"));
        row("bundle null", FarmVisit::Bundle, {});
        row("bundle number", FarmVisit::Bundle, 5);
        row("bundle empty", FarmVisit::Bundle, amf::Array());
        row("bundle without its positions", FarmVisit::Bundle,
            amf::Array{keyEntry("2", 0, 5), keyEntry("3", 1, 6)});
        row("appointment true", FarmVisit::Appointment, true);
        row("appointment 2^53 + 2", FarmVisit::Appointment, 0x1p53 + 2);
        row("booking null", FarmVisit::Booking, {});
        row("booking false", FarmVisit::Booking, false);
        row("booking -1", FarmVisit::Booking, -1);
        row("booking NaN", FarmVisit::Booking, qQNaN());
        row("booking -inf", FarmVisit::Booking, -qInf());
        row("booking 0.5", FarmVisit::Booking, 0.5);
        row("booking text", FarmVisit::Booking, QString("OK"));
        row("booking empty list", FarmVisit::Booking, amf::Array());
        row("booking empty object", FarmVisit::Booking, amf::Object());
        row("photo -1", FarmVisit::Photo, -1);
        row("photo inf", FarmVisit::Photo, qInf());
        // This request carries the photo's file, not its record. A null answer to it must leave
        // the photo's entry pending as well.
        row("photo file", FarmVisit::PhotoFile, {});
    }

    void refusedEntryStaysPendingAndStopsTheRun()
    {
        QFETCH(int, request);
        QFETCH(Reaction, reaction);
        FarmVisit app;
        app.server.script().atRequest(request, reaction);
        QVERIFY(!app.synchronize());
        QCOMPARE(app.takeAlertTitles(), QStringList{"Synchronisationsfehler"});
        // The refused request is the last one sent: a later entry may refer to the key that did
        // not come.
        QCOMPARE(app.server.received().size(), request);
        // Six entries take the requests 2 to 7. A refusal of the customer, request 2, leaves 8 - 2
        // = 6 of them, and one of the booking, request 6, leaves 2. For the photo's file, request
        // 8, the difference is 0, but the photo's entry still waits, hence the minimum of 1.
        const int left = std::max(1, FarmVisit::PhotoFile - request);
        QCOMPARE(app.model->synchronizeData.source().size(), left);

        app.restart();
        QCOMPARE(app.pendingEntries(), left);
        QVERIFY(app.synchronize());
        app.verifyUploadedOnce();
    }

    void answerCountsOnlyForWhatItSays_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("answer");
        const char *kinds[] = {"customer", "patient",   "appointment", "photo",
                               "booking",  "treatment", "position",    "bundle"};
        const char *operations[] = {"new", "edit", "delete"};
        const char *answers[] = {"own key", "free key", "held key", "true", "false", "-1",
                                 "NaN",     "text",     "[]",       "{}",   "null",  "record"};
        // Seven kinds with three operations and twelve answers each, and twelve answers for a new
        // booking, make 264 rows.
        for (int kind = 0; kind < int(std::size(kinds)); ++kind) {
            for (int operation = 0; operation < int(std::size(operations)); ++operation) {
                // A booking leaves the device once the server has it: it is never edited or deleted there.
                if (Kind(kind) == Kind::Booking && Operation(operation) != Operation::New)
                    continue;
                for (int answer = 0; answer < int(std::size(answers)); ++answer) {
                    QTest::addRow("%s %s, %s", operations[operation], kinds[kind], answers[answer])
                        << kind << operation << answer;
                }
            }
        }
    }

    // The record is stored only on an answer that says so; on any other, nothing changes and it waits.
    void answerCountsOnlyForWhatItSays()
    {
        QFETCH(int, kind);
        QFETCH(int, operation);
        QFETCH(int, answer);
        CoreFixture core;
        Model &model = *core.model;
        const auto op = Operation(operation);
        const auto given = Answer(answer);
        Outcome outcome;
        switch (Kind(kind)) {
        case Kind::Customer:
            outcome = answerSingle(core, model.customers, op, given);
            break;
        case Kind::Patient:
            outcome = answerSingle(core, model.patients, op, given);
            break;
        case Kind::Appointment:
            outcome = answerSingle(core, model.schedules, op, given);
            break;
        case Kind::Photo:
            outcome = answerSingle(core, model.treatmentImages, op, given);
            break;
        case Kind::Booking:
            outcome = answerSingle(core, model.cash, op, given);
            break;
        default:
            outcome = answerBundle(core, Kind(kind), op, given);
            break;
        }

        // says() states the rule apart from UploadAnswers, and the two must agree for each
        // combination.
        const bool stored = says(Kind(kind), op, given);
        QCOMPARE(outcome.done, stored);
        // Unconfirmed, a record must be just as before: an edit answered with 7 stays "1*".
        // Confirmed, an edit becomes "1" and a new record "7", while a deleted record or a booking
        // has left the list.
        QString expected = outcome.before;
        if (stored && (op == Operation::Delete || Kind(kind) == Kind::Booking))
            expected = "gone";
        else if (stored)
            expected = op == Operation::New ? QString::number(freeKey) : "1";
        QCOMPARE(outcome.after, expected);
        // When the position is refused, its treatment must stay marked as changed, although its
        // own entry was right: the bundle is taken whole or not at all.
        if (Kind(kind) == Kind::Position)
            QCOMPARE(outcome.treatment, stored ? "1" : "1*");
    }

    // A line of the bundle belongs to the bundle's treatment, whatever treatment an entry names: the key 0 is
    // a server key like any other.
    void bundleLineStaysWithItsTreatment()
    {
        CoreFixture core;
        Model &model = *core.model;
        // Treatment 9 exists, so that a line wrongly moved to it would have somewhere to go and
        // only the checks at the end would tell.
        core.addTreatment(9, NO_KEY);
        auto bundle = std::make_shared<TreatmentAndPositionsVO>();
        bundle->treatment = core.addTreatment(0, NO_KEY);
        bundle->treatment->changed = true;
        const auto line = core.add(model.treatmentPositions, 5, [](TreatmentPositionVO &added) {
            added.treatmentId = 0;
            added.changed = true;
        });
        bundle->positions = {line};
        // Both entries confirm the keys that the records already have. Only the treatment named
        // for the line, 9 instead of 0, is out of step; the answer is still taken, and the line
        // stays with 0.
        const amf::Array entries{
            amf::Object{.members = {{"type", QString("2")}, {"oldId", 0}, {"newId", 0}, {"treatmentId", 0}}},
            amf::Object{.members = {{"type", QString("3")}, {"oldId", 5}, {"newId", 5}, {"treatmentId", 9}}}};
        QVERIFY(UploadAnswers::apply(model, *bundle, entries));
        QCOMPARE(line->treatmentId, 0);
        QVERIFY(!line->changed);
    }

    void refusedDeletionWaitsForTheNextRun_data()
    {
        QTest::addColumn<QString>("kind");
        // The answers are wrapped in amf::Value by hand, because a value must have exactly the
        // type that its column declares.
        QTest::addColumn<amf::Value>("answer");
        QTest::newRow("patient false") << "patient" << amf::Value(false);
        QTest::newRow("patient {}") << "patient" << amf::Value(amf::Object());
        QTest::newRow("patient -1") << "patient" << amf::Value(-1);
        QTest::newRow("treatment -1") << "treatment" << amf::Value(-1);
        QTest::newRow("treatment text") << "treatment" << amf::Value(QString("OK"));
        // The deleted position is 1, and 2 is the visit's other one: a real key of the same kind,
        // but not of the record that was deleted.
        QTest::newRow("position given the other position's key") << "position" << amf::Value(2);
        QTest::newRow("photo NaN") << "photo" << amf::Value(qQNaN());
        QTest::newRow("photo true") << "photo" << amf::Value(true);
        QTest::newRow("appointment []") << "appointment" << amf::Value(amf::Array());
        QTest::newRow("appointment another key") << "appointment" << amf::Value(8);
    }

    // A deletion that leaves the device on a doubtful answer would stay in the practice for good.
    void refusedDeletionWaitsForTheNextRun()
    {
        QFETCH(QString, kind);
        QFETCH(amf::Value, answer);
        const std::map<QString, Deletion> deletions{
            {"patient", deletionOf<&Model::patients, &Practice::patients>()},
            {"treatment", deletionOf<&Model::treatments, &Practice::treatments>()},
            {"position", deletionOf<&Model::treatmentPositions, &Practice::treatmentPositions>()},
            {"photo", deletionOf<&Model::treatmentImages, &Practice::treatmentImages>()},
            {"appointment", deletionOf<&Model::schedules, &Practice::schedules>()},
        };
        const Deletion &deletion = deletions.at(kind);
        FarmVisit app;
        QVERIFY(app.synchronize());
        deletion.remove(*app.model);
        app.model->saveAllLocalData();
        app.run();
        // Noted here and not assumed, since removing one record can take others with it. After the
        // refusal the number must be the same.
        const int pending = app.pendingEntries();
        // A position goes in its treatment's bundle, whose own entry is right.
        if (kind == "position")
            answer = amf::Array{keyEntryFor("2", 1, 1.0), keyEntryFor("3", 1, answer)};
        // The deletion's entry comes right after the question for the server time, so it is
        // request 2 whatever its kind.
        app.server.script().atRequest(FarmVisit::Customer, Reaction::result(answer));

        QVERIFY(!app.synchronize());
        QCOMPARE(app.takeAlertTitles(), QStringList{"Synchronisationsfehler"});
        QVERIFY(!deletion.deletedOnServer(app.practice));
        app.restart();
        // The lookup finds the record although it is marked as deleted. Its presence after the
        // restart shows that the deletion still waits to be sent.
        QVERIFY(deletion.onDevice(*app.model));
        QCOMPARE(app.pendingEntries(), pending);

        QVERIFY(app.synchronize());
        QCOMPARE(app.takeAlerts(), QStringList());
        QVERIFY(deletion.deletedOnServer(app.practice));
        app.restart();
        QVERIFY(!deletion.onDevice(*app.model));
        QCOMPARE(app.pendingEntries(), 0);
        // One more run, whose download must not bring the deleted record back.
        QVERIFY(app.synchronize());
        QVERIFY(!deletion.onDevice(*app.model));
    }

    void editAnsweredWithAnotherRecordsKeyWaits_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"customer", "patient", "treatment", "appointment", "photo"})
            QTest::newRow(kind) << QString(kind);
    }

    // The server has a record 9 of the kind; an answer that names it does not say that the edit of 1 is
    // stored.
    void editAnsweredWithAnotherRecordsKeyWaits()
    {
        QFETCH(QString, kind);
        FarmVisit app;
        QVERIFY(app.synchronize());
        const auto none = [](auto &) {};
        const auto ofCustomer1 = [](auto &record) { record.customerId = 1; };
        if (kind == "customer") {
            editBeside(app, &Model::customers, &Practice::customers, &CustomerVO::name, none, 9);
        } else if (kind == "patient") {
            editBeside(app, &Model::patients, &Practice::patients, &PatientVO::name, ofCustomer1, 9);
        } else if (kind == "treatment") {
            // A treatment goes as a bundle, so the wrong key has to sit in an entry with the right
            // old key: 1 is said to have become 9.
            editBeside(app, &Model::treatments, &Practice::treatments, &TreatmentVO::treatmentType,
                       ofCustomer1, amf::Array{keyEntryFor("2", 1, 9.0)});
        } else if (kind == "appointment") {
            editBeside(app, &Model::schedules, &Practice::schedules, &ScheduleVO::name, none, 9);
        } else {
            // The picture is put on the server ahead of record 9, so that the synchronisation in
            // editBeside finds it there.
            app.practice.photoFiles.insert("neun.jpg", FarmVisit::jpeg());
            const auto photo = [](TreatmentImageVO &added) {
                added.treatmentId = 1;
                added.uuid = "neun";
            };
            editBeside(app, &Model::treatmentImages, &Practice::treatmentImages,
                       &TreatmentImageVO::description, photo, 9);
        }
    }

    void bookingLeavesOnceTheServerHasTakenIt_data()
    {
        QTest::addColumn<amf::Value>("answer");
        QTest::newRow("a key") << amf::Value(7);
        QTest::newRow("true") << amf::Value(true);
        QTest::newRow("a record") << amf::Value(
            amf::Object{.className = "CashVO", .members = {{"cashId", 7}}});
    }

    void bookingLeavesOnceTheServerHasTakenIt()
    {
        QFETCH(amf::Value, answer);
        FarmVisit app;
        // The server stores the booking and then gives the row's answer in place of its own. So
        // the test depends only on how the device reads that answer.
        app.server.script().atRequest(FarmVisit::Booking, Reaction::storeThenResult(answer));
        QVERIFY(app.synchronize());
        QCOMPARE(app.takeAlerts(), QStringList());
        QVERIFY(app.model->cash.source().empty());
        app.verifyUploadedOnce();
        // Another run must not send the booking again: the practice would then have two.
        QVERIFY(app.synchronize());
        QCOMPARE(app.practice.cash.size(), 1);
    }

    void bundleWithAnOddKeyIsRefused_data()
    {
        QTest::addColumn<double>("treatmentKey");
        QTest::addColumn<double>("positionKey");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("alsoAGoodKey");
        QTest::newRow("treatment 0.5") << 0.5 << 6.0 << false << false;
        QTest::newRow("treatment 1e300") << 1e300 << 6.0 << false << false;
        QTest::newRow("position NaN") << 5.0 << qQNaN() << false << false;
        QTest::newRow("position 2^60") << 5.0 << 0x1p60 << false << false;
        // The treatment gets two entries here, first with the good key 5 and then with NaN.
        // Stopping at the first match would miss the odd one.
        QTest::newRow("treatment NaN beside 5") << qQNaN() << 6.0 << false << true;
        QTest::newRow("edited treatment NaN") << qQNaN() << 6.0 << true << false;
        QTest::newRow("edited treatment -5") << -5.0 << 6.0 << true << false;
        // The treatment is answered with 1, its right key, so that only the key of the position
        // can fail.
        QTest::newRow("edited position 0.5") << 1.0 << 0.5 << true << false;
        QTest::newRow("edited position 1e300") << 1.0 << 1e300 << true << false;
    }

    // Answered for the bundle's own records, so that only the odd key can make it fail. A treatment that the
    // server knows already would keep its key anyway, but must not count as sent on such an answer.
    void bundleWithAnOddKeyIsRefused()
    {
        QFETCH(double, treatmentKey);
        QFETCH(double, positionKey);
        QFETCH(bool, edited);
        QFETCH(bool, alsoAGoodKey);
        FarmVisit app;
        int request = FarmVisit::Bundle;
        // After a full synchronisation the edited treatment and its positions form the only entry.
        // Its request is then the second of the next run, where that of the new bundle is the
        // fourth of the first.
        if (edited) {
            QVERIFY(app.synchronize());
            for (const auto &position : app.model->treatmentPositions.source())
                position->setChanged(true);
            app.model->treatments.source().front()->setChanged(true);
            app.model->saveAllLocalData();
            request = FarmVisit::Customer;
        }
        // The pointers are copied before the answer comes, so that the checks afterwards look at
        // the same records even if the lists have changed.
        const auto treatment = app.model->treatments.source().front();
        const auto positions = app.model->treatmentPositions.source();
        // The keys are kept as plain numbers, because the records would change along with a
        // wrongly taken answer.
        const auto keysBefore = [&] {
            QList<double> keys{treatment->treatmentId};
            for (const auto &position : positions)
                keys << position->positionId;
            return keys;
        }();
        amf::Array answer;
        if (alsoAGoodKey)
            answer.push_back(keyEntry("2", treatment->treatmentId, 5));
        answer.push_back(keyEntry("2", treatment->treatmentId, treatmentKey));
        // The second position gets the next number: 6 and 7, or 0.5 and 1.5. NaN and 1e300 stay
        // what they are when 1 is added.
        for (const auto &position : positions)
            answer.push_back(keyEntry("3", position->positionId, positionKey++));
        app.server.script().atRequest(request, Reaction::result(answer));

        QVERIFY(!app.synchronize());
        QCOMPARE(app.takeAlertTitles(), QStringList{"Synchronisationsfehler"});
        QVERIFY(treatment->changed);
        QList<double> keysAfter{treatment->treatmentId};
        for (const auto &position : positions) {
            // No part of the answer may be taken. The flag must also stay on a record whose own
            // entry was good.
            QVERIFY(position->changed);
            keysAfter << position->positionId;
        }
        QCOMPARE(keysAfter, keysBefore);
        app.restart();
        // The edited bundle is a single entry. In the other rows the run stopped at request 4 and
        // leaves 8 - 4 = 4: the bundle, the appointment, the booking and the photo.
        QCOMPARE(app.pendingEntries(), edited ? 1 : FarmVisit::PhotoFile - FarmVisit::Bundle);
        QVERIFY(app.synchronize());
        app.verifyUploadedOnce();
    }

    // An entry for no record of the bundle gives no key, whatever it holds: the answer is taken.
    void bundleAnswerPassesOverEntriesOfOtherKinds()
    {
        FarmVisit app;
        const auto entry = [](const QString &type, double oldId, double newId) -> amf::Value {
            return amf::Object{
                .members = {{"type", type}, {"oldId", oldId}, {"newId", newId}, {"treatmentId", 1}}};
        };
        // An empty object and an entry of type "9" stand ahead of the treatment's. The NaN in the
        // latter would make the answer fail if it were read as a key of the bundle.
        amf::Array answer{amf::Object(), entry("9", 1, qQNaN()),
                          entry("2", app.model->treatments.source().front()->treatmentId, 1)};
        // The positions get 1 and 2, the keys under which the server stores them. With others the
        // device would hold keys that the practice does not have.
        double key = 0;
        for (const auto &position : app.model->treatmentPositions.source())
            answer.push_back(entry("3", position->positionId, ++key));
        answer.push_back(amf::Object{.members = {{"type", QString("4")}, {"newId", QString("x")}}});
        app.server.script().atRequest(FarmVisit::Bundle, Reaction::storeThenResult(answer));
        QVERIFY(app.synchronize());
        QCOMPARE(app.takeAlerts(), QStringList());
        app.verifyUploadedOnce();
    }

    void nothingLeavesWithoutAServerTimeOrRoomOnTheDisk()
    {
        FarmVisit app;
        // A text that is no time ends the run before a record is sent.
        app.server.script().once("getSynchronizeDate", Reaction::result(QString("heute")));
        QVERIFY(!app.synchronize());
        QVERIFY(app.takeAlerts().value(0).startsWith("Verbindungsfehler: Die Synchronisieren kann"));

        // This time the server time arrives as it should, but nothing can be written. The run must
        // stop before it sends a record whose answer it could not save.
        app.device.files.diskFull = true;
        QVERIFY(!app.synchronize());
        QCOMPARE(app.takeAlertTitles(), QStringList{"Zugriffsfehler"});
        // Two runs, and in each of them the question for the time was the only request.
        QCOMPARE(app.server.receivedOperations(), QStringList(2, "getSynchronizeDate"));
    }

    void faultShowsItsDetails()
    {
        FarmVisit app;
        app.server.script().atRequest(FarmVisit::Patient, Reaction::fault("Server", "Tabelle gesperrt"));
        QVERIFY(!app.synchronize());
        QCOMPARE(app.model->alert.current()->type, Alert::ALERT_SHOW_FAULT);
        QCOMPARE(app.model->alert.current()->details, "Tabelle gesperrt");

        // Empties the alerts of the first run, so that current() gives that of the second one
        // further down.
        app.takeAlerts();
        app.server.script().once("synchronize", Reaction::close());
        QVERIFY(!app.synchronize());
        QCOMPARE(app.model->alert.current()->details, "Der Server hat die Verbindung ohne Antwort beendet.");
    }

    void answerReferringBackToOneValueIsRefused_data()
    {
        using amf::Marker;
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("refused"); // What the alert says of it.
        const QString referred = "mit ihren Verweisen steht sie für mehr als 128 MiB";
        // An XML value or a byte array of 14 MiB is built at every reading: the first already passes what an
        // answer read whole may build.
        const QString whole = "sie wird als Ganzes gelesen und bräuchte dafür mehr als 16 MiB";
        // Read out in full, each of these answers would build more than 600 MiB. The XML and byte
        // array rows meet the limit for an answer read as a whole, the text row the one for
        // references, so they expect different words.
        QTest::newRow("XML document 600 times") << referringBack(Marker::XmlDocument, 600) << whole;
        QTest::newRow("XML 600 times") << referringBack(Marker::Xml, 600) << whole;
        QTest::newRow("byte array 1,200 times") << referringBack(Marker::ByteArray, 1200) << whole;
        QTest::newRow("text 600 times") << referringBack(Marker::String, 600) << referred;
    }

    // A small answer that stands for gigabytes, whatever kind of value it refers back to, is refused as too
    // large, and the run can be repeated.
    void answerReferringBackToOneValueIsRefused()
    {
        // The test starts itself again in a child process, so that the limit on memory and the
        // measured peak concern this row alone. The parent does nothing more.
        if (!MemoryLimit::inChild())
            return MemoryLimit::runInChild();
        QFETCH(QByteArray, answer);
        QFETCH(QString, refused);
        FarmVisit app;
        const int pending = app.pendingEntries();
        app.server.script().atRequest(FarmVisit::Customer, Reaction::resultBytes(answer));
        // Lets go of this function's hold on the 14 MB before the run begins.
        answer = {};
        QVERIFY(!app.synchronize());
        const Alert::Entry *alert = app.model->alert.current();
        QVERIFY(alert && alert->type == Alert::ALERT_SHOW_FAULT);
        QVERIFY2(alert->details.contains(refused), qPrintable(alert->details));
        QCOMPARE(app.takeAlerts(),
                 QStringList{"Verbindungsfehler: Beim Synchronisieren von lokalen Daten ist "
                             "ein interner Fehler aufgetreten."});
        QCOMPARE(app.pendingEntries(), pending);
        QVERIFY(app.synchronize());
        app.verifyUploadedOnce();
        // Comes last, so that the peak takes in both the refused run and the repeated one.
        MemoryLimit::checkPeak();
    }

    void answerOfAGivenUpRunIsNotHeard_data()
    {
        QTest::addColumn<Reaction>("reaction");
        QTest::addColumn<bool>("givenUp");
        QTest::newRow("fault") << Reaction::fault("Server", "Tabelle gesperrt") << false;
        QTest::newRow("fault of a given-up run") << Reaction::fault("Server", "Tabelle gesperrt") << true;
        QTest::newRow("answer") << Reaction::normal() << false;
        QTest::newRow("answer of a given-up run") << Reaction::normal() << true;
    }

    /// Whatever a call of a run brings once a newer start has given the run up is not heard: no alert, no
    /// handler, and the busy overlay goes.
    void answerOfAGivenUpRunIsNotHeard()
    {
        QFETCH(Reaction, reaction);
        QFETCH(bool, givenUp);
        SyncFixture app;
        // With a client of its own the test can wait until that one is idle. It cannot wait for a
        // handler, because a run that was given up must call none.
        RemotingClient client(*app.model);
        UploadCalls calls(*app.model, client);
        RunToken::Maker runs;
        app.server.script().once("getSynchronizeDate", reaction);
        QStringList heard;
        calls.getSynchronizeDate(
            runs.next(), [&](Instant) { heard << "answer"; }, [&] { heard << "stopped"; });
        // No event has been handled since the call, so the answer cannot have been heard yet. From
        // here on the token passed above is out of date.
        if (givenUp)
            runs.giveUp();
        SyncFixture::waitUntil([&] { return client.isIdle(); });

        const bool isFault = reaction.kind == Reaction::Kind::Fault;
        // A run still in force calls exactly one handler: "stopped" after the fault, "answer"
        // otherwise. Given up, it leaves the list empty.
        QCOMPARE(heard, givenUp ? QStringList() : QStringList(isFault ? "stopped" : "answer"));
        QCOMPARE(app.takeAlertTitles().size(), !givenUp && isFault ? 1 : 0);
        QVERIFY(!app.model->busy.isBusy());
    }

    void lossOfTheNetworkAbortsAPhotoUpload()
    {
        FarmVisit app;
        // The server never answers the request with the picture, so that the upload is still under
        // way when the network goes.
        app.server.script().once(PracticeServer::photoUpload, Reaction::silence());
        app.services->uploadRun().synchronizeInitialData(true);
        app.waitForRequest(PracticeServer::photoUpload);
        app.model->setOnline(false);
        // Losing the network in mid-run raises no alert. Only the photo is left pending, as the
        // entries ahead of it had gone through.
        QCOMPARE(app.takeAlerts(), QStringList());
        QVERIFY(!app.model->busy.isBusy());
        QCOMPARE(app.pendingEntries(), 1);
    }

    void skippedPhotoGoesWithTheNextRun()
    {
        FarmVisit app;
        // The skipped photo leaves the queue empty like a finished run. That it has not been sent
        // must be known in some other way, or the next run would pass it over.
        QVERIFY(app.synchronize(SyncFixture::Photos::No));
        QVERIFY(app.practice.treatmentImages.empty() && app.model->synchronizeData.source().empty());
        QVERIFY(app.synchronize());
        app.verifyUploadedOnce();
    }

    void photoLeavesWhenItsPictureIsWhole_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("heldBack"); // Why, in the alert's details; empty for a photo that goes.
        const QByteArray picture = SyncFixture::detailedJpeg();
        const QByteArray progressive = SyncFixture::detailedJpeg(true);
        // The last two bytes of a JPEG are its end marker, FF D9. Without them the picture data
        // themselves are still whole.
        QTest::newRow("without its end marker") << picture.chopped(2) << QString();
        QTest::newRow("progressive, without its end marker") << progressive.chopped(2) << QString();
        const QString cut = "klaue.jpg: unvollständig, das Bild bricht ab";
        // Half of the file with a marker behind it: a look at the last bytes alone would take it
        // for whole.
        QTest::newRow("cut, end marker added") << picture.left(picture.size() / 2) + "\xFF\xD9" << cut;
        // A progressive picture is sent in several scans, and the early ones already cover its
        // full height. With the last 40 bytes gone only the end of the data is short, which makes
        // this cut harder to notice than the one above.
        QTest::newRow("progressive, cut, end marker added")
            << progressive.left(progressive.size() - 40) + "\xFF\xD9" << cut;
    }

    /// A photo goes when its picture data decode to the last line, whatever follows them; one whose data
    /// stop short is held back, even where a marker closes them as if it were whole.
    void photoLeavesWhenItsPictureIsWhole()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, heldBack);
        FarmVisit app;
        app.device.files.files.insert(app.photoPath, file);
        const bool synchronized = app.synchronize();
        if (heldBack.isEmpty()) {
            QVERIFY(synchronized);
            QCOMPARE(app.takeAlerts(), QStringList());
            // The file arrives byte for byte as it lies on the device: no end marker is added on
            // the way.
            QCOMPARE(app.practice.photoFiles.value("klaue.jpg"), file);
            return;
        }
        app.run();
        const Alert::Entry *alert = app.model->alert.current();
        QVERIFY(alert);
        QCOMPARE(alert->title, "Bilder nicht gesendet");
        QCOMPARE(alert->details, heldBack);
        // Neither the record nor the file may go, since the record alone would leave the practice
        // with a photo that has no picture.
        QVERIFY(app.practice.treatmentImages.empty() && !app.practice.photoFiles.contains("klaue.jpg"));
        QCOMPARE(app.pendingEntries(), 1);
    }

    void photoWithoutItsFile()
    {
        FarmVisit app;
        app.services->uploadRun().synchronizeInitialData(true);
        // The server has the photo's record and still waits for its file. Removing the file at
        // this moment hits the gap between the two requests.
        app.waitUntil([&] { return app.server.received().size() == FarmVisit::Photo; });
        app.device.files.files.remove(app.photoPath);
        QCOMPARE(app.takeAlertTitles(), QStringList{"Bild nicht verfügbar"});
        // The photo has the key 1 and is marked for deletion, as its picture can no longer follow.
        QCOMPARE(app.describe(app.model->treatmentImages.source()), "1x");

        // The server holds the record without its file: the deletion tells it so.
        app.server.clearReceived();
        // Even a run without photos has to send this deletion. The received requests were cleared
        // first, so that the one counted below can only be it.
        QVERIFY(app.synchronize(SyncFixture::Photos::No));
        QVERIFY(app.model->treatmentImages.source().empty());
        QCOMPARE(app.server.received("synchronize").size(), 1);
        QVERIFY(app.practice.treatmentImages.front()->deleted);
    }

    void photoCutOffOnItsWay_data()
    {
        QTest::addColumn<int>("cutAt");
        QTest::addColumn<Reaction>("cut");
        QTest::addColumn<QString>("then");
        // Close loses the request itself, storeThenClose only the answer to it. Four cuts with
        // three continuations each make twelve rows.
        const std::tuple<const char *, int, Reaction> cuts[] = {
            {"record lost on its way", FarmVisit::Photo, Reaction::close()},
            {"record's answer lost", FarmVisit::Photo, Reaction::storeThenClose()},
            {"file lost on its way", FarmVisit::PhotoFile, Reaction::close()},
            {"file's answer lost", FarmVisit::PhotoFile, Reaction::storeThenClose()},
        };
        for (const auto &[name, cutAt, cut] : cuts) {
            for (const char *then : {"kept", "deleted", "deleted, its answer lost"})
                QTest::addRow("%s, %s", name, then) << cutAt << cut << QString(then);
        }
    }

    /// The practice may hold a photo's record before the photo has its key: from the moment the record has
    /// left until its file is there. Kept, it goes once with its file, and no download in between brings it
    /// as a second photo; deleted, it leaves the practice too, and no download brings it back.
    void photoCutOffOnItsWay()
    {
        QFETCH(int, cutAt);
        QFETCH(Reaction, cut);
        QFETCH(QString, then);
        FarmVisit app;
        app.server.script().atRequest(cutAt, cut);
        QVERIFY(!app.synchronize());
        QCOMPARE(app.takeAlerts().size(), 1);
        app.restart();
        // Only one cut leaves the practice without the record: the one that loses the record's own
        // request. By the time of the file's request the record is already stored.
        const bool recordStored = cutAt != FarmVisit::Photo || cut.kind != Reaction::Kind::Close;
        QCOMPARE(app.practice.treatmentImages.size(), recordStored ? 1u : 0u);
        // After each of the four cuts the device still has the photo under its temporary key, and
        // the test finds it by that key from here on.
        const double temporary = app.model->treatmentImages.source().front()->imageId;
        const QString waiting = WendrixUtils::getNumberString(temporary) + "*";

        if (then == "kept") {
            // A disk that damages the file meanwhile holds the photo back, and the download runs.
            app.device.files.files.insert(app.photoPath, "");
            app.synchronize();
            QCOMPARE(app.takeAlertTitles(), QStringList{"Bilder nicht gesendet"});
            // The practice may already list the photo under a key that the device does not know. A
            // single record, still waiting under its temporary key, shows that the download did
            // not add it a second time.
            QCOMPARE(app.describe(app.model->treatmentImages.source()), waiting);
            app.device.files.files.insert(app.photoPath, FarmVisit::jpeg());
            QVERIFY(app.synchronize());
            app.verifyUploadedOnce();
            return;
        }

        // As the photo viewer deletes it.
        app.model->treatmentImages.find(temporary)->removeItem();
        app.run();
        // The deletion can lose its answer too. The practice has then carried it out already, and
        // sending it again must lead to the same end.
        if (then == "deleted, its answer lost") {
            app.server.script().once("synchronize", Reaction::storeThenClose());
            QVERIFY(!app.synchronize(SyncFixture::Photos::No));
            QCOMPARE(app.takeAlerts().size(), 1);
        }
        // The second turn starts from what the first has stored: the photo must not come back with
        // a download, and nothing may wait to be sent.
        for (int run = 0; run < 2; ++run) {
            app.restart();
            QVERIFY(app.synchronize());
            QCOMPARE(app.takeAlerts(), QStringList());
            QCOMPARE(app.describe(app.model->treatmentImages.source()), "");
            QVERIFY(!app.device.files.exists(app.photoPath));
            // The practice ends with record 1 marked as deleted, also where the record's first
            // request was lost. Its picture must be gone even where the file had arrived.
            QCOMPARE(app.describe(app.practice.treatmentImages), "1x");
            QVERIFY(!app.practice.photoFiles.contains("klaue.jpg"));
            QCOMPARE(app.pendingEntries(), 0);
        }
    }

    void deletionOfARecordWhoseAnswerWasLost_data()
    {
        QTest::addColumn<int>("cutAt");
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QString>("onDevice");
        QTest::addColumn<QString>("inPractice");
        QTest::newRow("customer") << int(FarmVisit::Customer) << "customer"
                                  << ""
                                  << "1x";
        QTest::newRow("patient") << int(FarmVisit::Patient) << "patient"
                                 << ""
                                 << "1x";
        QTest::newRow("treatment") << int(FarmVisit::Bundle) << "treatment"
                                   << ""
                                   << "1x";
        // Only the second position is deleted. The first must stay on both sides, so "1 2x" means
        // that 1 is kept and 2 is deleted.
        QTest::newRow("position") << int(FarmVisit::Bundle) << "position"
                                  << "1"
                                  << "1 2x";
        QTest::newRow("appointment") << int(FarmVisit::Appointment) << "appointment"
                                     << ""
                                     << "1x";
    }

    /// A record whose upload the practice has stored, but whose answer the device never heard, keeps its
    /// temporary key. Deleted then, it must still leave the practice, and no download may bring it back.
    void deletionOfARecordWhoseAnswerWasLost()
    {
        QFETCH(int, cutAt);
        QFETCH(QString, deleted);
        QFETCH(QString, onDevice);
        QFETCH(QString, inPractice);
        FarmVisit app;
        app.server.script().atRequest(cutAt, Reaction::storeThenClose());
        QVERIFY(!app.synchronize());
        QCOMPARE(app.takeAlerts().size(), 1);
        app.restart();

        // One function reads both sides, as the model and the practice name their lists alike;
        // `records` unwraps whichever of the two it is given.
        const auto recordsOf = [&](auto &lists, auto records) {
            if (deleted == "customer")
                return CoreFixture::describe(records(lists.customers));
            if (deleted == "patient")
                return CoreFixture::describe(records(lists.patients));
            if (deleted == "treatment")
                return CoreFixture::describe(records(lists.treatments));
            if (deleted == "position")
                return CoreFixture::describe(records(lists.treatmentPositions));
            return CoreFixture::describe(records(lists.schedules));
        };
        // As the screens delete them.
        Model &model = *app.model;
        // The records are taken by their place in the list and not by the key 1, because not all
        // of them have a server key yet. For the positions back() is the second one, which the row
        // expects to be deleted.
        if (deleted == "customer")
            model.customers.source().front()->removeItem();
        else if (deleted == "patient")
            model.patients.source().front()->removeItem();
        else if (deleted == "treatment")
            model.treatments.source().front()->removeItem();
        else if (deleted == "position")
            model.treatmentPositions.source().back()->removeItem();
        else
            model.schedules.source().front()->removeItem();
        app.run();

        // The device does not know the key under which the practice has the record, and yet the
        // deletion must reach that one. The second turn, after a restart, shows that nothing comes
        // back.
        for (int run = 0; run < 2; ++run) {
            QVERIFY(app.synchronize());
            QCOMPARE(app.takeAlerts(), QStringList());
            QCOMPARE(recordsOf(*app.model, SyncFixture::deviceRecords), onDevice);
            QCOMPARE(recordsOf(app.practice, SyncFixture::serverRecords), inPractice);
            QCOMPARE(app.pendingEntries(), 0);
            app.restart();
        }
    }

    void deletedPhotoWithoutItsFileReachesThePractice_data()
    {
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<bool>("withPhotos");
        for (const bool withPhotos : {true, false}) {
            for (const char *deleted : {"photo", "treatment", "customer"})
                QTest::addRow("%s, %s photos", deleted, withPhotos ? "with" : "without")
                    << QString(deleted) << withPhotos;
        }
    }

    // A device that synchronises without photos holds none of their files. A deletion needs none: without it
    // the practice would keep the photo for good.
    void deletedPhotoWithoutItsFileReachesThePractice()
    {
        QFETCH(QString, deleted);
        QFETCH(bool, withPhotos);
        FarmVisit app;
        QVERIFY(app.synchronize());
        app.device.files.files.remove(app.photoPath);
        // Removing the treatment or the customer takes the photo with it, so the three ways must
        // lead to the same deletion in the practice.
        if (deleted == "photo")
            app.model->treatmentImages.find(1)->removeItem();
        else if (deleted == "treatment")
            app.model->treatments.find(1)->removeItem();
        else
            app.model->customers.find(1)->removeItem();
        app.model->saveAllLocalData();
        app.run();

        QVERIFY(app.synchronize(withPhotos ? SyncFixture::Photos::Yes : SyncFixture::Photos::No));
        QCOMPARE(app.takeAlerts(), QStringList());
        QVERIFY(app.practice.treatmentImages.front()->deleted);
        app.restart();
        QVERIFY(!app.model->treatmentImages.find(1));
        QCOMPARE(app.pendingEntries(), 0);
        QVERIFY(app.synchronize());
        QVERIFY(!app.model->treatmentImages.find(1));
        QVERIFY(app.practice.treatmentImages.front()->deleted);
    }

    void deletionsAreSentAlsoWithoutPhotos()
    {
        FarmVisit app;
        QVERIFY(app.synchronize());
        const auto customer = app.model->customers.find(1);
        customer->removeItem();
        app.model->schedules.find(1)->removeItem();
        // The deleted customer is also the selected one. Once the deletion has gone through, the
        // selection has to be empty and must not keep a record that the list no longer has.
        app.model->setCurrentCustomer(customer);

        QVERIFY(app.synchronize(SyncFixture::Photos::No));
        QVERIFY(!app.model->currentCustomer());
        // Only the customer and the appointment were removed here. The patient, the positions and
        // the photo must follow from the customer.
        QVERIFY(app.practice.patients.front()->deleted && app.practice.treatmentPositions.back()->deleted
                && app.practice.treatmentImages.front()->deleted);
        QVERIFY(!app.device.files.exists(app.photoPath));
        app.restart();
        // With all lists empty, only the two words that outline() writes in each case are left.
        QCOMPARE(app.outline(*app.model, FarmVisit::deviceRecords), "customer , appointment ");
    }

    void treatmentIsClosedOnlyWhenItNeedsAReceipt_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("rangeEnd");
        QTest::newRow("a herd") << "herd"
                                << "2025";
        QTest::newRow("a pet") << "pet"
                               << "";
        QTest::newRow("an unknown patient") << "unknown"
                                            << "";
        QTest::newRow("no receipt wanted") << "unwanted"
                                           << "";
        QTest::newRow("no obligation") << "free"
                                       << "";
        QTest::newRow("closed before") << "closed"
                                       << "2019";
    }

    void treatmentIsClosedOnlyWhenItNeedsAReceipt()
    {
        QFETCH(QString, change);
        QFETCH(QString, rangeEnd);
        FarmVisit app;
        TreatmentVO &treatment = *app.model->treatments.source().front();
        // A herd is a treatment with no patient key and gets a range. The key 77 belongs to no
        // patient of the visit, and with it no range is given.
        if (change == "herd" || change == "unknown")
            treatment.set(&TreatmentVO::patientId, change == "herd" ? NO_KEY : 77);
        treatment.aabMail = change != "unwanted";
        treatment.aabNoRange = change == "closed" ? "ABCD2019" : "";
        // The visit's patient is no food provider in the herd's row either, so the range there
        // cannot come from that patient.
        app.model->patients.source().front()->foodProvider = change != "pet" && change != "herd";
        // The second position has no obligation from the start, so the row "free" leaves the
        // treatment with none.
        app.model->treatmentPositions.source().front()->aabObligation = change != "free";

        QVERIFY(app.synchronize());
        // The first four characters are dropped: they come from the device or, in the row closed
        // before, are ABCD. What remains is "2025" for a range given in this run, "2019" for one
        // that was kept and nothing where none was given.
        QCOMPARE(app.practice.treatments.front()->aabNoRange.mid(4), rangeEnd);
    }
};

// Runs the tests without a GUI application. The .moc file is included after it because the class
// with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestUpload)
#include "tst_Upload.moc"
