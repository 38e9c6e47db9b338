#pragma once

#include "views/DialogView.h"
#include "views/medicine/ArticleDetails.h"

/// The read-only details of one article.
class MedicineDialog : public DialogView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ArticleDetails details READ details NOTIFY detailsChanged)

public:
    using Request = SystemEvent::ShowMedicine;

    /// Reads the article anew at every request, since a download changes it in place.
    void setRequest(const Request &request)
    {
        if (!request.medicine)
            return;
        m_details = ArticleDetails(*request.medicine);
        emit detailsChanged();
    }

    const ArticleDetails &details() const { return m_details; }

signals:
    void detailsChanged();

private:
    ArticleDetails m_details;
};
