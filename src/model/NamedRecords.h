#pragma once

#include "utils/RecordNames.h"

#include <QStringList>

class Alert;

/// The records that one alert names, a line each: through WendrixUtils::describe() where the device holds
/// the record, by its key where only that is known. However many are added, the alert names namedAtMost of
/// them and counts the rest, so that a server that deletes a whole practice or sends endless news, or a
/// device full of broken files, does not make its text endless.
class NamedRecords
{
public:
    static constexpr qsizetype namedAtMost = 50;

    /// Names the record as "- " and its description; `why`, where given, is its line in the details.
    template <class T>
    void add(const T &record, const QString &why = {})
    {
        if (countOne() <= namedAtMost)
            name(QStringLiteral("- ") + WendrixUtils::describe(record), why);
    }

    /// Names a record that a data file held under a key of another, by where it was, its key and what it is:
    /// "customers: customerId -5, Kunde "Hof Berg"".
    template <class T>
    void addByKey(QStringView where, QLatin1StringView keyField, const QString &key, const T &record)
    {
        if (countOne() <= namedAtMost)
            name(byKey(where, keyField, key) + QStringLiteral(", ") + WendrixUtils::describe(record), {});
    }

    /// Names a record by a line of its own, as one of the server's that only its key names.
    void addLine(const QString &line, const QString &why = {})
    {
        if (countOne() <= namedAtMost)
            name(line, why);
    }

    /// Names what only a text of the server stands for, as a kind of data with news: "- " and the text, cut
    /// by WendrixUtils::textInAlert().
    void addText(const QString &text)
    {
        if (countOne() <= namedAtMost)
            name(QStringLiteral("- ") + WendrixUtils::textInAlert(text), {});
    }

    /// "where: keyField key", the start of a line that names a record by its key.
    static QString byKey(QStringView where, QLatin1StringView keyField, const QString &key);

    bool isEmpty() const { return m_added == 0; }
    qsizetype size() const { return m_added; }

    /// The names, one to a line, and "… und N weitere" for those beyond namedAtMost.
    QString names() const;
    /// Why each was named, in the order of names(), and "…" for those beyond namedAtMost.
    QString reasons() const;

    /// Queues one alert, unless none is named: `intro`, and the names beneath it, with why each was named in
    /// the details where any says why.
    void raise(Alert &alert, const QString &title, const QString &intro) const;

    void clear() { *this = {}; }

private:
    /// Counts one more record, and gives how many have been counted.
    qsizetype countOne() { return ++m_added; }
    void name(const QString &line, const QString &why);

    QStringList m_names;
    QStringList m_reasons;
    qsizetype m_added = 0;
    bool m_hasReasons = false;
};
