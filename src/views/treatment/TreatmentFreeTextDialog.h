#pragma once

#include "views/DialogView.h"
#include "views/controls/FieldText.h"

/// Adds a line of text without an amount to the current treatment or to the fast entry.
class TreatmentFreeTextDialog : public DialogView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FieldText *freeText MEMBER freeText CONSTANT)
    Q_PROPERTY(int maxChars READ maxChars CONSTANT)

public:
    using Request = SystemEvent::EditFreeText;

    void setRequest(const Request &request);

    static int maxChars() { return 50; }

    Q_INVOKABLE void save();

    FieldText *const freeText = new FieldText(this);

private:
    void onHidden() override { setRequest({}); }

    Request m_request;
};
