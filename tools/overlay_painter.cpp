/*
 * Draws what lies over the canvas: either the swatch of the grabbed colour, or the mirror guides
 * and the preview of a shape being dragged. paintOverlay picks between them from the view's
 * swatchMode and takes everything else from the settings and input state, changing neither. The
 * preview goes through a PenLayer rather than the guide pen, so its pixels follow the canvas pen.
 */
#include "tools/overlay_painter.h"

#include <QPen>
#include <cmath>
#include <numbers>

#include "engine/colors.h"
#include "engine/pen_raster.h"
#include "engine/rounding.h"
#include "tools/shape_outline.h"

namespace crayonix {

namespace {

const QColor GuideColor(255, 0, 0);
const QColor GuideBrushColor(255, 255, 0);
const QColor SwatchBorderColor(0xC0, 0xC0, 0xC0);

void setGuideStyle(QPainter& painter) {
    painter.setPen(QPen(GuideColor, 1, Qt::DashLine));
    painter.setBrush(GuideBrushColor);
}

// The 200 x 200 swatch of the grabbed colour, 16 pixels in from the lower left corner of
// the visible area, inside a silver border 3 pixels wide centred on its outline.
void paintSwatch(QPainter& painter, const InputState& input, int viewportHeight) {
    const QRect box(16, viewportHeight - 216, 200, 200);
    // Filled as 202 x 202 and then covered by 196 x 196 of the grabbed colour, which leaves the 3
    // pixel border. In a viewport 600 high the box starts at row 384.
    painter.fillRect(box.adjusted(-1, -1, 1, 1), SwatchBorderColor);
    painter.fillRect(box.adjusted(2, 2, -2, -2), toQColor(input.grabbedColor));
}

// The preview draws copy 0 of what the commit will draw, with the canvas pen: the same points,
// the same rounding of the ellipse's box and so the same pixels.
void paintShapePreview(QPainter& painter, const ToolSettings& settings, const InputState& input,
                       const OverlayView& view) {
    int px = view.pointer.x(), py = view.pointer.y();
    const int sx = input.startX, sy = input.startY;
    // Works on the local px and py, so the pointer in the view stays as it was.
    if (input.shiftHeld()) constrainShape(settings.penMode, sx, sy, px, py);

    PenLayer layer(view.width, view.height, view.canvasPenWidth, toRgb(input.strokeColor));
    const ShapeOutline shape = shapeOutline(settings.penMode, sx, sy, px, py);
    // Copy 0 of the commit: its ellipse has the box's rounded centre and radii.
    if (shape.ellipse) {
        const Segment& b = shape.box;
        // Summed in long double so that a half survives until the rounding: 10 and 13 give 11.5.
        const int cx = roundHalfEven((static_cast<long double>(b.x1) + b.x2) / 2);
        const int cy = roundHalfEven((static_cast<long double>(b.y1) + b.y2) / 2);
        // The box's corners may come in either order, depending on the drag direction; fabs keeps
        // the radius from going negative.
        const int rx = roundHalfEven(std::fabs(static_cast<long double>(b.x2) - b.x1) / 2);
        const int ry = roundHalfEven(std::fabs(static_cast<long double>(b.y2) - b.y1) / 2);
        layer.ellipse(cx, cy, rx, ry, settings.mirrorCount > 0 ? 180 : 0);
    }
    for (int i = 0; i < shape.edgeCount; ++i) {
        const Segment& e = shape.edges[size_t(i)];
        layer.line(roundHalfEven(static_cast<long double>(e.x1)),
                   roundHalfEven(static_cast<long double>(e.y1)),
                   roundHalfEven(static_cast<long double>(e.x2)),
                   roundHalfEven(static_cast<long double>(e.y2)));
    }
    layer.paint(painter);
}

} // namespace

void paintOverlay(QPainter& painter, const ToolSettings& settings, const InputState& input,
                  const OverlayView& view) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The swatch replaces the guides and the preview; neither is drawn along with it.
    if (view.swatchMode) {
        paintSwatch(painter, input, view.viewportHeight);
        return;
    }

    setGuideStyle(painter);
    const int w = view.width, h = view.height;
    if (view.showLines) {
        const int cx = w / 2, cy = h / 2, r = h / 3;
        // Counts 1 and 2 need their own cases because drawAxis draws spokes from the centre
        // outwards: 1 would give only the upper half of the vertical line, and 2 the vertical line
        // without the horizontal one.
        switch (settings.mirrorCount) {
        case 0:
            break;
        case 1:
            painter.drawLine(cx, cy - r, cx, cy + r);
            break;
        case 2:
            painter.drawLine(cx - r, cy, cx + r, cy);
            painter.drawLine(cx, cy - r, cx, cy + r);
            break;
        default:
            drawAxis(painter, settings.mirrorCount, w, h);
            break;
        }
    }

    // Independent of showLines: the preview appears even when the guides are switched off.
    if ((input.buttons & LeftButton) && isShapeMode(settings.penMode)) {
        paintShapePreview(painter, settings, input, view);
        // Leaves the painter with the guide pen and brush, whatever the layer set while painting.
        setGuideStyle(painter);
    }
}

void drawAxis(QPainter& painter, int count, int width, int height) {
    const int cx = width / 2, cy = height / 2;
    const long double radius = static_cast<long double>(height) / 3;
    for (int i = 0; i < count; ++i) {
        // Starts at 270 degrees, which points up because y grows downwards. With count 3 and
        // height 600 the spokes lie at 270, 390 and 510 degrees, and the second ends 173 right of
        // and 100 below the centre. Long double keeps the fraction when count does not divide 360.
        const long double a = (static_cast<long double>(i) * 360 / count + 270) *
                              std::numbers::pi_v<long double> / 180;
        painter.drawLine(cx, cy, cx + roundHalfEven(std::cos(a) * radius),
                         cy + roundHalfEven(std::sin(a) * radius));
    }
}

} // namespace crayonix
