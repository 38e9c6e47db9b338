#pragma once

#include "views/BaseView.h"
#include "views/StripAction.h"
#include "views/controls/FieldText.h"
#include "views/controls/RecordModel.h"

/// The main screen after login: the practice's customers, of whom one is made the current one.
class CustomerView : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(FieldText *searchText MEMBER m_searchText CONSTANT)
    Q_PROPERTY(RowModel *customers READ customers CONSTANT)

public:
    CustomerView();

    void creationComplete() override;
    void customerEditHandler(StripAction action);

    QString title() const;
    RowModel *customers() const { return m_customers; }

    /// Narrows the list to the search text.
    Q_INVOKABLE void search();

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

    FieldText *m_searchText = new FieldText(this);
    RecordModel<CustomerVO> *m_customers;
};
