/*
 * Converts points, lengths and rectangles between logical and canvas pixels. forRatio sets ratio
 * and pixelSize together; the mappings then multiply by ratio / pixelSize towards the canvas, or
 * by its inverse on the way back. Points and lengths going to the canvas round down, while
 * rectangles round outwards to take in partly covered pixels.
 */
#include "tools/canvas_scale.h"

#include <algorithm>
#include <cmath>

namespace crayonix {

CanvasScale CanvasScale::forRatio(double ratio) {
    // Written as a negation so that NaN, which fails every comparison, also becomes 1.
    if (!(ratio > 0) || !std::isfinite(ratio)) ratio = 1.0;
    // 1.999... from a platform still counts as 2.
    const int whole = std::max(1, int(std::floor(ratio + 1e-6)));
    return {std::abs(ratio - whole) < 1e-6 ? double(whole) : ratio, whole};
}

QPoint CanvasScale::toCanvas(QPointF logical) const {
    // Down, not to the nearest: the pixel whose area holds the point.
    const double f = ratio / pixelSize;
    return QPoint(int(std::floor(logical.x() * f + 1e-9)), int(std::floor(logical.y() * f + 1e-9)));
}

int CanvasScale::toCanvas(int logical) const {
    return int(std::floor(logical * ratio / pixelSize + 1e-9));
}

QSize CanvasScale::canvasSize(QSize logical) const {
    return QSize(toCanvas(logical.width()), toCanvas(logical.height()));
}

QSize CanvasScale::logicalSize(QSize canvas) const {
    const double f = logicalPerPixel();
    // At ratio 1.5 a canvas 100 wide needs 66.67 logical pixels and gets 67; the 1e-9 keeps an
    // exact size from growing by one.
    return QSize(int(std::ceil(canvas.width() * f - 1e-9)),
                 int(std::ceil(canvas.height() * f - 1e-9)));
}

QRect CanvasScale::logicalRect(const QRect& canvas) const {
    if (isLogical()) return canvas;
    const double f = logicalPerPixel();
    const int left = int(std::floor(canvas.left() * f)), top = int(std::floor(canvas.top() * f));
    // right() is the last column inside, so 1 is added to reach the outer edge and taken off again
    // below.
    const int right = int(std::ceil((canvas.right() + 1) * f)),
              bottom = int(std::ceil((canvas.bottom() + 1) * f));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QRect CanvasScale::canvasRect(const QRect& logical) const {
    if (isLogical()) return logical;
    const double f = ratio / pixelSize;
    const int left = int(std::floor(logical.left() * f)), top = int(std::floor(logical.top() * f));
    const int right = int(std::ceil((logical.right() + 1) * f)),
              bottom = int(std::ceil((logical.bottom() + 1) * f));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

} // namespace crayonix
