#pragma once

#include "amf/Result.h"
#include "server/Practice.h"

/// A whole practice as the bytes of one file, so that it can be replaced in one step.
namespace PracticeFile {

QByteArray write(const Practice &practice);
amf::Result<Practice> read(QByteArrayView bytes);

} // namespace PracticeFile
