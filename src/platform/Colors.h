#pragma once
// Colour values as the settings and the design store keep them: a 32-bit number
// 0x00BBGGRR with red in the low byte.
#include <QColor>

namespace qx {

inline QColor ColorFromValue(int value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}
inline int ValueFromColor(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

}  // namespace qx
