#include "views/controls/BusyDots.h"

#include "model/Model.h"

using namespace std::chrono_literals;

namespace {
constexpr int dotCount = 3;
}

BusyDots::BusyDots(QQuickItem *parent)
    : QQuickItem(parent)
    , m_timer(Model::getInstance()->clock())
{
    const Model &model = *Model::getInstance();
    if (const double side = std::min(model.applicationHeight, model.applicationWidth); side > 0)
        m_busyCursorSize = int(side * 0.03);
    startOver();
}

void BusyDots::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemVisibleHasChanged)
        startOver();
    QQuickItem::itemChange(change, data);
}

void BusyDots::startOver()
{
    light(dotCount);
    if (isVisible())
        m_timer.startRepeating(300ms, [this] { light(m_litDot % dotCount + 1); });
    else
        m_timer.stop();
}

void BusyDots::light(int dot)
{
    m_litDot = dot;
    emit litDotChanged();
}
