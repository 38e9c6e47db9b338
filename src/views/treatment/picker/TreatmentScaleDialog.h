#pragma once

#include "views/DialogView.h"
#include "views/controls/RecordModel.h"
#include "views/medicine/ListSearch.h"

/// Lets the user choose a service package and its quantity, and adds it to the current treatment.
class TreatmentScaleDialog : public DialogView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ListSearch *search READ search CONSTANT)
    Q_PROPERTY(RowModel *rows MEMBER rows CONSTANT)

public:
    using Request = SystemEvent::PickScale;

    TreatmentScaleDialog();

    void setRequest(const Request &) { }

    ListSearch *search() { return &m_search; }

    RecordModel<ScaleVO> *const rows;

private:
    void onShown() override { m_search.start(); }
    void onHidden() override;

    void filterList();
    void chooseScale();
    void addScale(double packages);

    std::shared_ptr<ScaleVO> m_currentScale; ///< A copy of the package chosen in this showing.
    bool m_adding = false;
    ListSearch m_search;
};
