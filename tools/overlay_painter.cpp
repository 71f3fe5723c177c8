#include "tools/overlay_painter.h"

#include <QPen>
#include <cmath>
#include <numbers>

#include "engine/colors.h"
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
void paintSwatch(QPainter& painter, const EditorState& state, int viewportHeight) {
    const QRect box(16, viewportHeight - 216, 200, 200);
    painter.fillRect(box.adjusted(-1, -1, 1, 1), SwatchBorderColor);
    painter.fillRect(box.adjusted(2, 2, -2, -2), toQColor(state.FGrabbedColor));
}

void paintShapePreview(QPainter& painter, const EditorState& state, const OverlayView& view) {
    int px = view.pointer.x(), py = view.pointer.y();
    const int sx = state.FStartX, sy = state.FStartY;
    if (state.FShift & ShiftKey) constrainShape(state.FPenMode, sx, sy, px, py);

    QPen pen(toQColor(state.FStrokeColor), std::max(1, view.canvasPenWidth), Qt::SolidLine,
             Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const ShapeOutline shape = shapeOutline(state.FPenMode, sx, sy, px, py);
    if (shape.ellipse) {
        const Segment& b = shape.box;
        painter.drawEllipse(QRectF(QPointF(b.x1, b.y1), QPointF(b.x2, b.y2)).normalized());
    }
    for (int i = 0; i < shape.edgeCount; ++i) {
        const Segment& e = shape.edges[size_t(i)];
        painter.drawLine(int(e.x1), int(e.y1), int(e.x2), int(e.y2));
    }
}

} // namespace

void paintOverlay(QPainter& painter, const EditorState& state, const OverlayView& view) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (view.swatchMode) {
        paintSwatch(painter, state, view.viewportHeight);
        return;
    }

    setGuideStyle(painter);
    const int w = view.width, h = view.height;
    if (view.showLines) {
        const int cx = w / 2, cy = h / 2, r = h / 3;
        switch (state.FMirrorCount) {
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
            DrawAxis(painter, state.FMirrorCount, w, h);
            break;
        }
    }

    if ((state.FButtons & LeftButton) && isShapeMode(state.FPenMode)) {
        paintShapePreview(painter, state, view);
        setGuideStyle(painter);
    }
}

void DrawAxis(QPainter& painter, int count, int width, int height) {
    const int cx = width / 2, cy = height / 2;
    const long double radius = static_cast<long double>(height) / 3;
    for (int i = 0; i < count; ++i) {
        const long double a = (static_cast<long double>(i) * 360 / count + 270) *
                              std::numbers::pi_v<long double> / 180;
        painter.drawLine(cx, cy, cx + RoundHalfEven(std::cos(a) * radius),
                         cy + RoundHalfEven(std::sin(a) * radius));
    }
}

} // namespace crayonix
