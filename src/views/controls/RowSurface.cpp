#include "views/controls/RowSurface.h"

/// The rows of one list whose faces another row may take, since they do not show them: rows in the list's
/// pool, and rows about to show other texts. They are few, about as many as the list shows.
class FreeFaces : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Those of the list whose items lie in `list`.
    static FreeFaces *of(QQuickItem &list)
    {
        auto *faces = list.findChild<FreeFaces *>(QString(), Qt::FindDirectChildrenOnly);
        return faces ? faces : new FreeFaces(&list);
    }

    void add(RowSurface &row)
    {
        if (!m_rows.contains(&row))
            m_rows.push_back(&row);
    }
    void remove(const RowSurface &row) { m_rows.removeOne(&row); }

    /// A row whose face shows these texts, other than `besides`.
    RowSurface *showing(const RowFace::Texts &texts, const RowSurface &besides) const
    {
        for (RowSurface *row : m_rows) {
            if (row != &besides && row->m_face->texts() == texts)
                return row;
        }
        return nullptr;
    }

private:
    QList<RowSurface *> m_rows;
};

RowSurface *RowFace::row() const
{
    return qobject_cast<RowSurface *>(parentItem());
}

void RowFace::show(const Texts &texts)
{
    const auto put = [this](QString &field, const QString &value, void (RowFace::*changed)()) {
        if (field == value)
            return;
        field = value;
        emit(this->*changed)();
    };
    put(m_texts.top, texts.top, &RowFace::topTextChanged);
    put(m_texts.topStyle, texts.topStyle, &RowFace::topStyleChanged);
    put(m_texts.bottom, texts.bottom, &RowFace::bottomTextChanged);
    put(m_texts.bottomStyle, texts.bottomStyle, &RowFace::bottomStyleChanged);
}

void RowFace::fit(QSizeF size, qreal left, qreal right, qreal topRight)
{
    setSize(size);
    if (left == m_leftInset && right == m_rightInset && topRight == m_topRightInset)
        return;
    m_leftInset = left;
    m_rightInset = right;
    m_topRightInset = topRight;
    emit insetsChanged();
}

RowSurface::RowSurface(QQuickItem *parent)
    : TapSurface(parent)
{
}

RowSurface::~RowSurface()
{
    // The face that this row was made with goes with it, from whichever row shows it now; that row takes
    // the face that this one shows.
    if (m_ownFace && m_face != m_ownFace) {
        if (RowSurface *holder = m_ownFace->row())
            swapFaces(*holder);
    }
    if (m_freeFaces)
        m_freeFaces->remove(*this);
}

// The list hides the rows that it pools and shows them again when it takes them back. A row hidden with its
// list is not taken for pooled: its face stays its own.
void RowSurface::itemChange(ItemChange change, const ItemChangeData &data)
{
    TapSurface::itemChange(change, data);
    if (change != ItemVisibleHasChanged)
        return;
    const bool pooled = !data.boolValue && parentItem() && parentItem()->isVisible();
    if (pooled != m_pooled) {
        m_pooled = pooled;
        updateFreedom();
        fitFace();
    }
}

void RowSurface::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    TapSurface::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        fitFace();
}

void RowSurface::componentComplete()
{
    TapSurface::componentComplete();
    for (QQuickItem *child : childItems()) {
        if (auto *face = qobject_cast<RowFace *>(child)) {
            m_face = m_ownFace = face;
            face->show(m_texts);
            fitFace();
            return;
        }
    }
}

void RowSurface::updatePolish()
{
    TapSurface::updatePolish();
    settleFace();
}

void RowSurface::textsChanged()
{
    if (!m_face)
        return;
    // A row outside a list on screen has no faces to trade with.
    if (!window() || !parentItem()) {
        m_face->show(m_texts);
        return fitFace();
    }
    updateFreedom();
}

void RowSurface::settleFace()
{
    if (!m_face || m_pooled || m_face->texts() == m_texts)
        return;
    if (RowSurface *holder = m_freeFaces ? m_freeFaces->showing(m_texts, *this) : nullptr)
        swapFaces(*holder);
    else
        m_face->show(m_texts);
    updateFreedom();
    fitFace();
}

namespace {

/// Puts a face that has come into a row where the row's own stood among its items, as the rows of a list
/// are of one kind: what a renderer adds above the texts stays above them.
void restack(const QQuickItem &row, QQuickItem &face, qsizetype place)
{
    const QList<QQuickItem *> items = row.childItems();
    if (place >= 0 && place < items.size() - 1)
        face.stackBefore(items[place]);
}

} // namespace

void RowSurface::swapFaces(RowSurface &other)
{
    RowFace *const mine = m_face;
    RowFace *const theirs = other.m_face;
    const qsizetype myPlace = childItems().indexOf(mine);
    const qsizetype theirPlace = other.childItems().indexOf(theirs);
    mine->setParentItem(&other);
    theirs->setParentItem(this);
    restack(*this, *theirs, myPlace);
    restack(other, *mine, theirPlace);
    m_face = theirs;
    other.m_face = mine;
    other.updateFreedom();
}

void RowSurface::updateFreedom()
{
    if (!m_face)
        return;
    if (!m_freeFaces && parentItem())
        m_freeFaces = FreeFaces::of(*parentItem());
    if (m_freeFaces) {
        if (faceIsFree())
            m_freeFaces->add(*this);
        else
            m_freeFaces->remove(*this);
    }
    // A row on screen settles its face once the list has laid itself out.
    if (!m_pooled && m_face->texts() != m_texts)
        polish();
}

#include "RowSurface.moc"
