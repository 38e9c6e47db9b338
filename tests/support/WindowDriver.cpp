#include "support/WindowDriver.h"

#include <QAbstractItemModel>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

void fail(const QString &message)
{
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
}

QPointingDevice *touchScreen()
{
    static QPointingDevice *device = QTest::createTouchDevice();
    return device;
}

/// A list keeps rows for reuse. They still count as visible, but their view no longer has them at their
/// place.
bool isSpareRow(QQuickItem *item)
{
    QQuickItem *view = item->parentItem() ? item->parentItem()->parentItem() : nullptr;
    const QVariant index = item->property("index");
    if (!view || !view->inherits("QQuickItemView") || !index.isValid())
        return false;
    QQuickItem *inUse = nullptr;
    QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, inUse),
                              Q_ARG(int, index.toInt()));
    return inUse != item;
}

/// In the order of painting.
void collectDescendants(const QQuickItem &parent, QList<QQuickItem *> &items)
{
    QList<QQuickItem *> children = parent.childItems();
    std::stable_sort(children.begin(), children.end(), [](auto *a, auto *b) { return a->z() < b->z(); });
    for (QQuickItem *child : children) {
        if (isSpareRow(child))
            continue;
        items << child;
        collectDescendants(*child, items);
    }
}

QList<QQuickItem *> descendants(const QQuickItem &parent)
{
    QList<QQuickItem *> items;
    collectDescendants(parent, items);
    return items;
}

QPointF centreOf(const QQuickItem &item)
{
    return {item.width() / 2, item.height() / 2};
}

void scrollIntoView(const QQuickItem &item)
{
    for (QQuickItem *area = item.parentItem(); area; area = area->parentItem()) {
        const qreal y = item.mapToItem(area, centreOf(item)).y();
        if (!area->inherits("QQuickFlickable") || (y > 0 && y < area->height()))
            continue;
        const qreal top = area->property("originY").toReal();
        const qreal end = top + area->property("contentHeight").toReal() - area->height();
        const qreal wanted = area->property("contentY").toReal() + y - area->height() / 2;
        area->setProperty("contentY", std::max(top, std::min(wanted, end)));
    }
}

} // namespace

void WindowDriver::attach(QQuickWindow &window)
{
    m_window = &window;
    failOnQmlWarnings();
    // Otherwise Qt Quick merges all the moves between two frames into one.
    qputenv("QML_NO_TOUCH_COMPRESSION", "1");
    window.show();
    window.requestActivate();
    if (!QTest::qWaitForWindowActive(&window))
        fail(u"The window does not become active"_s);
}

void WindowDriver::failOnQmlWarnings()
{
    QTest::failOnWarning(QRegularExpression(uR"(\.qml|QML|Qml|QQuick|Qt Quick|<Unknown File>)"_s));
}

QQuickItem *WindowDriver::find(const QString &path) const
{
    settle();
    QList<QQuickItem *> matches{m_window->contentItem()};
    for (const QString &name : path.split(u'/', Qt::SkipEmptyParts)) {
        QList<QQuickItem *> inside;
        for (const QQuickItem *match : matches)
            collectDescendants(*match, inside);
        inside.removeIf([&](const QQuickItem *item) { return item->objectName() != name; });
        matches = inside;
    }
    const auto visible = std::find_if(matches.rbegin(), matches.rend(), std::mem_fn(&QQuickItem::isVisible));
    return visible != matches.rend() ? *visible : matches.value(0);
}

QQuickItem *WindowDriver::shown(const QString &path) const
{
    QQuickItem *item = find(path);
    if (item && item->isVisible())
        return item;
    fail(path + u" is not shown"_s);
    return nullptr;
}

bool WindowDriver::isShown(const QString &path) const
{
    const QQuickItem *item = find(path);
    return item && item->isVisible();
}

QVariant WindowDriver::property(const QString &path, const char *name) const
{
    const QQuickItem *item = find(path);
    if (item && item->metaObject()->indexOfProperty(name) >= 0)
        return item->property(name);
    fail(u"There is no %1 with the property %2"_s.arg(path, QLatin1StringView(name)));
    return {};
}

QStringList WindowDriver::texts(const QString &path) const
{
    const QQuickItem *root = shown(path);
    QList<QQuickItem *> labels = root ? descendants(*root) : QList<QQuickItem *>();
    labels.removeIf([](const QQuickItem *item) {
        const bool showsText = item->inherits("QQuickText") || item->inherits("QQuickTextInput")
            || item->inherits("QQuickTextEdit");
        return !showsText || !item->isVisible() || item->property("text").toString().isEmpty();
    });
    std::stable_sort(labels.begin(), labels.end(),
                     [](auto *a, auto *b) { return a->mapToScene({}).y() < b->mapToScene({}).y(); });

    QStringList result;
    for (const QQuickItem *label : labels)
        result << label->property("text").toString();
    return result;
}

QPoint WindowDriver::reach(const QString &path)
{
    const QQuickItem *item = shown(path);
    if (!item)
        return {-1, -1};
    scrollIntoView(*item);
    const QPoint centre = item->mapToScene(centreOf(*item)).toPoint();
    if (!QRect({}, m_window->size()).contains(centre))
        fail(path + u" lies outside the window"_s);
    return centre;
}

void WindowDriver::tap(QPoint point)
{
    press(point);
    release();
}

void WindowDriver::click(const QString &path)
{
    QTest::mouseClick(m_window, Qt::LeftButton, {}, reach(path));
}

void WindowDriver::longPress(const QString &path, const std::function<void()> &hold)
{
    press(reach(path));
    hold();
    release();
}

void WindowDriver::drag(QPoint from, QPoint to)
{
    press(from);
    moveTo(to);
    // Qt tells a flick from a drag by the events' real time stamps.
    QTest::qWait(120);
    release();
}

void WindowDriver::swipe(QPoint from, QPoint to)
{
    press(from);
    moveTo(to);
    release();
}

void WindowDriver::press(QPoint point)
{
    m_finger = point;
    QTest::touchEvent(m_window, touchScreen()).press(0, point, m_window);
}

void WindowDriver::moveTo(QPoint point)
{
    constexpr int steps = 12;
    const QPoint from = m_finger;
    for (int step = 1; step <= steps; ++step) {
        m_finger = from + (point - from) * step / steps;
        QTest::touchEvent(m_window, touchScreen()).move(0, m_finger, m_window);
    }
}

void WindowDriver::release()
{
    QTest::touchEvent(m_window, touchScreen()).release(0, m_finger, m_window);
    settle();
}

void WindowDriver::hover(QPoint point)
{
    QTest::mouseMove(m_window, point);
    settle();
}

void WindowDriver::turnMouseWheel(QPoint point, int notches)
{
    // A Flickable ignores a wheel event that seems to come no later than the input before it.
    static quint64 timestamp = quint64(QDateTime::currentMSecsSinceEpoch());
    hover(point);
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        const QPoint angle(
            0, notches > 0 ? QWheelEvent::DefaultDeltasPerStep : -QWheelEvent::DefaultDeltasPerStep);
        QWheelEvent event(point, m_window->mapToGlobal(point), {}, angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        event.setTimestamp(timestamp += 50);
        QCoreApplication::sendEvent(m_window, &event);
    }
    settle();
}

void WindowDriver::cancelTouch()
{
    QTouchEvent event(QEvent::TouchCancel, touchScreen());
    QCoreApplication::sendEvent(m_window, &event);
    release();
}

void WindowDriver::type(const QString &text)
{
    for (const QChar character : text) {
        if (character == u'\n')
            key(Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, m_window, Qt::Key(character.toUpper().unicode()),
                                QString(character), {});
    }
}

void WindowDriver::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_window, key, modifiers);
}

void WindowDriver::enter(const QString &path, const QString &text)
{
    tap(path);
    const QQuickItem *field = find(path);
    if (!field || !field->hasActiveFocus())
        return fail(path + u" does not take the focus"_s);
    key(Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        key(Qt::Key_Delete);
    type(text);
}

void WindowDriver::choose(const QString &path, const QString &label)
{
    tap(path + u"/arrowButton"_s);
    QQuickItem *list = shown(u"typeList"_s);
    const auto *model = list ? list->property("model").value<QAbstractItemModel *>() : nullptr;
    for (int row = 0; model && row < model->rowCount(); ++row) {
        if (model->index(row, 0).data(model->roleNames().key("label")) == label) {
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 0));
            return tap(u"typeList/row%1"_s.arg(row));
        }
    }
    fail(u"%1 does not offer %2"_s.arg(path, label));
}

void WindowDriver::settle() const
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The only public way to have layouts and lists polished at once.
    m_window->grabWindow();
}

void WindowDriver::grab(const QString &pngFile) const
{
    settle();
    if (!m_window->grabWindow().save(pngFile))
        fail(u"Cannot write "_s + pngFile);
}
