/*
 * Connects the search to the model's article list, which the article picker filters too. A tap on
 * a type or a pause in typing ends in ListSearch::requested, and filterList() then puts a new
 * filter on the list. Showing starts with an empty search, and hiding leaves the list unfiltered.
 */
#include "views/medicine/MedicineView.h"

#include "views/medicine/ArticleFilters.h"

using namespace Qt::StringLiterals;

MedicineView::MedicineView()
{
    rows->setList(m_model.medicine);
    connect(rows, &RowModel::tapped, this, &MedicineView::showDetails);
    connect(rows, &RowModel::currentIndexChanged, this, &MedicineView::titleTextChanged);
    connect(&m_search, &ListSearch::requested, this, &MedicineView::filterList);
}

QString MedicineView::titleText() const
{
    return rows->current() ? u"Artikel: "_s + rows->current()->name : u"Artikel"_s;
}

void MedicineView::toggleType(const QString &type)
{
    m_search.start(m_search.text(), m_search.typeAfterTapOn(type));
}

void MedicineView::onShown()
{
    // The article picker leaves its filter on the list.
    m_search.start();
}

void MedicineView::onHidden()
{
    rows->setCurrent(nullptr);
    // Comes before the filter is cleared, because start() emits requested() and filterList() could
    // otherwise set a filter after the clearing.
    m_search.start();
    m_model.medicine.setFilter({});
    m_model.medicine.refresh();
}

void MedicineView::filterList()
{
    // A search that comes due after leaving must not replace the picker's filter.
    if (!isShown())
        return;
    m_model.medicine.setFilter(ArticleFilters::catalogueFilter(m_search.type(), m_search.text()));
    m_model.medicine.refresh();
}

void MedicineView::showDetails()
{
    emit m_model.eventShowContentDialog(SystemEvent::ShowMedicine{rows->current()});
}
