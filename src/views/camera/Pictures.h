#pragma once

#include <QImage>

/// What happens to a photo between the camera and its file; WendrixUtils::decodeCameraPicture() decodes
/// what the camera delivers. Any thread may call these functions.
namespace Pictures {

inline constexpr QSize largestSize{1200, 800};

enum class Turn { Left, Right };

/// Capped to the largest width, then to the largest height. Never enlarged.
QImage capped(const QImage &picture);

QImage turned(const QImage &picture, Turn turn);

/// Empty when the picture cannot be encoded.
QByteArray encodeJpeg(const QImage &picture);

} // namespace Pictures
