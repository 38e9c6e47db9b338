#pragma once

#include <QString>

#include <utility>

/// A text field that most records leave empty. It takes a pointer's room where a QString takes three: none
/// for a null text, one shared "" for an empty one, and for any other a QString of its own on the heap,
/// which shares its characters with the text that it was given, so a text that the reader shares among
/// records stays shared. Null and "" stay apart, as in a QString, and it compares as a QString does, so that
/// a field set to "" is changed and written as cleared. A filled one takes 16 bytes more than a QString.
///
/// It reads as a `const QString &` wherever one is asked for, and takes a QString wherever a field is set.
class RareText
{
public:
    RareText() = default;
    RareText(const QString &text)
        : m_text(held(text))
    {
    }
    RareText(QString &&text)
        : m_text(held(std::move(text)))
    {
    }
    RareText(const RareText &other)
        : m_text(held(other.text()))
    {
    }
    RareText(RareText &&other) noexcept
        : m_text(std::exchange(other.m_text, nullptr))
    {
    }
    RareText &operator=(const RareText &other)
    {
        RareText(other).swap(*this);
        return *this;
    }
    RareText &operator=(RareText &&other) noexcept
    {
        RareText(std::move(other)).swap(*this);
        return *this;
    }
    /// Takes a QString, or anything that converts to one, such as a literal.
    RareText &operator=(const QString &text)
    {
        RareText(text).swap(*this);
        return *this;
    }
    ~RareText()
    {
        if (m_text != &empty())
            delete m_text;
    }

    const QString &text() const { return m_text ? *m_text : none(); }
    operator const QString &() const { return text(); }

    bool isNull() const { return !m_text; }
    bool isEmpty() const { return text().isEmpty(); }
    qsizetype size() const { return text().size(); }

    /// Makes it null, as QString::clear() does.
    void clear() { RareText().swap(*this); }

    void swap(RareText &other) noexcept { std::swap(m_text, other.m_text); }

    friend bool operator==(const RareText &a, const RareText &b) { return a.text() == b.text(); }
    friend bool operator==(const RareText &a, const QString &b) { return a.text() == b; }

private:
    static const QString &none()
    {
        static const QString text;
        return text;
    }
    static const QString &empty()
    {
        static const QString text = QStringLiteral("");
        return text;
    }
    static const QString *held(QString text)
    {
        if (text.isNull())
            return nullptr;
        if (text.isEmpty())
            return &empty();
        return new QString(std::move(text));
    }

    const QString *m_text = nullptr;
};

static_assert(sizeof(RareText) == sizeof(void *));
