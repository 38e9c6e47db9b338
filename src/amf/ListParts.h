#pragma once

#include "amf/Mapping.h"

#include <memory>
#include <span>
#include <vector>

namespace amf {

/// A run of a list's records, encoded apart from those before it: its references to texts and classes count
/// from its own start. splice() counts them on from the parts before it, so that a long list is written
/// from parts of which only those whose records have changed are encoded again. A part is never changed
/// once made, and may be read on any thread.
struct ListPart
{
    QByteArray bytes;
    std::vector<quint32> references; ///< Pairs: where a reference stands in `bytes`, and its number there.
    quint32 records = 0;
    quint32 texts = 0;   ///< The entries that it gives the reader's table of texts.
    quint32 classes = 0; ///< And of classes.
    std::size_t referredMemory = 0;
};

using ListParts = std::vector<std::shared_ptr<const ListPart>>;

template <class T>
std::shared_ptr<const ListPart> encodePart(std::span<const std::shared_ptr<T>> records)
{
    auto part = std::make_shared<ListPart>();
    Output output;
    Writer writer(output);
    writer.noteReferences(&part->references);
    for (const auto &record : records)
        write(writer, record);
    part->bytes = output.take();
    // A part lives until its records change: it keeps no room beyond its bytes.
    part->bytes.squeeze();
    part->references.shrink_to_fit();
    part->records = quint32(records.size());
    part->texts = writer.textsWritten();
    part->classes = writer.classesWritten();
    part->referredMemory = writer.referredMemory();
    return part;
}

/// The AMF 3 form of the list that the parts hold together, in their order. Null when their references
/// stand for more than a reader takes (`largestReferredMemory`): the list must then be encoded whole, with
/// the writer's own bound.
QByteArray splice(const ListParts &parts);

} // namespace amf
