#pragma once

#include "views/controls/ChoiceModel.h"
#include "views/controls/RecordModel.h"

/// A controller's end of a ComboBoxMobile: the items offered and the selected one, which need not be among
/// them.
template <class T>
class Choice : public RecordModel<T, ChoiceModel>
{
public:
    using Pointer = std::shared_ptr<T>;
    using Label = std::function<QString(const T &)>;

    explicit Choice(QObject *parent = nullptr)
        : Choice([](const T &item) { return item.label(); }, parent)
    {
    }
    explicit Choice(const Label &label, QObject *parent = nullptr)
        : RecordModel<T, ChoiceModel>({{{"label", label}}}, parent)
        , m_label(label)
    {
    }

    const Pointer &selectedItem() const { return m_selectedItem; }

    /// Shows the item's label and marks its row. The item that is selected already changes nothing, not even
    /// a typed text.
    void setSelectedItem(Pointer item)
    {
        if (item == m_selectedItem)
            return;
        m_selectedItem = std::move(item);
        this->setCurrent(m_selectedItem);
        this->setText(m_selectedItem ? m_label(*m_selectedItem) : QString());
        emit this->selectedItemChanged();
    }

    void tap(int row) override
    {
        if (const Pointer item = this->at(row)) {
            // By way of none, so that choosing the same item again replaces a typed text.
            setSelectedItem(nullptr);
            setSelectedItem(item);
        }
        emit this->chosen();
    }

private:
    Label m_label;
    Pointer m_selectedItem;
};

/// An item of a drop-down that offers fixed texts, each with a value for the controller if it needs one.
struct TextItem
{
    QString label() const { return text; }

    QString text;
    QString value;
};
