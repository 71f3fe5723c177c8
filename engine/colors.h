#pragma once

#include <QColor>
#include <QRgb>

namespace crayonix {

/// Colours are ints: red + 256 * green + 65536 * blue. -1 marks multi-colour.
constexpr int MultiColor = -1;
constexpr int White = 16777215;

inline int colorRed(int c) {
    return c & 0xFF;
}
inline int colorGreen(int c) {
    return (c >> 8) & 0xFF;
}
inline int colorBlue(int c) {
    return (c >> 16) & 0xFF;
}
inline int makeColor(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

/// Opaque pixel value of a colour (higher bits ignored).
inline QRgb toRgb(int c) {
    return qRgb(colorRed(c), colorGreen(c), colorBlue(c));
}
inline QColor toQColor(int c) {
    return QColor(toRgb(c));
}
inline int fromRgb(QRgb p) {
    return makeColor(qRed(p), qGreen(p), qBlue(p));
}
inline int fromQColor(const QColor& c) {
    return makeColor(c.red(), c.green(), c.blue());
}

} // namespace crayonix
