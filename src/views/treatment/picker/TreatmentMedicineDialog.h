#pragma once

#include "views/medicine/ListSearch.h"
#include "views/renderer/Rows.h"
#include "views/treatment/picker/WaitingTimeDialog.h"

/// The article picker. It fills its own copy of a position and hands that on; it stores nothing.
class TreatmentMedicineDialog : public DialogView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList filterTypes READ filterTypes CONSTANT)
    Q_PROPERTY(ListSearch *search READ search CONSTANT)
    Q_PROPERTY(RowModel *rows MEMBER rows CONSTANT)
    Q_PROPERTY(WaitingTimeDialog *waitingTimeDialog READ waitingTimeDialog CONSTANT)

public:
    using Request = SystemEvent::PickMedicine;

    TreatmentMedicineDialog();

    void setRequest(const Request &request);

    static QStringList filterTypes();
    ListSearch *search() { return &m_search; }
    WaitingTimeDialog *waitingTimeDialog() { return &m_waitingTimeDialog; }

    Q_INVOKABLE void toggleType(const QString &type);

    /// To the position editor, without an article.
    Q_INVOKABLE void enterManually();
    Q_INVOKABLE void enterFreeText();

    RecordModel<MedicineVO> *const rows = new RecordModel(Rows::medicine(), this);

private:
    void onShown() override;
    void onHidden() override;

    void filterList();
    void chooseArticle();

    /// Takes the chosen article, with the entry's values if there is one.
    void setMedicine(const WaitingTimeVO *entry);
    void handOn(const SystemEvent::ContentDialog &request);

    std::shared_ptr<TreatmentPositionVO> m_position;
    bool m_fastEntry = false;
    std::shared_ptr<MedicineVO> m_currentMedicine;
    ListSearch m_search;
    WaitingTimeDialog m_waitingTimeDialog;
};
