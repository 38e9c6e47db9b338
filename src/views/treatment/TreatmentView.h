/*
 * Declares a screen that gives QML two row models, one for treatments and one for positions, along
 * with a title and a search field. A request to change to this view arrives through setRequest(),
 * which does no more than set a flag. What the shown and hidden hooks or the edit actions do to
 * the data goes through the model that the base class holds.
 */
#pragma once

#include "views/BaseView.h"
#include "views/StripAction.h"
#include "views/controls/FieldText.h"
#include "views/renderer/Rows.h"
#include "views/treatment/TreatmentActions.h"

/// Lists the treatments of the current patient or customer, and the positions of the current treatment.
class TreatmentView : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY titleChanged)
    Q_PROPERTY(FieldText *searchText MEMBER searchText CONSTANT)
    Q_PROPERTY(RowModel *treatments MEMBER treatments CONSTANT)
    Q_PROPERTY(RowModel *treatmentPositions MEMBER treatmentPositions CONSTANT)

public:
    TreatmentView();

    // Assigned for both values, so a later request without a new item clears the wish left by an
    // earlier one.
    void setRequest(const SystemEvent::ChangeView &request) override { m_addNewTreatment = request.newItem; }
    void creationComplete() override { emit m_model.eventTreatmentViewComplete(); }
    void treatmentEditHandler(StripAction action);

    /// Never changes the current treatment, even when it hides it.
    Q_INVOKABLE void search();

    // The pointer is const and the object has the view as its parent, so QML may treat the
    // property as CONSTANT.
    FieldText *const searchText = new FieldText(this);
    RecordModel<TreatmentVO> *const treatments = new RecordModel(Rows::treatment(), this);
    RecordModel<TreatmentPositionVO> *const treatmentPositions =
        new RecordModel(Rows::treatmentPosition(), this);

signals:
    void titleChanged();
    void scrollToTopRequested();

private:
    void onShown() override;
    void onHidden() override;

    void addTreatment();
    void chooseTreatment(int row);
    void followCurrentTreatment();
    void onCurrentTreatmentRemoved();
    void completeFastEntry(double newTreatmentId);
    void abortFastEntry();
    void showStoredPositions();

    void filterTreatments();
    void filterPositions();
    void indexPhotos();
    void setTreatmentTitle();
    void setTitle(const QString &title);

    bool m_addNewTreatment = false;
    QString m_title;
    // Can be initialised from m_model here because base class members are constructed before those
    // of this class.
    TreatmentActions m_actions{m_model};
};
