#pragma once

#include <QObject>

#include <memory>

/// One owner's share of the busy count. It is released exactly once: by release() on any copy, or when the
/// last copy goes. Captured in a callback, it keeps the overlay up until that has run or has been dropped.
class BusyCall
{
public:
    BusyCall() = default;
    void release() const;

private:
    friend class BusyState;
    struct Share;
    std::shared_ptr<Share> m_share;
};

/// The count of running operations and the status text behind the busy overlay.
class BusyState : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    [[nodiscard]] BusyCall begin();

    /// Prefer begin(), which cannot be left unpaired. A surplus release is absorbed.
    void raise();
    void release();

    int count() const { return m_count; }
    bool isBusy() const { return m_count > 0; }

    /// The last writer's text; emptied when the count comes back to 0.
    QString infoText() const { return m_infoText; }
    void setInfoText(const QString &text);

signals:
    void busyChanged(bool busy);
    void infoTextChanged();

private:
    int m_count = 0;
    QString m_infoText;
};
