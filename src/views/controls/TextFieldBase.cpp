#include "views/controls/TextFieldBase.h"

#include "amf/Reader.h"
#include "views/controls/InfoScope.h"

#include <QRegularExpression>
#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

TextFieldBase::TextFieldBase(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
}

void TextFieldBase::setText(const QString &text)
{
    if (m_field)
        m_field->setText(text);
    else
        show(text);
}

void TextFieldBase::setField(FieldText *field)
{
    if (m_field == field)
        return;
    if (m_field)
        m_field->disconnect(this);
    m_field = field;
    if (field) {
        connect(field, &FieldText::textChanged, this, [this] { show(m_field->text()); });
        show(field->text());
    }
    emit fieldChanged();
}

void TextFieldBase::componentComplete()
{
    QQuickItem::componentComplete();
    followInfoScope();
    if (!m_editor)
        return;

    writeEditor(m_text);
    // The editors' classes are private to Qt, and the multi-line one has no signal for edits alone.
    connect(m_editor, SIGNAL(textChanged()), this, SLOT(takeEdit()));
    connect(m_editor, &QQuickItem::activeFocusChanged, this, [this](bool focused) {
        if (focused)
            return;
        if (m_field)
            emit m_field->focusLeft();
        emit focusLeft();
        showStart();
    });
}

void TextFieldBase::followInfoScope()
{
    InfoScope *scope = InfoScope::around(*this);
    if (!scope)
        return;
    const auto follow = [this, scope] { setProperty("showInfo", scope->showInfo()); };
    connect(scope, &InfoScope::showInfoChanged, this, follow);
    connect(this, &TextFieldBase::infoClose, scope, &InfoScope::closeInfo);
    if (scope->showInfo())
        follow();
}

void TextFieldBase::show(const QString &text)
{
    m_text = m_multiLine ? text : text.section(u'\r', 0, 0);
    if (isComponentComplete())
        writeEditor(m_text);
    emit textChanged();
}

void TextFieldBase::writeEditor(const QString &text)
{
    const QScopedValueRollback writing(m_writingEditor, true);
    if (!m_editor)
        return;
    m_editor->setProperty("text", text);
    if (!m_editor->hasActiveFocus())
        showStart();
}

// A one-line editor keeps its caret where the last edit left it, at the end of a long name, and scrolls to
// show it. A field that nobody edits shows how its text begins.
void TextFieldBase::showStart()
{
    if (!m_multiLine)
        m_editor->setProperty("cursorPosition", 0);
}

void TextFieldBase::takeEdit()
{
    // An editor without the focus also reports when it only lays out or normalises a written text.
    if (m_writingEditor || !m_editor->hasActiveFocus())
        return;
    const QString edited = withinLimits(m_editor->property("text").toString());
    if (edited == m_text)
        return;
    if (m_field)
        m_field->edit(edited);
    else
        show(edited);
    emit textEdited();
}

/// Trims only what was just typed or pasted: a longer text from the practice's program must stay whole.
QString TextFieldBase::withinLimits(const QString &edited)
{
    // Nothing is typed that the data files could not give back: one with a text of more than amf::largestText
    // bytes counts as damaged, and one character takes at most three bytes.
    constexpr qsizetype longestTyped = amf::largestText / 3;
    const qsizetype maxChars = m_maxChars > 0 ? std::min<qsizetype>(m_maxChars, longestTyped) : longestTyped;
    if (edited.size() <= maxChars && m_restrict.isEmpty())
        return edited;

    const qsizetype cursor = std::min<qsizetype>(m_editor->property("cursorPosition").toInt(), edited.size());
    const QString tail = edited.sliced(cursor);
    const qsizetype headLimit = std::min(cursor, m_text.size() - tail.size());
    qsizetype headSize = 0;
    while (headSize < headLimit && edited[headSize] == m_text[headSize])
        ++headSize;

    QString typed = edited.sliced(headSize, cursor - headSize);
    if (!m_restrict.isEmpty())
        typed.remove(QRegularExpression(u"[^%1]"_s.arg(m_restrict)));
    typed.truncate(std::max<qsizetype>(0, maxChars - headSize - tail.size()));

    const QString allowed = edited.first(headSize) + typed + tail;
    if (allowed != edited) {
        writeEditor(allowed);
        m_editor->setProperty("cursorPosition", int(headSize + typed.size()));
    }
    return allowed;
}
