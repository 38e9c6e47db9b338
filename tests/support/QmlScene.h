#pragma once

#include "model/Model.h"
#include "support/FakePlatform.h"
#include "support/WindowDriver.h"

#include <QQmlEngine>

/// A model on a fake device and a window for one piece of QML, for testing a control or a screen by itself.
class QmlScene
{
public:
    explicit QmlScene(int dpiClass = 160, QSize size = {1280, 800},
                      int fontSize = Model::CONST_FONT_SIZE_SMALL);

    /// `qml` is an item; QtQuick, its layouts and the kit are imported.
    void load(const QByteArray &qml, const QVariantMap &properties = {});
    void loadFile(const QUrl &file, const QVariantMap &properties = {});

    /// Due before the objects go that the QML was given, if they go before the scene.
    void unload() { m_root.reset(); }

    QQuickItem &root() const { return *m_root; }

    FakePlatform fakes;
    Model model{fakes.platform()};

private:
    void show(QQmlComponent &component, const QVariantMap &properties);

    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;

public:
    WindowDriver ui{m_window};
};
