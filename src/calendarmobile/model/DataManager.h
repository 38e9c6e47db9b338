#pragma once

#include "calendarmobile/model/CalendarItemMobile.h"
#include "calendarmobile/model/ItemAccessors.h"
#include "calendarmobile/model/Page.h"

#include <QPointer>

#include <unordered_map>

namespace Calendar {

/// Keeps a sorted item for each object of the data provider, and lays out those that lie on the page.
/// Changes of the provider are only noted; updateItems() acts on all of them at once.
class DataManager : public QObject
{
    Q_OBJECT

public:
    CalendarDataProvider *dataProvider() const { return m_dataProvider; }
    void setDataProvider(CalendarDataProvider *provider);

    /// A change reaches an item when that is next read.
    ItemAccessors &accessors() { return m_accessors; }

    void setColumns(bool columnModeEnabled, int columnCount);

    /// Has the next update sort and lay out anew.
    void forceVisibleItemsUpdate();

    void updateItems(const Page &page);

    /// A text for each object that could not be read, or ends before it starts. It has no item until it is
    /// mended.
    QStringList takeErrors() { return std::exchange(m_errors, {}); }

    const CalendarItems &items() const { return m_items; }
    const CalendarItems &visibleItems() const { return m_visibleItems; }
    const CalendarItems &visibleHeaderItems() const { return m_visibleHeaderItems; } ///< The all-day ones.
    const CalendarItems &visibleCellItems() const { return m_visibleCellItems; }     ///< The timed ones.

    /// The lanes of the all-day area.
    int headerLinesCount() const { return m_headerLinesCount; }

signals:
    void updateRequested();

private:
    struct Entry
    {
        CalendarItemPointer item; ///< Null for an object that is invalid or not read yet.
        bool isChanged = false;   ///< It waits among the changed objects.
    };

    void requestRebuild();
    void add(const DataObject &object);
    void remove(const DataObject &object);
    void noteChange(const DataObject &object);

    void rebuild();
    void readChangedObjects();
    void read(const DataObject &object);
    CalendarItemPointer buildItem(const DataObject &object) const;
    void dropOutdatedItems();
    void sortItems();
    void selectVisibleItems();
    void computeConcurrencyInformation();

    QPointer<CalendarDataProvider> m_dataProvider;
    ItemAccessors m_accessors;
    Page m_page;
    bool m_columnModeEnabled = false;
    int m_columnCount = 1;

    std::unordered_map<const void *, Entry> m_entries; ///< For every object of the provider.
    std::vector<DataObject> m_changedObjects;
    QStringList m_errors;
    bool m_needsRebuild = true;
    bool m_needsSort = false;

    CalendarItems m_items;
    std::chrono::milliseconds m_longestDuration{0};
    CalendarItems m_visibleItems;
    CalendarItems m_visibleHeaderItems;
    CalendarItems m_visibleCellItems;
    int m_headerLinesCount = 0;
};

} // namespace Calendar
