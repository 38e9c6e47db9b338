#pragma once

#include "views/BaseView.h"
#include "views/renderer/Rows.h"

/// Lists the changes that wait for the server, and starts a synchronisation.
class SynchronizeView : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RowModel *queue MEMBER queue CONSTANT)
    Q_PROPERTY(QString info MEMBER m_info NOTIFY infoChanged)

public:
    SynchronizeView();

    void setRequest(const SystemEvent::ChangeView &request) override;

    /// Asks whether the photos go too; both answers start the run.
    Q_INVOKABLE void synchronize();

    RecordModel<IWendrixItem> *const queue = new RecordModel(Rows::synchronize(), this);

signals:
    void infoChanged();

private:
    void onShown() override;
    void onHidden() override;
    void synchronizeInitialData(bool withPhotos);
    void synchronizeHandler();
    void showLastSynchronization(const QString &ending);
    void setInfo(const QString &info);

    QString m_info;
};
