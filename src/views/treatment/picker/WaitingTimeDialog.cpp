/*
 * Shows waiting time entries as rows of three texts and reports the outcome by signal. offer()
 * fills the list and opens the dialog; a tap then emits the entry, abort() its own signal.
 */
#include "views/treatment/picker/WaitingTimeDialog.h"

#include "views/renderer/RowTexts.h"

using namespace Qt::StringLiterals;

namespace {

// Trims its own copy of the parts, so that one of only spaces reaches Rows::joined() as empty.
QString joinFilled(QStringList parts)
{
    for (QString &part : parts)
        part = part.trimmed();
    return Rows::joined(parts, u" · ");
}

QString heading(const WaitingTimeVO &entry)
{
    return joinFilled({entry.species.isEmpty() ? u"Alle Tierarten"_s : entry.species, entry.indication});
}

QString daysText(int days)
{
    // Any negative number means no statement, while 0 is a real period and reads "0 Tage".
    if (days < 0)
        return u"keine Angabe"_s;
    return days == 1 ? u"1 Tag"_s : u"%1 Tage"_s.arg(days);
}

QString periods(const WaitingTimeVO &entry)
{
    return u"Fleisch: %1 · Milch: %2"_s.arg(daysText(entry.waitingTimeMeat), daysText(entry.waitingTimeMilk));
}

QString application(const WaitingTimeVO &entry)
{
    return joinFilled({entry.application, entry.dosage, entry.duration, entry.waitingTimeInfo});
}

} // namespace

WaitingTimeDialog::WaitingTimeDialog()
    : rows(new RecordModel<WaitingTimeVO>(
        {{{"heading", heading}, {"periods", periods}, {"application", application}}}, this))
{
    connect(rows, &RowModel::tapped, this, [this](int row) {
        // Emitted before closing, while the row's record is still at hand for the receiver.
        emit chosen(*rows->at(row));
        close();
    });
}

void WaitingTimeDialog::offer(const QString &articleName, Records<WaitingTimeVO> entries)
{
    m_articleName = articleName;
    rows->setRecords(std::move(entries));
    show();
}

void WaitingTimeDialog::abort()
{
    close();
    emit abortWaitingTime();
}
