/*
 * Announces a search by signal, and asks for the top only after the owner could filter.
 */
#include "views/medicine/ListSearch.h"

void ListSearch::start(const QString &text, const QString &type)
{
    field->setText(text);
    m_type = type;
    emit typeChanged();
    emit requested();
    emit topRequested();
}

void ListSearch::search()
{
    emit requested();
    if (text().trimmed().isEmpty())
        emit topRequested();
}
