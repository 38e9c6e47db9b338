/*
 * Gathers record lines up to a cap while the count runs on, then joins them into the text of one
 * alert.
 */
#include "model/NamedRecords.h"

#include "model/Alert.h"

using namespace Qt::StringLiterals;

void NamedRecords::name(const QString &line, const QString &why)
{
    m_names << line;
    m_reasons << why;
    // An empty reason is appended too, which keeps both lists equally long.
    m_hasReasons |= !why.isEmpty();
}

QString NamedRecords::byKey(QStringView where, QLatin1StringView keyField, const QString &key)
{
    return where.toString() + u": "_s + keyField + u' ' + key;
}

QString NamedRecords::names() const
{
    QString text = m_names.join(u'\n');
    // With 53 records added and 50 named, the last line reads "… und 3 weitere".
    if (m_added > m_names.size())
        text += u"\n… und %1 weitere"_s.arg(m_added - m_names.size());
    return text;
}

QString NamedRecords::reasons() const
{
    QString text = m_reasons.join(u'\n');
    if (m_added > m_reasons.size())
        text += u"\n…"_s;
    return text;
}

void NamedRecords::raise(Alert &alert, const QString &title, const QString &intro) const
{
    if (isEmpty())
        return;
    const QString text = intro + u'\n' + names();
    if (m_hasReasons)
        alert.addShowFaultAlert(title, text, reasons());
    else
        alert.addShowAlert(title, text);
}
