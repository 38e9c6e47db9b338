#pragma once

#include "events/SystemEvent.h"

#include <QObject>

/// Where the parts of the app meet without knowing each other: anyone emits, anyone connects. Every receiver
/// has run when an emit returns. Receivers read the model's state instead of counting or ordering events.
class EventBus : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void eventChangeView(const SystemEvent::ChangeView &request);
    void eventShowContentDialog(const SystemEvent::ContentDialog &request);
    void eventShowPositionRowDialog(const std::shared_ptr<TreatmentPositionVO> &position);

    void eventConfigurationLoaded();
    void eventStartApplication();
    void eventCloseSplashScreen();
    void eventCustomerViewComplete();
    void eventPatientViewComplete();
    void eventPatientSearchViewComplete();
    void eventTreatmentViewComplete();

    void eventApplicationResized();
    void eventOrientationChanged(Qt::ScreenOrientation orientation);
    void eventClickOutside();

    // "Set" comes with every change, also to none; "Removed" can come more than once for one change.
    void eventCurrentCustomerSet();
    void eventCurrentCustomerRemoved();
    void eventCurrentPatientSet();
    void eventCurrentPatientRemoved();
    void eventCurrentTreatmentSet();
    void eventCurrentTreatmentRemoved();

    void eventUpdateCustomer();
    void eventUpdatePatient();
    void eventUpdateTreatment();

    void eventAddFastEntryAbort();
    void eventAddFastEntryComplete(double newTreatmentId);
    void eventAddTreatmentPosition(const std::shared_ptr<TreatmentPositionVO> &position);
    void eventLocalImageSaved();
    void eventSynchronized();
};
