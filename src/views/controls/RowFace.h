#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class RowSurface;
Q_MOC_INCLUDE("views/controls/RowSurface.h")

/// What a row of a list draws of its texts: the labels, laid out for the texts that this face holds. A
/// label that takes another text is shaped and laid out anew, which is most of what a row costs, so the
/// list's rows hand their faces to one another (`RowSurface`), and a record shown again gets back the face
/// that showed it, whichever row the list takes from its pool for it.
class RowFace : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString topText READ topText NOTIFY topTextChanged)
    Q_PROPERTY(QString topStyle READ topStyle NOTIFY topStyleChanged)
    Q_PROPERTY(QString bottomText READ bottomText NOTIFY bottomTextChanged)
    Q_PROPERTY(QString bottomStyle READ bottomStyle NOTIFY bottomStyleChanged)
    /// The row that shows this face now.
    Q_PROPERTY(RowSurface *row READ row NOTIFY rowChanged)

public:
    struct Texts
    {
        QString top;
        QString topStyle;
        QString bottom;
        QString bottomStyle;

        bool operator==(const Texts &) const = default;
    };

    using QQuickItem::QQuickItem;

    const QString &topText() const { return m_texts.top; }
    const QString &topStyle() const { return m_texts.topStyle; }
    const QString &bottomText() const { return m_texts.bottom; }
    const QString &bottomStyle() const { return m_texts.bottomStyle; }
    const Texts &texts() const { return m_texts; }
    RowSurface *row() const;

    /// Lays the labels out for these texts; those that are the same stay as they are.
    void show(const Texts &texts);

signals:
    void topTextChanged();
    void topStyleChanged();
    void bottomTextChanged();
    void bottomStyleChanged();
    void rowChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    Texts m_texts;
};
