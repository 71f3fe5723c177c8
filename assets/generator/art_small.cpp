/*
 * Paints small interface pictures and the round emblem with a QPainter. smallPictures() joins a
 * name and a size to a painting function, and each function uses fixed coordinates made for that
 * size, so a new size needs new coordinates. drawEmblem() instead works in a square of 256 units
 * scaled to the size asked for, and the about background calls it for its left end. Pen and brush
 * carry over from one step to the next, so they are set again where a shape needs others.
 */
#include "art.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace art {

namespace {

void multiColor(QPainter& p) {
    // Five bright dots on the green caption bar.
    const QColor cols[] = {ink::Red, ink::Orange, ink::Yellow, ink::Teal, ink::Purple};
    for (int i = 0; i < 5; ++i) {
        // The centres run from x = 7 to 43 and alternate between two heights. The dots are 9.2
        // across but 9 apart in x, so the change of 3 in height keeps them from overlapping.
        const QPointF c(7 + i * 9, i % 2 ? 12.5 : 9.5);
        QPainterPath d;
        d.addEllipse(c, 4.6, 4.6);
        QRadialGradient g(c - QPointF(1.5, 1.5), 5);
        g.setColorAt(0, lighter(cols[i], 150));
        g.setColorAt(1, cols[i]);
        outlined(p, d, g, 1.4, QColor(255, 255, 255));
    }
}

void multiColorIndicator(QPainter& p) {
    // Lies over the 24 x 24 foreground swatch: four colours in a grey frame.
    const QColor cols[] = {ink::Red, ink::Yellow, ink::Blue, ink::Green};
    const QRectF q[] = {{0, 0, 12, 12}, {12, 0, 12, 12}, {0, 12, 12, 12}, {12, 12, 12, 12}};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(cols[i]);
        p.drawRect(q[i]);
    }
    QPainterPath dot;
    dot.addEllipse(QPointF(12, 12), 4.2, 4.2);
    outlined(p, dot, ink::Paper, 1.0, QColor(0x80, 0x80, 0x80));
    // The brush is cleared so that the frame does not paint over the four colours.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    // The inset of 0.5 puts the line, 1 wide, exactly on the outermost pixels of the 24 x 24
    // picture.
    p.drawRect(QRectF(0.5, 0.5, 23, 23));
}

void grabColor(QPainter& p) {
    // An eyedropper with a drop, outlined in white for the green bar.
    p.save();
    p.translate(11, 11);
    // The tube is drawn upright with its tip at (0, 9). The turn takes the tip to about (4.6,
    // 17.4), at the lower left, and the bulb to the upper right.
    p.rotate(45);
    QPainterPath tube;
    tube.moveTo(-1.6, -2);
    tube.lineTo(1.6, -2);
    tube.lineTo(1.6, 5.5);
    tube.lineTo(0.5, 9);
    tube.lineTo(-0.5, 9);
    tube.lineTo(-1.6, 5.5);
    tube.closeSubpath();
    outlined(p, tube, ink::Sky, 1.2, ink::Paper);
    QPainterPath paint;
    paint.addRect(QRectF(-1, 3, 2, 3.5));
    outlined(p, paint, ink::Red, 0);
    QPainterPath collar;
    collar.addRoundedRect(QRectF(-3.2, -3.5, 6.4, 2.2), 0.8, 0.8);
    outlined(p, collar, ink::Outline, 1.0, ink::Paper);
    QPainterPath bulb;
    bulb.moveTo(-2.4, -3.5);
    bulb.lineTo(-2.4, -6.5);
    bulb.cubicTo(-2.4, -10.5, 2.4, -10.5, 2.4, -6.5);
    bulb.lineTo(2.4, -3.5);
    bulb.closeSubpath();
    outlined(p, bulb, ink::Red, 1.2, ink::Paper);
    p.restore();
    // The drop comes after restore(), in the picture's own coordinates, so it hangs straight down
    // and not along the tilted tube.
    QPainterPath drop;
    drop.moveTo(4, 14.5);
    drop.cubicTo(5, 17, 6.5, 18, 6.5, 19.3);
    drop.cubicTo(6.5, 21, 1.5, 21, 1.5, 19.3);
    drop.cubicTo(1.5, 18, 3, 17, 4, 14.5);
    outlined(p, drop, ink::Red, 1.0, ink::Paper);
}

void colorSwitch(QPainter& p) {
    // A bent arrow with a head at each end: swap foreground and background.
    QPainterPath bend;
    bend.moveTo(2.2, 7.2);
    // The stroke starts at y = 7.2, inside the arrowhead that begins at 6.3, so no gap shows. The
    // flat cap keeps it from running further into the point.
    bend.lineTo(2.2, 4.5);
    bend.quadTo(2.2, 2.2, 4.5, 2.2);
    bend.lineTo(7.2, 2.2);
    p.setPen(QPen(QColor(0x42, 0x42, 0x42), 1.2, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bend);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x42, 0x42, 0x42));
    QPolygonF down{{0, 6.3}, {4.4, 6.3}, {2.2, 9.6}};
    // This is the other head with x and y swapped, so the arrow is symmetric about the diagonal.
    QPolygonF right{{6.3, 0}, {6.3, 4.4}, {9.6, 2.2}};
    p.drawPolygon(down);
    p.drawPolygon(right);
}

void chevron(QPainter& p, bool down) {
    QPainterPath c;
    // The two forms are mirror images about y = 11, the middle of the 22 x 22 picture.
    if (down) {
        c.moveTo(6, 8.5);
        c.lineTo(11, 13.5);
        c.lineTo(16, 8.5);
    } else {
        c.moveTo(6, 13.5);
        c.lineTo(11, 8.5);
        c.lineTo(16, 13.5);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink::Paper, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(c);
}

void more(QPainter& p) {
    chevron(p, true);
}

void less(QPainter& p) {
    chevron(p, false);
}

void aboutClose(QPainter& p) {
    QPainterPath disc;
    disc.addEllipse(QPointF(8, 8), 7.2, 7.2);
    QLinearGradient g(0, 0, 0, 16);
    g.setColorAt(0, lighter(ink::Red, 130));
    g.setColorAt(1, ink::Red);
    outlined(p, disc, g, 1.0, darker(ink::Red, 150));
    p.setPen(QPen(ink::Paper, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5.3, 5.3), QPointF(10.7, 10.7));
    p.drawLine(QPointF(10.7, 5.3), QPointF(5.3, 10.7));
}

void aboutBackground(QPainter& p) {
    const qreal W = 500, H = 250;
    // Pale gradient behind the text.
    QLinearGradient bg(H / 2, 0, W, H);
    bg.setColorAt(0, QColor(0xff, 0xfb, 0xea));
    bg.setColorAt(0.55, QColor(0xf1, 0xf8, 0xff));
    bg.setColorAt(1, QColor(0xe3, 0xf1, 0xfd));
    p.fillRect(QRectF(0, 0, W, H), bg);
    // Confetti dots along the lower edge, away from the text.
    const auto& cols = rainbow();
    const QPointF confetti[] = {{290, 228}, {318, 238}, {350, 226}, {383, 239}, {415, 229},
                                {447, 238}, {472, 224}, {262, 238}, {255, 20},  {488, 120}};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 10; ++i) {
        // This is a copy, so setting the alpha leaves the shared rainbow colours alone. Steps of 3
        // keep neighbouring dots from taking neighbouring colours.
        QColor c = cols[(i * 3) % cols.size()];
        c.setAlpha(110);
        p.setBrush(c);
        // The radii repeat as 4, 5 and 6.
        p.drawEllipse(confetti[i], 4 + (i % 3), 4 + (i % 3));
    }
    // A soft crayon wave between the text lines and the links.
    QPainterPath wave;
    wave.moveTo(300, 150);
    wave.cubicTo(340, 140, 370, 160, 410, 150);
    wave.cubicTo(440, 142, 460, 154, 476, 148);
    // The gradient covers the same x range as the wave, 300 to 476, so the wave shows the whole
    // run of colours.
    QLinearGradient wg(300, 0, 476, 0);
    for (size_t i = 0; i < cols.size(); ++i)
        wg.setColorAt(double(i) / (cols.size() - 1), cols[i].lighter(115));
    p.setPen(QPen(QBrush(wg), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
    // The emblem fills the round left end of the window.
    drawEmblem(p, H, true);
}

} // namespace

void drawEmblem(QPainter& p, qreal size, bool detailed) {
    p.save();
    // From here on all lengths are in 256ths of the size: at 16 pixels an outline of 6 comes out
    // at 0.375 pixels.
    p.scale(size / 256.0, size / 256.0);
    const QPointF c(128, 128);
    // Rainbow ring.
    QConicalGradient ring(c, 90);
    const auto& cols = rainbow();
    // The loop runs one step past the last colour and puts the first one at position 1 as well, so
    // the ring closes without a hard edge.
    for (size_t i = 0; i <= cols.size(); ++i)
        ring.setColorAt(double(i) / cols.size(), cols[i % cols.size()]);
    QPainterPath outer;
    outer.addEllipse(c, 127, 127);
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawPath(outer);
    QPainterPath inner;
    inner.addEllipse(c, detailed ? 110 : 104, detailed ? 110 : 104);
    QRadialGradient paper(c - QPointF(30, 40), 160);
    paper.setColorAt(0, QColor(255, 255, 255));
    paper.setColorAt(1, QColor(0xe8, 0xf4, 0xff));
    p.setBrush(paper);
    p.setPen(QPen(QColor(255, 255, 255), detailed ? 3 : 6));
    p.drawPath(inner);
    // A kaleidoscope flower made by the same mirror expansion as the drawing.
    const int count = 6;
    const double step = 180.0 / count;
    // With y down, 270 degrees points straight up. A step of 30 starts the petal at 255 degrees,
    // and the bend below adds up to 18, so its tip ends at 273, just past the vertical.
    const double a0 = (270.0 - step / 2) * std::numbers::pi / 180;
    std::vector<QPointF> left, right;
    const int n = 24;
    for (int k = 0; k <= n; ++k) {
        const double t = double(k) / n;
        const double r = 12 + 80 * t;
        const double a = a0 + 0.6 * step * std::numbers::pi / 180 * t * t;
        // The half width is 0.5 at both ends and 16.5 at its widest. The power of 0.75 moves the
        // widest place inwards, to t of about 0.4 instead of 0.5.
        const double w = 16 * std::sin(std::numbers::pi * std::pow(t, 0.75)) + 0.5;
        const QPointF mid(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        const QPointF nrm(-std::sin(a), std::cos(a));
        left.push_back(mid + nrm * w);
        right.push_back(mid - nrm * w);
    }
    QPainterPath petal;
    petal.moveTo(left.front());
    for (const auto& q : left) petal.lineTo(q);
    // The right side is walked backwards, from tip to foot, so that the outline closes without
    // crossing itself.
    for (auto it = right.rbegin(); it != right.rend(); ++it) petal.lineTo(*it);
    petal.closeSubpath();
    // Large: each blade outlined, so the crossing pairs show; small: one outline per
    // pair, which stays clear at 16 pixels.
    const std::vector<Copy> copies = mirrorCopies(petal, c, count, false);
    // The small form takes two copies at a time and reads copies[k + 1], so it needs an even
    // number of copies with the partners of a pair side by side.
    for (size_t k = 0; k < copies.size(); k += detailed ? 1 : 2) {
        // The division is done in whole numbers: rotations 0 to 5 give 0, 1, 2, 4, 5 and 6, which
        // spreads the petals over more of the rainbow.
        const QColor col = cols[(copies[k].rotation * 4 / 3) % cols.size()];
        QRadialGradient g(c, 95);
        g.setColorAt(0, lighter(col, 150));
        g.setColorAt(1, col);
        const QPainterPath path =
            detailed ? copies[k].path : copies[k].path.united(copies[k + 1].path);
        outlined(p, path, g, detailed ? 2.5 : 6, darker(col, 160));
    }
    QPainterPath hub;
    // The petals start 12 from the centre, so a hub of radius 16 drawn last covers their feet.
    hub.addEllipse(c, 16, 16);
    QRadialGradient hg(c - QPointF(5, 5), 18);
    hg.setColorAt(0, QColor(0xff, 0xf5, 0x9d));
    hg.setColorAt(1, ink::Yellow);
    outlined(p, hub, hg, detailed ? 2.5 : 5, darker(ink::Orange, 120));
    p.restore();
}

const std::vector<SmallPicture>& smallPictures() {
    // The list is built once, on the first call, and later calls return the same one.
    static const std::vector<SmallPicture> list{
        {"multicolor", {50, 22}, multiColor},
        {"multicolor_indicator", {24, 24}, multiColorIndicator},
        {"grab_color", {22, 22}, grabColor},
        {"color_switch", {10, 10}, colorSwitch},
        {"more", {22, 22}, more},
        {"less", {22, 22}, less},
        {"about_background", {500, 250}, aboutBackground},
        {"about_close", {16, 16}, aboutClose},
    };
    return list;
}

} // namespace art
