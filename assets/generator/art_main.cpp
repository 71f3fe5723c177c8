/*
 * Draws the action icons as vectors on a 32 x 32 logical canvas, with drawMainIcon choosing the
 * drawing by index. The drawings paint back to front, so the order of the calls within them
 * decides what covers what. Most shapes go through outlined, which restores the painter, so a pen
 * or brush set directly stays in force across such calls. Drawings that move or turn the canvas
 * wrap that in save and restore.
 */
#include "art.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace art {

namespace {

constexpr qreal Line = 1.5; // outline width of the action icons

QPen inkPen(qreal w = Line, const QColor& c = ink::Outline) {
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Shades from a lighter tone at the top of the box to the plain colour at its bottom. The box is
// in the current logical coordinates and should span the shape; beyond it the end colours simply
// continue.
QBrush glossy(const QColor& c, QRectF box) {
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, lighter(c, 135));
    g.setColorAt(1, c);
    return g;
}

// An outlined thick stroke: colour inside, outline around.
void fatStroke(QPainter& p, const QPainterPath& path, qreal width, const QColor& c,
               Qt::PenCapStyle cap = Qt::RoundCap) {
    // The outline is centred on the stroke's edge, so it adds half of Line on either side: a width
    // of 3.6 comes out 5.1 wide.
    outlined(p, strokeOf(path, width, cap), c, Line);
}

// A crayon lying from its tip along `angle` degrees (screen, clockwise from +x).
void crayon(QPainter& p, QPointF tip, qreal angle, qreal length, qreal width, const QColor& c) {
    p.save();
    // Moving before turning puts the tip at the origin and the crayon along +x, so everything
    // below is drawn as if it lay flat. As y points down, a negative angle raises the far end.
    p.translate(tip);
    p.rotate(angle);
    // The cone's length follows the width, so length has to be clearly greater than width for a
    // body to remain. For the crayon of penNormal, 24 long and 7.5 wide, the cone takes 7.125.
    const qreal tipLen = width * 0.95;
    const qreal h = width / 2;
    QPainterPath body;
    body.moveTo(tipLen, -h);
    body.lineTo(length - 1.5, -h);
    body.quadTo(length, -h, length, -h + 1.5);
    body.lineTo(length, h - 1.5);
    body.quadTo(length, h, length - 1.5, h);
    body.lineTo(tipLen, h);
    body.closeSubpath();
    QPainterPath cone;
    // The curve starts and ends at x = 0.6 and is pulled towards 0, which gives a slightly blunt
    // point.
    cone.moveTo(0.6, -0.9);
    cone.quadTo(0, 0, 0.6, 0.9);
    cone.lineTo(tipLen, h - 0.6);
    cone.lineTo(tipLen, -h + 0.6);
    cone.closeSubpath();
    // Runs across the crayon, light to dark, so it looks round; being in turned coordinates, the
    // shading turns with it.
    QLinearGradient g(0, -h, 0, h);
    g.setColorAt(0, lighter(c, 150));
    g.setColorAt(0.45, c);
    g.setColorAt(1, darker(c, 120));
    // The cone goes first, so the outline of the body covers the seam between them.
    outlined(p, cone, c, Line * 0.9);
    outlined(p, body, g, Line * 0.9);
    // Paper wrapper with two stripes.
    const qreal w0 = tipLen + (length - tipLen) * 0.3;
    const qreal w1 = length - 2;
    p.setPen(Qt::NoPen);
    // Half transparent, so the shading of the body shows through the paper.
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawRect(QRectF(w0, -h + 0.75, w1 - w0, width - 1.5));
    p.setPen(QPen(darker(c, 130), 1.1));
    p.drawLine(QPointF(w0 + 1.5, -h + 1), QPointF(w0 + 1.5, h - 1));
    p.drawLine(QPointF(w1 - 1.5, -h + 1), QPointF(w1 - 1.5, h - 1));
    p.restore();
}

void wave(QPainter& p, QPointF from, qreal length, qreal amp, const QColor& c, qreal width) {
    QPainterPath w;
    w.moveTo(from);
    const int humps = 3;
    const qreal seg = length / humps;
    for (int i = 0; i < humps; ++i) {
        const QPointF a = from + QPointF(seg * i, 0);
        // A cubic curve reaches three quarters of the height of its control points, so the factor
        // 1.3 makes a hump about amp high (0.975). Even humps go up, odd ones down.
        w.cubicTo(a + QPointF(seg * 0.35, (i % 2 ? amp : -amp) * 1.3),
                  a + QPointF(seg * 0.65, (i % 2 ? amp : -amp) * 1.3), a + QPointF(seg, 0));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(w);
}

void penNormal(QPainter& p) {
    // The wave runs from x = 3.5 for 18 units and so ends at 21.5, exactly at the crayon's tip;
    // move both together.
    wave(p, QPointF(3.5, 25), 18, 3, ink::Blue, 3);
    crayon(p, QPointF(21.5, 25), -50, 24, 7.5, ink::Red);
}

void penClock(QPainter& p) {
    const QPointF pivot(6, 26);
    const auto& colours = rainbow();
    for (int i = 0; i < 6; ++i) {
        // The six rays fan out from 8 to 85.5 degrees above the horizontal, 15.5 apart.
        const qreal a = (-8 - i * 15.5) * std::numbers::pi / 180;
        const QPointF end = pivot + QPointF(std::cos(a), std::sin(a)) * 21;
        p.setPen(QPen(colours[(i + 5) % colours.size()], 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(pivot, end);
    }
    // Drawn after the rays to cover the point where they meet.
    p.setPen(inkPen());
    p.setBrush(ink::Yellow);
    p.drawEllipse(pivot, 2.8, 2.8);
    crayon(p, QPointF(26.5, 23), -62, 17, 6.5, ink::Green);
}

void penCorner(QPainter& p) {
    const qreal x0 = 4.5, y0 = 28, top = 3, right = 29;
    const auto& colours = rainbow();
    const int n = 6;
    for (int k = 0; k < n; ++k) {
        // As t grows, the start moves down the left edge while the end moves right along the
        // bottom, so the straight lines together suggest a curve. The half step keeps them off the
        // corners: the first line has t = 1/12.
        const qreal t = (k + 0.5) / n;
        const QPointF a(x0, top + (y0 - top) * t);
        const QPointF b(x0 + (right - x0) * t, y0);
        p.setPen(QPen(colours[k % colours.size()], 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
    }
    // The two axes come after the coloured lines and cover their ends.
    p.setPen(inkPen(2.2));
    p.drawLine(QPointF(x0, top), QPointF(x0, y0));
    p.drawLine(QPointF(x0, y0), QPointF(right, y0));
    crayon(p, QPointF(23.5, 13.5), -55, 15, 6.5, ink::Purple);
}

void paintBucket(QPainter& p) {
    // Paint pouring from a tilted bucket into a puddle.
    QPainterPath stream;
    stream.moveTo(8.5, 12);
    stream.cubicTo(6, 16, 6.5, 21, 7.5, 26);
    QPainterPath puddle;
    puddle.addEllipse(QPointF(11, 27), 8.5, 3.2);
    // Stream and puddle are united before outlining, so no line separates them.
    outlined(p, strokeOf(stream, 4.2).united(puddle).simplified(), ink::Pink, Line);
    p.save();
    p.translate(20, 12);
    // Tips the bucket to the left, towards the stream.
    p.rotate(-40);
    QPainterPath bucket;
    bucket.moveTo(-9, -7);
    bucket.lineTo(9, -7);
    bucket.lineTo(7, 8);
    bucket.quadTo(0, 10, -7, 8);
    bucket.closeSubpath();
    QPainterPath handle;
    handle.moveTo(8.5, -4);
    handle.cubicTo(14, 4, 10, 12, 2, 10.5);
    // The handle goes under the bucket, which hides where it is attached.
    p.setBrush(Qt::NoBrush);
    p.setPen(inkPen(1.6));
    p.drawPath(handle);
    outlined(p, bucket, glossy(ink::Teal, QRectF(-9, -7, 18, 16)), Line);
    // The paint's surface comes last, so that it covers the top edge of the bucket.
    QPainterPath paint;
    paint.addEllipse(QRectF(-9, -9.2, 18, 4.4));
    outlined(p, paint, ink::Pink, Line);
    p.restore();
}

// The mirror icons: the same expansion as the drawing, on a small motif.
void mirrorIcon(QPainter& p, int tag) {
    // A tag holds the count in its tens and upwards, and 1 in the last digit for mirrored copies
    // or 0 for rotation only: 41 is four mirrored pairs, 40 four plain rotations, 101 ten pairs,
    // and 0 no mirroring.
    const int count = tag / 10;
    const bool rotateOnly = tag % 10 == 0;
    const QPointF c(16, 16);
    QPainterPath tile;
    tile.addEllipse(c, 14.5, 14.5);
    outlined(p, tile, QColor(0xf4, 0xf7, 0xfb), 1.0, QColor(0xb0, 0xbe, 0xc5));
    const auto& colours = rainbow();
    if (count == 0) {
        QPainterPath dot;
        dot.addEllipse(c, 6.5, 6.5);
        outlined(p, dot, glossy(ink::Blue, QRectF(9, 9, 14, 14)), Line);
        return;
    }
    std::vector<Copy> copies;
    if (count <= 2) {
        // The dot reaches x = 15.1 at most, short of the vertical axis at 16, so its mirror image
        // does not run into it.
        QPainterPath dot;
        dot.addEllipse(QPointF(10.5, 10.5), 4.6, 4.6);
        copies = mirrorCopies(dot, c, count, rotateOnly);
        for (const auto& cp : copies) {
            // Both copies of a pair share a rotation number and so a colour. The factor 3 sets the
            // two rotations of count 2 apart: red and green.
            const QColor col = colours[(cp.rotation * 3) % colours.size()];
            outlined(p, cp.path, glossy(col, cp.path.boundingRect()), Line);
        }
        return;
    }
    // A curved blade placed half a step left of the first axis: rotated copies make a
    // swirl, mirrored pairs make a symmetric flower.
    const double step = 180.0 / count;
    // For count 4 the step is 45 degrees and the blade starts at 247.5, midway between two
    // neighbouring axes.
    const double a0 = (270.0 - step / 2) * std::numbers::pi / 180;
    // Swirl blades bend round; flower blades lean away from their mirror partner.
    const double sweep = (rotateOnly ? 0.9 : 0.5) * step * std::numbers::pi / 180;
    const double r0 = 2.5, r1 = 13.6;
    const double stepRad = step * std::numbers::pi / 180;
    // Half the blade's width, scaled by the angle available so that high counts do not clog. A
    // flower gets about 3.1 for count 4 and 1.4 for count 10, while a swirl of count 4 would get
    // 5.3 and is capped at 4.2.
    const double wmax = std::min(4.2, (rotateOnly ? 0.8 : 0.45) * 8 * stepRad + 0.3);
    QPainterPath blade;
    const int n = 16;
    std::vector<QPointF> left, right;
    for (int k = 0; k <= n; ++k) {
        const double t = double(k) / n;
        const double r = r0 + (r1 - r0) * t;
        const double a = a0 + sweep * t * t;
        // The power 0.8 moves the widest point inward, to about 42% of the length, and the extra
        // 0.15 keeps both ends from shrinking to nothing.
        const double w = wmax * std::sin(std::numbers::pi * std::pow(t, 0.8)) + 0.15;
        const QPointF mid(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        const QPointF normal(-std::sin(a), std::cos(a));
        left.push_back(mid + normal * w);
        right.push_back(mid - normal * w);
    }
    blade.moveTo(left.front());
    for (const auto& q : left) blade.lineTo(q);
    // The right side is walked backwards, from tip to root, so that the outline goes round the
    // blade instead of crossing itself.
    for (auto it = right.rbegin(); it != right.rend(); ++it) blade.lineTo(*it);
    blade.closeSubpath();
    copies = mirrorCopies(blade, c, count, rotateOnly);
    // Swirls run round the rainbow; in a flower each blade and its mirror image make
    // one petal, and the petals are coloured symmetrically like the pattern.
    for (size_t k = 0; k < copies.size(); k += rotateOnly ? 1 : 2) {
        const int r = copies[k].rotation;
        // Counts from the top petal in both directions: for count 6 the rotations 0 to 5 give 0,
        // 1, 2, 3, 2, 1, so left and right match.
        const int j = rotateOnly ? r : std::min(r, count - r);
        // Up to count 4 every second rainbow colour is used, for more contrast; a swirl of 3 is
        // red, yellow and teal. The remainder starts the rainbow again for a swirl of 10.
        const QColor col = colours[(j * (count <= 4 ? 2 : 1)) % colours.size()];
        const QPainterPath petal =
            rotateOnly ? copies[k].path : copies[k].path.united(copies[k + 1].path);
        outlined(p, petal, col, count >= 8 ? 0.8 : 1.0, darker(col, 190));
    }
    QPainterPath hub;
    // With its outline the hub reaches 2.7 from the centre, just enough to cover the blades' roots
    // at 2.5.
    hub.addEllipse(c, 2.2, 2.2);
    outlined(p, hub, ink::Yellow, 1.0);
}

void undoRedo(QPainter& p, bool redo) {
    p.save();
    // Redo is the undo arrow with x turned into 32 - x. The shift has to come before the scaling,
    // or the arrow would land outside the canvas.
    if (redo) {
        p.translate(32, 0);
        p.scale(-1, 1);
    }
    QPainterPath path;
    path.moveTo(23, 27);
    path.cubicTo(31, 24, 31, 9, 19, 9);
    path.lineTo(11, 9);
    // curvedArrow adds the head beyond the path: the path ends at x = 11 and the tip lies at 11 -
    // 0.6 * 8 = 6.2.
    outlined(p, curvedArrow(path, 5.5, 13, 8), glossy(ink::Orange, QRectF(0, 3, 32, 26)), Line);
    p.restore();
}

void page(QPainter& p, QRectF r, const QBrush& fill) {
    const qreal fold = 6;
    QPainterPath sheet;
    sheet.moveTo(r.topLeft());
    sheet.lineTo(r.right() - fold, r.top());
    sheet.lineTo(r.right(), r.top() + fold);
    sheet.lineTo(r.bottomRight());
    sheet.lineTo(r.bottomLeft());
    sheet.closeSubpath();
    outlined(p, sheet, fill, Line);
    // Left open on purpose: the fill closes it, and the slanted edge already has its line from the
    // sheet.
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    outlined(p, corner, QColor(0xe3, 0xe8, 0xee), Line);
}

void sparkle(QPainter& p, QPointF c, qreal r, const QColor& col) {
    QPainterPath s;
    s.moveTo(c + QPointF(0, -r));
    // With the centre as control point each side bends inward, passing a quarter of r from the
    // centre in x and y, which gives a star with four points.
    s.quadTo(c, c + QPointF(r, 0));
    s.quadTo(c, c + QPointF(0, r));
    s.quadTo(c, c + QPointF(-r, 0));
    s.quadTo(c, c + QPointF(0, -r));
    outlined(p, s, col, 1.0);
}

void clearAll(QPainter& p) {
    page(p, QRectF(4.5, 2.5, 19, 25), ink::Paper);
    p.save();
    p.translate(19, 22);
    p.rotate(-40);
    QPainterPath eraser;
    eraser.addRoundedRect(QRectF(-9, -4.5, 18, 9), 2, 2);
    outlined(p, eraser, glossy(ink::Pink, QRectF(-9, -4.5, 18, 9)), Line);
    // Painted over the right half of the eraser, so the eraser shows its pink at the left alone.
    QPainterPath sleeve;
    sleeve.addRoundedRect(QRectF(0, -4.5, 9, 9), 2, 2);
    outlined(p, sleeve, glossy(ink::Blue, QRectF(0, -4.5, 9, 9)), Line);
    p.restore();
    sparkle(p, QPointF(10, 9), 3.5, ink::Yellow);
    sparkle(p, QPointF(14, 15), 2.3, ink::Yellow);
}

void moveArrow(QPainter& p, int dir) {
    // dir: 0 left, 1 right, 2 up, 3 down.
    const QPointF c(16, 16);
    // Unit steps with y pointing down. dir is used as an index without a check, so it must be 0 to
    // 3.
    QPointF d[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    const QPointF from = c - d[dir] * 11.5, to = c + d[dir] * 13;
    // The box between the ends has no height for a horizontal arrow, so it is widened by 8 on all
    // sides to give the gradient something to span.
    outlined(p, arrowPath(from, to, 7, 17, 10),
             glossy(ink::Green, QRectF(from, to).normalized().adjusted(-8, -8, 8, 8)), Line);
}

void magnifier(QPainter& p, bool plus) {
    p.save();
    // The handle starts inside the lens, which is painted over it.
    QPainterPath handle;
    handle.moveTo(19.5, 19.5);
    handle.lineTo(28, 28);
    outlined(p, strokeOf(handle, 5.5), ink::Brown, Line);
    QPainterPath lens;
    lens.addEllipse(QPointF(13, 13), 10, 10);
    QRadialGradient g(QPointF(10, 9), 12);
    g.setColorAt(0, QColor(0xf2, 0xfb, 0xff));
    g.setColorAt(1, ink::Sky);
    outlined(p, lens, g, 2.2);
    p.setPen(QPen(QColor(255, 255, 255, 230), 1.6, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from the right, so this
    // highlight runs from 100 to 170 degrees, at the upper left.
    p.drawArc(QRectF(6.5, 6.5, 13, 13), 100 * 16, 70 * 16);
    QPainterPath sign;
    sign.moveTo(8, 13);
    sign.lineTo(18, 13);
    if (plus) {
        // A second line in the same path; strokeOf merges both, so the plus gets one outline
        // without lines at the crossing.
        sign.moveTo(13, 8);
        sign.lineTo(13, 18);
    }
    outlined(p, strokeOf(sign, 3.4, Qt::RoundCap), plus ? ink::Green : ink::Red, 1.0);
    p.restore();
}

void flip(QPainter& p, bool vertical) {
    p.save();
    if (vertical) {
        // Together these map (x, y) to (32 - y, x): the dashed line from top to bottom becomes one
        // from right to left, and the icon stays on its canvas.
        p.translate(32, 0);
        p.rotate(90);
    }
    QPainterPath left;
    left.moveTo(13, 8);
    left.lineTo(13, 26);
    left.lineTo(2.5, 26);
    left.closeSubpath();
    outlined(p, left, glossy(ink::Blue, QRectF(2, 8, 12, 18)), Line);
    QPainterPath right;
    right.moveTo(19, 8);
    right.lineTo(19, 26);
    right.lineTo(29.5, 26);
    right.closeSubpath();
    // Pale where the left triangle is strong, to mark it as the mirrored result.
    outlined(p, right, QColor(0xc8, 0xe4, 0xff), Line);
    p.setPen(QPen(ink::Outline, 1.6, Qt::DashLine, Qt::FlatCap));
    p.drawLine(QPointF(16, 2), QPointF(16, 30));
    QPainterPath arc;
    arc.moveTo(8, 6);
    arc.quadTo(16, -1.5, 24, 6);
    p.setPen(Qt::NoPen);
    QPainterPath a = curvedArrow(arc, 2.2, 6.5, 4.5);
    outlined(p, a, ink::Orange, 1.0);
    p.restore();
}

void folder(QPainter& p) {
    // The folder is built in layers, back, picture and front, so that the picture seems to stick
    // out from between them.
    QPainterPath back;
    back.moveTo(2.5, 8);
    back.lineTo(2.5, 27);
    back.lineTo(27, 27);
    back.lineTo(27, 10);
    back.lineTo(14, 10);
    back.lineTo(11.5, 6.5);
    back.lineTo(4, 6.5);
    back.closeSubpath();
    outlined(p, back, darker(ink::Yellow, 115), Line);
    // A picture sticking out.
    p.save();
    p.translate(16, 13);
    p.rotate(-8);
    QPainterPath pic;
    pic.addRect(QRectF(-8, -9, 15, 13));
    outlined(p, pic, ink::Paper, 1.2);
    QPainterPath hill;
    hill.moveTo(-6.5, 3);
    hill.lineTo(-2, -3);
    hill.lineTo(1, 0);
    hill.lineTo(3, -2);
    hill.lineTo(5.5, 3);
    hill.closeSubpath();
    outlined(p, hill, ink::Green, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(ink::Orange);
    p.drawEllipse(QPointF(2.8, -5.5), 1.8, 1.8);
    p.restore();
    // Starts at the back's lower corners and leans to the right, which makes the folder look open.
    QPainterPath front;
    front.moveTo(2.5, 27);
    front.lineTo(7, 15);
    front.lineTo(31, 15);
    front.lineTo(27, 27);
    front.closeSubpath();
    outlined(p, front, glossy(ink::Yellow, QRectF(2, 15, 29, 12)), Line);
}

void floppy(QPainter& p) {
    QPainterPath disk;
    disk.moveTo(4, 3.5);
    disk.lineTo(24, 3.5);
    disk.lineTo(28.5, 8);
    disk.lineTo(28.5, 26.5);
    disk.quadTo(28.5, 28.5, 26.5, 28.5);
    disk.lineTo(5.5, 28.5);
    disk.quadTo(3.5, 28.5, 3.5, 26.5);
    disk.lineTo(3.5, 5.5);
    disk.quadTo(3.5, 3.5, 5.5, 3.5);
    disk.closeSubpath();
    outlined(p, disk, glossy(ink::Blue, QRectF(3, 3, 26, 26)), Line);
    QPainterPath shutter;
    shutter.addRoundedRect(QRectF(9.5, 3.5, 12, 8), 1, 1);
    outlined(p, shutter, QColor(0xdd, 0xe3, 0xea), 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(ink::Outline);
    p.drawRect(QRectF(17, 5.5, 2.5, 4));
    QPainterPath label;
    label.addRoundedRect(QRectF(7.5, 16, 17, 12.5), 1.5, 1.5);
    outlined(p, label, ink::Paper, 1.2);
    p.setPen(QPen(ink::Red, 1.4));
    p.drawLine(QPointF(10, 20), QPointF(22, 20));
    p.setPen(QPen(QColor(0xb0, 0xbe, 0xc5), 1.2));
    p.drawLine(QPointF(10, 24), QPointF(22, 24));
}

// A printer with a picture coming out of it.
void printer(QPainter& p) {
    // Reaches down to y = 12.5, while the body starts at 11 and hides its lower edge.
    QPainterPath sheetBehind;
    sheetBehind.addRect(QRectF(9, 3.5, 14, 9));
    outlined(p, sheetBehind, ink::Paper, 1.2);
    QPainterPath body;
    body.addRoundedRect(QRectF(3.5, 11, 25, 12), 2.5, 2.5);
    outlined(p, body, glossy(ink::Blue, QRectF(3, 11, 26, 12)), Line);
    p.setPen(Qt::NoPen);
    p.setBrush(ink::Green);
    p.drawEllipse(QPointF(24.5, 15), 1.6, 1.6);
    QPainterPath slot;
    slot.addRoundedRect(QRectF(7, 19, 18, 2.5), 1, 1);
    outlined(p, slot, ink::Outline, 0);
    // The printed picture: a hill and a sun, as the Open icon's.
    QPainterPath sheet;
    sheet.addRect(QRectF(8.5, 20, 15, 9.5));
    outlined(p, sheet, ink::Paper, 1.2);
    QPainterPath hill;
    hill.moveTo(10, 28.5);
    hill.lineTo(14, 23.5);
    hill.lineTo(17, 26);
    hill.lineTo(19, 24.5);
    hill.lineTo(22.5, 28.5);
    hill.closeSubpath();
    outlined(p, hill, ink::Green, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(ink::Orange);
    p.drawEllipse(QPointF(19.5, 22.5), 1.5, 1.5);
}

void play(QPainter& p) {
    QPainterPath t;
    // The short curves round the triangle's corners; the outline pen alone would round them much
    // less.
    t.moveTo(9, 5.5);
    t.quadTo(8, 4.5, 8, 6.5);
    t.lineTo(8, 25.5);
    t.quadTo(8, 27.5, 9.8, 26.5);
    t.lineTo(26, 17.5);
    t.quadTo(27.5, 16, 26, 14.5);
    t.closeSubpath();
    outlined(p, t, glossy(ink::Green, QRectF(8, 4, 20, 24)), Line);
}

void pauseBars(QPainter& p, bool lit) {
    for (qreal x : {7.5, 18.5}) {
        QPainterPath bar;
        bar.addRoundedRect(QRectF(x, 5.5, 7, 21), 2.2, 2.2);
        // Both states share the same bars and differ in colour alone: pale with an orange edge
        // when lit, solid orange otherwise.
        if (lit)
            outlined(p, bar, QColor(0xff, 0xf3, 0xc4), Line, darker(ink::Orange, 115));
        else
            outlined(p, bar, glossy(ink::Orange, QRectF(x, 5, 7, 22)), Line);
    }
}

void stop(QPainter& p) {
    QPainterPath s;
    s.addRoundedRect(QRectF(6.5, 6.5, 19, 19), 3, 3);
    outlined(p, s, glossy(ink::Red, QRectF(6, 6, 20, 20)), Line);
}

void plusBadge(QPainter& p, QPointF c, qreal r) {
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    outlined(p, disc, glossy(ink::Green, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r)), Line);
    p.setPen(QPen(ink::Paper, 2.2, Qt::SolidLine, Qt::RoundCap));
    // Each arm reaches half the radius from the centre, so the sign scales with the badge, though
    // its line width stays at 2.2.
    p.drawLine(c + QPointF(-r * 0.5, 0), c + QPointF(r * 0.5, 0));
    p.drawLine(c + QPointF(0, -r * 0.5), c + QPointF(0, r * 0.5));
}

void addFrame(QPainter& p) {
    QPainterPath film;
    film.addRoundedRect(QRectF(2.5, 5.5, 23, 19), 2, 2);
    outlined(p, film, QColor(0x45, 0x4f, 0x5c), Line);
    p.setPen(Qt::NoPen);
    p.setBrush(ink::Paper);
    // The holes are 4.2 apart; the fifth ends at x = 23.7, inside the film's right edge at 25.5.
    for (int i = 0; i < 5; ++i) {
        p.drawRoundedRect(QRectF(4.5 + i * 4.2, 6.8, 2.4, 2), 0.5, 0.5);
        p.drawRoundedRect(QRectF(4.5 + i * 4.2, 21.2, 2.4, 2), 0.5, 0.5);
    }
    QPainterPath frame;
    frame.addRect(QRectF(5, 10.5, 18, 9));
    QLinearGradient sky(0, 10, 0, 20);
    sky.setColorAt(0, ink::Sky);
    sky.setColorAt(1, QColor(0xe1, 0xf5, 0xfe));
    outlined(p, frame, sky, 0);
    // No pen needs to be set here: NoPen from above still holds, as outlined restores the painter.
    p.setBrush(ink::Yellow);
    p.drawEllipse(QPointF(10, 14.5), 2.4, 2.4);
    // Comes last, over the lower right corner of the film.
    plusBadge(p, QPointF(24.5, 23.5), 6.5);
}

// A film frame playing (a green play sign in it) going onto a small disk: the playback saved.
void saveAnimation(QPainter& p) {
    QPainterPath film;
    film.addRoundedRect(QRectF(1.5, 3.5, 24, 19), 2, 2);
    outlined(p, film, QColor(0x45, 0x4f, 0x5c), Line);
    p.setPen(Qt::NoPen);
    p.setBrush(ink::Paper);
    for (int i = 0; i < 5; ++i) {
        p.drawRoundedRect(QRectF(3.7 + i * 4.4, 4.8, 2.4, 2), 0.5, 0.5);
        p.drawRoundedRect(QRectF(3.7 + i * 4.4, 19.2, 2.4, 2), 0.5, 0.5);
    }
    QPainterPath frame;
    frame.addRect(QRectF(4, 8.5, 19, 9));
    QLinearGradient sky(0, 8, 0, 18);
    sky.setColorAt(0, ink::Sky);
    sky.setColorAt(1, QColor(0xe1, 0xf5, 0xfe));
    outlined(p, frame, sky, 0);
    QPainterPath play;
    play.moveTo(10, 9.6);
    play.lineTo(10, 16.4);
    play.lineTo(16, 13);
    play.closeSubpath();
    outlined(p, play, ink::Green, 1.0);

    // The disk: the Save icon's, small.
    const QRectF disk(17.5, 16.5, 13, 13);
    QPainterPath body;
    body.moveTo(disk.left() + 1.5, disk.top());
    body.lineTo(disk.right() - 2.5, disk.top());
    body.lineTo(disk.right(), disk.top() + 2.5);
    body.lineTo(disk.right(), disk.bottom() - 1.5);
    body.quadTo(disk.right(), disk.bottom(), disk.right() - 1.5, disk.bottom());
    body.lineTo(disk.left() + 1.5, disk.bottom());
    body.quadTo(disk.left(), disk.bottom(), disk.left(), disk.bottom() - 1.5);
    body.lineTo(disk.left(), disk.top() + 1.5);
    body.quadTo(disk.left(), disk.top(), disk.left() + 1.5, disk.top());
    body.closeSubpath();
    outlined(p, body, glossy(ink::Blue, disk), 1.3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xdd, 0xe3, 0xea));
    p.drawRect(QRectF(disk.left() + 3, disk.top() + 0.8, 6, 3.6));
    p.setBrush(ink::Outline);
    p.drawRect(QRectF(disk.left() + 6.6, disk.top() + 1.4, 1.5, 2.4));
    p.setBrush(ink::Paper);
    p.drawRoundedRect(QRectF(disk.left() + 2.2, disk.top() + 7, disk.width() - 4.4, 5), 0.8, 0.8);
    p.setPen(QPen(ink::Red, 1.1));
    p.drawLine(QPointF(disk.left() + 3.6, disk.top() + 9),
               QPointF(disk.right() - 3.6, disk.top() + 9));
}

void clearWithColour(QPainter& p) {
    page(p, QRectF(2.5, 2.5, 20, 25), glossy(ink::Sky, QRectF(2, 2, 21, 26)));
    // A paint roller over the page.
    QPainterPath handle;
    // The handle is drawn first: the grip then covers its lower end and the roller its start.
    handle.moveTo(27, 11.5);
    handle.lineTo(30, 11.5);
    handle.lineTo(30, 19);
    handle.lineTo(21.5, 19);
    handle.lineTo(21.5, 22);
    p.setBrush(Qt::NoBrush);
    p.setPen(inkPen(1.6));
    p.drawPath(handle);
    QPainterPath grip;
    grip.addRoundedRect(QRectF(19.3, 21.5, 4.4, 8.5), 1.5, 1.5);
    outlined(p, grip, ink::Red, 1.2);
    QPainterPath roller;
    roller.addRoundedRect(QRectF(9.5, 7.5, 18, 8), 2.5, 2.5);
    outlined(p, roller, glossy(ink::Blue, QRectF(9.5, 7.5, 18, 8)), Line);
}

void shapeLine(QPainter& p) {
    QPainterPath l;
    l.moveTo(6, 26);
    l.lineTo(26, 6);
    fatStroke(p, l, 3.6, ink::Blue);
    // The discs follow the line and cover its ends, like handles to drag.
    for (QPointF e : {QPointF(6, 26), QPointF(26, 6)}) {
        QPainterPath d;
        d.addEllipse(e, 3.4, 3.4);
        outlined(p, d, ink::Paper, Line);
    }
}

void shapeRect(QPainter& p) {
    QPainterPath r;
    r.addRect(QRectF(5, 8, 22, 16));
    // The stroke of a closed path is a ring, so the inside stays transparent; the ellipse and the
    // triangle below work the same way.
    fatStroke(p, r, 3.8, ink::Green, Qt::SquareCap);
}

void shapeEllipse(QPainter& p) {
    QPainterPath e;
    e.addEllipse(QRectF(3.5, 7, 25, 18));
    fatStroke(p, e, 3.8, ink::Purple);
}

void shapeTriangle(QPainter& p) {
    QPainterPath t;
    t.moveTo(16, 5);
    t.lineTo(28, 26);
    t.lineTo(4, 26);
    t.closeSubpath();
    fatStroke(p, t, 3.8, ink::Red);
}

void invert(QPainter& p) {
    const QRectF box(3.5, 3.5, 25, 25);
    QPainterPath left;
    left.moveTo(16, 3.5);
    // Starts at the top and goes 180 degrees counter-clockwise, down the left side; the right half
    // uses -180. Closing the path adds the straight edge through the middle.
    left.arcTo(box, 90, 180);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(16, 3.5);
    right.arcTo(box, 90, -180);
    right.closeSubpath();
    outlined(p, left, ink::Yellow, 0);
    outlined(p, right, QColor(0x28, 0x35, 0x93), 0);
    // A small dot of each colour on the other side.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x28, 0x35, 0x93));
    p.drawEllipse(QPointF(10.5, 16), 3.4, 3.4);
    p.setBrush(ink::Yellow);
    p.drawEllipse(QPointF(21.5, 16), 3.4, 3.4);
    // The ring goes on last, since the halves have no outline of their own and their edges at the
    // rim would show.
    QPainterPath ring;
    ring.addEllipse(box);
    p.setBrush(Qt::NoBrush);
    p.setPen(inkPen(Line));
    p.drawPath(ring);
}

void rotate(QPainter& p, bool right) {
    p.save();
    // Drawn as the left turn; mirroring the canvas about x = 16 gives the right one, picture
    // included.
    if (right) {
        p.translate(32, 0);
        p.scale(-1, 1);
    }
    // A little picture turned a bit, with a round arrow about it.
    p.save();
    p.translate(16, 17);
    p.rotate(-15);
    QPainterPath pic;
    pic.addRoundedRect(QRectF(-5.5, -5.5, 11, 11), 1.2, 1.2);
    outlined(p, pic, ink::Sky, 1.2);
    QPainterPath hill;
    hill.moveTo(-5, 5);
    hill.lineTo(-1, 0);
    hill.lineTo(5, 5);
    hill.closeSubpath();
    outlined(p, hill, ink::Green, 0);
    p.restore();
    QPainterPath arc;
    const QRectF box(4, 5, 24, 24);
    // Without this move the path would begin with a line from the origin to the start of the arc.
    arc.arcMoveTo(box, -60);
    // From -60 degrees the arc ends at 190, on the left side and heading down, and the arrow head
    // continues in that direction.
    arc.arcTo(box, -60, 250); // counter-clockwise on the screen
    outlined(p, curvedArrow(arc, 3.4, 9.5, 6.5), glossy(ink::Purple, QRectF(2, 3, 28, 28)), Line);
    p.restore();
}

void moveToCentre(QPainter& p) {
    const QPointF c(16, 16);
    for (QPointF d : {QPointF(-1, -1), QPointF(1, -1), QPointF(1, 1), QPointF(-1, 1)}) {
        // The directions are diagonals of length 1.41, not unit vectors: the first arrow runs from
        // (1.8, 1.8) to (10.8, 10.8), about 12.7 long.
        const QPointF from = c + d * 14.2, to = c + d * 5.2;
        outlined(p, arrowPath(from, to, 4.2, 11, 7), glossy(ink::Green, QRectF(0, 0, 32, 32)), 1.2);
    }
    QPainterPath dot;
    dot.addEllipse(c, 3.2, 3.2);
    outlined(p, dot, ink::Red, Line);
}

// A page with a flower's outline waiting to be coloured, and a crayon on it.
void newPage(QPainter& p) {
    page(p, QRectF(3.5, 2.5, 20, 26), ink::Paper);
    const QPointF c(13.5, 13);
    p.setPen(inkPen(1.2));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 5; ++i) {
        // Five petals 72 degrees apart; subtracting a quarter turn puts the first one at the top.
        const qreal a = i * 2 * std::numbers::pi / 5 - std::numbers::pi / 2;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * 4.6, 2.6, 2.6);
    }
    // The centre is painted after the petals to cover their inner edges, and the brush is then
    // cleared again.
    p.setBrush(ink::Yellow);
    p.drawEllipse(c, 2.2, 2.2);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(13.5, 18.5), QPointF(13.5, 25));
    crayon(p, QPointF(19, 22), -50, 15, 5.5, ink::Red);
}

// A loudspeaker; its sound waves, or a cross when it is silent.
void speaker(QPainter& p, bool on) {
    QPainterPath body;
    body.moveTo(3.5, 12);
    body.lineTo(9, 12);
    body.lineTo(16, 5.5);
    body.lineTo(16, 26.5);
    body.lineTo(9, 20);
    body.lineTo(3.5, 20);
    body.closeSubpath();
    outlined(p, body, glossy(ink::Blue, QRectF(3, 5, 14, 22)), Line);
    if (on) {
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 3; ++i) {
            const qreal r = 4 + i * 4;
            // Each wave is drawn twice, dark at 3.6 and green at 2, which leaves a dark edge of
            // 0.8 on both sides. The radii are 4, 8 and 12, and the arcs span 45 degrees up and
            // down from the right.
            p.setPen(QPen(ink::Outline, 3.6, Qt::SolidLine, Qt::RoundCap));
            p.drawArc(QRectF(16 - r, 16 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
            p.setPen(QPen(ink::Green, 2, Qt::SolidLine, Qt::RoundCap));
            p.drawArc(QRectF(16 - r, 16 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
        }
        return;
    }
    QPainterPath cross;
    // Both strokes are in one path, so fatStroke outlines the cross as a single shape.
    cross.moveTo(20, 11);
    cross.lineTo(29, 21);
    cross.moveTo(29, 11);
    cross.lineTo(20, 21);
    fatStroke(p, cross, 3.2, ink::Red);
}

} // namespace

// Expects a painter set to 32 x 32 logical units. An index without a drawing leaves the canvas
// untouched, so a new icon needs both a case here and a higher MainCount.
void drawMainIcon(QPainter& p, int index) {
    // Tags for mirrorIcon, one for each index from 4 to 19: index 11 takes entry 7, which is 41,
    // four mirrored pairs. The 16 entries and the range tested below have to change together.
    static const int mirrorTags[] = {0,  11, 20, 21, 30, 31, 40,  41,
                                     50, 51, 60, 61, 80, 81, 100, 101};
    if (index >= 4 && index <= 19) return mirrorIcon(p, mirrorTags[index - 4]);
    switch (index) {
    case 0:
        return penNormal(p);
    case 1:
        return penClock(p);
    case 2:
        return penCorner(p);
    case 3:
        return paintBucket(p);
    case 20:
        return undoRedo(p, false);
    case 21:
        return undoRedo(p, true);
    case 22:
        return clearAll(p);
    case 23:
        return moveArrow(p, 0);
    case 24:
        return moveArrow(p, 1);
    case 25:
        return moveArrow(p, 2);
    case 26:
        return moveArrow(p, 3);
    case 27:
        return magnifier(p, true);
    case 28:
        return magnifier(p, false);
    case 29:
        return flip(p, false);
    case 30:
        return flip(p, true);
    case 31:
        return folder(p);
    case 32:
        return floppy(p);
    case 33:
        return play(p);
    case 34:
        return pauseBars(p, false);
    case 35:
        return stop(p);
    case 36:
        return pauseBars(p, true);
    case 37:
        return addFrame(p);
    case 38:
        return clearWithColour(p);
    case 39:
        return shapeLine(p);
    case 40:
        return shapeRect(p);
    case 41:
        return shapeEllipse(p);
    case 42:
        return shapeTriangle(p);
    case 43:
        return invert(p);
    case 44:
        return rotate(p, false);
    case 45:
        return rotate(p, true);
    case 46:
        return moveToCentre(p);
    case 47:
        return saveAnimation(p);
    case 48:
        return printer(p);
    case 49:
        return newPage(p);
    case 50:
        return speaker(p, true);
    case 51:
        return speaker(p, false);
    default:
        return;
    }
}

} // namespace art
