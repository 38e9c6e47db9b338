#pragma once

#include <QQuickItem>
#include <QQuickWindow>

/// Works a window as a user would, by touch and keys. What cannot be done fails the running test, and so does
/// any QML warning.
///
/// A control is named by its objectName, or by a path of them such as "customerList/row2/memoIcon".
class WindowDriver
{
public:
    explicit WindowDriver(QQuickWindow &window) { attach(window); }

    /// For the warnings of QML that is loaded before its window exists. Holds until the test function ends.
    static void failOnQmlWarnings();

    QQuickWindow &window() const { return *m_window; }

    /// The visible item of that name that lies on top, else a hidden one, else null.
    QQuickItem *find(const QString &path) const;
    bool isShown(const QString &path) const;
    QVariant property(const QString &path, const char *name) const;
    QString text(const QString &path) const { return property(path, "text").toString(); }

    /// The texts of the visible labels and editors in an item, or in the window, from top to bottom.
    QStringList texts(const QString &path = {}) const;

    /// Scrolls the item into view and gives its centre in the window.
    QPoint reach(const QString &path);

    void tap(const QString &path) { tap(reach(path)); }
    void tap(QPoint point);
    void click(const QString &path);

    /// `hold` runs while the finger is down; it advances the test's clock.
    void longPress(const QString &path, const std::function<void()> &hold);

    /// The finger rests before it lifts, so nothing scrolls on.
    void drag(QPoint from, QPoint to);
    void swipe(QPoint from, QPoint to);

    void press(QPoint point);
    void moveTo(QPoint point);
    void release();

    /// The mouse comes to rest there, and its wheel turns by notches: a positive count away from the user,
    /// which scrolls up.
    void hover(QPoint point);
    void turnMouseWheel(QPoint point, int notches);

    /// The system takes the touch away, as for an incoming call.
    void cancelTouch();

    /// Types into the focused field.
    void type(const QString &text);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    /// Taps a field and types over what it holds.
    void enter(const QString &path, const QString &text);

    /// Opens a drop-down field and taps the row with this label.
    void choose(const QString &path, const QString &label);

    /// Delivers what is pending and lays everything out.
    void settle() const;

    void grab(const QString &pngFile) const;

protected:
    WindowDriver() = default;
    void attach(QQuickWindow &window);

private:
    QQuickItem *shown(const QString &path) const;

    QQuickWindow *m_window = nullptr;
    QPoint m_finger;
};
