/*
 * Draws animal scenes as line art on a PageCanvas, at fixed page coordinates for the most part.
 * Each scene function works from back to front, because a filled shape covers what was drawn
 * before it, and ends by registering region points, one inside each area it wants to name. Moving
 * a shape therefore means checking the points near it, which must stay on white and off the lines.
 * The table at the end pairs the functions with the names by which the pages are found.
 */
#include "page_art.h"

#include <QTransform>
#include <cmath>

namespace art {

namespace {

// The first point starts the curve and each further three add a cubic, so 4 points make one and 7
// make two. Leftover points are dropped; the list must not be empty.
QPainterPath spine(std::initializer_list<QPointF> points) {
    const std::vector<QPointF> p(points);
    QPainterPath path(p[0]);
    for (size_t i = 1; i + 2 < p.size(); i += 3) path.cubicTo(p[i], p[i + 1], p[i + 2]);
    return path;
}

void cat(PageCanvas& c) {
    c.shape(groundPath(c, {{0, 610}, {813, 610}}));
    // A rug, and a picture of a fish on the wall.
    c.shape(ellipsePath({400, 650}, 300, 28));
    c.shape(ellipsePath({400, 650}, 250, 16), PageDetail);
    c.shape(rectPath(QRectF(40, 60, 170, 130), 12));
    c.shape(rectPath(QRectF(58, 78, 134, 94), 6), PageDetail);
    c.shape(polygonPath({{100, 125}, {72, 105}, {72, 145}}), PageDetail);
    // Drawn after the tail fin, whose tip at x = 100 it covers, since the body of the fish begins
    // at 90.
    c.shape(ellipsePath({128, 125}, 38, 24), PageDetail);
    c.solid(circlePath({148, 119}, 5));
    // A ball of wool beside the cat.
    const QPointF ball(655, 545);
    const QPainterPath wool = circlePath(ball, 62);
    c.shape(wool);
    // The strands start and end outside the ball or near its edge, and the clip trims them to the
    // outline.
    c.lineInside(spine({{600, 510}, {640, 540}, {680, 600}, {700, 612}}), wool);
    c.lineInside(spine({{598, 560}, {650, 520}, {690, 500}, {712, 520}}), wool);
    c.lineInside(spine({{620, 600}, {660, 570}, {700, 560}, {720, 565}}), wool);
    // The loose end is an open line without a fill, so it hides nothing of the rug it crosses.
    c.line(spine({{600, 585}, {560, 615}, {520, 640}, {470, 650}}));
    // The tail curls up behind.
    c.shape(bandPath(spine({{480, 560}, {600, 560}, {590, 400}, {540, 380}}), 38));
    // Body and paws.
    c.shape(ellipsePath({400, 480}, 118, 140));
    c.shape(ellipsePath({400, 500}, 62, 88));
    c.shape(ellipsePath({345, 610}, 44, 26));
    c.shape(ellipsePath({455, 610}, 44, 26));
    // With round caps these toe lines end at about 614, inside the paws, which reach down to 636.
    for (qreal x : {335.0, 350.0, 445.0, 460.0}) c.line(QPointF(x, 598), QPointF(x, 612), 4);
    // Ears behind the head, a smaller ear inside each.
    c.shape(polygonPath({{285, 230}, {290, 95}, {375, 175}}));
    c.shape(polygonPath({{525, 230}, {520, 95}, {435, 175}}));
    c.shape(polygonPath({{303, 195}, {303, 130}, {350, 178}}), PageDetail);
    c.shape(polygonPath({{507, 195}, {507, 130}, {460, 178}}), PageDetail);
    // The head.
    const QPainterPath head = ellipsePath({405, 255}, 140, 112);
    c.shape(head);
    eye(c, {350, 240}, 20);
    eye(c, {460, 240}, 20);
    QPainterPath nose(QPointF(391, 282));
    nose.lineTo(419, 282);
    // Control point and end point are the same, so both sides of the nose come out straight and
    // meet at (405, 302).
    nose.quadTo(405, 302, 405, 302);
    nose.quadTo(405, 302, 391, 282);
    c.solid(nose);
    QPainterPath mouth(QPointF(380, 312));
    // The mouth rises to (405, 300), within the tip of the nose, so the two join without a gap.
    mouth.quadTo(392, 326, 405, 300);
    mouth.quadTo(418, 326, 430, 312);
    c.line(mouth);
    for (int side : {-1, 1})
        for (int k = 0; k < 3; ++k) {
            // Whiskers start 14 apart and end 26 apart, so they fan out: on the right the top one
            // runs from (465, 290) to (585, 270).
            const QPointF from(405 + side * 60, 290 + k * 14);
            const QPointF to(405 + side * 180, 270 + k * 26);
            c.line(from, to, 4);
        }
    // A collar with a bell.
    const QPainterPath collar =
        bandPath(spine({{320, 352}, {360, 372}, {450, 372}, {490, 352}}), 22);
    // The collar comes after head and body to lie over both, and the bell after the collar to hang
    // in front of it.
    c.shape(collar);
    c.shape(circlePath({405, 392}, 20));
    c.line(QPointF(392, 395), QPointF(418, 395), 4);
    c.region({405, 200}); // head
    // In the strip between the ears' two outlines: at this height the outer edge is near x = 287
    // and the inner ear starts at 303.
    c.region({295, 165}); // ear
    c.region({400, 470}); // tummy
    c.region({300, 480}); // side
    // Close to the middle of the tail's curve, which is at about (574, 478), so it stays well
    // inside the 38 wide band.
    c.region({574, 470}); // tail
    c.region({100, 300}); // wall
    c.region({60, 670});  // floor
    c.region({400, 662}); // rug
    // Between the toe lines at 335 and 350 and just below their ends.
    c.region({345, 615}); // paw
    c.region({118, 125}); // fish
}

void dog(PageCanvas& c) {
    c.shape(groundPath(c, {{0, 600}, {813, 600}}));
    // The dog's house behind it.
    c.shape(rectPath(QRectF(40, 400, 170, 200)));
    // The roof comes after the wall and reaches down to 410, so it covers the wall's top edge at
    // 400.
    c.shape(polygonPath({{20, 410}, {125, 300}, {230, 410}}));
    QPainterPath door(QPointF(85, 600));
    door.lineTo(85, 520);
    // Qt counts arc angles anticlockwise from the right, so 180 with a sweep of -180 goes from the
    // left end over the top to (165, 520), straight above the last corner.
    door.arcTo(QRectF(85, 480, 80, 80), 180, -180);
    door.lineTo(165, 600);
    door.closeSubpath();
    c.shape(door);
    // A bone to play with.
    QPainterPath bone = rectPath(QRectF(575, 590, 130, 26), 10);
    // The knobs sit on the corners of the bar and are united with it, so the bone has one outline
    // and one area.
    for (qreal x : {575.0, 705.0})
        for (qreal y : {590.0, 616.0}) bone = bone.united(circlePath({x, y}, 17));
    c.shape(bone.simplified());
    // Tail wagging.
    c.shape(bandPath(spine({{500, 500}, {560, 480}, {570, 420}, {600, 380}}), 30));
    c.shape(ellipsePath({410, 480}, 115, 125));
    c.shape(ellipsePath({410, 505}, 58, 80));
    c.shape(ellipsePath({352, 600}, 46, 26));
    c.shape(ellipsePath({468, 600}, 46, 26));
    // Head with a patch over one eye.
    const QPainterPath head = ellipsePath({410, 250}, 125, 115);
    c.shape(head);
    // The patch must come before the eyes and ears, since its white fill would otherwise cover the
    // eye that sits in it.
    c.shape(ellipsePath({468, 230}, 50, 55), PageDetail);
    // Floppy ears.
    QPainterPath ear(QPointF(305, 175));
    ear.cubicTo(250, 160, 220, 260, 245, 340);
    ear.cubicTo(260, 380, 310, 360, 315, 300);
    ear.cubicTo(318, 250, 330, 200, 305, 175);
    c.shape(ear);
    // Maps x to 820 - x, a mirror about the head's middle at 410: the ear's start at 305 goes to
    // 515.
    c.shape(QTransform(-1, 0, 0, 1, 820, 0).map(ear));
    eye(c, {360, 235}, 18);
    eye(c, {462, 235}, 18);
    // Muzzle, nose and tongue.
    c.shape(ellipsePath({410, 305}, 70, 48), PageDetail);
    c.solid(ellipsePath({410, 282}, 24, 16));
    // A radius of half the 30 unit width makes the ends of the tongue fully round. The mouth is
    // drawn afterwards, so its line stays visible across the tongue.
    c.shape(rectPath(QRectF(395, 318, 30, 48), 15), PageDetail);
    QPainterPath mouth(QPointF(370, 312));
    mouth.quadTo(390, 330, 410, 300);
    mouth.quadTo(430, 330, 450, 312);
    c.line(mouth);
    c.region({410, 190}); // head
    // Right of the eye, which ends near x = 477, and still inside the patch.
    c.region({492, 210}); // patch
    c.region({260, 280}); // ear
    c.region({410, 340}); // tongue
    c.region({410, 510}); // tummy
    c.region({590, 400}); // tail
    // The middle of the bar, away from the knobs.
    c.region({640, 603}); // bone
    c.region({125, 570}); // door
    c.region({125, 370}); // roof
    c.region({60, 500});  // house
    c.region({700, 300}); // sky
    c.region({100, 650}); // grass
}

void rabbit(PageCanvas& c) {
    c.shape(groundPath(c, {{0, 600}, {300, 590}, {813, 610}}));
    for (qreal x : {80.0, 190.0, 740.0}) grassTuft(c, {x, 615}, 40);
    c.shape(cloudPath({640, 110}, 190));
    // A carrot with its leaves.
    const QPointF top(650, 470);
    QPainterPath leaves;
    // The leaves turn about the carrot's top and are drawn first. The upright one ends at 465
    // while the carrot's top edge bulges up to 462.5, so the joint is hidden.
    for (qreal a : {-30.0, 0.0, 30.0})
        leaves.addPath(turned(ellipsePath(top + QPointF(0, -45), 14, 40), top, a));
    c.shape(leaves.simplified());
    QPainterPath carrot(QPointF(610, 470));
    carrot.quadTo(650, 455, 690, 470);
    carrot.quadTo(680, 560, 655, 625);
    carrot.quadTo(650, 630, 645, 625);
    carrot.quadTo(620, 560, 610, 470);
    c.shape(carrot);
    // The rings begin at x = 600, left of the carrot, so the clip makes them start at its outline;
    // they stop short of the right side and do not cut the carrot into pieces.
    for (qreal y : {505.0, 545.0, 585.0})
        c.lineInside(spine({{600, y}, {630, y + 8}, {650, y + 8}, {660, y + 2}}), carrot, 4);
    // Body, feet and a round tail.
    c.shape(circlePath({235, 545}, 36));
    c.shape(ellipsePath({360, 500}, 110, 120));
    c.shape(ellipsePath({360, 520}, 55, 72));
    c.shape(ellipsePath({300, 612}, 55, 24));
    c.shape(ellipsePath({425, 612}, 55, 24));
    // Long ears.
    for (int side : {-1, 1}) {
        const QPointF base(360 + side * 45, 225);
        // Multiplying the angle by side leans the ears outwards. The ellipse ends 3 units below
        // base, so the head drawn later covers the foot of the ear.
        c.shape(turned(ellipsePath(base + QPointF(0, -95), 38, 98), base, side * 12));
        c.shape(turned(ellipsePath(base + QPointF(0, -88), 18, 70), base, side * 12), PageDetail);
    }
    c.shape(ellipsePath({360, 285}, 105, 92));
    eye(c, {318, 272}, 17);
    eye(c, {402, 272}, 17);
    c.solid(ellipsePath({360, 310}, 13, 9));
    QPainterPath mouth(QPointF(338, 333));
    mouth.quadTo(350, 345, 360, 317);
    mouth.quadTo(370, 345, 382, 333);
    c.line(mouth);
    // Drawn over the mouth, with the dividing line on top to make two teeth.
    c.shape(rectPath(QRectF(346, 339, 28, 24), 4), 4);
    c.line(QPointF(360, 341), QPointF(360, 361), 4);
    c.region({360, 240}); // head
    // The centre of the left inner ear: 88 up from (315, 225), turned by -12 degrees, gives about
    // (297, 139).
    c.region({297, 139}); // inside an ear
    // About 28 units left of the ear's axis, between the inner ear's half width of 18 and the
    // outer one's of 38.
    c.region({268, 140}); // ear
    c.region({360, 520}); // tummy
    c.region({290, 470}); // body
    c.region({222, 545}); // tail
    c.region({650, 520}); // carrot
    c.region({650, 420}); // leaves
    c.region({640, 110}); // cloud
    c.region({100, 300}); // sky
    c.region({100, 660}); // grass
}

void elephant(PageCanvas& c) {
    c.shape(groundPath(c, {{0, 610}, {813, 610}}));
    // Water sprayed from the trunk.
    for (const QPointF d :
         {QPointF(70, 105), QPointF(130, 70), QPointF(195, 95), QPointF(40, 175)}) {
        QPainterPath drop(d + QPointF(0, -26));
        // Two mirrored cubics from the point 26 above d to the round bottom 20 below it, and back
        // up.
        drop.cubicTo(d + QPointF(20, 0), d + QPointF(18, 20), d + QPointF(0, 20));
        drop.cubicTo(d + QPointF(-18, 20), d + QPointF(-20, 0), d + QPointF(0, -26));
        c.shape(drop);
    }
    // Tail, the far legs, body, the near legs.
    c.shape(bandPath(spine({{650, 390}, {690, 400}, {700, 440}, {700, 470}}), 14));
    // Turned by 180 so that one petal points straight down, away from the tail.
    c.shape(starPath({702, 485}, 5, 10, 26, 180, true));
    // These legs come before the body, which covers their upper part; the near pair comes after it
    // and shows whole.
    for (qreal x : {300.0, 600.0}) c.shape(rectPath(QRectF(x - 45, 420, 90, 190), 30));
    c.shape(ellipsePath({480, 400}, 210, 150));
    for (qreal x : {390.0, 520.0}) {
        c.shape(rectPath(QRectF(x - 45, 450, 90, 165), 30));
        // Nails are 22 apart with a half width of 11, so neighbours just touch.
        for (qreal dx : {-22.0, 0.0, 22.0}) c.shape(ellipsePath({x + dx, 590}, 11, 13), 4);
    }
    // The head, and the trunk raised high.
    const QPainterPath trunk =
        bandPath(spine({{240, 310}, {170, 360}, {100, 330}, {110, 230}}), 52);
    // The trunk's root lies inside the head circle, so the head, drawn after the trunk, hides the
    // joint.
    c.shape(trunk);
    for (qreal t : {0.3, 0.45, 0.6, 0.75}) {
        // Must use the same points as the trunk's band, or the creases drift off its middle.
        const QPainterPath mid = spine({{240, 310}, {170, 360}, {100, 330}, {110, 230}});
        const QPointF a = mid.pointAtPercent(t);
        const qreal angle = mid.angleAtPercent(t);
        QPainterPath crease(QPointF(-30, 0));
        crease.quadTo(0, 8, 30, 0);
        QTransform turn;
        turn.translate(a.x(), a.y());
        // Qt measures path angles anticlockwise but rotates clockwise, so -angle lines the crease
        // up with the trunk and the extra 90 turns it across.
        turn.rotate(90 - angle);
        // The crease is 60 long and the trunk 52 wide, so the clip trims both ends to the outline.
        c.lineInside(turn.map(crease), trunk, 4);
    }
    c.shape(circlePath({300, 260}, 105));
    // The big ear.
    QPainterPath ear(QPointF(330, 190));
    ear.cubicTo(430, 150, 480, 250, 460, 320);
    ear.cubicTo(445, 380, 380, 390, 350, 350);
    ear.cubicTo(330, 320, 310, 250, 330, 190);
    c.shape(ear);
    eye(c, {265, 235}, 16);
    smile(c, {262, 300}, 36);
    c.region({290, 190}); // head
    c.region({400, 270}); // ear
    c.region({550, 380}); // body
    // The far leg spans 255 to 345 and the near one starts at 345, so x = 300 is in the middle of
    // what stays visible.
    c.region({300, 550}); // far leg
    c.region({390, 520}); // near leg
    c.region({110, 270}); // trunk
    c.region({70, 105});  // drop
    c.region({700, 200}); // sky
    c.region({100, 650}); // grass
}

void lion(PageCanvas& c) {
    c.shape(groundPath(c, {{0, 620}, {813, 620}}));
    sun(c, {700, 110}, 50);
    // Tail with a tuft.
    c.shape(bandPath(spine({{500, 560}, {600, 580}, {640, 520}, {640, 470}}), 18));
    c.shape(starPath({640, 450}, 6, 18, 38, 0, true));
    c.shape(ellipsePath({410, 510}, 110, 115));
    c.shape(ellipsePath({410, 530}, 55, 70));
    c.shape(ellipsePath({355, 625}, 44, 24));
    c.shape(ellipsePath({465, 625}, 44, 24));
    // The mane: two rings of round tufts around the face, ears on top.
    const QPointF face(410, 270);
    c.shape(starPath(face, 14, 150, 190, 0, true));
    // Turned by 180 / 14, half the step between tufts, so the tufts of the inner ring point at the
    // gaps of the outer one.
    c.shape(starPath(face, 14, 120, 152, 180.0 / 14, true), PageDetail);
    for (int side : {-1, 1}) {
        // An ear's centre is about 138 from the face's and its radius 34, so it reaches in to 104
        // and the face of radius 118 covers its inner edge.
        c.shape(circlePath(face + QPointF(side * 100, -95), 34));
        c.shape(circlePath(face + QPointF(side * 100, -95), 18), PageDetail);
    }
    c.shape(circlePath(face, 118));
    eye(c, face + QPointF(-45, -15), 18);
    eye(c, face + QPointF(45, -15), 18);
    c.shape(ellipsePath(face + QPointF(0, 45), 55, 38), PageDetail);
    QPainterPath nose(face + QPointF(-18, 20));
    nose.lineTo(face + QPointF(18, 20));
    nose.lineTo(face + QPointF(0, 38));
    nose.closeSubpath();
    c.solid(nose);
    QPainterPath mouth(face + QPointF(-25, 58));
    // Both halves of the mouth meet at the lower tip of the nose, 38 below the middle of the face.
    mouth.quadTo(face + QPointF(-10, 70), face + QPointF(0, 38));
    mouth.quadTo(face + QPointF(10, 70), face + QPointF(25, 58));
    c.line(mouth);
    c.region(face + QPointF(0, -60));    // face
    // Straight up an outer tuft reaches 190, while the inner ring has a gap there, so the point is
    // clear of both outlines.
    c.region(face + QPointF(0, -170));   // outer mane
    c.region(face + QPointF(-20, -135)); // inner mane
    c.region(face + QPointF(-100, -95)); // ear
    c.region(face + QPointF(0, 72));     // muzzle
    c.region({410, 530});                // tummy
    c.region({640, 450});                // tuft
    c.region({100, 300});                // sky
    c.region({100, 660});                // grass
}

void owl(PageCanvas& c) {
    // A crescent moon and stars, and a branch.
    c.shape(circlePath({110, 110}, 70).subtracted(circlePath({150, 85}, 62)));
    for (const QPointF s :
         {QPointF(700, 90), QPointF(600, 170), QPointF(730, 260), QPointF(90, 330)})
        c.shape(starPath(s, 5, 14, 32, 0));
    QPainterPath branch(QPointF(-20, 560));
    // The branch begins and ends 20 units off the page, so it parts the background and the area
    // below it needs a region point of its own.
    branch.cubicTo(250, 540, 500, 560, 833, 520);
    c.shape(bandPath(branch, 46));
    c.shape(turned(ellipsePath({640, 480}, 55, 22), {640, 480}, -35));
    c.shape(turned(ellipsePath({130, 500}, 55, 22), {130, 500}, 30));
    // Body with a feathered tummy, wings.
    const QPointF o(406, 360);
    c.shape(ellipsePath(o + QPointF(0, 40), 160, 190));
    for (int side : {-1, 1}) {
        // Multiplying the x offsets by side mirrors the wing about the owl's middle.
        QPainterPath wing(o + QPointF(side * 150, -20));
        wing.cubicTo(o + QPointF(side * 200, 60), o + QPointF(side * 180, 170),
                     o + QPointF(side * 110, 200));
        wing.cubicTo(o + QPointF(side * 120, 120), o + QPointF(side * 110, 40),
                     o + QPointF(side * 150, -20));
        c.shape(wing);
    }
    const QPainterPath tummy = ellipsePath(o + QPointF(0, 90), 95, 115);
    c.shape(tummy, PageDetail);
    for (int row = 0; row < 3; ++row)
        for (int k = -1; k <= 1; ++k) {
            // Odd rows shift by 24, half the spacing, so the feathers are staggered: x offsets are
            // -60, -12, 36 in even rows and -36, 12, 60 in the odd one.
            const QPointF p = o + QPointF(k * 48 + (row % 2) * 24 - 12, 40 + row * 50);
            QPainterPath v(p + QPointF(-16, 0));
            v.quadTo(p + QPointF(0, 18), p + QPointF(16, 0));
            c.lineInside(v, tummy, 4);
        }
    // Ear tufts and the big eyes.
    c.shape(
        polygonPath({o + QPointF(-150, -150), o + QPointF(-165, -250), o + QPointF(-70, -185)}));
    c.shape(polygonPath({o + QPointF(150, -150), o + QPointF(165, -250), o + QPointF(70, -185)}));
    // Covers the lower part of the ear tufts, which is why they come first.
    c.shape(ellipsePath(o + QPointF(0, -130), 160, 105));
    for (int side : {-1, 1}) {
        c.shape(circlePath(o + QPointF(side * 68, -130), 58));
        c.shape(circlePath(o + QPointF(side * 68, -130), 38), PageDetail);
        eye(c, o + QPointF(side * 68, -128), 22);
    }
    c.shape(polygonPath({o + QPointF(-18, -95), o + QPointF(18, -95), o + QPointF(0, -60)}));
    // Feet on the branch.
    for (int side : {-1, 1})
        for (int k = -1; k <= 1; ++k)
            c.shape(ellipsePath(o + QPointF(side * 60 + k * 18, 225), 11, 16), 4);
    c.region(o + QPointF(0, -200));   // head
    // 50 above the eye's centre, between the two rings of radius 38 and 58.
    c.region(o + QPointF(-68, -180)); // eye ring
    c.region(o + QPointF(-98, -130)); // inside the eye ring
    c.region(o + QPointF(0, 150));    // tummy
    c.region(o + QPointF(-165, 100)); // wing
    c.region(o + QPointF(-86, 0));    // body
    c.region({110, 150});             // moon
    c.region({400, 660});             // below the branch
    // The owl's body ends near y = 542 at this x, so the point is on the branch just below it.
    c.region({300, 555});             // branch
}

void duck(PageCanvas& c) {
    // A rubber duck on a pond, a sun and a cloud.
    sun(c, {110, 110}, 55);
    c.shape(cloudPath({620, 100}, 200));
    const QPointF o(400, 440);
    QPainterPath body(o + QPointF(-210, -120));
    body.cubicTo(o + QPointF(-170, -90), o + QPointF(-140, -70), o + QPointF(-80, -70));
    body.lineTo(o + QPointF(120, -70));
    body.cubicTo(o + QPointF(190, -70), o + QPointF(230, -20), o + QPointF(220, 30));
    body.cubicTo(o + QPointF(210, 90), o + QPointF(140, 110), o + QPointF(0, 110));
    body.cubicTo(o + QPointF(-140, 110), o + QPointF(-200, 60), o + QPointF(-210, -120));
    body.closeSubpath();
    c.shape(body);
    QPainterPath wing(o + QPointF(-80, -10));
    wing.cubicTo(o + QPointF(-30, -60), o + QPointF(80, -40), o + QPointF(100, 10));
    wing.cubicTo(o + QPointF(50, 45), o + QPointF(-20, 50), o + QPointF(-80, -10));
    c.shape(wing, PageDetail);
    // Head and beak.
    const QPointF head = o + QPointF(110, -150);
    // The back of the beak lies inside the head circle of radius 85, so the head must come after
    // it.
    QPainterPath beak(head + QPointF(55, -28));
    beak.cubicTo(head + QPointF(130, -45), head + QPointF(170, -10), head + QPointF(155, 12));
    beak.cubicTo(head + QPointF(140, 42), head + QPointF(85, 45), head + QPointF(55, 35));
    beak.closeSubpath();
    c.shape(beak);
    // This line runs past the tip of the beak and is clipped to it. It splits the beak in two,
    // hence the two region points for it.
    c.lineInside(spine({head + QPointF(60, 8), head + QPointF(100, 2), head + QPointF(130, 10),
                        head + QPointF(175, 8)}),
                 beak, 4);
    c.shape(circlePath(head, 85));
    eye(c, head + QPointF(30, -20), 18);
    // The pond in front of the duck's bottom, with waves.
    QPainterPath water(QPointF(-20, 500));
    // Each arc spans 110 units and dips to 510 in its middle. The last ends at 860, beyond the
    // page, so the waterline has no gap at the right.
    for (int k = 0; k < 8; ++k)
        water.quadTo(QPointF(k * 110 + 35, 520), QPointF(k * 110 + 90, 500));
    water.lineTo(833, 500);
    water.lineTo(833, 710);
    water.lineTo(-20, 710);
    water.closeSubpath();
    c.shape(water);
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 5; ++k) {
            // The second row shifts by 85, half the spacing of 170, and its last wave runs off the
            // page.
            const QPointF p(40 + k * 170 + row * 85, 580 + row * 60);
            QPainterPath wave(p);
            wave.quadTo(p + QPointF(25, -22), p + QPointF(50, 0));
            wave.quadTo(p + QPointF(75, 22), p + QPointF(100, 0));
            c.line(wave);
        }
    c.region(head + QPointF(-30, -20)); // head
    c.region(head + QPointF(120, -12)); // beak
    c.region(head + QPointF(120, 25));  // lower beak
    // At y = 460, above the waterline at 500; lower down the pond covers the body.
    c.region(o + QPointF(-150, 20));    // body
    c.region(o + QPointF(20, 0));       // wing
    c.region({110, 110});               // sun
    c.region({620, 100});               // cloud
    c.region({400, 230});               // sky
    c.region({400, 680});               // water
}

void turtle(PageCanvas& c) {
    c.shape(groundPath(c, {{0, 600}, {813, 600}}));
    for (qreal x : {140.0, 760.0}) grassTuft(c, {x, 615}, 50);
    smallFlower(c, {700, 640}, 100);
    smallFlower(c, {70, 640}, 85);
    c.shape(cloudPath({150, 110}, 180));
    const QPointF o(400, 440);
    // Legs, tail and head behind the shell.
    for (qreal x : {-150.0, -50.0, 50.0, 150.0})
        c.shape(rectPath(QRectF(o.x() + x - 30, o.y() + 60, 60, 90), 28));
    c.shape(polygonPath({o + QPointF(-200, 50), o + QPointF(-265, 105), o + QPointF(-190, 95)}));
    // The neck is a wide band whose lower end is covered by the shell and its upper end by the
    // head.
    c.shape(bandPath(spine({{o.x() + 180, o.y() + 40},
                            {o.x() + 230, o.y() + 40},
                            {o.x() + 250, o.y() - 20},
                            {o.x() + 250, o.y() - 60}}),
                     60));
    const QPointF head = o + QPointF(260, -100);
    c.shape(ellipsePath(head, 75, 62));
    eye(c, head + QPointF(20, -12), 16);
    smile(c, head + QPointF(30, 30), 40);
    // The shell: a dome with plates around a middle one, on a rim.
    QPainterPath shell(o + QPointF(-220, 80));
    // Both control points lie 180 above o, but the curve rises only to (2 * 80 - 6 * 180) / 8 =
    // -115, the top of the dome.
    shell.cubicTo(o + QPointF(-220, -180), o + QPointF(220, -180), o + QPointF(220, 80));
    shell.closeSubpath();
    c.shape(shell);
    const QPointF mid = o + QPointF(0, -10);
    for (qreal a : {-60.0, 0.0, 60.0}) {
        QPainterPath l(mid);
        // 260 is long enough to leave the shell in these directions, so the clip ends each seam at
        // the outline.
        l.lineTo(polar(mid, 260, a));
        c.lineInside(l, shell);
    }
    for (qreal a : {-120.0, 120.0}) {
        QPainterPath l(mid);
        l.lineTo(polar(mid, 260, a));
        c.lineInside(l, shell);
    }
    // The inner corners lie at 62 cos 30, about 53.7, which is the middle of a hexagon's side, so
    // they add no notch. The seams leave from its corners, and it hides where they meet.
    c.shape(starPath(mid, 6, 62 * std::cos(M_PI / 6), 62, 0)); // a hexagon, a corner up
    const QPainterPath rim = rectPath(QRectF(o.x() - 235, o.y() + 55, 470, 40), 20);
    c.shape(rim);
    // The lines fall at -120, -40, 40 and 120, so the region point at the rim's middle is between
    // two of them.
    for (qreal x = -120; x <= 120; x += 80)
        c.line(QPointF(o.x() + x, o.y() + 57), QPointF(o.x() + x, o.y() + 93), 4);
    c.region(mid);                    // middle plate
    c.region(polar(mid, 100, -30));   // top plate
    c.region(polar(mid, 110, -90));   // side plate
    c.region(o + QPointF(0, 75));     // rim
    c.region(o + QPointF(-150, 130)); // leg
    c.region(head);                   // head
    c.region({150, 110});             // cloud
    c.region({450, 200});             // sky
    c.region({400, 660});             // grass
}

void snail(PageCanvas& c) {
    sun(c, {700, 100}, 48);
    c.shape(cloudPath({330, 90}, 180));
    c.shape(groundPath(c, {{0, 590}, {813, 590}}));
    for (qreal x : {40.0, 560.0, 790.0}) grassTuft(c, {x, 615}, 44);
    // A mushroom beside it.
    c.shape(rectPath(QRectF(640, 450, 60, 150), 20));
    QPainterPath cap(QPointF(570, 470));
    cap.cubicTo(570, 330, 770, 330, 770, 470);
    cap.closeSubpath();
    c.shape(cap);
    for (const QPointF d : {QPointF(625, 420), QPointF(690, 395), QPointF(725, 445)})
        c.shape(circlePath(d, 17), PageDetail);
    // The body, a long foot with feelers.
    QPainterPath foot(QPointF(120, 580));
    foot.lineTo(500, 580);
    foot.cubicTo(540, 580, 545, 540, 520, 520);
    foot.lineTo(300, 520);
    foot.cubicTo(250, 520, 250, 480, 250, 440);
    foot.cubicTo(250, 380, 200, 350, 160, 350);
    foot.cubicTo(110, 350, 90, 400, 100, 460);
    foot.cubicTo(105, 520, 80, 570, 120, 580);
    foot.closeSubpath();
    for (int side : {-1, 1}) {
        // The feelers start at y = 365, inside the foot, and are drawn first so that it hides
        // their lower ends.
        c.line(QPointF(160 + side * 18, 365), QPointF(160 + side * 45, 265));
        c.shape(circlePath({160.0 + side * 45, 262}, 14));
    }
    c.shape(foot);
    eye(c, {140, 410}, 15);
    eye(c, {190, 410}, 15);
    smile(c, {165, 455}, 40);
    // The shell: a spiral.
    const QPointF s(400, 400);
    const QPainterPath shell = circlePath(s, 150);
    c.shape(shell);
    QPainterPath spiral;
    for (int i = 0; i <= 200; ++i) {
        const qreal t = i / 200.0;
        // The radius shrinks from 142 to 10 over 3.1 turns, starting straight down, while the
        // centre sinks by 10. At 201 points a step is about 5.6 degrees, small enough for straight
        // pieces to look curved.
        const QPointF p = polar(s + QPointF(0, 10 * t), 132 * (1 - t) + 10, t * 3.1 * 360 + 180);
        if (i == 0)
            spiral.moveTo(p);
        else
            spiral.lineTo(p);
    }
    c.lineInside(spiral, shell, PageOutline);
    // The spiral is an open line and does not divide the shell, so one point serves the whole
    // winding area.
    c.region(s + QPointF(0, -140)); // shell
    c.region({160, 500});           // body
    c.region({670, 520});           // stalk
    c.region({670, 370});           // cap
    c.region({330, 90});            // cloud
    c.region({500, 220});           // sky
    c.region({400, 650});           // grass
}

void butterfly(PageCanvas& c) {
    // Symmetric about the middle, as the mirror draws with one axis.
    const QPointF o = c.centre();
    for (int side : {-1, 1}) {
        // Side 1 changes nothing; side -1 maps x to 2 * o.x() - x, a mirror about the canvas
        // centre. A detail added to the right wing through m appears on the left as well.
        const QTransform m(side, 0, 0, 1, side < 0 ? 2 * o.x() : 0, 0);
        QPainterPath upper(o + QPointF(10, -20));
        upper.cubicTo(o + QPointF(80, -260), o + QPointF(340, -320), o + QPointF(340, -170));
        upper.cubicTo(o + QPointF(340, -60), o + QPointF(200, -10), o + QPointF(10, -10));
        upper.closeSubpath();
        QPainterPath lower(o + QPointF(10, 0));
        lower.cubicTo(o + QPointF(200, 0), o + QPointF(300, 80), o + QPointF(260, 190));
        lower.cubicTo(o + QPointF(220, 290), o + QPointF(80, 250), o + QPointF(10, 40));
        lower.closeSubpath();
        // The lower wing comes first so that the upper one overlaps it. Both start 10 units from
        // the middle, under the body drawn after the loop.
        c.shape(m.map(lower));
        c.shape(m.map(upper));
        c.shape(m.map(circlePath(o + QPointF(230, -170), 55)), PageDetail);
        c.shape(m.map(starPath(o + QPointF(230, -170), 5, 14, 32, 0, true)), PageDetail);
        c.shape(m.map(circlePath(o + QPointF(120, -120), 28)), PageDetail);
        c.shape(m.map(ellipsePath(o + QPointF(170, 120), 50, 60)), PageDetail);
        c.shape(m.map(circlePath(o + QPointF(170, 120), 20)), PageDetail);
        c.shape(m.map(circlePath(o + QPointF(95, 60), 20)), PageDetail);
        QPainterPath feeler(o + QPointF(8, -200));
        feeler.cubicTo(o + QPointF(20, -260), o + QPointF(60, -290), o + QPointF(80, -300));
        c.line(m.map(feeler));
        c.shape(m.map(circlePath(o + QPointF(82, -302), 14)));
    }
    const QPainterPath body = ellipsePath(o + QPointF(0, 20), 26, 190);
    c.shape(body);
    for (qreal y : {-60.0, 0.0, 60.0, 120.0}) {
        QPainterPath band(o + QPointF(-30, y));
        band.quadTo(o + QPointF(0, y + 10), o + QPointF(30, y));
        c.lineInside(band, body, 4);
    }
    c.shape(circlePath(o + QPointF(0, -190), 42));
    eye(c, o + QPointF(-15, -198), 12);
    eye(c, o + QPointF(15, -198), 12);
    smile(c, o + QPointF(0, -172), 24);
    c.region(o + QPointF(150, -150)); // upper wing
    // 45 above the ring's centre, between the flower's reach of 32 and the ring's radius of 55.
    c.region(o + QPointF(230, -215)); // its ring
    c.region(o + QPointF(230, -170)); // the flower in it
    c.region(o + QPointF(-150, 60));  // lower wing
    c.region(o + QPointF(170, 80));   // its spot
    // The bands sag by 5 in the middle, so the nearest ones cross at 5 and 65 and this point is
    // clear of both.
    c.region(o + QPointF(0, 30));     // body
    c.region(o + QPointF(0, -220));   // head
    c.region({60, 60});               // sky
}

void dinosaur(PageCanvas& c) {
    c.shape(groundPath(c, {{0, 610}, {813, 610}}));
    // A volcano far away with a puff of smoke, and a palm.
    c.shape(polygonPath({{560, 610}, {650, 330}, {720, 330}, {830, 610}}));
    c.shape(cloudPath({690, 260}, 130));
    c.shape(bandPath(spine({{170, 615}, {180, 500}, {160, 400}, {150, 300}}), 30));
    // The leaves turn about the top of the trunk, and the circle drawn next covers the spot where
    // they meet.
    for (qreal a : {-70.0, -25.0, 25.0, 70.0})
        c.shape(turned(ellipsePath({150, 240}, 24, 58), {150, 295}, a));
    c.shape(circlePath({150, 295}, 22));
    // The dinosaur: plates on its back, a long neck, a friendly face.
    const QPointF o(420, 460);
    // The far legs, then the near ones a little in front of them.
    for (qreal x : {-85.0, 135.0, -145.0, 75.0})
        c.shape(rectPath(QRectF(o.x() + x - 32, o.y() + 20, 64, 130), 24));
    QPainterPath body(o + QPointF(-160, 20));
    body.cubicTo(o + QPointF(-170, -120), o + QPointF(120, -150), o + QPointF(170, -60));
    body.cubicTo(o + QPointF(190, -140), o + QPointF(190, -260), o + QPointF(180, -300));
    body.lineTo(o + QPointF(240, -300));
    body.cubicTo(o + QPointF(250, -200), o + QPointF(250, -40), o + QPointF(200, 40));
    body.cubicTo(o + QPointF(150, 100), o + QPointF(-100, 110), o + QPointF(-160, 50));
    body.cubicTo(o + QPointF(-230, 60), o + QPointF(-300, 120), o + QPointF(-330, 90));
    body.cubicTo(o + QPointF(-290, 80), o + QPointF(-200, 20), o + QPointF(-160, 20));
    body.closeSubpath();
    // Plates stand on the back line: each a rounded point half hidden by the body.
    for (qreal t : {0.2, 0.32, 0.44, 0.56, 0.68}) {
        // Repeats the first cubic of the body outline. If the back changes there, it must change
        // here too, or the plates leave it.
        const QPainterPath back = spine({o + QPointF(-160, 20), o + QPointF(-170, -120),
                                         o + QPointF(120, -150), o + QPointF(170, -60)});
        const QPointF p = back.pointAtPercent(t);
        const qreal angle = back.angleAtPercent(t);
        QPainterPath plate(QPointF(-28, 10));
        plate.quadTo(-10, -50, 0, -55);
        plate.quadTo(10, -50, 28, 10);
        plate.closeSubpath();
        QTransform at;
        at.translate(p.x(), p.y());
        // The minus sign is needed because path angles run anticlockwise and rotations clockwise.
        // The back runs from left to right, so the plate's tip at -55 points away from the body.
        at.rotate(-angle);
        c.shape(at.map(plate));
    }
    // Comes after the plates, whose base reaches 10 units below the back line and is hidden here.
    c.shape(body);
    c.shape(ellipsePath(o + QPointF(245, -320), 75, 50));
    eye(c, o + QPointF(260, -335), 15);
    smile(c, o + QPointF(285, -300), 36);
    c.solid(circlePath(o + QPointF(305, -325), 5));
    for (const QPointF s :
         {QPointF(-60, -40), QPointF(20, -60), QPointF(80, -10), QPointF(-10, 20)})
        c.shape(ellipsePath(o + s, 24, 16), PageDetail);
    c.region(o + QPointF(-100, -20)); // body
    c.region(o + QPointF(205, -320)); // head
    c.region(o + QPointF(-145, 120)); // leg
    c.region(o + QPointF(20, -60));   // spot
    c.region({690, 450});             // volcano
    c.region({690, 260});             // smoke
    // The centre of the leaf turned by -25: 55 from (150, 295) in that direction is about (127,
    // 245).
    c.region({127, 245});             // palm leaf
    c.region({300, 150});             // sky
    c.region({300, 650});             // grass
}

} // namespace

// Built once and returned by reference, so the address taken in pageDrawings stays valid. Lookups
// compare the names exactly, so renaming one makes its page unreachable under the old name.
const std::vector<PageDrawing>& animalPages() {
    static const std::vector<PageDrawing> pages{
        {"animal-cat", cat},           {"animal-dog", dog},
        {"animal-rabbit", rabbit},     {"animal-elephant", elephant},
        {"animal-lion", lion},         {"animal-owl", owl},
        {"animal-duck", duck},         {"animal-turtle", turtle},
        {"animal-snail", snail},       {"animal-butterfly", butterfly},
        {"animal-dinosaur", dinosaur},
    };
    return pages;
}

} // namespace art
