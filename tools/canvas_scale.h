#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace crayonix {

/// How canvas pixels meet the screen's device pixels: each canvas pixel covers pixelSize x
/// pixelSize device pixels, the display scale rounded down. At scales 1, 2 and 3 a canvas
/// pixel is one logical pixel, as before. At 1.25 or 1.5 a logical pixel is not a whole
/// number of device pixels, so showing one canvas pixel per logical pixel would double every
/// second or fourth row and column (or blur them): there the canvas is in device pixels
/// instead, sharp and even, and a little larger in pixels.
struct CanvasScale {
    double ratio = 1.0; // device pixels per logical pixel
    int pixelSize = 1;  // device pixels per canvas pixel

    static CanvasScale forRatio(double ratio);
    /// Canvas pixels are logical pixels: every mapping is the identity.
    bool isLogical() const { return ratio == pixelSize; }
    /// Logical pixels per canvas pixel.
    double logicalPerPixel() const { return pixelSize / ratio; }

    /// The canvas pixel under a logical position.
    QPoint toCanvas(QPointF logical) const;
    /// The canvas that fits a logical area.
    QSize canvasSize(QSize logical) const;
    /// The logical size that shows the whole canvas.
    QSize logicalSize(QSize canvas) const;
    /// The logical rectangle that covers canvas pixels.
    QRect logicalRect(const QRect& canvas) const;
    /// The canvas pixels that a logical rectangle shows.
    QRect canvasRect(const QRect& logical) const;
    /// A logical length in canvas pixels, rounded down.
    int toCanvas(int logical) const;

    bool operator==(const CanvasScale&) const = default;
};

} // namespace crayonix
