#pragma once

#include "views/DialogView.h"
#include "views/controls/FieldText.h"

/// Adds a line of text without an amount to the current treatment or to the fast entry.
class TreatmentFreeTextDialog : public DialogView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FieldText *freeText READ freeText CONSTANT)
    Q_PROPERTY(int maxChars READ maxChars CONSTANT)

public:
    using Request = SystemEvent::EditFreeText;

    void setRequest(const Request &request);

    FieldText *freeText() { return &m_freeText; }
    static int maxChars() { return 50; }

    Q_INVOKABLE void save();

private:
    void onHidden() override { setRequest({}); }

    Request m_request;
    FieldText m_freeText;
};
