/*
 * Turns the provider's signals into flags and a list of changed objects, and works these off when
 * updateItems() is called. A pass goes one way: read objects into items, drop the outdated ones,
 * sort, pick what the page shows, then lay that out. Each step relies on the one before it, and a
 * pass with no change and the same page stops after the first. The entries, keyed by object
 * address, tell which item is the current one for an object.
 */
#include "calendarmobile/model/DataManager.h"

#include "calendarmobile/model/LaneLayout.h"
#include "calendarmobile/model/OverlapLayout.h"

using namespace Qt::StringLiterals;

namespace Calendar {

void DataManager::setDataProvider(CalendarDataProvider *provider)
{
    if (provider == m_dataProvider)
        return;
    if (m_dataProvider)
        m_dataProvider->disconnect(this);
    m_dataProvider = provider;
    // Comes before the null check, so that taking the provider away also empties the lists at the
    // next update.
    requestRebuild();
    if (!provider)
        return;

    connect(provider, &CalendarDataProvider::added, this, &DataManager::add);
    connect(provider, &CalendarDataProvider::removed, this, &DataManager::remove);
    connect(provider, &CalendarDataProvider::updated, this, &DataManager::noteChange);
    connect(provider, &CalendarDataProvider::replaced, this,
            [this](const DataObject &oldObject, const DataObject &newObject) {
                remove(oldObject);
                add(newObject);
            });
    connect(provider, &CalendarDataProvider::moved, this, &DataManager::requestRebuild);
    connect(provider, &CalendarDataProvider::refreshed, this, &DataManager::requestRebuild);
    connect(provider, &CalendarDataProvider::wasReset, this, &DataManager::requestRebuild);
    // By the time this signal is emitted the QPointer is already null, so the rebuild finds no
    // provider and leaves no items.
    connect(provider, &QObject::destroyed, this, &DataManager::requestRebuild);
}

void DataManager::setColumns(bool columnModeEnabled, int columnCount)
{
    // Whether an item's column exists is settled when the item is read.
    m_needsRebuild |= std::exchange(m_columnCount, columnCount) != columnCount;
    m_needsSort |= std::exchange(m_columnModeEnabled, columnModeEnabled) != columnModeEnabled;
}

void DataManager::forceVisibleItemsUpdate()
{
    m_needsSort = true;
    emit updateRequested();
}

void DataManager::updateItems(const Page &page)
{
    if (std::exchange(m_needsRebuild, false))
        rebuild();
    else
        readChangedObjects();

    // Taken only after the reading above, which sets this flag whenever it has read something.
    const bool itemsChanged = std::exchange(m_needsSort, false);
    if (itemsChanged) {
        dropOutdatedItems();
        sortItems();
    }
    if (itemsChanged || page != m_page) {
        m_page = page;
        selectVisibleItems();
        computeConcurrencyInformation();
    }
}

void DataManager::requestRebuild()
{
    m_needsRebuild = true;
    emit updateRequested();
}

void DataManager::add(const DataObject &object)
{
    m_entries.try_emplace(object.get());
    noteChange(object);
}

void DataManager::remove(const DataObject &object)
{
    // The item stays in m_items for now. Without an entry it counts as outdated, and the flag that
    // forceVisibleItemsUpdate() sets has the next pass drop it.
    m_entries.erase(object.get());
    forceVisibleItemsUpdate();
}

void DataManager::noteChange(const DataObject &object)
{
    const auto entry = m_entries.find(object.get());
    // An entry that is already flagged is not listed again, however many changes come before the
    // next pass.
    if (entry != m_entries.end() && !std::exchange(entry->second.isChanged, true))
        m_changedObjects.push_back(object);
    emit updateRequested();
}

void DataManager::rebuild()
{
    m_items.clear();
    m_entries.clear();
    m_changedObjects.clear();
    m_needsSort = true;
    if (m_dataProvider) {
        for (const DataObject &object : m_dataProvider->objects())
            read(object);
    }
}

void DataManager::readChangedObjects()
{
    for (const DataObject &object : std::exchange(m_changedObjects, {})) {
        const auto entry = m_entries.find(object.get());
        // An object removed since its change has no entry any more. One that was removed and added
        // again may be listed twice; the first read clears its flag, so the second is skipped.
        if (entry != m_entries.end() && entry->second.isChanged) {
            read(object);
            m_needsSort = true;
        }
    }
}

void DataManager::read(const DataObject &object)
{
    Entry &entry = m_entries[object.get()];
    // Clears the flag and the old item first. If the read then fails, the entry holds null and
    // dropOutdatedItems() takes the earlier item away.
    entry = {};
    try {
        entry.item = buildItem(object);
        m_items.push_back(entry.item);
    } catch (const CalendarError &error) {
        m_errors.append(QString::fromUtf8(error.what()));
    }
}

CalendarItemPointer DataManager::buildItem(const DataObject &object) const
{
    // Not null here: rebuild() checks it, and the loss of a provider requests a rebuild, which
    // discards the changed objects unread.
    const CalendarDataProvider &provider = *m_dataProvider;
    auto item = std::make_shared<CalendarItemMobile>();
    item->calendarObject = object;
    item->setDateRange({m_accessors.getCalendarEventStartTime(provider, object),
                        m_accessors.getCalendarEventEndTime(provider, object)});
    item->label = m_accessors.getCalendarEventLabel(provider, object);
    item->color = m_accessors.getCalendarEventColor(provider, object);
    item->column = m_accessors.getCalendarEventColumn(provider, object, m_columnCount, false);
    if (!item->dateRange().valid())
        throw CalendarError(u"Invalid time range detected for object:"_s + provider.toString(object));
    return item;
}

/// In one walk for all changes: a download may change every object.
void DataManager::dropOutdatedItems()
{
    std::erase_if(m_items, [this](const CalendarItemPointer &item) {
        // Pointers are compared because an object that was read again has a new item while its old
        // one is still in the list.
        const auto entry = m_entries.find(item->calendarObject.get());
        return entry == m_entries.end() || entry->second.item != item;
    });
}

void DataManager::sortItems()
{
    std::stable_sort(m_items.begin(), m_items.end(), [](const auto &a, const auto &b) {
        return CalendarItemMobile::compareCalendarItemByDate(*a, *b) < 0;
    });
    m_longestDuration = {};
    for (const auto &item : m_items)
        m_longestDuration = std::max(m_longestDuration, item->dateRange().duration());
}

void DataManager::selectVisibleItems()
{
    m_visibleItems.clear();
    m_visibleHeaderItems.clear();
    m_visibleCellItems.clear();

    // Nothing that starts earlier than this can reach the page.
    const Instant earliestStart = m_page.range().startDate - m_longestDuration;
    // The binary search needs the order by start that sortItems() made. With a page from the 10th
    // and a longest item of 3 days, the walk begins at the first item from the 7th on; shows()
    // then decides on each.
    auto item = std::partition_point(m_items.begin(), m_items.end(), [&](const auto &each) {
        return each->dateRange().startDate < earliestStart;
    });
    for (; item != m_items.end() && (*item)->dateRange().startDate <= m_page.range().endDate; ++item) {
        if (m_page.shows((*item)->dateRange())) {
            m_visibleItems.push_back(*item);
            ((*item)->isAllDay() ? m_visibleHeaderItems : m_visibleCellItems).push_back(*item);
        }
    }
}

void DataManager::computeConcurrencyInformation()
{
    if (m_page.mode() == MONTH_VIEW) {
        assignLanes(m_visibleItems, m_page);
        m_headerLinesCount = 0;
    } else {
        m_headerLinesCount = assignLanes(m_visibleHeaderItems, m_page);
        computeCellsItemsIntersections(m_visibleCellItems, m_columnModeEnabled);
    }
}

} // namespace Calendar
