/*
 * Creates the QML form of each screen and stacks the shown ones. Signals of the screen drive its
 * form: shownChanged() leads to setShown(), which keeps m_shown in stacking order, bottom first,
 * and derives z order, input and both properties from it.
 */
#include "views/ScreenLayer.h"

#include "views/Screen.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace {

constexpr std::chrono::milliseconds doubleTapSpan{400};

} // namespace

ScreenLayer::ScreenLayer(QQuickItem *parent)
    : QQuickItem(parent)
    , m_uncovered(Model::getInstance()->clock())
{
}

void ScreenLayer::addForm(Screen &screen, const QString &role, const QString &name)
{
    const QUrl url(
        u"qrc:/qt/qml/Wendrix/Views/%1Form.qml"_s.arg(QLatin1StringView(screen.metaObject()->className())));
    QQmlComponent component(qmlEngine(this), url);
    // The screen belongs to its C++ owner, so the QML engine must not delete it.
    QQmlEngine::setObjectOwnership(&screen, QQmlEngine::CppOwnership);
    auto *form = qobject_cast<QQuickItem *>(component.createWithInitialProperties({
        {role, QVariant::fromValue(&screen)},
        {u"objectName"_s, name},
        {u"parent"_s, QVariant::fromValue(this)},
        {u"visible"_s, false},
        {u"width"_s, width()},
        {u"height"_s, height()},
    }));
    if (!form)
        qFatal("%s", qPrintable(component.errorString()));
    // The visual parent set above doesn't own the form; this parent does.
    form->setParent(this);

    connect(&screen, &Screen::shownChanged, form,
            [this, form, &screen] { setShown(form, screen.isShown()); });
    connect(&screen, &Screen::focusReleaseRequested, form, [this] {
        // Text still being composed must reach the field before it loses the focus.
        QGuiApplication::inputMethod()->commit();
        forceActiveFocus();
    });
}

void ScreenLayer::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    const auto forms = childItems();
    for (QQuickItem *form : forms)
        form->setSize(newGeometry.size());
}

void ScreenLayer::setShown(QQuickItem *form, bool shown)
{
    const bool wasOccupied = isOccupied();
    // Removing first lets a form that is shown again move to the top without being listed twice.
    m_shown.removeAll(form);
    if (shown)
        m_shown << form;
    form->setVisible(shown);
    form->setEnabled(shown);
    // With three forms shown, they get z 0, 1 and 2, and only the last is enabled.
    for (qsizetype level = 0; level < m_shown.size(); ++level) {
        m_shown[level]->setZ(qreal(level));
        m_shown[level]->setEnabled(level == m_shown.size() - 1);
    }
    if (!shown && isOccupied()) {
        m_uncovered.start(doubleTapSpan, [this] { emit justUncoveredChanged(); });
        emit justUncoveredChanged();
    }
    if (isOccupied() != wasOccupied)
        emit occupiedChanged();
}
