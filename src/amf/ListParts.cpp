#include "amf/ListParts.h"

namespace amf {

namespace {

/// The bytes that Output::u29() takes for the number.
qsizetype lengthOfU29(quint32 number)
{
    return number < 1 << 7 ? 1 : number < 1 << 14 ? 2 : number < 1 << 21 ? 3 : 4;
}

} // namespace

QByteArray splice(const ListParts &parts)
{
    std::size_t records = 0;
    qsizetype size = 16;
    std::size_t referred = 0;
    for (const auto &part : parts) {
        records += part->records;
        // A number may take three bytes more where it counts on.
        size += part->bytes.size() + qsizetype(part->references.size()) * 3 / 2;
        referred += part->referredMemory;
    }
    if (referred > std::size_t(largestReferredMemory))
        return {};

    Output output;
    output.reserve(size);
    Writer(output).beginList(records);
    quint32 texts = 0;
    quint32 classes = 0;
    for (const auto &part : parts) {
        const char *bytes = part->bytes.constData();
        qsizetype done = 0;
        for (std::size_t i = 0; i < part->references.size(); i += 2) {
            const qsizetype at = part->references[i];
            const quint32 number = part->references[i + 1];
            output.bytes({bytes + done, at - done});
            // A class is referred to as (index << 2 | 1), a text as (index << 1).
            output.u29(number & Flag::Inline ? ((number >> 2) + classes) << 2 | Flag::Inline
                                             : ((number >> 1) + texts) << 1);
            done = at + lengthOfU29(number);
        }
        output.bytes({bytes + done, part->bytes.size() - done});
        texts += part->texts;
        classes += part->classes;
    }
    return output.take();
}

} // namespace amf
