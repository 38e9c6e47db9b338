/*
 * Sets up the treatment screen so that tests can drive it like a user. Each dialog request of the
 * model is recorded and then offered to the edit dialog and the identities dialog; the one whose
 * Request type matches takes it and is shown. Requests for other dialogs are only recorded, and
 * tests look at them through requested().
 */
#pragma once

#include "support/CoreFixture.h"
#include "views/treatment/TreatmentEditDialog.h"
#include "views/treatment/TreatmentIdentitiesDialog.h"
#include "views/treatment/TreatmentView.h"

/// The treatment screen and its two own dialogs without a window, with the customer 1 current.
class TreatmentScreenFixture : public CoreFixture
{
public:
    TreatmentScreenFixture()
    {
        model->office = std::make_shared<OfficeVO>();
        model->office->vSum = true;
        model->medic = std::make_shared<MedicVO>();
        model->medic->medicId = 7;
        model->medic->code = "AB";
        model->configuration->user = "anna";
        model->setCurrentCustomer(addCustomer(1, "Huber"));
        QObject::connect(model.get(), &Model::eventShowContentDialog, &view, [this](const auto &request) {
            requests.push_back(request);
            route(request, dialog);
            route(request, identities);
        });
    }

    /// The latest request for a dialog, if it is of this kind.
    template <class Request>
    const Request *requested() const
    {
        // The pointer leads into the vector and is no longer valid once another request is
        // recorded.
        return requests.empty() ? nullptr : std::get_if<Request>(&requests.back());
    }

    std::shared_ptr<TreatmentPositionVO> addLine(double key, double treatmentId, const QString &type,
                                                 double amount)
    {
        return add(model->treatmentPositions, key, [&](TreatmentPositionVO &line) {
            line.treatmentId = treatmentId;
            // The line number is the key without its fraction, so keys also set the order of the
            // lines.
            line.lineNo = int(key);
            line.type = type;
            line.basePrice = amount;
        });
    }

    QString title() const { return view.property("title").toString(); }
    QString listedTreatments() const { return describe(view.treatments->records()); }
    Records<TreatmentPositionVO> listedPositions() const { return view.treatmentPositions->records(); }

    TreatmentView view;
    TreatmentEditDialog dialog;
    // It refers into the dialog and therefore has to be declared after it, as members are
    // initialised in that order.
    TreatmentHeader &header = *dialog.header();
    TreatmentIdentitiesDialog identities;
    std::vector<SystemEvent::ContentDialog> requests;

private:
    template <class Dialog>
    static void route(const SystemEvent::ContentDialog &request, Dialog &target)
    {
        // A variant holds one kind at a time, so get_if gives null for a dialog of another kind
        // and that dialog stays as it is.
        if (const auto *payload = std::get_if<typename Dialog::Request>(&request)) {
            target.setRequest(*payload);
            target.show();
        }
    }
};
