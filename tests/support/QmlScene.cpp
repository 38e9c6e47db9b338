/*
 * Shows one QML item at a time in a window of the given size, with the model set to that size and
 * font beforehand. Both loaders end in show(), which ends the process when no item comes of the
 * component.
 */
#include "support/QmlScene.h"

#include "utils/Metrics.h"

#include <QQmlComponent>

using namespace Qt::StringLiterals;

QmlScene::QmlScene(int dpiClass, QSize size, int fontSize)
{
    model.fontSize = fontSize;
    model.applicationWidth = size.width();
    model.applicationHeight = size.height();
    WendrixUtils::setDeviceButtonWidth(dpiClass);
    m_engine.addImportPath(u"qrc:/qt/qml"_s);
    m_window.resize(size);
}

void QmlScene::load(const QByteArray &qml, const QVariantMap &properties)
{
    QQmlComponent component(&m_engine);
    component.setData(
        "import QtQuick; import QtQuick.Layouts; import Wendrix.Controls; import Wendrix.Styles\n" + qml,
        QUrl(u"qrc:/Scene.qml"_s));
    show(component, properties);
}

void QmlScene::loadFile(const QUrl &file, const QVariantMap &properties)
{
    QQmlComponent component(&m_engine, file);
    show(component, properties);
}

void QmlScene::show(QQmlComponent &component, const QVariantMap &properties)
{
    QVariantMap initial = properties;
    // Given at creation, so that bindings to the parent hold from the start; it replaces any
    // parent among the caller's properties.
    initial.insert(u"parent"_s, QVariant::fromValue(m_window.contentItem()));
    m_root.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties(initial)));
    if (!m_root)
        qFatal("%s", qPrintable(component.errorString()));
    ui.settle();
}
