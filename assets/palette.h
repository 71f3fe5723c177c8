#pragma once

#include <QImage>
#include <QRgb>

namespace crayonix::pictures {

inline constexpr int PaletteWidth = 256;
inline constexpr int PaletteHeight = 270;
/// Height of the grey strip along the top of palettes 0 and 1.
inline constexpr int PaletteStripHeight = 12;
/// Number of lightness bands of palette 0 (each about 14 pixels wide).
inline constexpr int PaletteBands = 18;

/// Pixel (x, y) of palette picture index, computed with integers only, so the
/// pictures are the same on every machine. Outside the picture: black.
QRgb palettePixel(int index, int x, int y);
/// The whole palette picture, 256 x 270 RGB32.
QImage computePalette(int index);

} // namespace crayonix::pictures
