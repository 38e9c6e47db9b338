#pragma once

#include "views/DialogView.h"
#include "views/controls/RecordModel.h"

/// The choice among an article's withdrawal periods, shown above the article picker.
class WaitingTimeDialog : public DialogView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The article picker provides it")
    Q_PROPERTY(QString articleName MEMBER m_articleName NOTIFY shownChanged)
    Q_PROPERTY(RowModel *rows MEMBER rows CONSTANT)

public:
    WaitingTimeDialog();

    void offer(const QString &articleName, Records<WaitingTimeVO> entries);

    /// Closes without a choice.
    Q_INVOKABLE void abort();

    RecordModel<WaitingTimeVO> *const rows;

signals:
    void chosen(const WaitingTimeVO &entry);
    void abortWaitingTime();

private:
    void onHidden() override { rows->setCurrent(nullptr); }

    QString m_articleName;
};
