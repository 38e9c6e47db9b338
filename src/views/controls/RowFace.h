#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class RowSurface;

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
    /// Where the texts stand, as the row that shows the face now has them (`RowSurface`).
    Q_PROPERTY(qreal leftInset READ leftInset NOTIFY insetsChanged)
    Q_PROPERTY(qreal rightInset READ rightInset NOTIFY insetsChanged)
    Q_PROPERTY(qreal topRightInset READ topRightInset NOTIFY insetsChanged)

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
    qreal leftInset() const { return m_leftInset; }
    qreal rightInset() const { return m_rightInset; }
    qreal topRightInset() const { return m_topRightInset; }

    /// The row that shows this face now.
    RowSurface *row() const;

    /// Lays the labels out for these texts; those that are the same stay as they are.
    void show(const Texts &texts);
    /// Takes the size and the insets of the row that shows it. Its bindings read nothing of the row itself,
    /// as it moves from row to row.
    void fit(QSizeF size, qreal left, qreal right, qreal topRight);

signals:
    void topTextChanged();
    void topStyleChanged();
    void bottomTextChanged();
    void bottomStyleChanged();
    void insetsChanged();

private:
    Texts m_texts;
    qreal m_leftInset = 0;
    qreal m_rightInset = 0;
    qreal m_topRightInset = 0;
};
