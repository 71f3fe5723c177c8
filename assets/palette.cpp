#include "assets/palette.h"

namespace crayonix::pictures {

namespace {

struct Rgb {
    int r, g, b;
};

// Fully saturated colour at position p of the hue run (0..1530), going from red
// through magenta, blue, cyan, green and yellow back to red.
Rgb hueAt(int p) {
    const int sector = p / 255;
    const int f = p % 255;
    switch (sector) {
    case 0:
        return {255, 0, f}; // red -> magenta
    case 1:
        return {255 - f, 0, 255}; // magenta -> blue
    case 2:
        return {0, f, 255}; // blue -> cyan
    case 3:
        return {0, 255, 255 - f}; // cyan -> green
    case 4:
        return {f, 255, 0}; // green -> yellow
    case 5:
        return {255, 255 - f, 0}; // yellow -> red
    default:
        return {255, 0, 0};
    }
}

// Lightness u in 0..510: 0 black, 255 the pure colour, 510 white.
int lighten(int c, int u) {
    if (u <= 255) return (c * u + 127) / 255;
    return c + ((255 - c) * (u - 255) + 127) / 255;
}

Rgb shade(Rgb c, int u) {
    return {lighten(c.r, u), lighten(c.g, u), lighten(c.b, u)};
}

QRgb colourField(int x, int y, bool smooth) {
    const int rows = PaletteHeight - PaletteStripHeight;
    const Rgb hue = hueAt((y - PaletteStripHeight) * 1530 / (rows - 1));
    int u;
    if (smooth) {
        u = (x + 15) * 510 / (PaletteWidth + 14); // dark at the left, white at the right
    } else {
        const int band = x * PaletteBands / PaletteWidth; // 0..17
        u = (band + 1) * 510 / PaletteBands;              // 28..510
    }
    const Rgb c = shade(hue, u);
    return qRgb(c.r, c.g, c.b);
}

} // namespace

QRgb palettePixel(int index, int x, int y) {
    if (x < 0 || y < 0 || x >= PaletteWidth || y >= PaletteHeight) return qRgb(0, 0, 0);
    if (index == 2) return qRgb(x, x, x);
    if (index != 0 && index != 1) return qRgb(0, 0, 0);
    const bool smooth = index == 1;
    if (y < PaletteStripHeight) {
        const int g = smooth ? x : (x / 32) * 255 / 7;
        return qRgb(g, g, g);
    }
    return colourField(x, y, smooth);
}

QImage computePalette(int index) {
    QImage img(PaletteWidth, PaletteHeight, QImage::Format_RGB32);
    for (int y = 0; y < PaletteHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < PaletteWidth; ++x) line[x] = palettePixel(index, x, y);
    }
    return img;
}

} // namespace crayonix::pictures
