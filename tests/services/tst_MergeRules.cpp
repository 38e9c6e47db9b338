/*
 * Checks what the device holds after a server answer is merged into its model, and after old
 * treatments are purged from it. Apart from the date arithmetic, each test builds its own
 * CoreFixture, fills the lists directly or by a first merge, runs the rule and compares lists,
 * selections or photo files with what is expected. Where files matter the fixture settles first,
 * and where stored data matters it restarts and the lists are read again.
 */
#include "services/MergeRules.h"
#include "services/Purge.h"
#include "support/CoreFixture.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

template <class T, class Key>
std::shared_ptr<T> recordWith(Key T::*key, double value, const std::function<void(T &)> &fill = {})
{
    // The key arrives as a double and is cast to the field's own type, so one helper serves
    // records with different key types.
    const auto record = std::make_shared<T>();
    (*record).*key = Key(value);
    if (fill)
        fill(*record);
    return record;
}

/// What becomes of six records: deleted by nobody, the server, the device and both, then two that the device
/// lacks, of which the server has deleted the second.
template <class T, class Key>
QString fates(Model &model, RecordList<T> &list, Key T::*key)
{
    // Only the answer's entries get this instant, so "fresh" proves that the server's data is in
    // place. That relies on the stored records carrying another lastChanged.
    const Instant fresh = model.clock().now();
    Records<T> answer;
    for (int i = 0; i < 6; ++i) {
        if (i < 4)
            list.add(recordWith<T>(key, i, [&](T &stored) { stored.deleted = i >= 2; }));
        answer.push_back(recordWith<T>(key, i, [&](T &entry) {
            entry.deleted = i % 2;
            entry.lastChanged = fresh;
        }));
    }
    MergeRules::merge(model, answer);

    QStringList fates;
    for (int i = 0; i < 6; ++i) {
        const auto record = list.find(i);
        // Null comes first, as the other outcomes read the record. A record marked deleted is
        // still found, so "kept" tells a mark from a removal.
        fates << (!record ? "gone" : record->lastChanged == fresh ? "fresh" : "kept");
    }
    return fates.join(' ');
}

} // namespace

class TestMergeRules : public QObject
{
    Q_OBJECT

private slots:
    void deletionsFollowTheRuleOfTheKind()
    {
        const CoreFixture app;
        Model &model = *app.model;
        // A deletion on either side takes the record out: record 2 goes although the server sends
        // it as live.
        const QString takeOut = "fresh gone gone gone fresh gone";
        // The server's word counts: its live record 2 replaces the one marked deleted on the
        // device. Record 3, deleted on both sides, stays as the device had it.
        const QString onServerDelete = "fresh gone fresh kept fresh gone";
        // Differs from onServerDelete in record 3 alone: the server's deletion also removes what
        // the device had marked.
        const QString takeOutOnServerDelete = "fresh gone fresh gone fresh gone";
        QCOMPARE(fates(model, model.medics, &MedicVO::medicId), takeOut);
        QCOMPARE(fates(model, model.companies, &CompanyVO::companyId), takeOut);
        QCOMPARE(fates(model, model.schedules, &ScheduleVO::scheduleId), takeOut);
        QCOMPARE(fates(model, model.customers, &CustomerVO::customerId), onServerDelete);
        QCOMPARE(fates(model, model.patients, &PatientVO::patientId), onServerDelete);
        QCOMPARE(fates(model, model.treatmentPositions, &TreatmentPositionVO::positionId), onServerDelete);
        QCOMPARE(fates(model, model.treatmentImages, &TreatmentImageVO::imageId), onServerDelete);
        // Treatments hold on to the device's deletion: records 2 and 3 stay as stored, whether the
        // server sends them live or deleted. Only the unmarked record 1 yields to the server's
        // deletion.
        QCOMPARE(fates(model, model.treatments, &TreatmentVO::treatmentId),
                 "fresh gone kept kept fresh gone");
        QCOMPARE(fates(model, model.medicine, &MedicineVO::medicineId), takeOutOnServerDelete);
        QCOMPARE(fates(model, model.chargeHistory, &ChargeVO::chargeId), takeOutOnServerDelete);
    }

    void deletedCustomersTakeTheirDependantsAlongInOneRefresh()
    {
        CoreFixture app;
        Records<CustomerVO> answer;
        for (int key = 1; key <= 3; ++key) {
            app.addCustomer(key);
            app.addPatient(key, key);
            app.addTreatment(key, key, key);
            app.addPosition(key, key);
            app.addPhoto(key, key, QString::number(key));
            answer.push_back(recordWith<CustomerVO>(&CustomerVO::customerId, key,
                                                    [&](auto &entry) { entry.deleted = key != 2; }));
        }
        app.model->treatments.setFilter({});
        app.model->treatments.refresh();
        int reports = 0;
        // Connected after the refresh above, so that only reports from the merge count. Customers
        // 1 and 3 go with a treatment each, yet a single report is expected.
        connect(&app.model->treatments, &ObservableList::collectionChanged, this, [&] { ++reports; });

        MergeRules::merge(*app.model, answer);
        QCOMPARE(reports, 1);
        QCOMPARE(app.describe(app.model->patients.source()), "2");
        QCOMPARE(app.describe(app.model->treatments.view()), "2");
        QCOMPARE(app.describe(app.model->treatmentPositions.source()), "2");
        app.settle();
        QCOMPARE(app.device.files.files.keys().filter(".jpg"), QStringList{"Wendrix/2.jpg"});
    }

    void patientsDieAndChangeHands()
    {
        CoreFixture app;
        Model &model = *app.model;
        const auto patient = [](double key, double owner, bool dead = false, bool deleted = false) {
            return recordWith<PatientVO>(&PatientVO::patientId, key, [=](PatientVO &entry) {
                entry.customerId = owner;
                entry.dead = dead;
                entry.deleted = deleted;
            });
        };
        // Into a list still without patients, the dead patient 3 is taken and the deleted patient
        // 4 is not.
        MergeRules::merge(model,
                          {patient(1, 1), patient(2, 1), patient(3, 1, true), patient(4, 1, false, true)});
        QCOMPARE(app.describe(model.patients.source()), "1 2 3");

        app.addTreatment(9, 1, 1);
        // A patient is current only with its own customer.
        model.setCurrentCustomer(app.add(model.customers, 1, [](CustomerVO &) {}));
        model.setCurrentPatient(model.patients.find(1));
        QVERIFY(model.currentPatient());
        model.patients.setFilter({});
        // Patient 1, already held, leaves the list on dying, and the unknown dead patient 5 is not
        // added. Treatment 9 must survive this, unlike the treatments of a deleted customer.
        MergeRules::merge(model, {patient(1, 1, true), patient(5, 1, true)});
        QCOMPARE(app.describe(model.patients.source()), "2 3");
        QVERIFY(!model.currentPatient() && model.treatments.find(9) && model.patients.view().empty());

        model.setCurrentPatient(model.patients.find(2));
        QVERIFY(model.currentPatient());
        // Patient 2 stays on the device but now belongs to customer 8, while customer 1 is
        // current, so it must stop being the current patient.
        MergeRules::merge(model, {patient(2, 8), patient(3, 1)});
        QCOMPARE(app.describe(model.patients.where(&PatientVO::customerId, 8)), "2");
        QVERIFY(!model.currentPatient());
    }

    void answerStandsForAllVeterinarians()
    {
        const CoreFixture app;
        Model &model = *app.model;
        const auto medic = [](int key, const QString &user) {
            return recordWith<MedicVO>(&MedicVO::medicId, key, [&](MedicVO &entry) { entry.user = user; });
        };
        MergeRules::merge(model, {medic(1, "anna"), medic(2, "bernd"), medic(3, "clara")});
        // A separate record, not the one in the list, so the merge has to update both.
        model.medic = medic(1, "anna");
        model.medics.find(3)->selected = true;

        // Medic 2 is missing from this answer and must go. The selection of medic 3 is the
        // device's own and has to survive. By character code "Zora" would sort before "clara"; the
        // view is expected to put "clara" first.
        MergeRules::merge(model, {medic(1, "Zora"), medic(3, "clara")});
        QCOMPARE(model.medic->user, "Zora");
        QCOMPARE(model.medics.view().size(), 2);
        QVERIFY(model.medics.view().front()->user == "clara" && model.medics.view().front()->selected);
    }

    void lookupListsAreUpdatedOrReplaced()
    {
        const CoreFixture app;
        Model &model = *app.model;
        const auto country = [](int key, const QString &code) {
            return recordWith<CountryVO>(&CountryVO::countryId, key,
                                         [&](CountryVO &entry) { entry.code = code; });
        };
        MergeRules::merge(model, Records<CountryVO>{country(1, "DE")});
        // Countries are matched by code, not key: key 7 takes the place of key 1 for "DE", and
        // "AT", which the filled list lacks, is not added.
        MergeRules::merge(model, {country(7, "DE"), country(8, "AT")});
        QCOMPARE(model.countries.source().size(), 1);
        QVERIFY(model.countries.find(7));

        const auto unit = [](int key, const QString &text) {
            return recordWith<QSAmountUnitVO>(&QSAmountUnitVO::unitId, key,
                                              [&](auto &entry) { entry.description = text; });
        };
        MergeRules::merge(model, {unit(1, "g"), unit(2, "ml")});
        // Units are matched by key: 2 is overwritten, 3 is added, and 1 stays though the answer
        // omits it.
        MergeRules::merge(model, {unit(2, "l"), unit(3, "kg")});
        QCOMPARE(app.model->qsAmountUnits.source().size(), 3);
        QCOMPARE(model.qsAmountUnits.find(2)->description, "l");

        MergeRules::merge(model, Records<SpeciesVO>{recordWith(&SpeciesVO::speciesId, 1)});
        MergeRules::merge(model, Records<SpeciesVO>{recordWith(&SpeciesVO::speciesId, 2)});
        // A filled answer replaces the whole species list, but an empty one leaves it alone. For
        // schedule types below, an empty answer clears the list.
        MergeRules::merge(model, Records<SpeciesVO>());
        QVERIFY(!model.species.find(1) && model.species.find(2));

        MergeRules::merge(model, Records<ScheduleTypeVO>{recordWith(&ScheduleTypeVO::typeId, 1)});
        MergeRules::merge(model, Records<ScheduleTypeVO>());
        QVERIFY(model.scheduleTypes.source().empty());
    }

    void cutOffRollsOver()
    {
        // Three months before 31 May is 31 February, whose surplus days run into March: 28 days in
        // 2025 give 3 March, 29 in 2024 give 2 March. QDate::addMonths would stop at the end of
        // February instead.
        QCOMPARE(Purge::cutOff({2025, 5, 31}, 3).toLocalTime(), QDate(2025, 3, 3).startOfDay());
        QCOMPARE(Purge::cutOff({2024, 5, 31}, 3).localDate(), QDate(2024, 3, 2));
        QCOMPARE(Purge::cutOff({2025, 1, 15}, 13).localDate(), QDate(2023, 12, 15));
    }

    void purgeSparesWhatWaitsForTheUpload()
    {
        CoreFixture app;
        Model &model = *app.model;
        const Instant cutOff = app.device.clock.now();
        // All seven start out old enough to be purged, each with a line and a photo. The changes
        // below then give all but 1 and -7 a reason to stay; -7 stays for its negative key.
        for (const int key : {1, 2, 3, 4, 5, 6, -7}) {
            app.addTreatment(key, 1)->entryDate = cutOff - 1ms;
            app.addPosition(std::abs(key), key);
            app.addPhoto(std::abs(key), key, QString::number(key));
        }
        // The limit is exclusive: an entry date equal to the cut-off is spared, and so is a
        // missing one.
        model.treatments.find(2)->entryDate = cutOff;
        model.treatments.find(3)->entryDate = {};
        model.treatments.find(4)->changed = true;
        // A pending deletion of a line, or a new photo as for treatment 6 below, spares the whole
        // treatment with its other records.
        model.treatmentPositions.find(5)->deleted = true;
        app.addPhoto(-60, 6, "new");
        // No treatment 99 exists, so this line is expected to go with the purge.
        app.addPosition(99, 99);
        model.setCurrentTreatment(model.treatments.find(1));

        Purge::removeEnteredBefore(model, cutOff);
        QVERIFY(!model.currentTreatment());
        app.settle();
        app.restart();
        // Read through app.model, as the reference above was taken before the restart.
        QCOMPARE(app.describe(app.model->treatments.source()), "2 3 4* 5 6 -7*");
        QCOMPARE(app.describe(app.model->treatmentPositions.source()), "2 3 4 5x 6 7");
        QCOMPARE(app.describe(app.model->treatmentImages.source()), "2 3 4 5 6 7 -60*");
        QVERIFY(!app.device.files.exists("Wendrix/1.jpg"));
    }

    /// A purged photo's file stays as long as the images file names the photo: here its write fails.
    void purgedPhotoKeepsItsFileUntilItsRecordHasLeftTheFile()
    {
        CoreFixture app;
        // Treatment 99 does not exist, so the purge takes both photos whatever the cut-off.
        app.addPhoto(1, 99, "a");
        app.addPhoto(2, 99, "b");
        app.model->saveAllLocalData();
        app.settle();
        // Set only once the first save has settled, so the images file already names both photos
        // and the failure hits the write that follows the purge.
        app.device.files.failAt(1);
        Purge::removeEnteredBefore(*app.model, app.device.clock.now());
        QCOMPARE(app.describe(app.model->treatmentImages.source()), "");
        app.settle();
        // The parentheses keep the comma inside the braces from splitting the macro's arguments.
        QCOMPARE(app.device.files.files.keys().filter(".jpg"),
                 (QStringList{"Wendrix/a.jpg", "Wendrix/b.jpg"}));
        // The old images file is read again, so both records return and still find their files.
        app.restart();
        QCOMPARE(app.describe(app.model->treatmentImages.source()), "1 2");
    }
};

QTEST_GUILESS_MAIN(TestMergeRules)
#include "tst_MergeRules.moc"
