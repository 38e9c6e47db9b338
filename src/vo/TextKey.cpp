/*
 * Makes sort keys with one collator, which is set up on the first call.
 */
#include "vo/TextKey.h"

QCollatorSortKey germanSortKey(const QString &text)
{
    static const QCollator collator = [] {
        QCollator german(QLocale(QLocale::German, QLocale::Germany));
        german.setCaseSensitivity(Qt::CaseInsensitive);
        return german;
    }();
    return collator.sortKey(text);
}
