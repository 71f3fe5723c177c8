/*
 * Draws the stamp pictures as vectors in a square of 32 by 32 units, with drawStamp at the end
 * turning an index into a motif and its colours. Most motifs are built from QPainterPath shapes
 * handed to outlined with a fill and a line width, and small details are then painted on top
 * directly. Later shapes cover earlier ones, so the order of the calls is the depth order, back to
 * front. Several functions leave their own pen and brush on the painter, so new drawing code must
 * set both before it uses them.
 */
#include "art.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace art {

namespace {

// Shared beyond the stars, balls and hearts: StampRed also colours the flag's cloth and the
// house's roof, and StampYellow the flag's stripe and knob.
const QColor StampGreen{0x3c, 0xc8, 0x4b};
const QColor StampRed{0xf0, 0x2e, 0x2e};
const QColor StampYellow{0xff, 0xd4, 0x00};
const QColor StampBlue{0x2a, 0x7d, 0xf5};
const QColor StampOrange{0xff, 0x8a, 0x00};

// Glossy fill: light at the top left, the colour in the middle, darker at the bottom.
QBrush shine(const QColor& c, QPointF focus, qreal radius) {
    // Focus and radius are in the shape's own units: the star's 17 from (12, 11) puts the plain
    // colour 8.5 units out. Past the radius the gradient keeps its last, darkest colour.
    QRadialGradient g(focus, radius);
    g.setColorAt(0, lighter(c, 160));
    g.setColorAt(0.5, c);
    g.setColorAt(1, darker(c, 125));
    return g;
}

void highlight(QPainter& p, QRectF r, int alpha = 200) {
    p.save();
    p.setPen(Qt::NoPen);
    // The fade is a circle but the ellipse is usually flatter and cuts it off. For the star's 7 by
    // 5 highlight the radius is 3.5, so white reaches zero at the left and right ends, while the
    // top and bottom edges, 2.5 out, still have an alpha of about 57.
    QRadialGradient g(r.center(), r.width() / 2);
    g.setColorAt(0, QColor(255, 255, 255, alpha));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(g);
    p.drawEllipse(r);
    p.restore();
}

// Ten corners alternate between the outer and inner radius. The centre is at y 17 and not 16
// because a five-pointed star reaches further up than down: the top point is at 1.8, the two feet
// at about 29.3.
void star(QPainter& p, const QColor& c) {
    QPainterPath s;
    const QPointF centre(16, 17);
    const qreal outer = 15.2, inner = 6.9;
    for (int k = 0; k < 10; ++k) {
        const qreal r = k % 2 ? inner : outer;
        // One corner every 36 degrees. Since y grows downwards, -90 is straight up, so k = 0 gives
        // (16, 1.8) and k = 5 the inner notch at the bottom, (16, 23.9).
        const qreal a = (-90 + k * 36) * std::numbers::pi / 180;
        const QPointF q = centre + QPointF(std::cos(a), std::sin(a)) * r;
        if (k == 0)
            s.moveTo(q);
        else
            s.lineTo(q);
    }
    s.closeSubpath();
    outlined(p, s, shine(c, QPointF(12, 11), 17), 1.4, darker(c, 170));
    highlight(p, QRectF(9.5, 8.5, 7, 5));
    // A friendly face.
    p.setPen(Qt::NoPen);
    p.setBrush(darker(c, 260));
    p.drawEllipse(QPointF(13.3, 16.5), 1.1, 1.5);
    p.drawEllipse(QPointF(18.7, 16.5), 1.1, 1.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(darker(c, 260), 1.1, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock. The negative
    // start and span therefore run through the bottom of the box, from -20 to -160 degrees, which
    // makes a smile; positive values would make a frown.
    p.drawArc(QRectF(13.5, 17, 5, 3.6), -20 * 16, -140 * 16);
}

void ball(QPainter& p, const QColor& c) {
    QPainterPath b;
    b.addEllipse(QPointF(16, 16), 14.5, 14.5);
    // The light sits up and left of the ball's centre, so the plain colour lies 0.35 * 21 = 7.35
    // units from (11, 10). The lower right rim is about 22.3 away, past the last stop, and gets
    // the darkest shade.
    QRadialGradient g(QPointF(11, 10), 21);
    g.setColorAt(0, lighter(c, 175));
    g.setColorAt(0.35, c);
    g.setColorAt(0.85, darker(c, 135));
    g.setColorAt(1, darker(c, 170));
    outlined(p, b, g, 1.0, darker(c, 180));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    // Moving before turning makes the ellipse, which is centred on the origin, tilt about its own
    // middle. The restore below drops both, so the faint second reflection is placed in stamp
    // units again.
    p.translate(10.5, 9);
    p.rotate(-35);
    p.drawEllipse(QRectF(-4.5, -2.6, 9, 5.2));
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(QPointF(21.5, 23), 2.6, 1.6);
}

// Traced from the bottom tip up the left side and down the right. The halves mirror each other
// about x = 16, so every x on one side has a partner at 32 - x, such as 1.5 and 30.5; change them
// in pairs.
void heart(QPainter& p, const QColor& c) {
    QPainterPath h;
    h.moveTo(16, 29.5);
    h.cubicTo(11, 25, 1.5, 19.5, 1.5, 11);
    h.cubicTo(1.5, 5.5, 5.5, 2.5, 9.5, 2.5);
    h.cubicTo(12.5, 2.5, 15, 4.5, 16, 7.5);
    h.cubicTo(17, 4.5, 19.5, 2.5, 22.5, 2.5);
    h.cubicTo(26.5, 2.5, 30.5, 5.5, 30.5, 11);
    h.cubicTo(30.5, 19.5, 21, 25, 16, 29.5);
    h.closeSubpath();
    outlined(p, h, shine(c, QPointF(9, 8), 22), 1.4, darker(c, 170));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 210));
    p.translate(8.5, 9);
    p.rotate(-40);
    p.drawEllipse(QRectF(-3.5, -2, 7, 4));
    p.restore();
}

// One figure's colours and build. The kind decides head size, hands, clothes, hair and extras in
// person, which tests it in several places, so a new kind must be checked against each of them.
struct Person {
    QColor skin, hair, shirt, legs;
    int kind; // 0 boy, 1 girl, 2 grandad, 3 small child
};

// Works from back to front: legs and arms first, so the body hides where they join, then the head
// over the collar, the hair over the head and the face last.
void person(QPainter& p, const Person& who) {
    const QColor outline = ink::Outline;
    const bool small = who.kind == 3;
    const qreal headY = small ? 11 : 8.5, headR = small ? 6 : 6.2;
    // The body starts one unit inside the head, so no gap shows at the neck. That gives 13.7 for
    // the bigger figures and 16 for the small child; the hem stays at 25, so the child's body is
    // simply shorter.
    const qreal bodyTop = headY + headR - 1;
    const qreal footY = 30.5;
    // Legs.
    p.setPen(QPen(outline, 4.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(13, 22), QPointF(12.5, footY - 1));
    p.drawLine(QPointF(19, 22), QPointF(19.5, footY - 1));
    // Retracing the same lines with a thinner pen leaves a dark border of (4.6 - 2.6) / 2 = 1 unit
    // on each side. The arms below use the same two passes.
    p.setPen(QPen(who.legs, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(13, 22), QPointF(12.5, footY - 1));
    p.drawLine(QPointF(19, 22), QPointF(19.5, footY - 1));
    // Arms.
    p.setPen(QPen(outline, 4.2, Qt::SolidLine, Qt::RoundCap));
    // Shoulders are at bodyTop + 3, which is 16.7 or 19, so hands at 14.5 are raised in a wave.
    // Kind 2 lowers them to 22, where the right one meets the walking stick.
    const QPointF lh(who.kind == 1 ? 5 : 6, who.kind == 2 ? 22 : 14.5),
        rh(26, who.kind == 2 ? 22 : 14.5);
    p.drawLine(QPointF(11, bodyTop + 3), lh);
    p.drawLine(QPointF(21, bodyTop + 3), rh);
    p.setPen(QPen(who.skin, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11, bodyTop + 3), lh);
    p.drawLine(QPointF(21, bodyTop + 3), rh);
    // Body: a dress for the girl, a shirt for the others.
    QPainterPath body;
    if (who.kind == 1) {
        body.moveTo(12, bodyTop);
        body.lineTo(20, bodyTop);
        body.lineTo(24.5, 25);
        body.lineTo(7.5, 25);
        body.closeSubpath();
    } else {
        body.addRoundedRect(QRectF(10.5, bodyTop, 11, 25 - bodyTop), 3, 3);
    }
    outlined(p, body, shine(who.shirt, QPointF(13, bodyTop + 2), 14), 1.2, outline);
    if (who.kind == 2) {
        // Grandad's walking stick.
        p.setPen(QPen(ink::Brown, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(26.5, 21), QPointF(27.5, 30.5));
        p.drawArc(QRectF(23.5, 18.5, 4, 5), 0, 180 * 16);
    }
    // Head.
    QPainterPath head;
    head.addEllipse(QPointF(16, headY), headR, headR);
    outlined(p, head, who.skin, 1.2, outline);
    // Hair.
    QPainterPath hair;
    // Hair is placed relative to headY, so it follows the head. For kinds 0 and 1 the first curve
    // goes over the crown and the second returns as the fringe to the starting point, which closes
    // the shape.
    switch (who.kind) {
    case 0: // boy: a cap of hair
        hair.moveTo(9.8, headY - 0.5);
        hair.cubicTo(9.5, headY - 8.5, 22.5, headY - 8.5, 22.2, headY - 0.5);
        hair.cubicTo(19, headY - 3.5, 14, headY - 2, 9.8, headY - 0.5);
        break;
    case 1: // girl: hair with two pigtails
        hair.moveTo(9.6, headY + 1);
        hair.cubicTo(9, headY - 8.8, 23, headY - 8.8, 22.4, headY + 1);
        hair.cubicTo(20, headY - 3, 12, headY - 3, 9.6, headY + 1);
        hair.addEllipse(QPointF(7.6, headY + 2.5), 2.6, 3.4);
        hair.addEllipse(QPointF(24.4, headY + 2.5), 2.6, 3.4);
        break;
    case 2: // grandad: grey hair at the sides
        hair.addEllipse(QPointF(10.3, headY - 0.5), 2, 3);
        hair.addEllipse(QPointF(21.7, headY - 0.5), 2, 3);
        break;
    default: // small child: a tuft
        // headY - headR is the crown, 11 - 6 = 5 for the small child. The tuft's roots lie just
        // below it, inside the head, so the hair does not float.
        hair.moveTo(14, headY - headR + 0.5);
        hair.cubicTo(14, headY - headR - 3.5, 19, headY - headR - 3, 18, headY - headR + 0.8);
        hair.closeSubpath();
        break;
    }
    outlined(p, hair, who.hair, 1.0, outline);
    // Face.
    p.setPen(Qt::NoPen);
    p.setBrush(outline);
    p.drawEllipse(QPointF(13.8, headY + 0.3), 0.95, 1.2);
    p.drawEllipse(QPointF(18.2, headY + 0.3), 0.95, 1.2);
    // Half transparent, so the blush blends with whichever skin colour lies beneath.
    p.setBrush(QColor(0xff, 0x8a, 0x80, 170));
    p.drawEllipse(QPointF(12.2, headY + 2.6), 1.3, 0.9);
    p.drawEllipse(QPointF(19.8, headY + 2.6), 1.3, 0.9);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(14, headY + 1, 4, 3), -20 * 16, -140 * 16);
    if (who.kind == 2) {
        p.setPen(QPen(outline, 0.8));
        // The brush is still off from the smile, so the eyes stay visible through the glasses. The
        // rings end at 13.8 + 2 = 15.8 and 18.2 - 2 = 16.2, and the bridge spans just that gap.
        p.drawEllipse(QPointF(13.8, headY + 0.3), 2, 1.8);
        p.drawEllipse(QPointF(18.2, headY + 0.3), 2, 1.8);
        p.drawLine(QPointF(15.8, headY + 0.3), QPointF(16.2, headY + 0.3));
    }
}

void firTree(QPainter& p) {
    QPainterPath trunk;
    trunk.addRect(QRectF(13.5, 24, 5, 6.5));
    outlined(p, trunk, ink::Brown, 1.2);
    const QColor g(0x2e, 0xa0, 0x43);
    // Each row is the tip's y, the base's y and half the width, from top to bottom.
    const qreal tiers[][3] = {{1.5, 12, 6}, {6.5, 19, 9}, {12, 26.5, 13}};
    for (int i = 0; i < 3; ++i) {
        // Read backwards so the widest, lowest tier is drawn first and each higher one overlaps
        // the tip of the one below.
        const auto& t = tiers[2 - i];
        QPainterPath tier;
        tier.moveTo(16, t[0]);
        tier.lineTo(16 + t[2], t[1]);
        // The control point is 2 lower than the corners, so the hem sags by half of that: 1 unit
        // in the middle.
        tier.quadTo(16, t[1] + 2, 16 - t[2], t[1]);
        tier.closeSubpath();
        outlined(p, tier, shine(g, QPointF(13, t[0] + 3), 14), 1.2, darker(g, 170));
    }
    // Baubles.
    const QPointF dots[] = {{12, 23}, {20.5, 17}, {14, 12}, {22, 24.5}};
    // Paired with dots by position; another bauble needs an entry in both arrays and a higher loop
    // limit.
    const QColor cols[] = {ink::Red, ink::Yellow, ink::Blue, ink::Orange};
    for (int i = 0; i < 4; ++i) {
        QPainterPath d;
        d.addEllipse(dots[i], 1.5, 1.5);
        outlined(p, d, cols[i], 0.6, darker(cols[i], 180));
    }
}

void flag(QPainter& p) {
    // A waving pennant on a pole.
    p.setPen(QPen(ink::Outline, 3.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6.5, 4), QPointF(6.5, 30));
    p.setPen(QPen(QColor(0xb0, 0x8a, 0x6a), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6.5, 4), QPointF(6.5, 30));
    QPainterPath cloth;
    cloth.moveTo(7.5, 4.5);
    cloth.cubicTo(14, 6.5, 20, 9, 30, 11);
    cloth.cubicTo(21, 13.5, 14, 15.5, 7.5, 20.5);
    cloth.closeSubpath();
    // Runs along x only, so the lighter band stands upright at x = 18.5 and looks like a fold in
    // the cloth.
    QLinearGradient g(7, 0, 30, 0);
    g.setColorAt(0, StampRed);
    g.setColorAt(0.5, lighter(StampRed, 125));
    g.setColorAt(1, StampRed);
    outlined(p, cloth, g, 1.2, darker(StampRed, 170));
    QPainterPath stripe;
    stripe.moveTo(8, 8.5);
    stripe.cubicTo(13, 10, 17, 11, 21.5, 11.8);
    stripe.cubicTo(17, 12.8, 13, 14, 8, 16.5);
    stripe.closeSubpath();
    outlined(p, stripe, StampYellow, 0);
    QPainterPath knob;
    // Drawn last to cover both the top of the pole and the upper corner of the cloth.
    knob.addEllipse(QPointF(6.5, 3), 2.2, 2.2);
    outlined(p, knob, StampYellow, 1.0, ink::Outline);
}

void foot(QPainter& p, QPointF at, qreal angle, bool mirrored) {
    // A right foot seen from above (big toe on the left); mirrored for the left foot.
    p.save();
    p.translate(at);
    p.rotate(angle);
    // Painter transforms apply to the shape in reverse order: mirror, turn, then move. Mirroring
    // therefore does not flip the angle, and a negative one leans the toes left for either foot.
    if (mirrored) p.scale(-1, 1);
    const QColor c(0x6d, 0x4c, 0x41);
    QPainterPath sole;
    sole.moveTo(-4, -4);
    sole.cubicTo(-4.5, -8.5, 4.6, -8.8, 4.3, -3.5);
    sole.cubicTo(4.1, 0, 3.1, 2, 3.3, 5);
    sole.cubicTo(3.6, 10.2, -3.6, 10.6, -3.1, 5.5);
    sole.cubicTo(-2.7, 2, -3.7, 0, -4, -4);
    sole.closeSubpath();
    outlined(p, sole, c, 0);
    const QPointF toes[] = {{-2.7, -10.2}, {0.3, -11}, {2.4, -10.4}, {4.1, -9.1}, {5.3, -7.3}};
    const qreal sizes[] = {1.8, 1.3, 1.15, 1.0, 0.85};
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // Toes and sizes pair up by position, big toe first, each slightly longer than wide.
    for (int i = 0; i < 5; ++i) p.drawEllipse(toes[i], sizes[i], sizes[i] * 1.15);
    p.restore();
}

void footprints(QPainter& p) {
    // The left foot is 6 units lower than the right, as in a step, and the opposite angles turn
    // the toes outwards.
    foot(p, QPointF(9.5, 19.5), -8, true);
    foot(p, QPointF(22.5, 13.5), 8, false);
}

void house(QPainter& p) {
    QPainterPath walls;
    walls.addRect(QRectF(6, 14, 20, 16));
    outlined(p, walls, shine(QColor(0xff, 0xe0, 0x82), QPointF(10, 16), 20), 1.2, ink::Outline);
    QPainterPath chimney;
    // Comes before the roof, which hides the chimney's lower edge: the slope crosses its sides at
    // about y 6.5 and 10.1, above its bottom at 12.
    chimney.addRect(QRectF(20.5, 4, 4, 8));
    outlined(p, chimney, QColor(0xa1, 0x52, 0x3a), 1.2, ink::Outline);
    QPainterPath roof;
    roof.moveTo(16, 2.5);
    roof.lineTo(30.5, 15.5);
    roof.lineTo(1.5, 15.5);
    roof.closeSubpath();
    outlined(p, roof, shine(StampRed, QPointF(14, 6), 16), 1.2, ink::Outline);
    QPainterPath door;
    door.addRoundedRect(QRectF(8.5, 20, 6, 10), 1.5, 1.5);
    outlined(p, door, QColor(0x8d, 0x5a, 0x3b), 1.0, ink::Outline);
    QPainterPath window;
    window.addRect(QRectF(17.5, 18.5, 6, 6));
    outlined(p, window, ink::Sky, 1.0, ink::Outline);
    p.setPen(QPen(ink::Outline, 0.8));
    p.drawLine(QPointF(20.5, 18.5), QPointF(20.5, 24.5));
    p.drawLine(QPointF(17.5, 21.5), QPointF(23.5, 21.5));
    p.setPen(Qt::NoPen);
    p.setBrush(ink::Yellow);
    p.drawEllipse(QPointF(13.2, 25.5), 0.7, 0.7);
}

} // namespace

// Indexes 0 to 3 are stars, 4 to 7 balls, 8 to 11 hearts, 12 to 15 people, and the rest single
// pictures; 9 gives hearts[1], the red heart. The generator names each file after its index, so
// reordering changes which picture a file holds.
void drawStamp(QPainter& p, int index) {
    const QColor four[] = {StampGreen, StampRed, StampYellow, StampBlue};
    const QColor hearts[] = {StampGreen, StampRed, StampOrange, StampBlue};
    // In index order, so stamp 14 is people[2]. The table is built once, on the first call.
    static const Person people[] = {
        {QColor(0xff, 0xd3, 0xb0), QColor(0x6d, 0x4c, 0x41), ink::Blue, QColor(0x3f, 0x51, 0xb5),
         0},
        {QColor(0xf8, 0xc8, 0x9c), QColor(0xff, 0xc1, 0x07), ink::Pink, QColor(0xff, 0xd3, 0xb0),
         1},
        {QColor(0xe0, 0xac, 0x84), QColor(0xe0, 0xe0, 0xe0), ink::Green, QColor(0x79, 0x55, 0x48),
         2},
        {QColor(0x9b, 0x6b, 0x4c), QColor(0x3e, 0x27, 0x23), ink::Orange, QColor(0x00, 0x96, 0x88),
         3},
    };
    // An index outside the range draws nothing and leaves the picture as it was.
    if (index < 0 || index >= StampCount) return;
    if (index < 4) return star(p, four[index]);
    if (index < 8) return ball(p, four[index - 4]);
    if (index < 12) return heart(p, hearts[index - 8]);
    if (index < 16) return person(p, people[index - 12]);
    switch (index) {
    case 16:
        return firTree(p);
    case 17:
        return flag(p);
    case 18:
        return footprints(p);
    // Any index left below StampCount ends here, so raising the count without adding a case gives
    // another house.
    default:
        return house(p);
    }
}

} // namespace art
