#pragma once

#include "views/DialogView.h"
#include "views/controls/InfoMode.h"
#include "views/treatment/TreatmentHeader.h"

/// Creates a treatment or changes its head; one that is closed or billed is only shown. For a new treatment
/// it also runs the fast entry of positions.
class TreatmentEditDialog : public DialogView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TreatmentHeader *header READ header CONSTANT)
    Q_PROPERTY(InfoMode *infoMode MEMBER infoMode CONSTANT)
    Q_PROPERTY(bool dialogEnabled READ dialogEnabled NOTIFY shownChanged)
    Q_PROPERTY(bool isNew READ isNew NOTIFY shownChanged)
    Q_PROPERTY(QString title READ title NOTIFY shownChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)

public:
    using Request = SystemEvent::EditTreatment;

    TreatmentEditDialog();

    void setRequest(const Request &request);

    TreatmentHeader *header() { return &m_header; }
    bool dialogEnabled() const { return isShown() && m_treatment && m_treatment->isOpen(); }
    bool isNew() const { return m_treatment && m_treatment->treatmentId == NO_KEY; }
    QString title() const;

    /// Why the form cannot be changed, or how many positions the fast entry holds.
    QString status() const;

    Q_INVOKABLE void addPosition();
    Q_INVOKABLE void chooseIdentities();
    Q_INVOKABLE void save();
    Q_INVOKABLE void abort();
    void dismiss() override;

    InfoMode *const infoMode = new InfoMode(this);

signals:
    void statusChanged();

private:
    void onHidden() override;
    void onEdited();
    bool storeNew();
    /// Stores the edit of the head unless the treatment has gone or been closed meanwhile, which the user is
    /// then told. Returns whether it stored it.
    bool storeEditWhileOpen();

    std::shared_ptr<TreatmentVO> m_treatment; ///< A copy.
    std::shared_ptr<CustomerVO> m_customer;   ///< The stored customer that a new treatment is for.
    std::optional<double> m_newTreatmentId;   ///< Reserved for the first position of a fast entry.
    TreatmentHeader m_header;
};
