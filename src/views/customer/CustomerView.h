#pragma once

#include "views/BaseView.h"
#include "views/StripAction.h"
#include "views/controls/FieldText.h"
#include "views/renderer/Rows.h"

/// The main screen after login: the practice's customers, of whom one is made the current one.
class CustomerView : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(FieldText *searchText MEMBER searchText CONSTANT)
    Q_PROPERTY(RowModel *customers MEMBER customers CONSTANT)

public:
    CustomerView();

    void creationComplete() override;
    void customerEditHandler(StripAction action);

    QString title() const;

    /// Narrows the list to the search text.
    Q_INVOKABLE void search();

    FieldText *const searchText = new FieldText(this);
    RecordModel<CustomerVO> *const customers = new RecordModel(Rows::customer(), this);

signals:
    void titleChanged();
    void scrollToTopRequested();

private:
    void onShown() override;
    void markLoggedIn();
    void offerFirstSynchronization();
    void showCurrentCustomer();
    void currentCustomerRemoved();
    void choose(int row);
    void call(const std::shared_ptr<CustomerVO> &customer);
    void askToRemove(const CustomerVO &customer);
    void askToRestore();
};
