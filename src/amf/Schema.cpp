/*
 * Keeps a record class's fields in the order they were added, and finds them by a linear scan,
 * since a record has few.
 */
#include "amf/Schema.h"

#include <algorithm>

namespace amf {

int Schema::indexOf(const QString &name) const
{
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? -1 : int(found - fields.begin());
}

bool Schema::accepts(const QString &otherClassName) const
{
    // An empty class name on either side matches anything; only two non-empty names must agree.
    return className.isEmpty() || otherClassName.isEmpty() || className == otherClassName;
}

void Schema::add(const char *name, std::ptrdiff_t offset, void (*read)(Reader &, void *),
                 void (*write)(Writer &, const void *))
{
    fields.push_back({QString::fromLatin1(name), read, write, offset});
}

void Schema::addAlias(const char *name, std::ptrdiff_t offset)
{
    // The first entry at the offset is the member's own field, as aliases come after it.
    const auto own = std::ranges::find(fields, offset, &Field::offset);
    Q_ASSERT(own != fields.end());
    fields.push_back({QString::fromLatin1(name), own->read, own->write, offset, int(own - fields.begin())});
}

} // namespace amf
