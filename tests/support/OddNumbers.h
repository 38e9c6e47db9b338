#pragma once

#include "amf/Codec.h"
#include "vo/ClassNames.h"

/// The record as it travels, with the number in one of its fields: a server or a damaged file can hold any
/// number where the device keeps an int.
template <class T>
amf::Value withNumber(const T &record, QStringView field, double number)
{
    auto object = *amf::convert<amf::Value>(record)->template get<amf::Object>();
    std::ranges::find(object.members, field, &amf::Member::name)->value = number;
    return object;
}
