#pragma once

#include "views/controls/RowFace.h"
#include "views/controls/TapSurface.h"

#include <QPointer>

class FreeFaces;

/// A row of a list on screen. Its texts live here rather than in properties declared in QML: the list
/// writes them again each time it gives the row another record, and a text held in a QML property is an
/// object of the script engine, which the engine must later collect, taking milliseconds of a frame.
///
/// A row draws its texts through a face (`RowFace`, its child), which it may trade with another row of its
/// list: when the list gives it texts that the face of a pooled row shows, or of a row that is about to
/// show others, the two rows swap faces, so that no label is laid out anew. The list pools the rows that
/// one layout removes from the last to the first and takes them back from the first, so that a record shown
/// again comes back in another row's item; its face comes back with it. The rows settle their faces when
/// the list has laid itself out, before the frame is drawn.
class RowSurface : public TapSurface
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString topText READ topText WRITE setTopText NOTIFY topTextChanged)
    Q_PROPERTY(QString topStyle READ topStyle WRITE setTopStyle NOTIFY topStyleChanged)
    Q_PROPERTY(QString bottomText READ bottomText WRITE setBottomText NOTIFY bottomTextChanged)
    Q_PROPERTY(QString bottomStyle READ bottomStyle WRITE setBottomStyle NOTIFY bottomStyleChanged)
    /// Where the face's texts stand in the row: from its left edge, from its right edge, and what the top
    /// line leaves free beyond that at the right.
    Q_PROPERTY(qreal leftInset READ leftInset WRITE setLeftInset NOTIFY insetsChanged)
    Q_PROPERTY(qreal rightInset READ rightInset WRITE setRightInset NOTIFY insetsChanged)
    Q_PROPERTY(qreal topRightInset READ topRightInset WRITE setTopRightInset NOTIFY insetsChanged)

public:
    explicit RowSurface(QQuickItem *parent = nullptr);
    ~RowSurface() override;

    const QString &topText() const { return m_texts.top; }
    const QString &topStyle() const { return m_texts.topStyle; }
    const QString &bottomText() const { return m_texts.bottom; }
    const QString &bottomStyle() const { return m_texts.bottomStyle; }

    void setTopText(const QString &text) { set(m_texts.top, text, &RowSurface::topTextChanged); }
    void setTopStyle(const QString &style) { set(m_texts.topStyle, style, &RowSurface::topStyleChanged); }
    void setBottomText(const QString &text) { set(m_texts.bottom, text, &RowSurface::bottomTextChanged); }
    void setBottomStyle(const QString &style)
    {
        set(m_texts.bottomStyle, style, &RowSurface::bottomStyleChanged);
    }

    qreal leftInset() const { return m_leftInset; }
    qreal rightInset() const { return m_rightInset; }
    qreal topRightInset() const { return m_topRightInset; }
    void setLeftInset(qreal inset) { setInset(m_leftInset, inset); }
    void setRightInset(qreal inset) { setInset(m_rightInset, inset); }
    void setTopRightInset(qreal inset) { setInset(m_topRightInset, inset); }

signals:
    void topTextChanged();
    void topStyleChanged();
    void bottomTextChanged();
    void bottomStyleChanged();
    void insetsChanged();

protected:
    void componentComplete() override;
    void updatePolish() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    friend class FreeFaces;

    void set(QString &field, const QString &value, void (RowSurface::*changed)())
    {
        if (field == value)
            return;
        field = value;
        emit(this->*changed)();
        textsChanged();
    }
    void setInset(qreal &field, qreal inset)
    {
        if (field == inset)
            return;
        field = inset;
        emit insetsChanged();
        fitFace();
    }
    /// A face is fitted to the row that shows it, not to one that holds it for now, as a fit that changes
    /// its width lays its labels out anew.
    void fitFace()
    {
        if (m_face && !m_pooled && m_face->texts() == m_texts)
            m_face->fit(size(), m_leftInset, m_rightInset, m_topRightInset);
    }

    void textsChanged();
    /// Shows the row's texts on its face, or on a free face that shows them already.
    void settleFace();
    void swapFaces(RowSurface &other);
    /// Whether another row may take the face: the row is in the pool, or about to show other texts.
    bool faceIsFree() const { return m_pooled || m_face->texts() != m_texts; }
    void updateFreedom();

    RowFace::Texts m_texts;
    qreal m_leftInset = 0;
    qreal m_rightInset = 0;
    qreal m_topRightInset = 0;
    RowFace *m_face = nullptr;
    /// The face that the row was made with, which lives as long as the row, in whichever row it is.
    RowFace *m_ownFace = nullptr;
    QPointer<FreeFaces> m_freeFaces;
    bool m_pooled = false;
};
