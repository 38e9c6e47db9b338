#pragma once

#include "views/DialogView.h"

/// Shows the memo of a customer or patient for reading.
class MemoDialog : public DialogView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString memo MEMBER m_memo NOTIFY memoChanged)

public:
    using Request = SystemEvent::ShowMemo;

    void setRequest(const Request &request)
    {
        if (request.memo.isEmpty())
            return;
        m_memo = request.memo;
        emit memoChanged();
    }

signals:
    void memoChanged();

private:
    QString m_memo;
};
