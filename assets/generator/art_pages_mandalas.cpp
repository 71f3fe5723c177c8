#include "page_art.h"

#include <QTransform>
#include <cmath>

// Mandalas centred on the mirror centre, with exactly the symmetry of the mirror tools at
// their count of parts (reflections across axes 180 / n degrees apart, the first straight
// up): with the mirror at that count, one fill colours the same part in every sector.

namespace art {

namespace {

// A shape given along the axis straight up from the centre (x across, y the distance out),
// turned to the axis at angle degrees.
QPainterPath onAxis(const QPainterPath& local, QPointF centre, qreal angle) {
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(angle);
    t.scale(1, -1);
    return t.map(local);
}

// A leaf along the axis from distance r0 to r1, at most halfWidth across; bulge moves its
// widest part out (above 0.5) or in.
QPainterPath leaf(qreal r0, qreal r1, qreal halfWidth, qreal bulge = 0.5) {
    const qreal len = r1 - r0;
    const qreal w = halfWidth * 4.0 / 3.0; // a cubic reaches 3/4 of its control points
    QPainterPath p(QPointF(0, r0));
    p.cubicTo(QPointF(w, r0 + len * (bulge - 0.25)), QPointF(w, r0 + len * (bulge + 0.25)),
              QPointF(0, r1));
    p.cubicTo(QPointF(-w, r0 + len * (bulge + 0.25)), QPointF(-w, r0 + len * (bulge - 0.25)),
              QPointF(0, r0));
    p.closeSubpath();
    return p;
}

// A petal with a round end: from r0 to r1, halfWidth across.
QPainterPath petal(qreal r0, qreal r1, qreal halfWidth) {
    const qreal len = r1 - r0;
    QPainterPath p(QPointF(0, r0));
    p.cubicTo(QPointF(halfWidth * 0.9, r0 + len * 0.2), QPointF(halfWidth * 1.3, r1),
              QPointF(0, r1));
    p.cubicTo(QPointF(-halfWidth * 1.3, r1), QPointF(-halfWidth * 0.9, r0 + len * 0.2),
              QPointF(0, r0));
    p.closeSubpath();
    return p;
}

// A drop: round at distance r0, pointed at r1.
QPainterPath drop(qreal r0, qreal r1, qreal halfWidth) {
    const qreal len = r1 - r0;
    QPainterPath p(QPointF(0, r1));
    p.cubicTo(QPointF(halfWidth * 0.5, r1 - len * 0.35), QPointF(halfWidth * 1.35, r0),
              QPointF(0, r0));
    p.cubicTo(QPointF(-halfWidth * 1.35, r0), QPointF(-halfWidth * 0.5, r1 - len * 0.35),
              QPointF(0, r1));
    p.closeSubpath();
    return p;
}

// Draws shape at each of the n axes (offset degrees from straight up): a shape symmetric
// about its own axis needs no mirrored copy.
void around(PageCanvas& c, int n, qreal offset, const QPainterPath& local,
            qreal width = PageOutline) {
    for (int k = 0; k < n; ++k) c.shape(onAxis(local, c.centre(), offset + k * 360.0 / n), width);
}

// A ring of circles.
void beads(PageCanvas& c, int n, qreal offset, qreal distance, qreal r) {
    for (int k = 0; k < n; ++k)
        c.shape(circlePath(polar(c.centre(), distance, offset + k * 360.0 / n), r));
}

// The region points: the middle of each named part along the first axis (and half a
// sector over), enough for the tests to find a gap between parts.
void regionsAlong(PageCanvas& c, int n, std::initializer_list<qreal> onAxisDistances,
                  std::initializer_list<qreal> betweenDistances) {
    for (qreal d : onAxisDistances) c.region(polar(c.centre(), d, 0));
    for (qreal d : betweenDistances) c.region(polar(c.centre(), d, 180.0 / n));
}

void mandala4(PageCanvas& c) {
    const QPointF o = c.centre();
    const int n = 4;
    c.shape(starPath(o, 16, 292, 322, 0, true));
    c.shape(circlePath(o, 285));
    // Hearts pointing out between the big leaves.
    QPainterPath heart;
    heart.moveTo(0, 272);
    heart.cubicTo(55, 235, 100, 175, 55, 148);
    heart.cubicTo(30, 134, 6, 146, 0, 168);
    heart.cubicTo(-6, 146, -30, 134, -55, 148);
    heart.cubicTo(-100, 175, -55, 235, 0, 272);
    heart.closeSubpath();
    around(c, n, 45, heart);
    around(c, n, 45, circlePath(QPointF(0, 200), 22));
    // Big leaves along the axes, a drop in each.
    around(c, n, 0, leaf(70, 282, 72, 0.55));
    around(c, n, 0, drop(120, 250, 30));
    // The middle: a square turned to stand on a point, a clover and a bead.
    c.shape(starPath(o, 4, 62, 100, 45));
    c.shape(starPath(o, 4, 20, 66, 0, true));
    c.shape(circlePath(o, 18));
    beads(c, 16, 0, 306, 8);
    regionsAlong(c, n, {0, 40, 95, 200, 292}, {80, 120, 200, 245, 306});
}

void mandala6(PageCanvas& c) {
    const QPointF o = c.centre();
    const int n = 6;
    c.shape(starPath(o, 12, 280, 322, 15, true));
    c.shape(circlePath(o, 275));
    // A snowflake star with a drop in each point.
    c.shape(starPath(o, 6, 150, 272, 0));
    around(c, n, 0, drop(165, 248, 22));
    around(c, n, 30, petal(150, 248, 45));
    around(c, n, 30, circlePath(QPointF(0, 205), 18));
    c.shape(circlePath(o, 150));
    around(c, n, 0, leaf(55, 148, 40));
    around(c, n, 30, leaf(75, 135, 20));
    c.shape(circlePath(o, 55));
    c.shape(starPath(o, 6, 16, 45, 0, true));
    beads(c, 12, 15, 300, 10);
    regionsAlong(c, n, {30, 100, 200, 260, 300}, {105, 165, 205});
}

void mandala8(PageCanvas& c) {
    const QPointF o = c.centre();
    const int n = 8;
    c.shape(starPath(o, 16, 290, 322, 0, true));
    c.shape(circlePath(o, 285));
    // A lotus: small leaves behind, big petals in front, each with a drop inside.
    around(c, n, 22.5, leaf(110, 275, 46, 0.45));
    around(c, n, 0, petal(70, 265, 62));
    around(c, n, 0, drop(120, 235, 26));
    around(c, n, 22.5, drop(205, 248, 10));
    c.shape(circlePath(o, 75));
    c.shape(starPath(o, 8, 22, 60, 0, true));
    c.shape(circlePath(o, 20));
    beads(c, 16, 0, 306, 8);
    regionsAlong(c, n, {0, 40, 95, 180, 275, 306}, {150, 230});
}

void mandala12(PageCanvas& c) {
    const QPointF o = c.centre();
    const int n = 12;
    // A sun: twelve rays, a ring of petals and a daisy in the middle.
    c.shape(starPath(o, 12, 230, 322, 0));
    around(c, n, 0, drop(245, 295, 12));
    c.shape(circlePath(o, 232));
    around(c, n, 15, petal(130, 226, 30));
    around(c, n, 0, leaf(140, 215, 13));
    c.shape(circlePath(o, 130));
    around(c, n, 0, petal(48, 122, 16));
    c.shape(circlePath(o, 48));
    c.shape(circlePath(o, 22));
    regionsAlong(c, n, {0, 35, 85, 180, 268, 310}, {90, 180});
}

void mandala16(PageCanvas& c) {
    const QPointF o = c.centre();
    const int n = 16;
    // A daisy of daisies: scallops, a ring of petals, a ring of leaves, a star.
    c.shape(starPath(o, 16, 290, 322, 0, true));
    c.shape(circlePath(o, 285));
    around(c, n, 0, petal(180, 278, 30));
    c.shape(circlePath(o, 180));
    around(c, n, 11.25, leaf(98, 176, 17));
    c.shape(circlePath(o, 98));
    c.shape(starPath(o, 16, 55, 92, 0, true));
    c.shape(circlePath(o, 50));
    c.shape(circlePath(o, 22));
    regionsAlong(c, n, {0, 35, 75, 140, 230, 300}, {140, 232});
}

} // namespace

const std::vector<PageDrawing>& mandalaPages() {
    static const std::vector<PageDrawing> pages{
        {"mandala-04", mandala4},  {"mandala-06", mandala6},  {"mandala-08", mandala8},
        {"mandala-12", mandala12}, {"mandala-16", mandala16},
    };
    return pages;
}

} // namespace art
