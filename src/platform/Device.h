#pragma once

#include <QObject>
#include <QSize>
#include <QUrl>

/// The device and the app's process on it.
class Device : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// The operating system and the device model, in words.
    virtual QString os() const = 0;

    /// In device pixels.
    virtual QSize screenResolution() const = 0;

    /// Dots an inch.
    virtual int screenDensity() const = 0;

    /// Keeps the screen on and the app running in the background.
    virtual void setKeepAwake(bool keepAwake) = 0;

    /// Hands a "tel:" or "mailto:" link to the app that the device has for it.
    virtual void openUrl(const QUrl &url) = 0;

    virtual void requestExit() = 0;

    /// Gives what the process has freed back to the system, after work that held much memory for a while,
    /// such as a long answer of the server. Where the system takes freed memory back by itself, it does
    /// nothing.
    virtual void giveBackFreedMemory() { }

signals:
    /// The last moment to write: the process ends when the receivers have returned.
    void exiting();
    void movedToBackground();
};
