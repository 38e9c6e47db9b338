/*
 * Holds an AMF value as one variant alternative, which constructors pick and comparison and member
 * lookup inspect.
 */
#include "amf/Value.h"

namespace amf {

// Member order counts: the same members in another order compare unequal.
bool Object::operator==(const Object &other) const
{
    return className == other.className && members == other.members;
}

Value::Value(bool value)
    : m_data(value)
{
}

// Stored as a double, so Value(3) equals Value(3.0).
Value::Value(int value)
    : m_data(double(value))
{
}

Value::Value(double value)
    : m_data(value)
{
}

Value::Value(Date value)
    : m_data(value)
{
}

Value::Value(QString value)
    : m_data(std::move(value))
{
}

Value::Value(QByteArray value)
    : m_data(std::move(value))
{
}

Value::Value(Array value)
    : m_data(std::move(value))
{
}

Value::Value(Object value)
    : m_data(std::move(value))
{
}

// The first of duplicate names wins. A miss yields a shared null, so lookups can be chained
// through absent members.
const Value &Value::operator[](QStringView name) const
{
    if (const auto *object = get<Object>()) {
        for (const Member &member : object->members) {
            if (member.name == name)
                return member.value;
        }
    }
    static const Value null;
    return null;
}

bool Value::operator==(const Value &other) const
{
    return m_data == other.m_data;
}

} // namespace amf
