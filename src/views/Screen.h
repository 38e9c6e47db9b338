#pragma once

#include "model/Model.h"

#include <QtQml/qqmlregistration.h>

/// The behaviour of a module view or a content dialog. Its look is the QML file named after the class with
/// the suffix "Form". Showing and hiding are explicit calls, because QML's `visible` is inherited and silent.
class Screen : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)

public:
    bool isShown() const { return m_shown; }
    void show();
    void hide();

signals:
    void shownChanged();
    void focusReleaseRequested();

protected:
    Screen() = default;

    virtual void onShown() { }
    virtual void onHidden() { }

    /// Takes the focus from the text field that has it, which thereby reports that it was left. A tap does
    /// not do that by itself, so this comes first in whatever saves or books.
    void commitFocusedField() { emit focusReleaseRequested(); }

    Model &m_model = *Model::getInstance();

private:
    bool m_shown = false;
};
