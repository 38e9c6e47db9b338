#pragma once

#include "amf/Mapping.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace amf {

/// A run of a list's records, encoded apart from those before it: its references to texts and classes count
/// from its own start. splice() counts them on from the parts before it, so that a long list is written
/// from parts of which only those whose records have changed are encoded again. A part is kept packed, as
/// all of a large practice's parts would otherwise cost as much memory as its files once more, and its
/// packing is light, as each save unpacks every part of its lists. A part is never changed once made, and
/// may be read on any thread.
struct ListPart
{
    /// The part's bytes followed by where its references stand in them, packed as one (amf::pack()).
    QByteArray packed;
    quint32 size = 0;     ///< Of the part's bytes, as the budget of a slice of encoding counts them.
    quint32 unpacked = 0; ///< Of all that `packed` holds.
    quint32 records = 0;
    quint32 texts = 0;   ///< The entries that it gives the reader's table of texts.
    quint32 classes = 0; ///< And of classes.
    std::size_t referredMemory = 0;

    std::size_t memory() const { return sizeof(ListPart) + std::size_t(packed.capacity()); }
};

using ListParts = std::vector<std::shared_ptr<const ListPart>>;

/// Keeps the bytes of a part and its references (pairs: where a reference stands in `bytes`, and its
/// number there) packed. Throws std::bad_alloc where there is no memory for it.
std::shared_ptr<ListPart> packPart(const QByteArray &bytes, const std::vector<quint32> &references);

template <class T>
std::shared_ptr<const ListPart> encodePart(std::span<const std::shared_ptr<T>> records)
{
    std::vector<quint32> references;
    Output output;
    Writer writer(output);
    writer.noteReferences(&references);
    for (const auto &record : records)
        write(writer, record);
    auto part = packPart(output.take(), references);
    part->records = quint32(records.size());
    part->texts = writer.textsWritten();
    part->classes = writer.classesWritten();
    part->referredMemory = writer.referredMemory();
    return part;
}

/// What splice() hands on at once: whole parts of at least this many bytes, or the last of them.
inline constexpr qsizetype splicedPiece = 1 << 20;

/// Hands the AMF 3 form of the list that the parts hold together, in their order, to `write` a piece at a
/// time, so that it never stands whole in memory and the disk takes each piece while the next is unpacked.
/// False before the first piece when their references stand for more than a reader takes
/// (`largestReferredMemory`): the list must then be encoded whole, with the writer's own bound. False amid
/// the pieces when a part cannot be unpacked or `write` has refused a piece. Throws std::bad_alloc where
/// there is no memory for a piece.
bool splice(const ListParts &parts, const std::function<bool(QByteArrayView piece)> &write);

/// The whole of it, as one; null where the other gives false.
QByteArray splice(const ListParts &parts);

} // namespace amf
