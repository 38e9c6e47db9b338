/*
 * Checks that the device never keeps two records under one key, takes in no key it cannot tell
 * from its own, and loses no record silently while doing so. Fixtures build on one another:
 * Practice1 starts from one synchronised customer, NewFarm adds the same set made offline, Planted
 * moves the files to a real disk, and Herd leaves its records waiting on the server. A test bends
 * one input, which is a server record, a scripted answer or a data file, then synchronises or
 * restarts and compares alerts, counts and outlines of both sides. Restarts matter throughout,
 * since they show what the files hold and not only what memory held. The row types carry functions
 * that take the fixture as an argument, because Qt Test builds the rows before the test makes its
 * fixture.
 */
#include "amf/Codec.h"
#include "platform/desktop/DiskFileStorage.h"
#include "support/OddNumbers.h"
#include "support/SyncFixture.h"
#include "utils/Items.h"
#include "utils/PendingChanges.h"
#include "vo/ClassNames.h"

#include <QTemporaryDir>

#include <QTest>

using namespace std::chrono_literals;

namespace {

// The path as the device's storage knows it. A file that is refused as a whole is looked for again
// under this path with ".damaged-1" behind it.
const QString customersFile = "Wendrix/customers.ewk";

/// Puts a record with an odd key or reference on the server.
using Put = std::function<void(SyncFixture &)>;

/// A logged-in device that has synchronised once with a server that holds customer 1 with patient 1 and
/// treatment 1.
struct Practice1 : SyncFixture
{
    // A QVERIFY that fails here by default leaves only the constructor, and the test body would go
    // on with a half-built fixture. Tests that plant files therefore ask
    // QTest::currentTestFailed() once the fixture stands.
    Practice1()
    {
        logIn();
        addOnServer(practice.customers, 1, [](CustomerVO &) {});
        addOnServer(practice.patients, 1, [](PatientVO &patient) { patient.customerId = 1; });
        addOnServer(practice.treatments, 1, [](TreatmentVO &treatment) { treatment.customerId = 1; });
        QVERIFY(synchronize());
    }

    /// Every record that the device keeps of the kinds that a server's odd key can reach.
    std::size_t records() const
    {
        // The result is one total over the kinds, so callers compare it with a total taken earlier
        // and not with a fixed number. Payments are not part of it.
        const Model &m = *model;
        return m.customers.source().size() + m.patients.source().size() + m.treatments.source().size()
            + m.treatmentPositions.source().size() + m.treatmentImages.source().size()
            + m.schedules.source().size() + m.chargeHistory.source().size() + m.scales.source().size();
    }

    /// So that the next download brings all of them again.
    void touchAll()
    {
        // Generic, because each list holds records of another type. Tests call it before each
        // round: without it a later round need not bring the odd record again, and the round would
        // prove nothing.
        const auto touch = [&](auto &list) {
            for (const auto &record : list)
                server.touch(*record);
        };
        touch(practice.customers), touch(practice.patients), touch(practice.treatments);
        touch(practice.treatmentPositions), touch(practice.treatmentImages), touch(practice.schedules);
        touch(practice.chargeHistory);
    }
};

/// Closes every alert and gives them as "title: details".
QStringList takeAlertDetails(SyncFixture &app)
{
    // The loop lets the app run for 500 ms before the first look and again after each close, so
    // that an alert that follows a closed one has time to appear. Title and details are read
    // before closeAlert(), after which the pointer is not used again. With nothing to show the
    // list is empty.
    QStringList alerts;
    for (app.run(500ms); const Alert::Entry *alert = app.model->alert.current(); app.run(500ms)) {
        alerts << alert->title + ": " + alert->details;
        app.model->alert.closeAlert();
    }
    return alerts;
}

/// A new customer with one treatment, made on the device as the screens make them.
void visitNewCustomer(Model &model, const QString &name)
{
    // The customer's name is also written into the treatment's type. That is how owners() can
    // later tell whether a treatment still hangs on the customer it was made for, whatever keys
    // the two have been given since.
    const auto customer = std::make_shared<CustomerVO>();
    // The key has to be set before the treatment is made, since the treatment copies customerId as
    // its reference. Two calls in a row must draw different keys here, or both treatments would
    // refer to both customers.
    customer->setTemporaryPrimaryKey(WendrixUtils::temporaryPkId());
    customer->name = customer->searchName = name;
    customer->changed = true;
    model.customers.add(customer);

    const auto treatment = std::make_shared<TreatmentVO>();
    treatment->setTemporaryPrimaryKey(WendrixUtils::temporaryPkId());
    treatment->customerId = customer->customerId;
    treatment->treatmentType = name;
    treatment->treatmentDate = model.clock().now();
    treatment->changed = true;
    model.treatments.add(treatment);
    model.saveAllLocalData();
}

/// "name: customer name" for each treatment, by the name of its customer.
template <class Customers, class Treatments>
QStringList owners(const Customers &customers, const Treatments &treatments)
{
    // The first customer with a matching key counts as the owner. If "Hof Ost" and "Hof West"
    // shared a key, the second line would read "Hof West of Hof Ost", which is how a mix-up shows.
    // Treatments without a type are skipped, a reference that matches no customer reads "none",
    // and the lines keep the order of the treatments.
    QStringList lines;
    for (const auto &treatment : treatments) {
        const auto owner = std::ranges::find_if(
            customers, [&](const auto &customer) { return customer->customerId == treatment->customerId; });
        if (!treatment->treatmentType.isEmpty())
            lines << treatment->treatmentType + " of " + (owner == customers.end() ? "none" : (*owner)->name);
    }
    return lines;
}

/// The server's answer of the records, with the number in place of the field of the last one.
template <class T>
Reaction answerWithNumber(const Records<T> &records, QStringView field, double number)
{
    // The records must not be empty, as the last one is replaced. The number goes into the encoded
    // value and not into the record, so that 2.5 or 1e300 can stand where the record's own member
    // is an int and could not hold it.
    amf::Array answer;
    for (const auto &record : records)
        answer.push_back(*amf::convert<amf::Value>(*record));
    answer.back() = withNumber(*records.back(), field, number);
    return Reaction::result(amf::Value(answer));
}

/// A device that has synchronised customer 1 with patient 1, treatment 1 and its position 1 at 10.00, and
/// appointment 1, and has then made the same offline for a new farm: position 99.99 and 5.00.
struct NewFarm : Practice1
{
    // The requests of its next synchronisation, by number.
    enum Request { ServerTime = 1, Customer, Patient, Bundle, Appointment, Photo };

    // Builds two sets that look alike: the old one, downloaded under the key 1 in each kind, and
    // the new one, which waits on the device under temporary keys. An answer that hands out the
    // key 1 again thus collides with a record that the device really holds.
    NewFarm()
    {
        addOnServer(practice.treatmentPositions, 1, [](TreatmentPositionVO &position) {
            position.treatmentId = 1;
            position.basePrice = 10;
        });
        addOnServer(practice.schedules, 1, [](ScheduleVO &schedule) { schedule.name = "Alt"; });
        addOnServer(practice.treatmentImages, 1, [](TreatmentImageVO &photo) {
            photo.treatmentId = 1;
            photo.uuid = "alt";
        });
        practice.photoFiles.insert("alt.jpg", jpeg());
        // Customer 1 and treatment 1 reached the device before they had these names. Touching them
        // on the server makes the synchronisation below bring them once more, now with the names
        // that outline() prints.
        practice.customers.front()->name = "Hof Alt";
        practice.treatments.front()->treatmentType = "Alt";
        server.touch(*practice.customers.front());
        server.touch(*practice.treatments.front());
        QVERIFY(synchronize());
        // What the server received up to here belongs to the setup. It is cleared so that a test
        // that asks for received requests sees only those sent for the offline records.
        server.clearReceived();

        // The key is drawn once and used both for adding the record and for marking it as
        // temporary, so the two cannot differ. The flag `changed` is what makes the record wait
        // for the upload, and `fill` runs last, with the key already in place.
        const auto make = [&](auto &list, auto fill) {
            const double key = WendrixUtils::temporaryPkId();
            return add(list, key, [&](auto &record) {
                record.setTemporaryPrimaryKey(key);
                record.changed = true;
                fill(record);
            });
        };
        // Customer, patient and treatment are made in this order because each one reads the key of
        // those before it. Made the other way round, a reference would be read through a pointer
        // that is still null.
        customer = make(model->customers, [](CustomerVO &made) { made.name = "Hof Neu"; });
        patient = make(model->patients, [&](PatientVO &made) { made.customerId = customer->customerId; });
        treatment = make(model->treatments, [&](TreatmentVO &made) {
            made.treatmentType = "Neu";
            made.customerId = customer->customerId;
            made.patientId = patient->patientId;
        });
        // The two prices add up to 104.99, the sum that the tests look for in the outline, against
        // 10.00 for the old treatment. The order is kept in `positions`, from which bundleAnswer()
        // takes the first and the second.
        for (const double price : {99.99, 5.0}) {
            positions.push_back(make(model->treatmentPositions, [&](TreatmentPositionVO &made) {
                made.treatmentId = treatment->treatmentId;
                made.basePrice = price;
            }));
        }
        make(model->schedules, [](ScheduleVO &made) { made.name = "Neu"; });
        make(model->treatmentImages, [&](TreatmentImageVO &made) {
            made.treatmentId = treatment->treatmentId;
            made.uuid = "neu";
        });
        // The file's name is the photo's uuid with ".jpg". At the end of the upload test the
        // server must hold the same bytes as "neu.jpg".
        device.files.files.insert("Wendrix/neu.jpg", jpeg());
        // Written out before the test begins, since the tests restart the device while these
        // records still wait for their upload and expect to find them all again.
        model->saveAllLocalData();
        settle();
    }

    /// The bundle's answer: the keys for the treatment and its two positions.
    amf::Value bundleAnswer(double treatmentKey, double firstKey, double secondKey) const
    {
        // Each entry pairs the key that the device gave with the one that the server gives, and
        // carries the treatment's new key as well; a treatment goes as type "2", a position as
        // type "3". So bundleAnswer(500, 501, 1) is sound for the treatment and the first position
        // but gives the second one the old position's key. It has to be called before the upload,
        // while the records still hold their temporary keys as old ones.
        const auto entry = [&](const char *type, double oldId, double newId) {
            return amf::Object{.members = {{"type", QString(type)},
                                           {"oldId", oldId},
                                           {"newId", newId},
                                           {"treatmentId", treatmentKey}}};
        };
        return amf::Array{entry("2", treatment->treatmentId, treatmentKey),
                          entry("3", positions[0]->positionId, firstKey),
                          entry("3", positions[1]->positionId, secondKey)};
    }

    /// Whose each record is, and each treatment's sum: the same on the server and on the device.
    template <class Lists, class Unwrap>
    static QString outline(const Lists &lists, Unwrap records)
    {
        // `records` bridges the two sides: the server's lists are the records themselves, the
        // device's lists hand them out through source(). Both sides must list their records in the
        // same order for the texts to be equal. Numbers are printed with six significant digits,
        // so two large temporary keys can look alike here; sharedKeys() compares the keys
        // themselves.
        QStringList lines = owners(records(lists.customers), records(lists.treatments));
        for (const auto &patient : records(lists.patients))
            lines << "patient " + QString::number(patient->patientId) + " of "
                    + QString::number(patient->customerId);
        // A sorted map, so the order of the sums depends on the keys and not on the order of the
        // positions. Temporary keys are negative and come first, for example the new treatment
        // with 104.99 before "treatment 1 sums 10.00". A treatment without positions gets no line.
        std::map<double, double> sums;
        for (const auto &position : records(lists.treatmentPositions))
            sums[position->treatmentId] += position->basePrice;
        for (const auto &[treatmentId, sum] : sums)
            lines << "treatment " + QString::number(treatmentId) + " sums " + QString::number(sum, 'f', 2);
        for (const auto &schedule : records(lists.schedules))
            lines << schedule->name + " " + QString::number(schedule->scheduleId);
        for (const auto &photo : records(lists.treatmentImages))
            lines << photo->uuid + " " + QString::number(photo->imageId) + " of "
                    + QString::number(photo->treatmentId);
        return lines.join(", ");
    }

    /// How many records of the uploaded kinds hold a key that another record of their list holds.
    int sharedKeys() const
    {
        // A list gives one record for a key. Each record that is not the one its own key leads to
        // counts as one, so two records under one key give 1 and three give 2. Zero means that
        // every record can be reached through its key.
        int shared = 0;
        const auto count = [&](const auto &list) {
            for (const auto &record : list.source())
                shared += list.find(record->pkId()) != record;
        };
        count(model->customers), count(model->patients), count(model->treatments);
        count(model->treatmentPositions), count(model->schedules), count(model->treatmentImages);
        return shared;
    }

    QString onServer() const
    {
        return outline(practice, [](const auto &records) { return records; });
    }
    QString onDevice() const
    {
        return outline(*model, [](const auto &list) { return list.source(); });
    }

    // The device's own records of the new farm, kept so that bundleAnswer() can name their present
    // keys as old ones. `positions` holds the one at 99.99 first and the one at 5.00 second.
    std::shared_ptr<CustomerVO> customer;
    std::shared_ptr<PatientVO> patient;
    std::shared_ptr<TreatmentVO> treatment;
    Records<TreatmentPositionVO> positions;
};

/// A device on which customer 1 with treatment 1 and its position 1 at 50.00 wait on the server.
struct Herd : SyncFixture
{
    // Unlike Practice1 this does not synchronise, so that a test can choose whether its odd answer
    // meets an empty device, as the first download, or one that already holds the records, as a
    // merge.
    Herd()
    {
        logIn();
        addOnServer(practice.customers, 1, [](CustomerVO &) {});
        addOnServer(practice.treatments, 1, [](TreatmentVO &treatment) { treatment.customerId = 1; });
        addPosition(1);
    }

    // Each position costs 50 and belongs to treatment 1, so the sum alone tells how many copies
    // are there: one gives 50.00, two give 100.00.
    void addPosition(double key)
    {
        addOnServer(practice.treatmentPositions, key, [](TreatmentPositionVO &position) {
            position.treatmentId = 1;
            position.basePrice = 50;
        });
    }

    /// The positions and their sum: the same on the server and on the device when all is well.
    template <class Positions>
    static QString bill(const Positions &positions)
    {
        // Keys and sum stand together because each catches what the other may miss: a position
        // held twice would read "1 1 sum 100.00" and not "1 sum 50.00". The keys stay in the order
        // of the list, so both sides must agree on that too.
        double sum = 0;
        QStringList keys;
        for (const auto &position : positions) {
            sum += position->basePrice;
            keys << QString::number(position->positionId);
        }
        return keys.join(' ') + " sum " + QString::number(sum, 'f', 2);
    }
    QString onDevice() const { return bill(model->treatmentPositions.source()); }
    QString onServer() const { return bill(practice.treatmentPositions); }
};

/// The server's answer of the records, with the last one given twice: first as `earlier` has it.
template <class T>
Reaction answerWithLastTwice(const Records<T> &records, const amf::Value &earlier)
{
    // `earlier` is put directly in front of the last record: positions 1 and 2 become 1, the
    // earlier form of 2, and 2. The records must not be empty, since there would be no place
    // before the last one. The practice's own list is not changed.
    amf::Array answer;
    for (const auto &record : records)
        answer.push_back(*amf::convert<amf::Value>(*record));
    answer.insert(answer.end() - 1, earlier);
    return Reaction::result(amf::Value(answer));
}

/// A download that gives one record twice, and how many records of the kind the device keeps.
struct Twice
{
    // The name under which the server's script knows the request. It must be the request that
    // downloads the kind which `onServer` and `onDevice` count, or the doubled answer would not
    // concern the numbers compared.
    QString operation;
    std::function<Reaction(const Practice &)> answer;
    std::function<std::size_t(const Practice &)> onServer;
    std::function<std::size_t(const Model &)> onDevice;
};

// The device's list is a template argument, so its lambda captures nothing, while the server's
// list is a run-time argument that the others hold by copy. They outlive this call inside the
// test's row, so they must not capture by reference.
template <auto list, class T>
Twice twice(const char *operation, Records<T> Practice::*records)
{
    return {operation,
            [=](const Practice &practice) {
                // The same last record is sent twice in the same form, so the answer has one entry
                // more than the practice has records and the device must still end with the
                // practice's number. The practice needs at least one record of the kind, as back()
                // is taken.
                const Records<T> &all = practice.*records;
                return answerWithLastTwice(all, *amf::convert<amf::Value>(*all.back()));
            },
            [=](const Practice &practice) { return (practice.*records).size(); },
            [](const Model &model) { return (model.*list).source().size(); }};
}

/// A server that sends a lookup list or a record with an odd int key, and how many records the device keeps
/// of the kind.
struct OddIntKey
{
    // The request whose answer is replaced. The answer is built from the fixture when the test
    // runs, so it can contain the records that the practice already has beside the odd one.
    QString operation;
    std::function<Reaction(SyncFixture &)> answer;
    std::function<std::size_t(const Model &)> count;
};

} // namespace

/// Practice1 on the real disk, where a test plants data files that hold one key twice.
struct Planted : Practice1
{
    // The order counts: what the device still has to write is settled first, then each file is
    // copied from memory to the disk, and only then is the device pointed at the disk and
    // restarted. From there on its data comes from the files in `folder`, which a test can
    // overwrite before the next restart.
    Planted()
    {
        settle();
        for (const auto &[path, content] : device.files.files.asKeyValueRange())
            QVERIFY(disk.write(path, content));
        device.disk = &disk;
        restart();
    }

    // The list is read after the call, which brings it up to date. Tests expect 0 once a
    // synchronisation has delivered everything, so a record left behind in the queue shows here
    // even when no alert was raised.
    int pendingEntries() const
    {
        WendrixUtils::getSynchronizeData();
        return int(model->synchronizeData.source().size());
    }

    // Declared before `disk`, which takes its path: members are initialised in the order of their
    // declaration, and the folder has to exist by then. It is removed together with the fixture.
    QTemporaryDir folder;
    DiskFileStorage disk{folder.path()};
};

/// A kind's data file given two different records under one key, and how many of the kind there are.
struct TwoUnderOneKey
{
    // Overwrites the kind's file on disk with two records under `key`, which is either a fresh
    // temporary key or the server's key 1. The running model does not notice; the test has to
    // restart the device.
    std::function<void(Planted &, double key)> plant;
    std::function<std::size_t(const Practice &)> onServer;
    std::function<std::size_t(const Model &)> onDevice;
    bool givenAwayOnUpload; ///< As a booking is, once the practice has it.
};

/// Writes the list's records with two more under `key`, made by `fill` as the first (0) and the second (1),
/// both waiting for the upload and each with an identifier of its own.
template <class T>
void plantTwo(Planted &app, RecordList<T> Model::*list, const QString &file, double key,
              const std::function<void(T &, int)> &fill)
{
    // A copy of the list, so that erasing from it leaves the model as it is. With a temporary key
    // nothing is erased and the file grows by two; with the key 1 the record downloaded under it
    // makes way for the two.
    Records<T> records = ((*app.model).*list).source();
    // The server's key stands only for the two.
    std::erase_if(records, [&](const auto &record) { return record->pkId() == key; });
    for (const int which : {0, 1}) {
        const auto record = std::make_shared<T>();
        // The key is set through the setter that belongs to its kind, so that the planted records
        // look like ones made on the device or like ones edited after a download, and not like a
        // mixture.
        if (Keys::isTemporaryKey(key))
            record->setTemporaryPrimaryKey(key);
        else
            record->setPkId(key);
        // An identity of its own for each, so that the key is all that the two share. Records that
        // share the identity as well are the matter of sharedIdentity().
        record->appUUID = WendrixUtils::createUID();
        record->changed = true;
        // Filled in last, with key and identity in place; `which` is what makes the two differ, so
        // that a test can tell which one was left out.
        fill(*record, which);
        records.push_back(record);
    }
    QVERIFY(app.disk.write("Wendrix/" + file + ".ewk", amf::encode(records)));
}

// Ties a kind's list on the device, its list on the server and its file name together, so that one
// test body serves all kinds. `alsoPlant` adds what the kind needs besides, such as photo files or
// a dependant in another file, and is empty when nothing is needed.
template <class T>
TwoUnderOneKey twoUnderOneKey(RecordList<T> Model::*list, Records<T> Practice::*onServer, const QString &file,
                              std::function<void(T &, int)> fill,
                              std::function<void(Planted &, double key)> alsoPlant = {})
{
    // Everything is captured by copy, as the functions are run long after this call has returned.
    // The kind's own file is written before `alsoPlant` runs, which therefore must not write that
    // same file again.
    return {[=](Planted &app, double key) {
                plantTwo(app, list, file, key, fill);
                if (alsoPlant)
                    alsoPlant(app, key);
            },
            [=](const Practice &practice) { return (practice.*onServer).size(); },
            [=](const Model &model) { return (model.*list).source().size(); }, std::is_same_v<T, CashVO>};
}

/// A kind's data file given records with the keys and identities of a row, all waiting for the upload.
struct SharedIdentity
{
    /// `keys`: a server key as it stands; -1, -2 … the temporary key given and those below it.
    std::function<void(Planted &, double temporary, const QList<int> &keys, const QStringList &identities)>
        plant;
    // Sorted, because the order in which the server stores uploaded records is not what the tests
    // ask about. A record without a name gives an empty label, which sorts first.
    std::function<QStringList(const Practice &)> onServer; ///< The labels, sorted.
    std::function<std::size_t(const Model &)> onDevice;
};

// Plants as many records as there are keys, the one at index n with keys[n] and identities[n] and
// filled by fill(record, n). Both lists must be of the same length.
template <class T>
SharedIdentity sharedIdentity(RecordList<T> Model::*list, Records<T> Practice::*onServer, const QString &file,
                              std::function<void(T &, int)> fill,
                              std::function<void(Planted &, double temporary)> alsoPlant = {})
{
    // Two passes: the first clears the keys and gives the server's records their identities, the
    // second adds the new records. In one pass a key that occurs twice, as in {-1, -2, -2}, would
    // erase the record just planted under it.
    const auto plant = [=](Planted &app, double temporary, const QList<int> &keys,
                           const QStringList &identities) {
        Records<T> records = ((*app.model).*list).source();
        for (qsizetype which = 0; which < keys.size(); ++which) {
            // A negative entry counts down from the temporary key: with -1000 given, -1 stands for
            // -1000 and -2 for -1001. Other entries are server keys and are taken as they are.
            const double key = keys[which] < 0 ? temporary + 1 + keys[which] : keys[which];
            std::erase_if(records, [&](const auto &record) { return record->pkId() == key; });
            // The server's record under the identity that the device's copy carries.
            for (const auto &stored : app.practice.*onServer) {
                // Only server keys can match here, so for the keys {1, -1} the practice's record 1
                // takes on the identity and the temporary one finds nothing. Device and server
                // then agree on who record 1 is, and the other record is the one in question.
                if (stored->pkId() == key)
                    stored->appUUID = identities[which];
            }
        }
        // The same count as above decides the key, now through the setter for its kind. Records
        // are added in the order of the row, so a row can also test whether the server's record
        // comes first or last in the file.
        for (qsizetype which = 0; which < keys.size(); ++which) {
            const auto record = std::make_shared<T>();
            if (keys[which] < 0)
                record->setTemporaryPrimaryKey(temporary + 1 + keys[which]);
            else
                record->setPkId(keys[which]);
            record->appUUID = identities[which];
            record->changed = true;
            fill(*record, int(which));
            records.push_back(record);
        }
        // Replaces the kind's whole file, other records included, as they were copied from the
        // model. What refers to the temporary key is planted afterwards by `alsoPlant`, which gets
        // the same key.
        QVERIFY(app.disk.write("Wendrix/" + file + ".ewk", amf::encode(records)));
        if (alsoPlant)
            alsoPlant(app, temporary);
    };
    // Labels instead of keys, since the server gives new records keys of its own that a row could
    // not know in advance.
    const auto labels = [=](const Practice &practice) {
        QStringList labels;
        for (const auto &record : practice.*onServer)
            labels << record->label();
        labels.sort();
        return labels;
    };
    return {plant, labels, [=](const Model &model) { return (model.*list).source().size(); }};
}

// Lets QTest::addColumn and QFETCH carry these types as values of a row. The macro specialises a
// template of Qt's and so has to stand outside the unnamed namespace and the class.
Q_DECLARE_METATYPE(Put)
using MakeAnswer = std::function<amf::Value(NewFarm &)>;
// Declared through an alias, which gives the type one plain name that addColumn, QFETCH and the
// rows can share.
Q_DECLARE_METATYPE(MakeAnswer)
Q_DECLARE_METATYPE(OddIntKey)
Q_DECLARE_METATYPE(Twice)
Q_DECLARE_METATYPE(TwoUnderOneKey)
Q_DECLARE_METATYPE(SharedIdentity)

class TestKeys : public QObject
{
    Q_OBJECT

private slots:
    // Each key comes in twice, once from the server and once from a data file, since the two are
    // read at different moments and refused in different ways.
    void newCustomersKeepTheirOwnTreatments_data()
    {
        QTest::addColumn<double>("key");
        QTest::addColumn<bool>("fromServer");
        // Several of these break counting in a double: -2^53 - 1 rounds back to -2^53, and one
        // less than -1e300 or minus infinity is the same number again, so a second new record
        // would get the key of the first. NaN does not even equal itself, and no lookup by it
        // could succeed.
        const std::pair<const char *, double> keys[] = {
            {"-1e300", -1e300}, {"-inf", -qInf()}, {"-2^53", -0x1p53}, {"NaN", qQNaN()},
            {"2^60", 0x1p60},   {"1e300", 1e300},  {"0.5", 0.5},       {"-0", -0.0},
        };
        for (const auto &[name, key] : keys) {
            QTest::addRow("server %s", name) << key << true;
            QTest::addRow("file %s", name) << key << false;
        }
    }

    // A key that the device would take for one of its own, or count down from, must never get in: new
    // records would share their keys, and the server would file one customer's treatments under another.
    void newCustomersKeepTheirOwnTreatments()
    {
        QFETCH(double, key);
        QFETCH(bool, fromServer);
        // True for the row "-0" alone: -0.0 compares equal to 0, while NaN and all other rows do
        // not. That row expects the record to be kept, the others expect it to be refused.
        const bool isZero = key == 0;
        SyncFixture app;
        app.logIn();
        QStringList alerts;
        if (fromServer) {
            app.addOnServer(app.practice.customers, key, [](CustomerVO &odd) { odd.name = "Sonderbar"; });
            QVERIFY(app.synchronize());
            // The server's odd record is reported while synchronising, the file's only at the
            // restart below. The titles are gathered from both moments, so the comparison also
            // proves that neither reports a second time.
            alerts = app.takeAlertTitles();
            // The stand-in server would count its next keys on from this one.
            app.practice.customers.clear();
        } else {
            // The device synchronises first, so that the planted file stands in place of one that
            // is already written. It holds the odd customer alone, which is why an empty list is
            // expected afterwards.
            QVERIFY(app.synchronize());
            const auto odd = std::make_shared<CustomerVO>();
            odd->customerId = key;
            odd->name = "Sonderbar";
            app.device.files.files[customersFile] = amf::encode(Records<CustomerVO>{odd});
        }
        app.restart();
        alerts += app.takeAlertTitles();

        // Minus zero is a usable key and raises no alert, but it must be stored as plain zero.
        // Since -0.0 == 0.0 holds, only the sign bit can show the difference.
        if (isZero) {
            QCOMPARE(alerts, QStringList());
            QCOMPARE(app.model->customers.source().size(), 1U);
            QVERIFY(!std::signbit(app.model->customers.source().front()->customerId));
        } else {
            // From the server only the odd record is left out. A file with such a key is refused
            // as a whole, and a copy of it is kept under the damaged name; that copy must not
            // appear when the file was never at fault.
            QCOMPARE(alerts, QStringList{fromServer ? "Daten nicht übernommen" : "Zugriffsfehler"});
            QVERIFY(app.model->customers.source().empty());
            QCOMPARE(app.device.files.exists(customersFile + ".damaged-1"), !fromServer);
        }

        // The real question of the test: two customers made right after the odd key was met must
        // get two keys. Had the device counted on from the odd one, both treatments would come out
        // under the same customer.
        visitNewCustomer(*app.model, "Hof Ost");
        visitNewCustomer(*app.model, "Hof West");
        app.settle();
        QVERIFY(app.synchronize());
        QCOMPARE(app.takeAlerts(), QStringList());
        const QStringList expected{"Hof Ost of Hof Ost", "Hof West of Hof West"};
        QCOMPARE(owners(app.practice.customers, app.practice.treatments), expected);
        // Compared once more from the files, after the server's keys have taken the place of the
        // temporary ones in the customers and in the treatments that refer to them.
        app.restart();
        QCOMPARE(owners(app.model->customers.source(), app.model->treatments.source()), expected);
    }

    // Each row puts records on the server that must not get in, together with the exact text of
    // the alert: the download concerned, the record's own key, and then the field that was
    // refused.
    void oddRecordIsLeftOutOfEveryDownload_data()
    {
        QTest::addColumn<Put>("put");
        QTest::addColumn<QString>("leftOut");
        const auto row = [](const char *name, Put put, const QString &leftOut) {
            QTest::newRow(name) << put << leftOut;
        };
        // Makes the function for a row from a key. The key is captured by copy, since the row is
        // run only after this method has returned.
        const auto customer = [](double key) {
            return [=](SyncFixture &app) { app.addOnServer(app.practice.customers, key, [](auto &) {}); };
        };
        row("customer NaN", customer(qQNaN()), "Beim Synchronisieren von Kunden: customerId nan");
        // 2^60 is 1152921504606846976. The alert shows the shortest digits that still identify
        // this double, filled up with zeros.
        row("customer 2^60", customer(0x1p60),
            "Beim Synchronisieren von Kunden: customerId 1152921504606847000");
        // The first number after 2^53 that a double can hold, as 2^53 + 1 rounds back to 2^53.
        // Whole though it is, its neighbours can no longer be told apart.
        row("customer 2^53 + 2", customer(0x1p53 + 2),
            "Beim Synchronisieren von Kunden: customerId 9007199254740994");
        row("customer 0.5", customer(0.5), "Beim Synchronisieren von Kunden: customerId 0.5");
        // Whole and small, yet refused: negative numbers are where the device gives its own
        // temporary keys.
        row("customer -2", customer(-2), "Beim Synchronisieren von Kunden: customerId -2");
        // The alert names at most 50 records. The keys 0.5 to 60.5 are 61, so the lines run from
        // 0.5 to 49.5 and the last line counts the remaining 11.
        QStringList named;
        for (int n = 0; n < 50; ++n)
            named << QString("Beim Synchronisieren von Kunden: customerId %1.5").arg(n);
        row(
            "61 customers n + 0.5",
            [](SyncFixture &app) {
                for (int n = 0; n <= 60; ++n)
                    app.addOnServer(app.practice.customers, n + 0.5, [](auto &) {});
            },
            named.join('\n') + "\n… und 11 weitere");
        // The patient's own key 2 is fine and is named so that the record can be found; the
        // refused reference stands behind it.
        row(
            "patient of customer 1e300",
            [](SyncFixture &app) {
                app.addOnServer(app.practice.patients, 2,
                                [](PatientVO &patient) { patient.customerId = 1e300; });
            },
            "Beim Synchronisieren von Patienten: patientId 2, customerId 1e+300");
        // A reference that looks like one of the device's temporary keys. Taken in, it could later
        // meet a customer made on the device under that very key, and the patient would hang on a
        // stranger.
        row(
            "patient of a temporary customer",
            [](SyncFixture &app) {
                app.addOnServer(app.practice.patients, 2,
                                [](PatientVO &patient) { patient.customerId = -1.7e12; });
            },
            "Beim Synchronisieren von Patienten: patientId 2, customerId -1.7e+12");
        row(
            "treatment of patient -inf",
            [](SyncFixture &app) {
                app.addOnServer(app.practice.treatments, 2, [](TreatmentVO &treatment) {
                    treatment.customerId = 1;
                    treatment.patientId = -qInf();
                });
            },
            "Beim Synchronisieren von Behandlungen: treatmentId 2, patientId -inf");
        // Position 3 and photo 4 have nothing odd in themselves, but they refer to treatment 7,
        // which is left out. They go with it and are named too, or they would stay on the device
        // without a treatment. The photo's file is there to be fetched, and the test checks that
        // it is not.
        row(
            "treatment of patient -inf, with a position and a photo",
            [](SyncFixture &app) {
                app.addOnServer(app.practice.treatments, 7, [](TreatmentVO &treatment) {
                    treatment.customerId = 1;
                    treatment.patientId = -qInf();
                });
                app.addOnServer(app.practice.treatmentPositions, 3,
                                [](TreatmentPositionVO &position) { position.treatmentId = 7; });
                app.addOnServer(app.practice.treatmentImages, 4, [](TreatmentImageVO &photo) {
                    photo.treatmentId = 7;
                    photo.uuid = "seven";
                });
                app.practice.photoFiles.insert("seven.jpg", "jpeg");
            },
            "Beim Synchronisieren von Behandlungen: treatmentId 7, patientId -inf\n"
            "Beim Synchronisieren von Behandlungspositionen: positionId 3, treatmentId 7\n"
            "Beim Synchronisieren von Bildern: imageId 4, treatmentId 7");
        // Customer and patient refer to the existing 1, so that the veterinarian is the only
        // reason for which the treatment can be refused.
        row(
            "treatment by veterinarian 0.5",
            [](SyncFixture &app) {
                app.addOnServer(app.practice.treatments, 2, [](TreatmentVO &treatment) {
                    treatment.customerId = treatment.patientId = 1;
                    treatment.medicId = 0.5;
                });
            },
            "Beim Synchronisieren von Behandlungen: treatmentId 2, medicId 0.5");
        row(
            "treatment on holding NaN",
            [](SyncFixture &app) {
                app.addOnServer(app.practice.treatments, 2, [](TreatmentVO &treatment) {
                    treatment.customerId = 1;
                    treatment.companyId = qQNaN();
                });
            },
            "Beim Synchronisieren von Behandlungen: treatmentId 2, companyId nan");
        // The reader does not build a text of more than 1 MiB of UTF-8; its record goes like one with an odd
        // key.
        const QString tooLong(amf::largestText + 1, 'a');
        // One letter of one byte beyond the limit. The customer is left out for its name and not
        // for its key, and patient 2 follows because its customer is missing.
        row(
            "customer named with more than 1 MiB, and the customer's patient",
            [=](SyncFixture &app) {
                app.addOnServer(app.practice.customers, 2,
                                [&](CustomerVO &customer) { customer.name = tooLong; });
                app.addOnServer(app.practice.patients, 2, [](PatientVO &patient) { patient.customerId = 2; });
            },
            "Beim Synchronisieren von Kunden: customerId 2, name länger als 1 MiB\n"
            "Beim Synchronisieren von Patienten: patientId 2, customerId 2");
        // The limit counts bytes, not letters: 350,000 letters are well below 1,048,576, but at 3
        // bytes each they come to 1,050,000 and pass it.
        row(
            "position with a text of 350,000 letters that take 3 bytes each",
            [](SyncFixture &app) {
                app.addOnServer(app.practice.treatmentPositions, 2, [](TreatmentPositionVO &position) {
                    position.treatmentId = 1;
                    position.description = QString(350'000, u'€');
                });
            },
            "Beim Synchronisieren von Behandlungspositionen: positionId 2, description länger als 1 MiB");
        // Package lines lie inside their package and have no list of their own, so the odd number
        // sits one level deeper than in the other rows. The reference that is not being tested
        // gets NO_KEY, and the alert names just the odd field.
        const auto package = [](double medicineId, double waitingTimeId) {
            return [=](SyncFixture &app) {
                const auto scale = app.practice.scales.emplace_back(std::make_shared<ScaleVO>());
                const auto line = scale->positions.emplace_back(std::make_shared<ScalePositionVO>());
                line->medicineId = medicineId;
                line->waitingTimeId = waitingTimeId;
            };
        };
        row("package line of article 1e300", package(1e300, NO_KEY),
            "Beim Synchronisieren von Staffeln: medicineId 1e+300");
        row("package line with waiting time -inf", package(NO_KEY, -qInf()),
            "Beim Synchronisieren von Staffeln: waitingTimeId -inf");
        row(
            "position of treatment NaN",
            [](SyncFixture &app) {
                app.addOnServer(app.practice.treatmentPositions, 1,
                                [](TreatmentPositionVO &position) { position.treatmentId = qQNaN(); });
            },
            "Beim Synchronisieren von Behandlungspositionen: positionId 1, treatmentId nan");
        row(
            "photo 1e300",
            [](SyncFixture &app) {
                app.addOnServer(app.practice.treatmentImages, 1e300, [](TreatmentImageVO &photo) {
                    photo.treatmentId = 1;
                    photo.uuid = "odd";
                });
            },
            "Beim Synchronisieren von Bildern: imageId 1e+300");
        row(
            "appointment 0.25",
            [](SyncFixture &app) { app.addOnServer(app.practice.schedules, 0.25, [](ScheduleVO &) {}); },
            "Beim Synchronisieren von Terminen: scheduleId 0.25");
        // The batch has a sound key of its own and an article that is not a number; both are
        // named, the key first.
        row(
            "batch of article NaN",
            [](SyncFixture &app) {
                const auto batch = app.practice.chargeHistory.emplace_back(std::make_shared<ChargeVO>());
                batch->chargeId = 1;
                batch->medicineId = qQNaN();
            },
            "Beim Synchronisieren von Chargen: chargeId 1, medicineId nan");
    }

    // A record that is never found again by its key would be added anew by every download.
    void oddRecordIsLeftOutOfEveryDownload()
    {
        // The total is taken before the odd records reach the server and must not move in any of
        // three rounds. Three show what one could not: a record that is added anew each time would
        // make the count climb, and a refusal that is remembered would make the alert stay away.
        QFETCH(Put, put);
        QFETCH(QString, leftOut);
        Practice1 app;
        QCOMPARE(app.takeAlerts(), QStringList());
        const std::size_t before = app.records();
        put(app);
        for (int round = 1; round <= 3; ++round) {
            app.touchAll();
            QVERIFY(app.synchronize());
            QCOMPARE(takeAlertDetails(app), QStringList{"Daten nicht übernommen: " + leftOut});
            QCOMPARE(app.records(), before);
        }
        // Only the row with the photo "seven" can fail here. Its record was left out, so its file
        // must not have been fetched either.
        QVERIFY(!app.device.files.files.contains("Wendrix/seven.jpg"));
        // The files must hold nothing of what was refused, so loading them raises no alert and
        // gives the same total.
        app.restart();
        QCOMPARE(app.takeAlerts(), QStringList());
        QCOMPARE(app.records(), before);
    }

    // These keys are ints on the device but travel as doubles, so a number has to be judged before
    // it is converted. The answers are built by answerWithNumber(), since a record could not hold
    // most of these values.
    void oddIntKeyIsLeftOut_data()
    {
        QTest::addColumn<OddIntKey>("odd");
        QTest::addColumn<QString>("leftOut");
        // The practice's list is copied and the odd veterinarian added to the copy, so that the
        // sound ones arrive beside it and the count must come out as before.
        const auto medic = [](double key) {
            return OddIntKey{"getMedics",
                             [=](SyncFixture &app) {
                                 auto medics = app.practice.medics;
                                 medics.push_back(std::make_shared<MedicVO>());
                                 return answerWithNumber(medics, u"medicId", key);
                             },
                             [](const Model &model) { return model.medics.source().size(); }};
        };
        QTest::newRow("veterinarian NaN") << medic(qQNaN()) << "Beim Synchronisieren von Ärzten: medicId nan";
        QTest::newRow("veterinarian 0.5") << medic(0.5) << "Beim Synchronisieren von Ärzten: medicId nan";
        // One more than the largest 32-bit int, 2147483647. A number that no int can hold is
        // reported as "nan", whether it is a fraction or too large; -5 fits an int and so keeps
        // its digits in its alert.
        QTest::newRow("veterinarian 2^31") << medic(0x1p31) << "Beim Synchronisieren von Ärzten: medicId nan";
        QTest::newRow("veterinarian -5") << medic(-5) << "Beim Synchronisieren von Ärzten: medicId -5";
        QTest::newRow("QS indication 1e300") << OddIntKey{
            "getQSIndications",
            [](SyncFixture &) {
                return answerWithNumber(Records<QSIndicationVO>{std::make_shared<QSIndicationVO>()},
                                        u"indicationId", 1e300);
            },
            [](const Model &model) { return model.qsIndications.source().size(); }}
                                             << "Beim Synchronisieren von QS-Indikationen: indicationId nan";
        // Here the customer's own key 2 is sound and a reference to a lookup list is odd, so the
        // whole customer is left out and its key can be named.
        QTest::newRow("customer of country 2.5")
            << OddIntKey{"getCustomers",
                         [](SyncFixture &app) {
                             auto customers = app.practice.customers;
                             customers.push_back(std::make_shared<CustomerVO>());
                             customers.back()->customerId = 2;
                             return answerWithNumber(customers, u"countryId", 2.5);
                         },
                         [](const Model &model) { return model.customers.source().size(); }}
            << "Beim Synchronisieren von Kunden: customerId 2, countryId nan";
        QTest::newRow("appointment of colour -3")
            << OddIntKey{"getSchedules",
                         [](SyncFixture &) {
                             const auto appointment = std::make_shared<ScheduleVO>();
                             appointment->scheduleId = 2;
                             return answerWithNumber(Records<ScheduleVO>{appointment}, u"typeId", -3);
                         },
                         [](const Model &model) { return model.schedules.source().size(); }}
            << "Beim Synchronisieren von Terminen: scheduleId 2, typeId -3";
    }

    // Cut or clamped, an odd number would become a whole key, perhaps another record's.
    void oddIntKeyIsLeftOut()
    {
        // The script answers with the same list in both rounds, hence always() and not once(). The
        // number of records is read beforehand from the model, and the second round shows that the
        // refusal repeats in the same way.
        QFETCH(OddIntKey, odd);
        QFETCH(QString, leftOut);
        Practice1 app;
        QCOMPARE(app.takeAlerts(), QStringList());
        const std::size_t before = odd.count(*app.model);
        app.server.script().always(odd.operation, odd.answer(app));
        for (int round = 1; round <= 2; ++round) {
            QVERIFY(app.synchronize());
            QCOMPARE(takeAlertDetails(app), QStringList{"Daten nicht übernommen: " + leftOut});
            QCOMPARE(odd.count(*app.model), before);
        }
        app.restart();
        QCOMPARE(app.takeAlerts(), QStringList());
        QCOMPARE(odd.count(*app.model), before);
    }

    // A row names the request that is answered falsely and the keys it gives. The key 1 belongs to
    // the old set in every kind, while 500 and 501 are free, so in each row just one thing
    // collides.
    void uploadNeverGivesOneKeyToTwoRecords_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<MakeAnswer>("answer");
        using Answer = MakeAnswer;
        const auto row = [](const char *name, NewFarm::Request request, Answer answer) {
            QTest::newRow(name) << int(request) << answer;
        };
        row("customer with the old one's key", NewFarm::Customer, [](NewFarm &) { return 1; });
        row("patient with the old one's key", NewFarm::Patient, [](NewFarm &) { return 1; });
        row("treatment with the old one's key", NewFarm::Bundle,
            [](NewFarm &app) { return app.bundleAnswer(1, 500, 501); });
        row("position with the old one's key", NewFarm::Bundle,
            [](NewFarm &app) { return app.bundleAnswer(500, 501, 1); });
        // The collision is within the answer itself: 501 is free on the device but is given to
        // both new positions. A check against the stored records alone would let it pass.
        row("both positions with one key", NewFarm::Bundle,
            [](NewFarm &app) { return app.bundleAnswer(500, 501, 501); });
        row("appointment with the old one's key", NewFarm::Appointment, [](NewFarm &) { return 1; });
        row("photo with the old one's key", NewFarm::Photo, [](NewFarm &) { return 1; });
    }

    // The server has stored the record, but its answer would make two records one: the new farm's treatment
    // would be booked under the old customer, or the old treatment's sum would grow by the new positions.
    void uploadNeverGivesOneKeyToTwoRecords()
    {
        // The server stores what it was sent and then gives the false answer, so its data and the
        // device's no longer agree on the key. The synchronisation has to fail, keep the device's
        // records as they were, and still come right at the next attempt.
        QFETCH(int, request);
        QFETCH(MakeAnswer, answer);
        NewFarm app;
        app.server.script().atRequest(request, Reaction::storeThenResult(answer(app)));
        QVERIFY(!app.synchronize());
        QCOMPARE(app.takeAlertTitles(), QStringList{"Synchronisationsfehler"});
        // Uploads go in the order of the enum and stop at the false answer. If the customer (2)
        // fails, 6 - 2 + 1 = 5 entries still wait; if the photo (6) fails, just that one does.
        QCOMPARE(app.model->synchronizeData.source().size(), NewFarm::Photo - request + 1);
        // The photo's file is sent after its record has been accepted, so it has not been sent in
        // any row, not even in the one where the photo's own answer is false.
        QVERIFY(app.server.received(PracticeServer::photoUpload).isEmpty());
        // The first round looks at the memory, the second at what the restart has read from the
        // files. Parts of the outline are compared, not the whole, because the new records may
        // still have temporary keys that differ from run to run.
        for (int round = 1; round <= 2; ++round) {
            const QString device = app.onDevice();
            for (const char *line : {"Alt of Hof Alt, Neu of Hof Neu,", "patient 1 of 1,", "sums 104.99",
                                     "treatment 1 sums 10.00", "Alt 1", "alt 1 of 1"}) {
                QVERIFY2(device.contains(line), qPrintable(device));
            }
            QCOMPARE(app.sharedKeys(), 0);
            app.restart();
        }

        // The script was for one request, so this attempt gets true answers. The outline is then
        // taken from the server, whose keys the test cannot know beforehand, and the device has to
        // match it exactly.
        QVERIFY(app.synchronize());
        QCOMPARE(app.takeAlerts(), QStringList());
        const QString expected = app.onServer();
        for (const char *line :
             {"Alt of Hof Alt, Neu of Hof Neu,", "treatment 1 sums 10.00", "Alt 1", "alt 1 of 1"})
            QVERIFY2(expected.contains(line), qPrintable(expected));
        QCOMPARE(app.onDevice(), expected);
        QCOMPARE(app.practice.photoFiles.value("neu.jpg"), NewFarm::jpeg());
        // One more start and synchronisation must change neither side: nothing is sent again and
        // nothing comes back as a second record.
        app.restart();
        QVERIFY(app.synchronize());
        QCOMPARE(app.onDevice(), expected);
        QCOMPARE(app.onServer(), expected);
    }

    // An edited record keeps its key: its own key given back is no second record's.
    void editedRecordTakesItsOwnKeyBack()
    {
        // After the first synchronisation nothing waits any more, so the edit of customer 1 is all
        // that the second one uploads. The server answers with the key 1, which the device does
        // hold, but for this very record; a check that did not except the record itself would
        // refuse each edit.
        NewFarm app;
        QVERIFY(app.synchronize());
        const auto customer = app.model->customers.find(1);
        customer->set(&CustomerVO::name, QString("Hof Berg"));
        customer->setChanged(true);
        app.model->saveLocalCustomers();
        QVERIFY(app.synchronize());
        QCOMPARE(app.takeAlerts(), QStringList());
        // Read through the pointer found before the upload: the record itself has been marked as
        // delivered, not a copy that took its place.
        QVERIFY(!customer->changed);
        QCOMPARE(app.practice.customers.front()->name, "Hof Berg");
        QCOMPARE(app.onDevice(), app.onServer());
    }

    // On the first download the device has no positions to compare with; in the merge it already
    // holds position 1, and the one given twice is the new position 2.
    void keyGivenTwiceKeepsTheLaterRecord_data()
    {
        QTest::addColumn<bool>("merge");
        QTest::newRow("first download") << false;
        QTest::newRow("merge") << true;
    }

    // Two records of one key would be summed twice, and a correction would reach only one of them.
    void keyGivenTwiceKeepsTheLaterRecord()
    {
        // The last position comes first at 45 and then at 50. The later one counts: 50.00 on the
        // first download, 50 + 50 = 100.00 in the merge. Had both stayed, the key would be listed
        // twice and the 45 would be in the sum.
        QFETCH(bool, merge);
        Herd app;
        if (merge) {
            QVERIFY(app.synchronize());
            app.addPosition(2);
        }
        const auto position = app.practice.treatmentPositions.back();
        app.server.script().once(
            "getTreatmentPositions",
            answerWithLastTwice(app.practice.treatmentPositions, withNumber(*position, u"basePrice", 45)));
        QVERIFY(app.synchronize());
        QCOMPARE(app.takeAlerts(), QStringList());
        QCOMPARE(app.onDevice(), merge ? "1 2 sum 100.00" : "1 sum 50.00");

        // The correction reaches the record by its key. A forgotten second copy would keep its old
        // price, whereas one record gives 40.00, or 50 + 40 = 90.00 in the merge.
        position->basePrice = 40; // The practice corrects the price.
        app.server.touch(*position);
        QVERIFY(app.synchronize());
        QCOMPARE(app.onDevice(), merge ? "1 2 sum 90.00" : "1 sum 40.00");
        app.restart();
        QVERIFY(app.synchronize());
        QCOMPARE(app.onDevice(), app.onServer());
    }

    // Records that a practice edits and lists that are only looked up stand side by side here,
    // since both are read by key and neither may hold one twice.
    void everyKindKeepsOneRecordOfAKey_data()
    {
        QTest::addColumn<Twice>("twice");
        QTest::newRow("customers") << twice<&Model::customers>("getCustomers", &Practice::customers);
        QTest::newRow("treatments") << twice<&Model::treatments>("getTreatments", &Practice::treatments);
        QTest::newRow("veterinarians") << twice<&Model::medics>("getMedics", &Practice::medics);
        QTest::newRow("countries") << twice<&Model::countries>("getCountries", &Practice::countries);
        QTest::newRow("species") << twice<&Model::species>("getSpecies", &Practice::species);
        QTest::newRow("appointment types")
            << twice<&Model::scheduleTypes>("getScheduleTypes", &Practice::scheduleTypes);
        QTest::newRow("QS units") << twice<&Model::qsAmountUnits>("getQSAmountUnits",
                                                                  &Practice::qsAmountUnits);
    }

    void everyKindKeepsOneRecordOfAKey()
    {
        // Each pass has a fixture of its own, so the first download really meets an empty device.
        // The scripted answer is used up by the next request of its kind, and the later restart
        // checks that the file does not hold the doubled record either.
        QFETCH(Twice, twice);
        for (const bool merge : {false, true}) {
            Herd app;
            if (merge)
                QVERIFY(app.synchronize());
            app.server.script().once(twice.operation, twice.answer(app.practice));
            QVERIFY(app.synchronize());
            QCOMPARE(app.takeAlerts(), QStringList());
            QCOMPARE(twice.onDevice(*app.model), twice.onServer(app.practice));
            app.restart();
            QCOMPARE(twice.onDevice(*app.model), twice.onServer(app.practice));
        }
    }

    // A file that holds a key twice is read as one record: the one that still waits for the upload.
    void dataFileWithAKeyTwiceLoadsItOnce()
    {
        // The file gets three records under the key 1: the edited one at 45, the original at 50
        // and a copy of it. The edited one stands first on purpose, so that neither "the last one
        // wins" nor the majority would lead to the expected 45.00.
        Herd app;
        QVERIFY(app.synchronize());
        app.settle();
        auto positions = app.model->treatmentPositions.source();
        // The list holds shared pointers, so a change without the copy would also change the
        // record that the model and the other entry hold, and there would be no difference left to
        // decide.
        const auto edited = deepCopy(positions.front());
        edited->basePrice = 45;
        edited->changed = true;
        positions.insert(positions.begin(), edited);
        positions.push_back(deepCopy(positions.back()));
        app.device.files.files["Wendrix/positions.ewk"] = amf::encode(positions);
        app.restart();
        QCOMPARE(app.takeAlerts(), QStringList());
        QCOMPARE(app.onDevice(), "1 sum 45.00");
        // The kept record is still marked as changed, so its price goes up to the server and the
        // old 50 does not come down over it.
        QVERIFY(app.synchronize());
        QCOMPARE(app.onServer(), "1 sum 45.00");
        app.restart();
        QCOMPARE(app.onDevice(), "1 sum 45.00");
    }

    /// Two different records under one key in a data file are never lost without a word. Two new ones that
    /// nothing refers to are both kept, the second with a key of its own; where dependants refer to the key,
    /// or the key is the server's, the one left out is named, as it waited for the upload, so that the user
    /// can find it.
    void dataFileWithTwoRecordsUnderOneKeyLosesNoneSilently_data()
    {
        // An empty `named` means that both records must be kept. Otherwise it is the text for the
        // one left out, in which %1 stands for the key that the test draws only when it runs.
        QTest::addColumn<TwoUnderOneKey>("kind");
        QTest::addColumn<bool>("temporary");
        QTest::addColumn<QString>("named");

        const Instant visit = QDateTime(QDate(2025, 3, 12), QTime(10, 0));
        // In each of these functions 0 makes the first record and 1 the second, and they differ in
        // something that a user would recognise. The alerts name the first one, so its values are
        // those to be found in the rows.
        const auto payment = [](CashVO &cash, int which) {
            cash.customerId = 1;
            cash.amount = which ? 120.00 : 14.68;
            cash.paymentType = "B";
        };
        const auto customer = [](CustomerVO &made, int which) {
            made.name = made.searchName = which ? "Hof Tal" : "Hof Berg";
        };
        const auto patient = [](PatientVO &made, int which) {
            made.customerId = 1;
            made.name = which ? "Carla" : "Berta";
        };
        // No treatment type is set, which is why the alert shows empty quotes for the treatment
        // and lets the day of the visit identify it.
        const auto treatment = [=](TreatmentVO &made, int which) {
            made.customerId = 1;
            made.patientId = 1;
            made.treatmentDate = visit;
            made.aabDiagnosis = which ? "Lahm" : "Husten";
        };
        const auto position = [](TreatmentPositionVO &made, int which) {
            made.treatmentId = 1;
            made.lineNo = 2 + which;
            made.basePrice = which ? 120.00 : 14.68;
        };
        const auto appointment = [=](ScheduleVO &made, int which) {
            made.name = which ? "Impfen" : "Nachschau";
            made.setStartTime(visit);
            made.setEndTime(visit);
        };
        const auto photo = [](TreatmentImageVO &made, int which) {
            made.treatmentId = 1;
            made.uuid = which ? "rechts" : "links";
        };
        // The records name their files by uuid, so both files are put on the disk too; otherwise
        // the upload that follows would have photos without pictures.
        const auto photoFiles = [](Planted &app, double) {
            for (const QString name : {"links", "rechts"})
                QVERIFY(app.disk.write("Wendrix/" + name + ".jpg", SyncFixture::jpeg()));
        };
        // A dependant that names the key, in another file.
        const auto paymentOf = [](Planted &app, double key) {
            // A payment of a customer with the given key. With two customers under that key nobody
            // can say whose payment it is, so neither customer may be given a new key, and one of
            // them has to be named instead.
            const auto cash = std::make_shared<CashVO>();
            cash->setTemporaryPrimaryKey(WendrixUtils::temporaryPkId());
            cash->customerId = key;
            cash->amount = 5;
            cash->changed = true;
            QVERIFY(app.disk.write("Wendrix/cash.ewk", amf::encode(Records<CashVO>{cash})));
        };
        // The downloaded treatment stays in the file, and a copy of it with a temporary key of its
        // own is made to refer to the doubled patient. Without the deep copy, treatment 1 itself
        // would be rewritten.
        const auto treatmentOf = [](Planted &app, double key) {
            auto treatments = app.model->treatments.source();
            treatments.push_back(deepCopy(treatments.front()));
            treatments.back()->setTemporaryPrimaryKey(WendrixUtils::temporaryPkId());
            treatments.back()->patientId = key;
            treatments.back()->changed = true;
            QVERIFY(app.disk.write("Wendrix/treatments.ewk", amf::encode(treatments)));
        };
        // The only position in its file, which loses nothing, as Practice1 has none. Its reference
        // is what makes the doubled treatment a case where one record must be named.
        const auto lineOf = [](Planted &app, double key) {
            const auto line = std::make_shared<TreatmentPositionVO>();
            line->setTemporaryPrimaryKey(WendrixUtils::temporaryPkId());
            line->treatmentId = key;
            line->lineNo = 1;
            line->basePrice = 3;
            line->changed = true;
            QVERIFY(app.disk.write("Wendrix/positions.ewk", amf::encode(Records<TreatmentPositionVO>{line})));
        };

        using M = Model;
        using P = Practice;
        const auto cash = twoUnderOneKey<CashVO>(&M::cash, &P::cash, "cash", payment);
        const auto customers =
            twoUnderOneKey<CustomerVO>(&M::customers, &P::customers, "customers", customer);
        const auto patients = twoUnderOneKey<PatientVO>(&M::patients, &P::patients, "patients", patient);
        const auto treatments =
            twoUnderOneKey<TreatmentVO>(&M::treatments, &P::treatments, "treatments", treatment);
        // Nothing refers to the keys in these rows, so the second record can take a new key and
        // both are kept without an alert.
        QTest::newRow("payments") << cash << true << "";
        QTest::newRow("customers") << customers << true << "";
        QTest::newRow("patients") << patients << true << "";
        QTest::newRow("treatments") << treatments << true << "";
        QTest::newRow("positions") << twoUnderOneKey<TreatmentPositionVO>(
            &M::treatmentPositions, &P::treatmentPositions, "positions", position)
                                   << true << "";
        QTest::newRow("appointments")
            << twoUnderOneKey<ScheduleVO>(&M::schedules, &P::schedules, "schedules", appointment) << true
            << "";
        QTest::newRow("photos") << twoUnderOneKey<TreatmentImageVO>(&M::treatmentImages, &P::treatmentImages,
                                                                    "images", photo, photoFiles)
                                << true << "";
        QTest::newRow("customers with a payment")
            << twoUnderOneKey<CustomerVO>(&M::customers, &P::customers, "customers", customer, paymentOf)
            << true << "customers: customerId %1, Kunde \"Hof Berg\"";
        QTest::newRow("patients with a treatment")
            << twoUnderOneKey<PatientVO>(&M::patients, &P::patients, "patients", patient, treatmentOf) << true
            << "patients: patientId %1, Patient \"Berta\"";
        QTest::newRow("treatments with a position")
            << twoUnderOneKey<TreatmentVO>(&M::treatments, &P::treatments, "treatments", treatment, lineOf)
            << true << "treatments: treatmentId %1, Behandlung \"\" vom 12.03.2025";
        // With the key 1 the record is known to the server under that key, so a new key for either
        // of the two would turn it into another record. One stays and the other is named, even
        // though both have the same temporary-free start.
        QTest::newRow("server's customer")
            << customers << false << "customers: customerId %1, Kunde \"Hof Berg\"";
        QTest::newRow("server's patient") << patients << false << "patients: patientId %1, Patient \"Berta\"";
    }
    void dataFileWithTwoRecordsUnderOneKeyLosesNoneSilently()
    {
        // The counts and not the contents are compared, so that one body serves all kinds; the
        // names in the alert tell which record was left out.
        QFETCH(TwoUnderOneKey, kind);
        QFETCH(bool, temporary);
        QFETCH(QString, named);
        Planted app;
        if (QTest::currentTestFailed())
            return;
        const std::size_t before = kind.onDevice(*app.model);
        const double key = temporary ? WendrixUtils::temporaryPkId() : 1;
        kind.plant(app, key);
        if (QTest::currentTestFailed())
            return;

        app.restart();
        const QString alert =
            named.isEmpty() ? "" : "Daten nicht übernommen: " + named.arg(WendrixUtils::getNumberString(key));
        QCOMPARE(takeAlertDetails(app).join('|'), alert);
        // The two come on top of what was there when their key is temporary, and in place of one
        // record when it is the server's. Starting from one customer this gives 1 + 2 = 3 when
        // both are kept, 1 + 1 = 2 when one is named, and 1 for the server's key.
        const std::size_t kept = before + (!temporary ? 0 : named.isEmpty() ? 2 : 1);
        QCOMPARE(kind.onDevice(*app.model), kept);
        QVERIFY(app.synchronize());
        QCOMPARE(app.takeAlerts(), QStringList());
        QCOMPARE(kind.onServer(app.practice), kept);

        app.restart();
        QCOMPARE(app.takeAlerts(), QStringList());
        QVERIFY(app.synchronize());
        // A payment leaves the device once the practice has it, so 0 are expected there, while the
        // practice keeps them all. The other kinds stay on both sides, and the second
        // synchronisation must not have doubled anything.
        QCOMPARE(kind.onDevice(*app.model), kind.givenAwayOnUpload ? 0 : kept);
        QCOMPARE(kind.onServer(app.practice), kept);
        QCOMPARE(app.pendingEntries(), 0);
    }

    /// Records of a kind that share one identity under different keys would be one record to the server,
    /// which takes the second for a repeat of the first: it is told apart at the start. One that the
    /// practice cannot have yet takes an identity of its own, and all of them reach it; one under a temporary
    /// key beside the server's record of that identity may be that record itself and is named. The practice's
    /// records stay as they are, and every run succeeds.
    void recordsThatShareAnIdentityAreToldApart_data()
    {
        // A row gives the keys in the notation of SharedIdentity, the identities beside them, the
        // labels that the server must end with, and the text of the alert if one record is to be
        // named.
        QTest::addColumn<SharedIdentity>("kind");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("identities");
        QTest::addColumn<QStringList>("onServer");
        QTest::addColumn<QString>("named");

        // The index in the row picks the name, so the first planted record is "Hof Berg" whatever
        // its key is, and the expected labels can be read off the order of the keys.
        const auto customer = [](CustomerVO &made, int which) {
            made.name = made.searchName = QStringList{"Hof Berg", "Hof Tal", "Hof See"}[which];
        };
        const auto patient = [](PatientVO &made, int which) {
            made.customerId = 1;
            made.name = QStringList{"Berta", "Carla", "Dora"}[which];
        };
        const auto photo = [](TreatmentImageVO &made, int which) {
            made.treatmentId = 1;
            made.uuid = made.description = QStringList{"links", "rechts", "mitte"}[which];
        };
        const auto photoFiles = [](Planted &app, double) {
            for (const QString name : {"links", "rechts", "mitte"})
                QVERIFY(app.disk.write("Wendrix/" + name + ".jpg", SyncFixture::jpeg()));
        };
        using M = Model;
        using P = Practice;
        const auto customers =
            sharedIdentity<CustomerVO>(&M::customers, &P::customers, "customers", customer);
        // Adds a patient who refers to the temporary customer. Its own key lies ten below, clear
        // of those that a row counts down from the same number, and the downloaded patients stay
        // in the file.
        const auto customersWithAPatient = sharedIdentity<CustomerVO>(
            &M::customers, &P::customers, "customers", customer, [](Planted &app, double temporary) {
                Records<PatientVO> patients = app.model->patients.source();
                const auto patient = std::make_shared<PatientVO>();
                patient->setTemporaryPrimaryKey(temporary - 10);
                patient->customerId = temporary;
                patient->name = "Berta";
                patient->changed = true;
                patients.push_back(patient);
                QVERIFY(app.disk.write("Wendrix/patients.ewk", amf::encode(patients)));
            });
        const auto patients = sharedIdentity<PatientVO>(&M::patients, &P::patients, "patients", patient);
        const auto photos = sharedIdentity<TreatmentImageVO>(&M::treatmentImages, &P::treatmentImages,
                                                             "images", photo, photoFiles);
        const QStringList same{"U-1", "U-1"};
        // Both are new, so the server cannot have either yet: one takes a new identity and both
        // arrive. The empty label is customer 1 of Practice1, which has no name; the photos below
        // have no such entry, as that fixture holds none.
        QTest::newRow("two new customers")
            << customers << QList<int>{-1, -2} << same << QStringList{"", "Hof Berg", "Hof Tal"} << "";
        QTest::newRow("two new photos")
            << photos << QList<int>{-1, -2} << same << QStringList{"links", "rechts"} << "";
        // Two faults at once: all three share the key, and the first two share the identity as
        // well. Separating them by key alone would still leave two that the server takes for one.
        QTest::newRow("three new patients under one key, two of one identity")
            << patients << QList<int>{-1, -1, -1} << QStringList{"U-1", "U-1", "U-2"}
            << QStringList{"", "Berta", "Carla", "Dora"} << "";
        QTest::newRow("new customers under two keys, one of them twice")
            << customers << QList<int>{-1, -2, -2} << QStringList{"U-1", "U-1", "U-2"}
            << QStringList{"", "Hof Berg", "Hof See", "Hof Tal"} << "";
        // Key 1 carries the identity U-1 on both sides, and the temporary record carries it too.
        // It may be the same customer, sent once before, so it is not uploaded as a new one but
        // named, and the server ends with a single customer.
        QTest::newRow("new customer beside the server's")
            << customers << QList<int>{1, -1} << same << QStringList{"Hof Berg"}
            << "customers: customerId %1, Kunde \"Hof Tal\"";
        // The server has taken the one for the other: what refers to the one goes to the server's.
        QTest::newRow("new customer with a patient beside the server's")
            << customersWithAPatient << QList<int>{1, -1} << same << QStringList{"Hof Berg"}
            << "customers: customerId %1, Kunde \"Hof Tal\"";
        // The server's patient comes second in the file this time. The temporary one is named all
        // the same, so it is the key that decides and not the position.
        QTest::newRow("new patient beside the server's")
            << patients << QList<int>{-1, 1} << same << QStringList{"Carla"}
            << "patients: patientId %1, Patient \"Berta\"";
    }
    void recordsThatShareAnIdentityAreToldApart()
    {
        QFETCH(SharedIdentity, kind);
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, identities);
        QFETCH(QStringList, onServer);
        QFETCH(QString, named);
        Planted app;
        if (QTest::currentTestFailed())
            return;
        // Drawn once and handed to the planting, so that the alert can be compared with the very
        // key that the left-out record had. In every row with an alert that is the entry -1.
        const double temporary = WendrixUtils::temporaryPkId();
        kind.plant(app, temporary, keys, identities);
        if (QTest::currentTestFailed())
            return;

        app.restart();
        const QString alert = named.isEmpty()
            ? ""
            : "Daten nicht übernommen: " + named.arg(WendrixUtils::getNumberString(temporary));
        QCOMPARE(takeAlertDetails(app).join('|'), alert);
        // Counted after the start has sorted the records out. From here on the number must not
        // change: no download may bring back as a second record what the device has just uploaded.
        const std::size_t onDevice = kind.onDevice(*app.model);
        // Two runs, each with a restart behind it, since a separation that was not saved, or a new
        // identity that is made at each start, would show only in the second.
        for (int run = 0; run < 2; ++run) {
            QVERIFY(app.synchronize());
            QCOMPARE(app.takeAlerts(), QStringList());
            QCOMPARE(kind.onServer(app.practice), onServer);
            QCOMPARE(kind.onDevice(*app.model), onDevice);
            QCOMPARE(app.pendingEntries(), 0);
            app.restart();
            QCOMPARE(app.takeAlerts(), QStringList());
        }
    }

    /// However many records a damaged file holds twice, the alert that names them stays readable.
    void manyRecordsUnderKeysOfOthersAreNamedWithinTheCap()
    {
        // Each of the keys 1 to 60 is planted twice, as "Hof n" and "Gut n", both waiting for the
        // upload. One of each pair is left out, so 60 records have to be named and 60 stay.
        Planted app;
        if (QTest::currentTestFailed())
            return;
        Records<CustomerVO> customers;
        for (int key = 1; key <= 60; ++key) {
            for (const QString name : {"Hof %1", "Gut %1"}) {
                const auto customer = std::make_shared<CustomerVO>();
                customer->setPkId(key);
                customer->appUUID = WendrixUtils::createUID();
                customer->changed = true;
                customer->name = customer->searchName = name.arg(key);
                customers.push_back(customer);
            }
        }
        QVERIFY(app.disk.write("Wendrix/customers.ewk", amf::encode(customers)));

        app.restart();
        const QStringList alerts = takeAlertDetails(app);
        QCOMPARE(alerts.size(), 1);
        const QStringList lines = alerts.front().split('\n');
        // 50 named records and the line that counts the other 10 make 51 lines. The title stands
        // in front of the first name on the same line and adds none.
        QCOMPARE(lines.size(), 51);
        QCOMPARE(lines.front(), "Daten nicht übernommen: customers: customerId 1, Kunde \"Hof 1\"");
        QCOMPARE(lines.back(), "… und 10 weitere");
        QCOMPARE(app.model->customers.source().size(), 60);
    }

    void negativeZeroIsTheKeyZero()
    {
        // The first round takes the customer in, the second has to find it again under its key and
        // must not add it once more; either way the list reads 1 and 0.
        Practice1 app;
        app.addOnServer(app.practice.customers, -0.0, [](CustomerVO &customer) { customer.name = "Null"; });
        for (int round = 1; round <= 2; ++round) {
            app.touchAll();
            QVERIFY(app.synchronize());
            QCOMPARE(app.takeAlerts(), QStringList());
            QCOMPARE(app.describe(app.model->customers.source()), "1 0");
        }
        // The lookup by plain zero must succeed, and since -0.0 and 0.0 compare equal, the sign
        // bit is asked to show which of them was stored.
        const auto zero = app.model->customers.find(0);
        QVERIFY(zero && !std::signbit(zero->customerId));
    }
};

// Runs the tests with an event loop but without a display. The moc output is included behind it
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestKeys)
#include "tst_Keys.moc"
