#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace amf {

class Value;
struct Member;

using Array = std::vector<Value>;

struct Date
{
    qint64 msecsSinceEpoch = 0;

    bool operator==(const Date &) const = default;
};

/// Written sealed when it has a class name, else as an anonymous dynamic object.
struct Object
{
    QString className;
    std::vector<Member> members;

    bool operator==(const Object &other) const;
};

/// Any AMF value, for small data whose shape is not known beforehand. Undefined reads as null, an integer
/// as a double, XML as its text, a typed vector as an Array and a dictionary as an Array of pairs.
class Value
{
public:
    Value() = default;
    Value(bool value);
    Value(int value);
    Value(double value);
    Value(QString value);
    Value(Date value);
    Value(QByteArray value);
    Value(Array value);
    Value(Object value);
    Value(const char *) = delete; // It would become a bool.

    bool isNull() const { return std::holds_alternative<std::monostate>(m_data); }

    /// The content if it is a T, else null: `value.get<double>()`.
    template <class T>
    const T *get() const
    {
        return std::get_if<T>(&m_data);
    }

    /// The content if it is a T, else the fallback: `value.to<QString>()`.
    template <class T>
    T to(T fallback = {}) const
    {
        const T *content = get<T>();
        return content ? *content : fallback;
    }

    /// A member of an Object; null when there is none.
    const Value &operator[](QStringView name) const;

    template <class Visitor>
    void visit(Visitor visitor) const
    {
        std::visit(visitor, m_data);
    }

    bool operator==(const Value &other) const;

private:
    std::variant<std::monostate, bool, double, QString, Date, QByteArray, Array, Object> m_data;
};

struct Member
{
    QString name;
    Value value;

    bool operator==(const Member &) const = default;
};

} // namespace amf
