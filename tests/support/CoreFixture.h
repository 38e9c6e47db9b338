#pragma once

#include "model/Model.h"
#include "support/FakePlatform.h"

/// A loaded model on a fake device, and short ways to put records into it.
class CoreFixture
{
public:
    CoreFixture() { restart(); }

    /// Drops the model without writing, as a kill would, and loads a new one from the device's files.
    void restart()
    {
        model.reset();
        model = std::make_unique<Model>(device.platform(), serverAddress);
        model->loadAllLocalData();
    }

    /// Lets the deferred saves and answers run.
    void settle() { device.clock.advance(std::chrono::seconds(2)); }

    /// The title of the alert on display; empty without one.
    QString alertTitle() const { return model->alert.current() ? model->alert.current()->title : QString(); }
    QString alertText() const { return model->alert.current() ? model->alert.current()->text : QString(); }

    /// Answers the alert on display, lets the answer run, and gives the alert's title.
    QString answer(bool yes)
    {
        const QString title = alertTitle();
        yes ? model->alert.accept() : model->alert.cancel();
        settle();
        return title;
    }

    std::shared_ptr<CustomerVO> addCustomer(double key, const QString &name = {})
    {
        return add(model->customers, key,
                   [&](CustomerVO &customer) { customer.name = customer.searchName = name; });
    }

    std::shared_ptr<PatientVO> addPatient(double key, double customerId, const QString &name = {})
    {
        return add(model->patients, key, [&](PatientVO &patient) {
            patient.customerId = customerId;
            patient.name = name;
        });
    }

    std::shared_ptr<TreatmentVO> addTreatment(double key, double customerId, double patientId = NO_KEY)
    {
        return add(model->treatments, key, [&](TreatmentVO &treatment) {
            treatment.customerId = customerId;
            treatment.patientId = patientId;
            treatment.treatmentDate = device.clock.now();
        });
    }

    std::shared_ptr<TreatmentPositionVO> addPosition(double key, double treatmentId)
    {
        return add(model->treatmentPositions, key,
                   [&](TreatmentPositionVO &line) { line.treatmentId = treatmentId; });
    }

    /// With its file, "Wendrix/" + uuid + ".jpg".
    std::shared_ptr<TreatmentImageVO> addPhoto(double key, double treatmentId, const QString &uuid)
    {
        device.files.files.insert("Wendrix/" + uuid + ".jpg", "picture");
        return add(model->treatmentImages, key, [&](TreatmentImageVO &photo) {
            photo.treatmentId = treatmentId;
            photo.uuid = uuid;
        });
    }

    /// A record with a temporary key is flagged `changed`, as one made on the device is.
    template <class T, class Fill>
    static std::shared_ptr<T> add(RecordList<T> &list, double key, Fill fill)
    {
        auto record = std::make_shared<T>();
        record->setPkId(key);
        record->changed = key < 0;
        fill(*record);
        list.add(record);
        return record;
    }

    /// The keys in order, each with "*" when changed and "x" when deleted: "1 2x -5*".
    template <class T>
    static QString describe(const Records<T> &records)
    {
        QStringList keys;
        for (const auto &record : records) {
            keys << WendrixUtils::getNumberString(record->pkId()) + (record->isChanged() ? "*" : "")
                    + (record->isDeleted() ? "x" : "");
        }
        return keys.join(' ');
    }

    FakePlatform device;
    QString serverAddress; ///< For the next restart().
    std::unique_ptr<Model> model;
};
