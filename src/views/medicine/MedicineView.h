/*
 * Declares the catalogue screen, which ties a search, a row model and the dialog request together.
 * QML reads the rows and the search from here and reports taps on the type buttons through
 * toggleType().
 */
#pragma once

#include "views/BaseView.h"
#include "views/medicine/ListSearch.h"
#include "views/renderer/Rows.h"

/// The article catalogue: looks articles up and opens their details. It changes nothing.
class MedicineView : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString titleText READ titleText NOTIFY titleTextChanged)
    Q_PROPERTY(QStringList filterTypes READ filterTypes CONSTANT)
    Q_PROPERTY(ListSearch *search READ search CONSTANT)
    Q_PROPERTY(RowModel *rows MEMBER rows CONSTANT)

public:
    // These texts serve both as the button types and as the type list of catalogueFilter(), so
    // "A,K,V" is one button that shows three types.
    static constexpr QLatin1StringView FILTER_TYPE_A{"A,K,V"};
    static constexpr QLatin1StringView FILTER_TYPE_G{"G"};
    static constexpr QLatin1StringView FILTER_TYPE_L{"L"};
    static constexpr QLatin1StringView FILTER_TYPE_T{"T"};

    MedicineView();

    QString titleText() const;
    static QStringList filterTypes() { return {FILTER_TYPE_A, FILTER_TYPE_G, FILTER_TYPE_L, FILTER_TYPE_T}; }
    ListSearch *search() { return &m_search; }

    Q_INVOKABLE void toggleType(const QString &type);

    // Belongs to the view and stays the same object, as the CONSTANT property requires.
    RecordModel<MedicineVO> *const rows = new RecordModel(Rows::medicine(), this);

signals:
    void titleTextChanged();

private:
    void onShown() override;
    void onHidden() override;

    void filterList();
    void showDetails();

    ListSearch m_search;
};
