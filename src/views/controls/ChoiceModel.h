#pragma once

#include "views/controls/FieldText.h"
#include "views/controls/RowModel.h"

/// What a ComboBoxMobile sees of a Choice, whatever its kind of item.
class ChoiceModel : public RowModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A controller provides it")
    Q_PROPERTY(FieldText *field READ field CONSTANT)

public:
    explicit ChoiceModel(QObject *parent = nullptr);

    /// The text part, with the signals of the editable form.
    FieldText *field() const { return m_field; }

    QString text() const { return m_field->text().trimmed(); }

    /// Leaves the selected item alone.
    void setText(const QString &text) { m_field->setText(text); }

signals:
    void selectedItemChanged();

    /// The user has chosen a row, perhaps that of the item already selected.
    void chosen();

    /// The device turns, or the user has tapped elsewhere.
    void closeRequested();

private:
    FieldText *m_field = new FieldText(this);
};
