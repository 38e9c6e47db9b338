#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace amf {

class Reader;
class Writer;

/// One property of a record class.
struct Field
{
    QString name;

    /// Both get the record's address plus the offset, so all members of one type share one pair of them.
    std::function<void(Reader &, void *)> read;
    std::function<void(Writer &, const void *)> write;
    std::ptrdiff_t offset = 0;

    /// For a second name of a member, the index of its own field, which wins on reading; else -1.
    int aliasOf = -1;
};

/// The field list of a record class, in a form that needs no templates.
struct Schema
{
    static constexpr std::size_t maximumFields = 128;

    /// The index of the field, or -1.
    int indexOf(const QString &name) const;

    /// Whether an object of that class may be read as this record.
    bool accepts(const QString &otherClassName) const;

    void add(const char *name, std::ptrdiff_t offset, void (*read)(Reader &, void *),
             void (*write)(Writer &, const void *));

    /// Adds a second name for the member at the offset, whose own field must have been added.
    void addAlias(const char *name, std::ptrdiff_t offset);

    QString className;
    std::vector<Field> fields;
    std::size_t recordSize = 0; ///< What one costs, charged where it is read.
};

} // namespace amf
