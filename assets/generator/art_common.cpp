/*
 * Geometry and colour helpers under the icon drawings: outlined fills, strokes and arrows turned
 * into closed shapes, and the repeated copies of a mirrored motif. Most return paths without
 * touching a painter; outlined does the painting and leaves the painter as it found it.
 */
#include "art.h"

#include <QPainterPathStroker>
#include <QTransform>
#include <cmath>
#include <numbers>

namespace art {

const std::vector<QColor>& rainbow() {
    static const std::vector<QColor> colours{ink::Red,  ink::Orange, ink::Yellow, ink::Green,
                                             ink::Teal, ink::Blue,   ink::Purple, ink::Pink};
    return colours;
}

QColor darker(const QColor& c, int percent) {
    return c.darker(percent);
}

QColor lighter(const QColor& c, int percent) {
    return c.lighter(percent);
}

void outlined(QPainter& p, const QPainterPath& path, const QBrush& fill, qreal width,
              const QColor& outline) {
    p.save();
    p.setBrush(fill);
    // Qt draws a pen of width 0 as a hairline, so no outline needs NoPen.
    if (width > 0)
        p.setPen(QPen(outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        p.setPen(Qt::NoPen);
    p.drawPath(path);
    p.restore();
}

QPainterPath strokeOf(const QPainterPath& path, qreal width, Qt::PenCapStyle cap) {
    QPainterPathStroker s;
    s.setWidth(width);
    s.setCapStyle(cap);
    s.setJoinStyle(Qt::RoundJoin);
    // simplified merges overlapping pieces, so no inner edges show when the result is outlined.
    return s.createStroke(path).simplified();
}

namespace {

// dir must have length 1, as unit gives it; n is its perpendicular.
QPainterPath headAt(QPointF tip, QPointF dir, qreal head, qreal headLength) {
    const QPointF n(-dir.y(), dir.x());
    const QPointF base = tip - dir * headLength;
    QPainterPath h;
    h.moveTo(tip);
    h.lineTo(base + n * head / 2);
    h.lineTo(base - n * head / 2);
    h.closeSubpath();
    return h;
}

QPointF unit(QPointF v) {
    const qreal len = std::hypot(v.x(), v.y());
    return len > 0 ? v / len : QPointF(1, 0);
}

} // namespace

QPainterPath arrowPath(QPointF from, QPointF to, qreal shaft, qreal head, qreal headLength) {
    const QPointF dir = unit(to - from);
    QPainterPath line;
    line.moveTo(from);
    // The shaft ends halfway inside the head, which hides its flat end.
    line.lineTo(to - dir * (headLength * 0.5));
    return strokeOf(line, shaft, Qt::FlatCap)
        .united(headAt(to, dir, head, headLength))
        .simplified();
}

QPainterPath curvedArrow(const QPainterPath& path, qreal shaft, qreal head, qreal headLength) {
    const QPointF end = path.pointAtPercent(1);
    // The last 3% of the path gives the direction; the tip then lies 0.6 head lengths beyond the
    // path's end.
    const QPointF dir = unit(end - path.pointAtPercent(0.97));
    return strokeOf(path, shaft, Qt::FlatCap)
        .united(headAt(end + dir * headLength * 0.6, dir, head, headLength))
        .simplified();
}

std::vector<Copy> mirrorCopies(const QPainterPath& motif, QPointF centre, int count,
                               bool rotateOnly) {
    std::vector<Copy> copies;
    if (count <= 0) {
        copies.push_back({motif, 0, false});
        return copies;
    }
    const double step = 360.0 / (2.0 * count);
    QPainterPath current = motif;
    // Each copy is the previous one reflected in the next axis, so odd copies are mirrored and
    // even ones are rotations by 360/count. For count 3 the step is 60 degrees: six copies, or
    // three with rotateOnly.
    for (int i = 0; i < 2 * count; ++i) {
        if (!rotateOnly || i % 2 == 0) copies.push_back({current, i / 2, i % 2 == 1});
        // Axis i through the centre, theta = i * step + 270 degrees (screen: y down).
        const double phi = (i * step + 270.0) * std::numbers::pi / 180.0;
        const double c2 = std::cos(2 * phi), s2 = std::sin(2 * phi);
        // Qt applies the left factor first: centre to origin, reflect, and back. For i = 0, phi is
        // 270 degrees, c2 is -1 and s2 is 0, which flips x alone.
        const QTransform reflect = QTransform::fromTranslate(-centre.x(), -centre.y()) *
                                   QTransform(c2, s2, s2, -c2, 0, 0) *
                                   QTransform::fromTranslate(centre.x(), centre.y());
        current = reflect.map(current);
    }
    return copies;
}

} // namespace art
