/*
 * Lays out overlapping timed items side by side. A graph first links each pair of items that
 * overlap, then each item in turn takes the lowest slot its neighbours leave free and a share of
 * the width, and two last passes even out the shares between neighbours. Results go straight into
 * the items' intersectionList, so the nodes are only scratch data. The items must come sorted by
 * start time.
 */
#include "calendarmobile/model/OverlapLayout.h"

namespace Calendar {

namespace {

struct Node
{
    CalendarItemMobile *item = nullptr;
    // Points into the vector made by buildGraph, which must therefore never grow or be copied. The
    // range at the same index below is the overlap with that neighbour.
    std::vector<const Node *> concurrentItems;
    std::vector<DateRangeMobile> concurrentDayRanges;

    IntersectionListMobile &result() const { return item->intersectionList; }
};

void link(Node &node, const Node &other, const DateRangeMobile &overlap)
{
    node.concurrentItems.push_back(&other);
    node.concurrentDayRanges.push_back(overlap);
}

std::vector<Node> buildGraph(const CalendarItems &items, bool columnMode)
{
    std::vector<Node> nodes(items.size());

    // What ended before the first item that overlaps this one cannot overlap a later one either.
    std::size_t windowStart = 0;
    for (std::size_t index = 0; index < items.size(); ++index) {
        Node &node = nodes[index];
        node.item = items[index].get();
        node.result() = {};
        for (std::size_t earlier = windowStart; earlier < index; ++earlier) {
            Node &other = nodes[earlier];
            if (columnMode && other.item->column != node.item->column)
                continue;
            const auto overlap = node.item->dateRange().getConcurrencyIntersection(other.item->dateRange());
            if (!overlap)
                continue;
            // Only the first overlap found moves the window. In column mode it stays at 0, because
            // an item skipped for its column may still overlap a later one.
            if (!columnMode && node.concurrentItems.empty())
                windowStart = earlier;
            link(node, other, *overlap);
            link(other, node, *overlap);
        }
    }
    return nodes;
}

int firstFreeSlot(const Node &node)
{
    int slot = 1;
    const auto holdsSlot = [&](const Node *other) { return other->result().position == slot; };
    while (std::any_of(node.concurrentItems.begin(), node.concurrentItems.end(), holdsSlot))
        ++slot;
    return slot;
}

// Compares only the numbers of neighbours. An item without any passes too and so gets the full
// width.
bool isInClique(const Node &node)
{
    return std::all_of(node.concurrentItems.begin(), node.concurrentItems.end(), [&](const Node *other) {
        return other->concurrentItems.size() == node.concurrentItems.size();
    });
}

/// How many of the overlaps share some moment.
std::size_t chainLength(const std::vector<DateRangeMobile> &overlaps)
{
    std::size_t longest = 0;
    for (const DateRangeMobile &first : overlaps) {
        // Each overlap in turn is the start, cut down by every other one that still meets it.
        // Overlaps 9-10 and 11-12 have nothing in common and give 1, so the item gets half the
        // width, not a third.
        DateRangeMobile running = first;
        std::size_t length = 1;
        for (const DateRangeMobile &other : overlaps) {
            if (&other == &first)
                continue;
            if (const auto common = running.getConcurrencyIntersection(other)) {
                running = *common;
                ++length;
            }
        }
        longest = std::max(longest, length);
    }
    return longest;
}

void narrowToNeighbours(const Node &node)
{
    for (const Node *other : node.concurrentItems)
        node.result().sizeFactor = std::min(node.result().sizeFactor, other->result().sizeFactor);
}

} // namespace

void computeCellsItemsIntersections(const CalendarItems &items, bool columnMode)
{
    const std::vector<Node> nodes = buildGraph(items, columnMode);
    for (const Node &node : nodes) {
        const std::size_t neighbours =
            isInClique(node) ? node.concurrentItems.size() : chainLength(node.concurrentDayRanges);
        // The slot is looked up before the assignment, and relies on earlier nodes already having
        // theirs.
        node.result() = {.sizeFactor = 1.0 / double(neighbours + 1), .position = firstFreeSlot(node)};
    }
    // Going backwards and then forwards carries a small share along a chain of neighbours in both
    // directions.
    std::for_each(nodes.rbegin(), nodes.rend(), narrowToNeighbours);
    std::for_each(nodes.begin(), nodes.end(), narrowToNeighbours);
}

} // namespace Calendar
