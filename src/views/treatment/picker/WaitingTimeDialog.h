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
    Q_PROPERTY(RowModel *rows READ rows CONSTANT)

public:
    WaitingTimeDialog();

    void offer(const QString &articleName, Records<WaitingTimeVO> entries);
    RowModel *rows() { return &m_rows; }

    /// Closes without a choice.
    Q_INVOKABLE void abort();

signals:
    void chosen(const WaitingTimeVO &entry);
    void abortWaitingTime();

private:
    void onHidden() override { m_rows.setCurrent(nullptr); }

    QString m_articleName;
    RecordModel<WaitingTimeVO> m_rows;
};
