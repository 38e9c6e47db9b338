#pragma once

#include <QColor>

/// The app's colours. Every text colour has a contrast of at least 4.5 on the surfaces it is used on.
namespace Palette {

inline constexpr QColor accent{0x0B, 0x6B, 0x61};
inline constexpr QColor accentDark{0x08, 0x45, 0x3F};
inline constexpr QColor accentSoft{0xD9, 0xEE, 0xEA};

inline constexpr QColor background{0xF1, 0xF5, 0xF4};
inline constexpr QColor surface{0xFF, 0xFF, 0xFF};
inline constexpr QColor surfaceMuted{0xE6, 0xEB, 0xEA};
/// Behind a content dialog: black at half opacity.
inline constexpr QColor scrim{0x00, 0x00, 0x00, 0x80};

inline constexpr QColor text{0x14, 0x20, 0x1E};
inline constexpr QColor textMuted{0x4E, 0x5D, 0x5A};
inline constexpr QColor textFaint{0x69, 0x76, 0x73};

inline constexpr QColor border{0x93, 0xA3, 0x9F};
inline constexpr QColor divider{0xD8, 0xE0, 0xDE};
inline constexpr QColor separator{0xBE, 0xBE, 0xBE};

inline constexpr QColor danger{0xB3, 0x26, 0x1E};
inline constexpr QColor dangerSoft{0xFB, 0xE6, 0xE4};
inline constexpr QColor warning{0x8F, 0x53, 0x00};
inline constexpr QColor success{0x1B, 0x66, 0x2C};
inline constexpr QColor purple{0x6B, 0x2F, 0xA0};

} // namespace Palette
