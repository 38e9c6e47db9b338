#pragma once

#include "model/Model.h"
#include "views/StripAction.h"

#include <QtQml/qqmlregistration.h>

/// The action strip at the right edge. It offers the actions of the module view on screen and performs none.
class EditSlideInDialog : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The main view owns it")
    Q_PROPERTY(bool shown READ isShown NOTIFY stateChanged)
    Q_PROPERTY(QVariantList cells READ cells NOTIFY stateChanged)
    Q_PROPERTY(bool canCall MEMBER m_canCall NOTIFY canCallChanged)
    Q_PROPERTY(QSize buttonSize MEMBER m_buttonSize CONSTANT)

public:
    EditSlideInDialog();

    bool isShown() const { return m_state != StripState::HIDDEN; }
    void setState(StripState state);

    /// For each cell of the column on show its `name`, `label`, `icon`, `action` and whether it `isCall`.
    QVariantList cells() const;

    Q_INVOKABLE void clickHandler(int action) { emit actionTapped(StripAction(action)); }

signals:
    void actionTapped(StripAction action);
    void stateChanged();
    void canCallChanged();

private:
    void customerHandler();

    Model &m_model = *Model::getInstance();
    StripState m_state = StripState::HIDDEN;
    bool m_canCall = false;
    QSize m_buttonSize;
};
