/*
 * Loads the gallery scene once per data row, at two screen sizes and two font sizes, and steps
 * through it with taps and text entry, offering a picture after each step. `Samples` fills one row
 * model per kind of record with three records built from an index, and hands the models to QML by
 * name. QML receives plain pointers to models that live on the test's stack, so the scene has to
 * be unloaded before the test function ends. The explicit check at the end is that the dialog's
 * card lies within the screen.
 */
#include "support/QmlScene.h"
#include "views/controls/Choice.h"
#include "views/renderer/Rows.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Default-constructs a T, lets `fill` set its fields in place and returns it as a shared pointer.
// Fields that `fill` leaves alone keep the defaults of T.
template <class T, class Fill>
std::shared_ptr<T> make(Fill fill)
{
    auto record = std::make_shared<T>();
    fill(*record);
    return record;
}

/// Three records of every kind: a plain one, one with all extras, and a deleted one.
struct Samples
{
    explicit Samples(Model &model)
    {
        // The index picks the variant throughout add(): 1 switches on extras such as the memo and
        // the selection, 2 marks the record as deleted. It also indexes the lists of three names,
        // so a fourth value would need a fourth name in each of them.
        for (const int n : {0, 1, 2})
            add(model, n);
    }

    void add(Model &model, int n)
    {
        // The customer comes first because later records copy from it: the patient takes its
        // address and memo, the treatment takes the patient's name, and the cash item is built
        // from customer, treatment and position together.
        const auto customer = make<CustomerVO>([&](CustomerVO &record) {
            record.name = QStringList{u"Hof Brandt"_s, u"Milchviehbetrieb Müller-Lüdenscheidt & Söhne GbR"_s,
                                      u"Anna Voß"_s}[n];
            record.street = u"Am Mühlenbach 12"_s;
            record.postCode = u"49377"_s;
            record.city = u"Vechta"_s;
            record.memo = n == 1 ? u"Hund läuft frei"_s : QString();
            // Gives the keys -5, 1 and 2, so that a negative key is among the samples.
            record.customerId = n == 0 ? -5 : n;
            record.deleted = n == 2;
        });
        const auto patient = make<PatientVO>([&](PatientVO &record) {
            record.name = u"Bella %1"_s.arg(n + 1);
            record.race = u"Holstein"_s;
            record.gender = u"w"_s;
            record.customerAddress = customer->getAdress();
            record.memo = customer->memo;
            record.selected = n == 1;
            record.deleted = n == 2;
        });
        const auto treatment = make<TreatmentVO>([&](TreatmentVO &record) {
            record.treatmentId = n;
            record.treatmentDate = model.clock().now();
            record.medicCode = u"JB"_s;
            record.patient = patient->name;
            record.treatmentType = u"Mastitis"_s;
            record.aabNo = 40 + n;
            // Only the second treatment has a settlement date; the other two carry a
            // default-constructed Instant.
            record.settlementDate = n == 1 ? record.treatmentDate : Instant();
            record.aabOriginNo = n == 2 ? u"7"_s : QString();
            record.deleted = n == 2;
        });
        const auto position = make<TreatmentPositionVO>([&](TreatmentPositionVO &record) {
            record.lineNo = n + 1;
            record.type = n == 1 ? u"T"_s : u"L"_s;
            record.description = u"Allgemeine Untersuchung mit Beratung"_s;
            record.basePrice = 123.5;
            record.tax = 19;
            record.discount = 5;
            record.deleted = n == 2;
        });
        const auto photo = make<TreatmentImageVO>([&](TreatmentImageVO &record) {
            // All three photos belong to treatment 1, whatever their own index.
            record.treatmentId = 1;
            record.description = u"Klaue hinten links, nach dem Ausschneiden"_s;
            record.deleted = n == 2;
        });
        // The model's image collection and the photo rows below share the same record.
        model.rendererImageCollection.add(photo);

        append(customers, customer);
        append(patients, patient);
        append(found, std::make_shared<PatientSearchItemVO>(*patient));
        append(treatments, treatment);
        append(positions, position);
        append(photos, photo);
        // This is the very record that `patients` holds, not a copy, whereas `found` gets a new
        // object built from it.
        append(identities, patient);
        append(
            cash,
            std::make_shared<CashItemVO>(customer->name, *treatment, Records<TreatmentPositionVO>{position}));
        append<IWendrixItem>(pending, customer);
        append(medics, make<MedicVO>([](MedicVO &record) { record.name = u"Dr. Jana Berg"_s; }));
        append(articles, make<MedicineVO>([](MedicineVO &record) {
                   record.name = record.description = u"Euterinjektor"_s;
                   record.type = u"A"_s;
                   record.quantity = 20;
                   record.unit = u"ml"_s;
                   record.salesPrice1 = 8.4;
               }));
        append(species,
               std::make_shared<TextItem>(TextItem{QStringList{u"Rind"_s, u"Schwein"_s, u"Pferd"_s}[n]}));
    }

    // `type_identity_t` keeps the record out of template deduction, so T follows from the row
    // model alone. A pointer to a derived type then converts, as with the customer that goes into
    // `pending`.
    template <class T, class Base>
    static void append(RecordModel<T, Base> &rows, std::type_identity_t<std::shared_ptr<T>> record)
    {
        // Records are set as a whole list, so adding one means copying the present list, extending
        // the copy and setting it again.
        Records<T> records = rows.records();
        records.push_back(record);
        rows.setRecords(records);
    }

    // The map holds pointers to members of this object and must not be used after it is gone.
    QVariantMap models()
    {
        // Naming the base class here turns the differently typed models into one pointer type,
        // which each QVariant then carries. The strings are the names under which QML finds the
        // models.
        const std::pair<QString, RowModel *> named[] = {
            {u"customers"_s, &customers},   {u"patients"_s, &patients},
            {u"found"_s, &found},           {u"treatments"_s, &treatments},
            {u"positions"_s, &positions},   {u"photos"_s, &photos},
            {u"articles"_s, &articles},     {u"medics"_s, &medics},
            {u"identities"_s, &identities}, {u"cash"_s, &cash},
            {u"pending"_s, &pending},       {u"species"_s, &species},
        };
        QVariantMap map;
        for (const auto &[name, rows] : named)
            map.insert(name, QVariant::fromValue(rows));
        return map;
    }

    RecordModel<CustomerVO> customers{Rows::customer()};
    RecordModel<PatientVO> patients{Rows::patient()};
    RecordModel<PatientSearchItemVO> found{Rows::patientSearch()};
    RecordModel<TreatmentVO> treatments{Rows::treatment()};
    RecordModel<TreatmentPositionVO> positions{Rows::treatmentPosition()};
    RecordModel<TreatmentImageVO> photos{Rows::image()};
    RecordModel<MedicineVO> articles{Rows::medicine()};
    RecordModel<MedicVO> medics{Rows::medic()};
    // Holds the same record type as `patients` but with another row format, so each patient can be
    // shown in both ways.
    RecordModel<PatientVO> identities{Rows::identities()};
    RecordModel<CashItemVO> cash{Rows::cash()};
    RecordModel<IWendrixItem> pending{Rows::synchronize()};
    Choice<TextItem> species;
};

} // namespace

/// Shows every control, row and icon. With WENDRIX_SHOTS set to a folder it leaves pictures of them there.
class TestGallery : public QObject
{
    Q_OBJECT

private slots:
    // Each screen size goes with one density class, landscape with 160 and portrait with 480, and
    // each pair runs with font sizes 1 and 3. The row names also become part of the picture file
    // names.
    void showsWithoutWarnings_data()
    {
        QTest::addColumn<int>("dpiClass");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("fontSize");
        QTest::newRow("tablet-small") << 160 << QSize(1280, 800) << 1;
        QTest::newRow("tablet-large") << 160 << QSize(1280, 800) << 3;
        QTest::newRow("phone-small") << 480 << QSize(1080, 1920) << 1;
        QTest::newRow("phone-large") << 480 << QSize(1080, 1920) << 3;
    }

    void showsWithoutWarnings()
    {
        QFETCH(int, dpiClass);
        QFETCH(QSize, size);
        QFETCH(int, fontSize);
        QmlScene scene(dpiClass, size, fontSize);
        Samples samples(scene.model);
        WindowDriver &ui = scene.ui;
        // Does nothing while the variable is unset or empty. With the folder "out", the row
        // "phone-small" and the name "rows" the picture goes to "out/phone-small-rows.png".
        const auto shoot = [&](const QString &name) {
            if (const QString folder = qEnvironmentVariable("WENDRIX_SHOTS"); !folder.isEmpty())
                ui.grab(u"%1/%2-%3.png"_s.arg(folder, QLatin1StringView(QTest::currentDataTag()), name));
        };

        // The names are read from the resource folder, so a newly added icon appears in the
        // gallery without a change here.
        const QStringList icons =
            QDir(u":/qt/qml/Wendrix/Styles/icons"_s).entryList().replaceInStrings(u".svg"_s, u""_s);
        // GALLERY_FOLDER must be defined as a quoted string, since it is joined to the literal
        // after it at compile time.
        scene.loadFile(QUrl::fromLocalFile(QStringLiteral(GALLERY_FOLDER "/Gallery.qml")),
                       {{u"samples"_s, samples.models()}, {u"icons"_s, icons}});
        shoot(u"controls"_s);
        ui.tap(u"customers/row1"_s);
        shoot(u"rows"_s);
        ui.tap(u"cash/row1"_s);
        shoot(u"rows2"_s);
        ui.reach(u"nothing"_s);
        shoot(u"rows3"_s);

        ui.tap(u"btnDialog"_s);
        ui.choose(u"cbSpecies"_s, u"Rind"_s);
        ui.enter(u"tiName"_s, u"Bella"_s);
        shoot(u"dialog"_s);
        ui.tap(u"btnInfo"_s);
        shoot(u"info"_s);
        ui.tap(u"cbSpecies"_s);
        shoot(u"list"_s);

        // The card's rectangle is in its own coordinates and has to be mapped to the scene before
        // it can be compared with the window, which reaches from 0,0 to 1280,800 on the tablet
        // rows.
        const QQuickItem *card = ui.find(u"dialogCard"_s);
        QVERIFY(QRectF({}, size).contains(card->mapRectToScene(card->boundingRect())));
        // `samples` is declared after `scene` and is therefore destroyed before it. Unloading here
        // happens while the models that QML points to still exist.
        scene.unload();
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the generated moc code has to be included
// after it.
QTEST_MAIN(TestGallery)
#include "tst_Gallery.moc"
