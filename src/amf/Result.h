#pragma once

#include <QString>

#include <optional>

namespace amf {

/// Why bytes could not be read. Thrown inside the codec; callers get it as a Result.
struct Error
{
    /// Bytes beyond a budget may be sound, but would take more memory than the reader grants them.
    enum class Kind : quint8 { Damaged, BeyondMemory, BeyondReferredMemory, BeyondTables, BeyondWholeAnswer };

    QString message;
    Kind kind = Kind::Damaged;
};

/// What was read, or why it could not be.
template <class T>
class [[nodiscard]] Result
{
public:
    Result(T value, bool hasCutTexts = false)
        : m_value(std::move(value))
        , m_hasCutTexts(hasCutTexts)
    {
    }
    Result(Error error)
        : m_error(std::move(error.message))
        , m_kind(error.kind)
    {
    }

    /// Runs a function that reads a T, or a Result of one, or throws an Error.
    template <class Read>
    static Result of(Read read)
    {
        try {
            return read();
        } catch (const Error &error) {
            return error;
        }
    }

    explicit operator bool() const { return m_value.has_value(); }
    T &operator*() { return *m_value; }
    const T &operator*() const { return *m_value; }
    T *operator->() { return &*m_value; }
    const T *operator->() const { return &*m_value; }

    QString error() const { return m_error; }
    Error::Kind errorKind() const { return m_kind; }
    bool isTooLarge() const { return m_kind != Error::Kind::Damaged; }

    /// False when the reader read no text of the bytes as cutText(): only otherwise may a record of the value
    /// have lost a field (see cutTextField()).
    bool hasCutTexts() const { return m_hasCutTexts; }

private:
    std::optional<T> m_value;
    QString m_error;
    Error::Kind m_kind = Error::Kind::Damaged;
    bool m_hasCutTexts = false;
};

/// The value of a Result together with what it tells of cut texts, for a handler that is given the value
/// alone.
template <class T>
struct WithCuts
{
    T value{};
    bool hasCutTexts = false;
};

} // namespace amf
