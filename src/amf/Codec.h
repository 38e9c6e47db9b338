#pragma once

#include "amf/Mapping.h"
#include "amf/Result.h"

namespace amf {

/// The AMF 3 form of a record, a bool, int, double, QString, date or Value, or of a `std::shared_ptr`,
/// `std::optional` or `std::vector` of them.
template <class T>
QByteArray encode(const T &value, Texts texts = Texts::WithinCap)
{
    Output output;
    Writer writer(output, texts);
    write(writer, value);
    return output.take();
}

/// Reads the one value that the bytes hold. One of another kind or class is an error, and so is null unless
/// T can hold it.
template <class T>
Result<T> decode(QByteArrayView bytes)
{
    return Result<T>::of([bytes] {
        Input input(bytes);
        Reader reader(input);
        T value = read<T>(reader);
        // A zero byte is a valid value, so this is all that gives a file with a zeroed end away.
        if (input.remaining() > 0)
            input.fail("Bytes follow the value");
        return Result<T>(std::move(value), reader.hasCutTexts());
    });
}

/// Reads a list of which only the records that `keeps` takes are held (see Sifted).
template <class T, class Keeps>
Result<std::vector<std::shared_ptr<T>>> decodeSifted(QByteArrayView bytes, Keeps keeps)
{
    return Result<std::vector<std::shared_ptr<T>>>::of([bytes, &keeps] {
        Input input(bytes);
        Reader reader(input);
        Sifted<T> list{std::ref(keeps), {}};
        Mapping<Sifted<T>>::read(reader, list);
        if (input.remaining() > 0)
            input.fail("Bytes follow the value");
        return Result<std::vector<std::shared_ptr<T>>>(std::move(list.kept), reader.hasCutTexts());
    });
}

/// What a peer that expects a T would make of the value: a record from a Value, or a Value from a record.
template <class T, class From>
Result<T> convert(const From &value)
{
    return decode<T>(encode(value));
}

} // namespace amf
