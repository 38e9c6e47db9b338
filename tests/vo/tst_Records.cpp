#include "amf/Codec.h"
#include "amf/CutTexts.h"
#include "support/CoreFixture.h"
#include "utils/Items.h"
#include "utils/PendingChanges.h"
#include "utils/PhotoFiles.h"
#include "vo/ClassNames.h"

#include <QTest>

using namespace std::chrono_literals;
using namespace WendrixUtils;

namespace {

/// Customer 1 with known and new dependants, and customer 2 with a known one of each kind.
class Practice : public CoreFixture
{
public:
    Practice()
    {
        addCustomer(1);
        addCustomer(2);
        addPatient(10, 1);
        addPatient(20, 2);
        addPatient(-11, 1);
        addTreatment(100, 1, 10);
        addTreatment(200, 2, 20);
        addTreatment(101, 1);
        addTreatment(-102, 1, -11);
        addPosition(1000, 100);
        addPosition(2000, 200);
        addPosition(-1001, 100);
        addPosition(-1002, -102);
        addPhoto(7, 100, "known");
        addPhoto(-8, -102, "new");
    }

    QString state() const
    {
        return QStringList{
            describe(model->customers.source()),       describe(model->patients.source()),
            describe(model->treatments.source()),      describe(model->treatmentPositions.source()),
            describe(model->treatmentImages.source()), device.files.list("Wendrix").filter(".jpg").join(' ')}
            .join(" | ");
    }

    /// The state as the next start finds it.
    QString savedState()
    {
        settle();
        restart();
        return state();
    }
};

using Operation = void (*)(Model &);

/// Adds up the sizes of the fields that a class declares itself, not those of its bases.
template <class T>
struct OwnFields
{
    template <class Value, class Owner>
    void operator()(const char *, Value Owner::*)
    {
        if constexpr (std::is_same_v<Owner, T>)
            bytes += sizeof(Value);
    }
    void operator()(const char *, auto, auto) { }
    void alias(const char *, auto) { }

    std::size_t bytes = 0;
};

/// The least that a record of this class can take, its fields laid out without gaps: its base, its own
/// fields and the members that it keeps besides them, to the alignment of a pointer.
template <class T, class Base>
std::size_t packedSize(std::size_t besidesFields = 0)
{
    OwnFields<T> own;
    T::fields(own);
    const std::size_t bytes = sizeof(Base) + own.bytes + besidesFields;
    return (bytes + alignof(T) - 1) / alignof(T) * alignof(T);
}

} // namespace

Q_DECLARE_METATYPE(Operation)

class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    void cascades_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("state");

        QTest::newRow("deleting a known customer flags what is known and drops what is new")
            << +[](Model &m) { m.customers.find(1)->removeItem(); }
            << "1x 2 | 10x 20 | 100x 200 101x | 1000x 2000 | 7x | known.jpg";
        QTest::newRow("force drops everything") << +[](Model &m) {
            m.customers.find(1)->removeItem(IWendrixItem::Force::Yes);
        } << "2 | 20 | 200 | 2000 |  | ";
        QTest::newRow("a new patient goes with its treatments") << +[](Model &m) {
            m.patients.find(-11)->removeItem();
        } << "1 2 | 10 20 | 100 200 101 | 1000 2000 -1001* | 7 | known.jpg";
        QTest::newRow("restoring a position restores the deleted customer above it") << +[](Model &m) {
            m.customers.find(1)->removeItem();
            removeItemReverse(*m.treatmentPositions.find(1000));
        } << "1* 2 | 10* 20 | 100* 200 101* | 1000* 2000 | 7* | known.jpg";
        QTest::newRow("restoring stops below a living parent") << +[](Model &m) {
            m.treatments.find(100)->removeItem();
            m.treatments.find(101)->removeItem();
            removeItemReverse(*m.treatmentPositions.find(1000));
        } << "1 2 | 10 20 -11* | 100* 200 101x -102* | 1000* 2000 -1002* | 7* -8* | known.jpg new.jpg";
        QTest::newRow("dependants follow a new key") << +[](Model &m) {
            m.patients.find(-11)->updatePkId(11);
            m.treatments.find(-102)->updatePkId(102);
            m.patients.find(11)->removeItem();
        } << "1 2 | 10 20 11*x | 100 200 101 102*x | 1000 2000 -1001* | 7 | known.jpg";
        QTest::newRow("a key that another record holds is not taken") << +[](Model &m) {
            m.patients.find(-11)->updatePkId(10);
            m.treatments.find(-102)->updatePkId(100);
        } << "1 2 | 10 20 -11* | 100 200 101 -102* | 1000 2000 -1001* -1002* | 7 -8* | known.jpg new.jpg";
    }

    void cascades()
    {
        QFETCH(Operation, operation);
        Practice practice;
        practice.model->saveAllLocalData();
        practice.settle();
        operation(*practice.model);
        // A photo's file goes once the images file without the photo has been written.
        practice.settle();
        QTEST(practice.state(), "state");
        QTEST(practice.savedState(), "state");
    }

    /// The kinds of which a large practice holds many lay out their fields without gaps between them: a
    /// gap of a few bytes is paid for by every one of hundreds of thousands.
    /// And a text that most records leave empty takes a pointer's room, not a QString's three: the sizes on
    /// a 64-bit device are those of fields without gaps and such texts.
    void recordsTakeNoMoreThanTheirFields_data()
    {
        QTest::addColumn<std::size_t>("size");
        QTest::addColumn<std::size_t>("packed");
        QTest::addColumn<std::size_t>("on64Bits");
        QTest::newRow("position") << sizeof(
            TreatmentPositionVO) << packedSize<TreatmentPositionVO, IWendrixUniqueItem<TreatmentPositionVO>>()
                                  << std::size_t(392);
        QTest::newRow("treatment") << sizeof(TreatmentVO)
                                   << packedSize<TreatmentVO, IWendrixUniqueItem<TreatmentVO>>()
                                   << std::size_t(392);
        QTest::newRow("patient") << sizeof(PatientVO)
                                 << packedSize<PatientVO, IWendrixUniqueItem<PatientVO>>(sizeof(CollationKey))
                                 << std::size_t(328);
        QTest::newRow("customer") << sizeof(
            CustomerVO) << packedSize<CustomerVO, IWendrixUniqueItem<CustomerVO>>(sizeof(CollationKey))
                                  << std::size_t(440);
        QTest::newRow("appointment") << sizeof(ScheduleVO)
                                     << packedSize<ScheduleVO, IWendrixUniqueItem<ScheduleVO>>(
                                            2 * sizeof(Instant) + sizeof(CollationKey))
                                     << std::size_t(208);
        QTest::newRow("holding") << sizeof(CompanyVO) << packedSize<CompanyVO, WendrixItem<CompanyVO>>()
                                 << std::size_t(176);
    }

    void recordsTakeNoMoreThanTheirFields()
    {
        QFETCH(std::size_t, size);
        QFETCH(std::size_t, packed);
        QCOMPARE(size, packed);
        if (sizeof(void *) == 8)
            QTEST(size, "on64Bits");
    }

    /// A text that most records leave empty is a text like any other to whatever reads the fields: in the
    /// file, which writes null and "" alike, in a copy, which keeps a null one null and "" as "", in a
    /// comparison, in the charge of its letters and when a stored record is changed, so that a cleared one
    /// is written as cleared; one that the reader read once is shared by the records that hold it.
    void rareTextsAreTextsToEveryField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("null") << QString();
        QTest::newRow("empty") << QString("");
        QTest::newRow("filled") << QString("Ch-4711");
        QTest::newRow("a short one") << QString("St");
    }

    void rareTextsAreTextsToEveryField()
    {
        QFETCH(QString, text);
        const auto asText = [](const auto &field) -> const QString & { return field; };
        const auto sameText = [&](const auto &field) {
            return asText(field) == text && asText(field).isNull() == text.isNull();
        };

        auto position = std::make_shared<TreatmentPositionVO>();
        position->charge = text;
        position->cashGUID = text;
        const auto read = amf::decode<Records<TreatmentPositionVO>>(
            amf::encode(Records<TreatmentPositionVO>{position, deepCopy(position)}));
        QVERIFY(read && read->size() == 2);
        QCOMPARE(asText((*read)[0]->charge), text);
        QCOMPARE(asText((*read)[1]->cashGUID), text);
        QVERIFY(text.isEmpty() || asText((*read)[0]->charge).isSharedWith(asText((*read)[1]->charge)));
        QCOMPARE(amf::encode(*(*read)[0]), amf::encode(*position));

        const auto copy = deepCopy(position);
        QVERIFY(sameText(copy->charge) && RecordFields::sameFields(*copy, *position));
        copy->charge = QString("Ch-0815");
        QVERIFY(!RecordFields::sameFields(*copy, *position));

        const TreatmentPositionVO bare;
        QCOMPARE(amf::textMemoryOf(*position) - amf::textMemoryOf(bare),
                 2 * (amf::ReferredMemory::ofText(text.size()) - amf::ReferredMemory::ofText(0)));
        position->thvInfo = amf::cutText();
        QCOMPARE(amf::cutTextField(*position).value_or(""), "thvInfo");

        // A stored record takes the text, and a cleared one is written as cleared.
        CoreFixture core;
        core.addPosition(1000, 100)->set(&TreatmentPositionVO::charge, QString("Ch-1"));
        auto edited = deepCopy(core.model->treatmentPositions.find(1000));
        edited->charge = text;
        core.model->treatmentPositions.find(1000)->setProperties(*edited);
        core.model->saveLocalTreatmentPositions();
        core.settle();
        core.restart();
        QCOMPARE(asText(core.model->treatmentPositions.find(1000)->charge), text);
    }

    void deletingTheCurrentCustomerClearsTheSelection()
    {
        CoreFixture core;
        Model &model = *core.model;
        model.setCurrentCustomer(core.addCustomer(-2));
        model.setCurrentPatient(core.addPatient(-3, -2));
        model.setCurrentTreatment(core.addTreatment(-4, -2, -3));
        model.currentCustomer()->removeItem();
        QVERIFY(!model.currentCustomer() && !model.currentPatient() && !model.currentTreatment());
        QVERIFY(model.treatments.source().empty());
    }

    void updateCollectionWritesTheServersAnswer()
    {
        Practice practice;
        auto &patients = practice.model->patients;
        const auto fresh = patients.find(-11);
        QVERIFY(!updateCollection(-1, *fresh, patients));
        QVERIFY(!updateCollection(10, *fresh, patients));
        QCOMPARE(practice.describe(patients.source()), "10 20 -11*");

        QVERIFY(updateCollection(11, *fresh, patients));
        patients.find(10)->setChanged(true);
        QVERIFY(updateCollection(99, *patients.find(10), patients));
        const auto gone = patients.find(20);
        gone->setDeleted(true);
        QVERIFY(updateCollection(20, *gone, patients));
        QVERIFY(!updateCollection(20, *gone, patients));
        QCOMPARE(practice.describe(patients.source()), "10 11");
    }

    void uploadQueueHoldsParentsFirst()
    {
        CoreFixture core;
        core.addPhoto(-9, 9, "a");
        core.add(core.model->cash, 5, [](CashVO &) {});
        core.addTreatment(9, 1)->setChanged(true);
        core.addTreatment(10, 1);
        core.addTreatment(11, 1);
        core.addTreatment(-1700000000002, 1);
        core.addTreatment(-1700000000001, 1);
        core.addPosition(1, 10);
        core.addPosition(-3, 10);
        core.addPosition(-4, 404);
        core.addCustomer(1);
        core.addCustomer(2)->setDeleted(true);
        core.addPatient(20, 2);

        getSynchronizeData();
        const auto &queue = core.model->synchronizeData.source();
        QCOMPARE(core.describe(queue), "2x 20x -1700000000001* -1700000000002* 10* 9* 5 -9*");
        QCOMPARE(core.describe(dynamic_cast<TreatmentAndPositionsVO &>(*queue[4]).positions), "-3*");
    }

    void temporaryKeysNeverRepeat()
    {
        CoreFixture core;
        const double first = temporaryPkId();
        QCOMPARE(qint64(first), -core.device.clock.now().toMSecsSinceEpoch());
        const auto customer = core.addCustomer(NO_KEY);
        customer->setTemporaryPrimaryKey(temporaryPkId());
        QCOMPARE(customer->appPkId, QString::number(qint64(first) - 1));
        QCOMPARE(customer->appUUID.size(), 36);

        core.model->saveLocalCustomers();
        core.settle();
        core.device.clock.setNow(core.device.clock.now() - 24h);
        core.restart();
        QCOMPARE(qint64(temporaryPkId()), qint64(first) - 2);
    }

    void temporaryKeysStayApartWhateverTheyMeet_data()
    {
        QTest::addColumn<QList<double>>("stored");
        QTest::addColumn<qint64>("clock");
        const qint64 now = 1'700'000'000'000;
        const double lowest = Keys::lowestTemporaryKey;
        QTest::newRow("-1e300 stored") << QList{-1e300} << now;
        QTest::newRow("-inf stored") << QList{-qInf()} << now;
        QTest::newRow("-2^53 stored") << QList{-0x1p53} << now;
        QTest::newRow("NaN stored") << QList{qQNaN()} << now;
        QTest::newRow("lowest temporary key stored") << QList{lowest} << now;
        QTest::newRow("one above the lowest stored") << QList{lowest + 1} << now;
        QTest::newRow("both ends of the range stored") << QList{-2.0, lowest, -3.0, -5.0} << now;
        QTest::newRow("-2 stored") << QList{-2.0} << now;
        QTest::newRow("clock at the end of its range") << QList{double(NO_KEY)} << qint64(0x1p52);
        QTest::newRow("clock at 1970") << QList{-2.0} << qint64(0);
        QTest::newRow("clock before 1970") << QList{double(NO_KEY)} << qint64(-5000);
        QTest::newRow("clock in the year 300,000") << QList{-(now + 1.0)} << qint64(0x1p53) * 2;
    }

    void temporaryKeysStayApartWhateverTheyMeet()
    {
        QFETCH(QList<double>, stored);
        QFETCH(qint64, clock);
        TemporaryKeys keys;
        for (const double key : stored)
            keys.noteUsed(key);
        const Instant at = Instant::fromMSecsSinceEpoch(clock);
        QList<double> given;
        for (int i = 0; i < 3; ++i)
            given << keys.next(at);
        for (const double key : given) {
            QVERIFY2(Keys::isTemporaryKey(key), qPrintable(QString::number(key, 'g', 17)));
            QVERIFY(!stored.contains(key));
        }
        QVERIFY(given[0] != given[1] && given[1] != given[2] && given[0] != given[2]);
        if (stored.size() == 1 && Keys::isTemporaryKey(stored.front() - 3))
            QVERIFY(given[2] < given[1] && given[1] < given[0] && given[0] < stored.front());
    }

    void photoNamesCannotLeaveTheDataFolder()
    {
        CoreFixture core;
        TreatmentImageVO photo;
        for (const char *uuid : {"", "../x", "a/b", "a\\b", "c:x", "a..b", "a\nb"}) {
            photo.uuid = uuid;
            QVERIFY2(!photoPath(photo) && !photoDownloadUrl(photo), uuid);
        }
        photo.uuid = "a b?#";
        QCOMPARE(*photoPath(photo), "Wendrix/a b?#.jpg");
        QVERIFY(photoDownloadUrl(photo)->toEncoded().endsWith("/wendrix3/images/a%20b%3F%23.jpg"));
    }

    void appointmentDerivesTimesColourAndLabel()
    {
        CoreFixture core;
        const Instant ten = core.device.clock.now();
        ScheduleVO schedule;
        schedule.setEndTime(ten);
        QCOMPARE(schedule.startTime(), ten - 30min);
        schedule.setStartTime(ten + 1h);
        QCOMPARE(schedule.endTime(), ten + 90min);

        for (const int id : {1, 2}) {
            auto type = std::make_shared<ScheduleTypeVO>();
            type->typeId = id;
            type->color = QString::number(id * 100);
            core.model->scheduleTypes.add(type);
        }
        QCOMPARE(schedule.color(), 0xFFFFFF);
        schedule.typeId = 2;
        QCOMPARE(schedule.color(), 200);
        schedule.typeColor = 1;
        QCOMPARE(schedule.color(), 100);

        core.model->medic = std::make_shared<MedicVO>();
        schedule.name = "Zahnarzt";
        schedule.privateDate = true;
        QCOMPARE(schedule.label(), "Privater Termin");
        schedule.medicId = core.model->medic->medicId;
        QCOMPARE(schedule.label(), "Zahnarzt");
    }

    void addressLine_data()
    {
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("line");
        QTest::newRow("full") << QStringList{" Hof ", "Weg 1", "12345", "Ort"} << "Hof - Weg 1 (12345 Ort)";
        QTest::newRow("place only") << QStringList{"", " ", "12345", "Ort"} << "12345 Ort";
        QTest::newRow("name and town") << QStringList{"Hof", "", "", "Ort"} << "Hof (Ort)";
    }

    void addressLine()
    {
        QFETCH(QStringList, parts);
        CustomerVO customer;
        std::tie(customer.name, customer.street, customer.postCode, customer.city) =
            std::tie(parts[0], parts[1], parts[2], parts[3]);
        QTEST(customer.getAdress(), "line");
    }

    void articleRowText()
    {
        MedicineVO article;
        article.quantity = 100;
        article.unit = " ml";
        article.salesPrice1 = 5;
        article.tax = 19;
        QCOMPARE(article.rendererBottomLabel(), "100 ml (VK Netto: 5,00 € - VK Brutto: 5,95 €)");
        article.quantity = article.salesPrice1 = NaN;
        QCOMPARE(article.rendererBottomLabel(), "ml (VK Brutto: 0,00 €)");
    }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_Records.moc"
