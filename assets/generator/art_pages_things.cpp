/*
 * Draws ten picture pages (vehicles, buildings, flowers, a fish bowl and a rocket) and lists them
 * under string ids. Each page is a function that puts shapes on a PageCanvas from back to front,
 * so the order of the calls decides what hides what. After the shapes it marks points in parts of
 * the picture with region(), in the same page coordinates. Many shapes and points are plain
 * numbers, so moving a shape means moving its point as well. Small helpers build curves, seaweed
 * and wheels, and thingPages() is the one function visible outside.
 */
#include "page_art.h"

#include <QTransform>
#include <cmath>
#include <tuple>

namespace art {

namespace {

QPainterPath curve(QPointF from, QPointF c1, QPointF c2, QPointF to) {
    QPainterPath path(from);
    path.cubicTo(c1, c2, to);
    return path;
}

// A leaf of seaweed along a spine: halfWidth across at its foot, narrowing to a point.
QPainterPath frond(const QPainterPath& spine, qreal halfWidth) {
    // The spine is sampled at 25 places from foot to tip, and each sample gives one point on
    // either side of it.
    QPolygonF left, right;
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        const QPointF p = spine.pointAtPercent(t);
        const qreal a = spine.angleAtPercent(t) * M_PI / 180; // counter-clockwise, y up
        // The angle counts with y up while the page has y down, so the spine's direction is (cos
        // a, -sin a) and this vector stands at right angles to it. For a spine going straight up,
        // a is 90 degrees and the normal is (-1, 0), to the left.
        const QPointF normal(-std::sin(a), -std::cos(a));
        // The width is measured to each side of the spine. A halfWidth of 15 gives 15 at the foot,
        // about 9.9 at t = 0.5 and 0 at the tip; the power below 1 keeps the leaf broader than a
        // straight taper, which would give 7.5 halfway.
        const qreal w = halfWidth * std::pow(1 - t, 0.6);
        left << p + normal * w;
        // Prepending turns this side round, so left + right goes up one edge and back down the
        // other. Appended points would make the outline cross itself.
        right.prepend(p - normal * w);
    }
    QPainterPath path;
    path.addPolygon(left + right);
    path.closeSubpath();
    return path;
}

// A wheel with a hub and spokes.
void wheel(PageCanvas& c, QPointF centre, qreal r, int spokes = 0) {
    // The discs go from large to small because each lies over the one before. With r = 68 the tyre
    // is the band between about 42 and 68 from the centre, and the pages' tyre points must fall in
    // that band.
    c.shape(circlePath(centre, r));
    c.shape(circlePath(centre, r * 0.62), PageDetail);
    // A wheel with the default of 0 spokes stays plain, and the division by spokes is not reached.
    if (spokes > 0) {
        const QPainterPath inner = circlePath(centre, r * 0.62);
        for (int k = 0; k < spokes; ++k) {
            QPainterPath spoke(centre);
            // The spoke is drawn out to r, past the inner circle that lineInside gets as its
            // bound, so it leaves no gap at the edge. Five spokes stand at 0, 72, 144, 216 and 288
            // degrees.
            spoke.lineTo(polar(centre, r, k * 360.0 / spokes));
            c.lineInside(spoke, inner, PageDetail);
        }
    }
    // The hub comes last to cover the place where the spokes meet.
    c.shape(circlePath(centre, r * 0.2), PageDetail);
}

void car(PageCanvas& c) {
    sun(c, {700, 110}, 50);
    c.shape(cloudPath({190, 110}, 190));
    c.shape(groundPath(c, {{0, 560}, {813, 560}}));
    // The road's stripes.
    for (qreal x = 40; x < 813; x += 160) c.shape(rectPath(QRectF(x, 615, 90, 18), 9), PageDetail);
    // A round little car: body, cabin, windows, lights, wheels.
    QPainterPath cabin(QPointF(250, 330));
    // The cabin's base at y = 330 and the window bottoms at 325 reach below the body's top at 320,
    // so the body drawn after them hides those edges.
    cabin.cubicTo(270, 220, 330, 200, 400, 200);
    cabin.cubicTo(480, 200, 530, 230, 570, 330);
    cabin.closeSubpath();
    c.shape(cabin);
    c.shape(polygonPath({{290, 325}, {310, 250}, {395, 235}, {395, 325}}), PageDetail);
    c.shape(polygonPath({{420, 325}, {420, 235}, {490, 245}, {530, 325}}), PageDetail);
    const QPainterPath body = rectPath(QRectF(120, 320, 580, 170), 70);
    c.shape(body);
    // All four points share x = 405, so this is a straight door seam over the full height of the
    // body. The bumper drawn later covers its lower end from y = 450.
    c.lineInside(curve({405, 320}, {405, 380}, {405, 420}, {405, 490}), body);
    c.shape(rectPath(QRectF(360, 360, 34, 12), 6), 4);
    c.shape(ellipsePath({680, 380}, 22, 30));
    c.shape(rectPath(QRectF(112, 380, 30, 40), 10));
    c.shape(rectPath(QRectF(100, 450, 620, 40), 20));
    wheel(c, {255, 500}, 68, 5);
    wheel(c, {560, 500}, 68, 5);
    // This point is in the cabin just above the windows, whose tops here are at y = 235. Further
    // down, (250, 400) and (560, 400) lie on either side of the door seam, and (255, 445) is 55
    // from the wheel's centre, which is in the tyre.
    c.region({400, 230});
    c.region({340, 300});
    c.region({460, 300});
    c.region({250, 400});
    c.region({560, 400});
    c.region({400, 470});
    c.region({255, 445});
    c.region({400, 640});
    c.region({400, 100});
}

void train(PageCanvas& c) {
    c.shape(groundPath(c, {{0, 560}, {813, 560}}));
    // Rails and sleepers.
    for (qreal x = 10; x < 813; x += 70) c.shape(rectPath(QRectF(x, 572, 40, 30), 6), PageDetail);
    // The rail's top at y = 560 is the level the wheels stand on: 500 + 60 for the engine's big
    // wheel, 520 + 40 for the next, and 520 + 38 for a wagon, 2 short of it.
    c.shape(rectPath(QRectF(-20, 560, 853, 14)), PageDetail);
    // Puffs of smoke from the chimney.
    const QPointF e(420, 0);
    // Smoke, engine and their points take x from e, so changing e.x() moves them together. Their y
    // values are page coordinates. The wagons and couplings do not follow e.
    c.shape(circlePath({e.x() + 222, 150}, 24));
    c.shape(cloudPath({e.x() + 270, 90}, 110));
    c.shape(cloudPath({e.x() + 325, 50}, 80));
    // Two wagons.
    for (qreal x : {15.0, 215.0}) {
        // The wagons are 180 wide and 200 apart, which leaves a gap from x = 195 to 215. The roofs
        // are 200 wide and start 10 further left, so they meet at x = 205.
        c.shape(rectPath(QRectF(x, 330, 180, 170), 14));
        c.shape(rectPath(QRectF(x + 22, 355, 56, 60), 10), PageDetail);
        c.shape(rectPath(QRectF(x + 102, 355, 56, 60), 10), PageDetail);
        c.shape(rectPath(QRectF(x - 10, 300, 200, 36), 12));
        wheel(c, {x + 45, 520}, 38);
        wheel(c, {x + 135, 520}, 38);
    }
    // The couplings overlap what they join by 5 at each end: this one spans the gap from 195 to
    // 215, the next the gap from 395 to the cab at 420.
    c.shape(rectPath(QRectF(190, 450, 30, 16), 8), 4);
    c.shape(rectPath(QRectF(390, 450, 35, 16), 8), 4);
    // The engine: chimney, boiler, cab with its roof, a lamp, wheels.
    c.shape(rectPath(QRectF(e.x() + 200, 200, 45, 110), 8));
    c.shape(rectPath(QRectF(e.x() + 188, 185, 70, 28), 10));
    c.shape(rectPath(QRectF(e.x() + 110, 300, 220, 190), 40));
    c.shape(rectPath(QRectF(e.x(), 220, 150, 270), 12));
    c.shape(rectPath(QRectF(e.x() - 15, 195, 180, 40), 14));
    c.shape(rectPath(QRectF(e.x() + 30, 260, 90, 80), 12), PageDetail);
    c.shape(circlePath({e.x() + 318, 335}, 22));
    c.shape(polygonPath(
        {{e.x() + 300, 490}, {e.x() + 360, 490}, {e.x() + 335, 440}, {e.x() + 300, 440}}));
    wheel(c, {e.x() + 75, 500}, 60, 6);
    wheel(c, {e.x() + 210, 520}, 40);
    wheel(c, {e.x() + 290, 525}, 32);
    c.region({e.x() + 75, 290});  // cab window
    c.region({e.x() + 75, 400});  // cab
    c.region({e.x() + 230, 380}); // boiler
    c.region({e.x() + 222, 260}); // chimney
    c.region({e.x() + 75, 450});  // wheel
    c.region({100, 450});         // wagon
    c.region({265, 385});         // wagon window
    c.region({e.x() + 270, 90});  // smoke
    c.region({400, 640});         // grass
    c.region({200, 150});         // sky
}

void boat(PageCanvas& c) {
    sun(c, {110, 110}, 50);
    // Gulls.
    for (const QPointF g : {QPointF(620, 90), QPointF(700, 140), QPointF(560, 150)}) {
        // Two arcs meet at g, the low point between the wings, with the wing tips 35 to each side.
        QPainterPath gull(g + QPointF(-35, 0));
        gull.quadTo(g + QPointF(-18, -22), g);
        gull.quadTo(g + QPointF(18, -22), g + QPointF(35, 0));
        c.line(gull);
    }
    // Sails on a mast, a flag on top.
    c.shape(rectPath(QRectF(395, 90, 18, 400), 6));
    c.shape(polygonPath({{425, 110}, {425, 420}, {640, 420}}));
    QPainterPath jib(QPointF(380, 130));
    jib.cubicTo(300, 220, 230, 330, 200, 420);
    jib.lineTo(380, 420);
    jib.closeSubpath();
    c.shape(jib);
    c.shape(polygonPath({{413, 90}, {413, 45}, {490, 68}}));
    // The hull with a stripe and round windows.
    QPainterPath hull(QPointF(140, 440));
    hull.lineTo(680, 440);
    hull.cubicTo(650, 510, 600, 550, 540, 555);
    hull.lineTo(280, 555);
    hull.cubicTo(220, 550, 170, 510, 140, 440);
    hull.closeSubpath();
    c.shape(hull);
    QPainterPath band(QPointF(130, 470));
    band.lineTo(700, 470);
    // The line goes from x = 130 to 700 while the hull spans 140 to 680, so it reaches both sides
    // once it is held inside the hull.
    c.lineInside(band, hull);
    for (qreal x : {300.0, 410.0, 520.0}) c.shape(circlePath({x, 503}, 20), PageDetail);
    // The sea in front of the hull, with waves.
    QPainterPath sea(QPointF(-20, 530));
    // Each step is 110 wide with its control point in the middle and 18 lower, so the edge sags
    // between crests at y = 530. The first runs from -20 to 90 and the last ends at 860, past the
    // right side. The hull's bottom at 555 is hidden, while the windows, which end at 523, stay
    // clear.
    for (int k = 0; k < 8; ++k) sea.quadTo(QPointF(k * 110 + 35, 548), QPointF(k * 110 + 90, 530));
    sea.lineTo(833, 710);
    sea.lineTo(-20, 710);
    sea.closeSubpath();
    c.shape(sea);
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 5; ++k) {
            // The second row is shifted by 85, half the distance of 170 between waves, so its
            // waves do not stand straight below those of the first.
            const QPointF p(30 + k * 170 + row * 85, 600 + row * 55);
            QPainterPath wave(p);
            wave.quadTo(p + QPointF(25, -22), p + QPointF(50, 0));
            wave.quadTo(p + QPointF(75, 22), p + QPointF(100, 0));
            c.line(wave);
        }
    c.region({520, 350}); // sail
    c.region({320, 350}); // jib
    c.region({440, 70});  // flag
    c.region({404, 300}); // mast
    // The line at y = 470 divides the hull, so the part above it and the part below it have a
    // point each, at 455 and 505.
    c.region({250, 455}); // stripe
    c.region({250, 505}); // hull
    c.region({300, 503}); // window
    c.region({400, 670}); // sea
    c.region({700, 300}); // sky
}

void plane(PageCanvas& c) {
    c.shape(cloudPath({130, 560}, 220));
    c.shape(cloudPath({690, 580}, 180));
    c.shape(cloudPath({680, 90}, 150));
    c.shape(cloudPath({120, 110}, 130));
    // Tail and the far wing behind the body.
    c.shape(polygonPath({{150, 330}, {110, 170}, {180, 170}, {270, 320}}));
    c.shape(polygonPath({{430, 310}, {520, 170}, {580, 170}, {540, 310}}));
    QPainterPath body(QPointF(140, 320));
    body.cubicTo(140, 300, 200, 290, 260, 290);
    body.lineTo(600, 290);
    body.cubicTo(700, 290, 730, 340, 730, 370);
    body.cubicTo(730, 410, 690, 430, 600, 430);
    body.lineTo(260, 430);
    body.cubicTo(180, 430, 140, 380, 140, 320);
    body.closeSubpath();
    c.shape(body);
    c.shape(polygonPath({{130, 345}, {60, 380}, {75, 400}, {200, 370}}));
    // Cockpit window, round windows, a stripe.
    QPainterPath cockpit(QPointF(630, 300));
    cockpit.cubicTo(680, 300, 705, 320, 715, 350);
    cockpit.lineTo(640, 350);
    cockpit.closeSubpath();
    c.shape(cockpit, PageDetail);
    for (qreal x : {300.0, 370.0, 440.0, 510.0, 580.0})
        c.shape(circlePath({x, 335}, 19), PageDetail);
    QPainterPath stripe(QPointF(150, 385));
    stripe.lineTo(730, 385);
    // The line ends at the nose, x = 730, and is drawn before the near wing, which starts at y =
    // 370 and so covers the stripe where they cross.
    c.lineInside(stripe, body);
    // The near wing in front, and a propeller.
    c.shape(polygonPath({{360, 370}, {530, 370}, {470, 560}, {400, 560}}));
    c.shape(ellipsePath({745, 370}, 14, 22));
    c.shape(ellipsePath({760, 300}, 14, 58));
    c.shape(ellipsePath({760, 440}, 14, 58));
    // The blades end at y = 358 and start again at 382. The hub spans 354 to 386, so it must come
    // after them to cover both inner ends.
    c.shape(circlePath({752, 370}, 16));
    // The windows reach up to y = 316, so this point fits between them and the body's top edge at
    // 290.
    c.region({400, 305}); // body
    c.region({300, 410}); // belly stripe
    c.region({440, 470}); // wing
    c.region({150, 220}); // tail fin
    c.region({300, 335}); // window
    c.region({670, 330}); // cockpit
    c.region({760, 290}); // propeller
    c.region({400, 200}); // sky
    c.region({130, 560}); // cloud
}

void tractor(PageCanvas& c) {
    sun(c, {730, 90}, 46);
    c.shape(cloudPath({160, 75}, 170));
    c.shape(groundPath(c, {{0, 560}, {813, 575}}));
    // Furrows of the field.
    for (int k = 0; k < 4; ++k) {
        QPainterPath furrow(QPointF(-10, 600 + k * 25));
        furrow.quadTo(400, 590 + k * 28, 823, 610 + k * 25);
        c.line(furrow, 4);
    }
    // Exhaust with puffs.
    c.shape(rectPath(QRectF(520, 190, 26, 130), 6));
    c.shape(circlePath({550, 160}, 24));
    c.shape(circlePath({585, 115}, 32));
    // The bonnet, the cab, its window, the wheels.
    c.shape(rectPath(QRectF(430, 300, 280, 170), 30));
    for (qreal y : {340.0, 375.0, 410.0}) c.shape(rectPath(QRectF(620, y, 70, 16), 8), 4);
    // The cab overlaps the bonnet by 10, from x = 430 to 440, and covers its rounded left corners.
    // The roof then covers the cab's top edge.
    c.shape(rectPath(QRectF(170, 160, 270, 320), 20));
    c.shape(rectPath(QRectF(150, 140, 310, 40), 18));
    c.shape(rectPath(QRectF(205, 200, 200, 140), 14), PageDetail);
    c.shape(ellipsePath({712, 320}, 16, 24));
    wheel(c, {280, 470}, 125, 8);
    wheel(c, {620, 500}, 75, 6);
    c.region({300, 270}); // window
    // The window ends at x = 405 and the cab at 440, so the point is in the middle of the narrow
    // strip between them.
    c.region({422, 260}); // cab
    c.region({300, 160}); // roof
    c.region({500, 420}); // bonnet
    c.region({280, 368}); // tyre
    c.region({585, 115}); // puff
    c.region({400, 40});  // sky
    // At x = 100 the second furrow is at about y = 624 and the third at about 649, so 636 keeps
    // clear of both lines. Changing the furrows means checking this point.
    c.region({100, 636}); // field
}

void house(PageCanvas& c) {
    sun(c, {700, 100}, 50);
    c.shape(cloudPath({150, 90}, 180));
    c.shape(groundPath(c, {{0, 590}, {813, 590}}));
    // A path to the door.
    c.shape(polygonPath({{370, 590}, {450, 590}, {500, 700}, {320, 700}}));
    // An apple tree.
    c.shape(rectPath(QRectF(660, 340, 46, 260), 14));
    c.shape(cloudPath({690, 330}, 220));
    for (const QPointF a : {QPointF(690, 300), QPointF(745, 330), QPointF(650, 350)})
        c.shape(circlePath(a, 15), PageDetail);
    // The chimney, roof and walls.
    c.shape(rectPath(QRectF(470, 130, 50, 100)));
    c.shape(polygonPath({{170, 310}, {410, 120}, {650, 310}}));
    c.shape(circlePath({410, 230}, 30), PageDetail);
    // The walls start at y = 300, 10 above the roof's base line, and hide that line between them.
    c.shape(rectPath(QRectF(200, 300, 420, 290)));
    // Windows with crosses and sills, a door with a knob.
    for (qreal x : {235.0, 490.0}) {
        const QRectF w(x, 350, 95, 95);
        c.shape(rectPath(w));
        // The moveTo starts a second stroke in the same path, so both bars of the cross are drawn
        // with one lineInside call.
        QPainterPath cross(QPointF(w.center().x(), w.top()));
        cross.lineTo(w.center().x(), w.bottom());
        cross.moveTo(w.left(), w.center().y());
        cross.lineTo(w.right(), w.center().y());
        c.lineInside(cross, rectPath(w));
        c.shape(rectPath(QRectF(x - 10, 445, 115, 22)));
    }
    c.shape(rectPath(QRectF(360, 440, 100, 150), 0));
    c.solid(circlePath({440, 520}, 9));
    for (qreal x : {60.0, 160.0, 560.0, 760.0}) smallFlower(c, {x, 670}, 100);
    c.region({300, 260}); // roof
    c.region({410, 230}); // round window
    c.region({300, 520}); // wall
    // The cross meets at (282.5, 397.5), so this point is in the upper left pane of the left
    // window.
    c.region({260, 380}); // window pane
    c.region({400, 520}); // door
    c.region({400, 660}); // path
    c.region({495, 160}); // chimney
    c.region({720, 290}); // tree top
    c.region({683, 500}); // trunk
    c.region({100, 300}); // sky
    c.region({250, 640}); // grass
}

void castle(PageCanvas& c) {
    c.shape(groundPath(c, {{0, 600}, {813, 600}}));
    c.shape(cloudPath({275, 65}, 120));
    c.shape(cloudPath({570, 45}, 110));
    // Crenellated walls between two towers, a keep in the middle.
    auto battlements = [&c](qreal left, qreal right, qreal top, qreal bottom) {
        QPainterPath wall(QPointF(left, bottom));
        // There is about one notch for each 36 of width. Using 2n + 1 equal steps makes the wall
        // begin and end with a raised part: a width of 212 gives n = 5 and 11 steps of about 19.3.
        // Below a width of 36, n is 0 and the top stays flat.
        const int n = int((right - left) / 36);
        const qreal step = (right - left) / (2 * n + 1);
        wall.lineTo(left, top);
        for (int k = 0; k < n; ++k) {
            // Odd steps are the notches, 25 deep. The even steps between them stay at the full
            // height.
            const qreal x = left + step * (2 * k + 1);
            wall.lineTo(x, top);
            wall.lineTo(x, top + 25);
            wall.lineTo(x + step, top + 25);
            wall.lineTo(x + step, top);
        }
        wall.lineTo(right, top);
        wall.lineTo(right, bottom);
        wall.closeSubpath();
        c.shape(wall);
    };
    auto flag = [&c](QPointF tip) {
        // The pole hangs 80 down from the tip. On the towers it ends at y = 180, below the roof's
        // peak at 160, so the roof must be drawn after the flag to hide its foot.
        c.line(tip, tip + QPointF(0, 80));
        c.shape(polygonPath({tip, tip + QPointF(60, 18), tip + QPointF(0, 36)}));
    };
    flag({406, 60});
    battlements(300, 512, 140, 600);
    // The outer wall comes after the keep and hides its lower part from the battlements down. Its
    // ends at x = 140 and 672 are then covered by the towers.
    battlements(140, 672, 330, 600);
    for (qreal x : {90.0, 620.0}) {
        flag({x + 52, 100});
        c.shape(polygonPath({{x - 10, 240}, {x + 52, 160}, {x + 114, 240}}));
        c.shape(rectPath(QRectF(x, 235, 104, 365)));
        c.shape(rectPath(QRectF(x + 32, 300, 40, 60), 20), PageDetail);
    }
    // A gate with an arch and a window over it.
    QPainterPath gate(QPointF(340, 600));
    gate.lineTo(340, 500);
    // The arc's box has its centre at y = 500, so the arc starts at (340, 500), where the line
    // before it ends. The negative sweep takes it over the top at y = 440 and down to (472, 500);
    // a positive one would bulge downwards.
    gate.arcTo(QRectF(340, 440, 132, 120), 180, -180);
    gate.lineTo(472, 600);
    gate.closeSubpath();
    c.shape(gate);
    for (qreal x : {373.0, 406.0, 439.0}) {
        // The bars start at y = 430, above the top of the arch at 440, so each of them meets the
        // curve once it is held inside the gate.
        QPainterPath bar(QPointF(x, 430));
        bar.lineTo(x, 600);
        c.lineInside(bar, gate, PageDetail);
    }
    c.shape(rectPath(QRectF(380, 210, 52, 80), 26), PageDetail);
    c.shape(rectPath(QRectF(210, 400, 50, 70), 25), PageDetail);
    c.shape(rectPath(QRectF(552, 400, 50, 70), 25), PageDetail);
    // A few bricks.
    for (const QPointF b : {QPointF(220, 510), QPointF(540, 500), QPointF(325, 180),
                            QPointF(110, 460), QPointF(650, 520)})
        c.shape(rectPath(QRectF(b.x(), b.y(), 60, 26), 4), 4);
    c.region({300, 420}); // wall
    c.region({406, 250}); // keep window
    c.region({350, 300}); // keep
    c.region({120, 400}); // tower
    c.region({140, 210}); // tower roof
    // The point is in the gap between the gate's left side at x = 340 and the first bar at 373.
    c.region({356, 560}); // gate
    c.region({430, 78});  // flag
    c.region({275, 65});  // cloud
    c.region({400, 650}); // grass
    c.region({250, 200}); // sky
}

void flowers(PageCanvas& c) {
    sun(c, {110, 100}, 50);
    // A bee.
    const QPointF bee(640, 110);
    // The wings come before the body, which hides their lower parts.
    c.shape(ellipsePath(bee + QPointF(-12, -30), 20, 28));
    c.shape(ellipsePath(bee + QPointF(14, -30), 20, 28));
    const QPainterPath body = ellipsePath(bee, 45, 30);
    c.shape(body);
    // The stripes run from 32 above the centre to 32 below it, just past the body's half height of
    // 30, so they reach its outline.
    for (qreal dx : {-12.0, 12.0})
        c.lineInside(curve(bee + QPointF(dx, -32), bee + QPointF(dx + 6, -10),
                           bee + QPointF(dx + 6, 10), bee + QPointF(dx, 32)),
                     body, 7);
    eye(c, bee + QPointF(30, -4), 9);
    // A tulip, a daisy and a sunflower on stems with leaves, growing out of the grass.
    auto stem = [&c](QPointF foot, QPointF head, qreal bend) {
        // The bend goes one way at the foot and the other way at the head, which gives an S that
        // crosses the straight line at its middle. That is why the leaves can be set from mid.
        c.shape(
            bandPath(curve(foot, foot + QPointF(bend, -80), head + QPointF(-bend, 80), head), 16));
        const QPointF mid = (foot + head) / 2;
        c.shape(turned(ellipsePath(mid + QPointF(45, 10), 50, 18), mid + QPointF(0, 10), -30));
        c.shape(turned(ellipsePath(mid + QPointF(-45, 60), 50, 18), mid + QPointF(0, 60), 30));
    };
    stem({170, 600}, {170, 330}, 20);
    stem({410, 600}, {410, 300}, -25);
    stem({650, 600}, {650, 380}, 25);
    // The grass is drawn over the stems, whose feet are at y = 600, so they seem to grow out of
    // it. The flower heads come later to cover the upper ends.
    c.shape(groundPath(c, {{0, 560}, {813, 560}}));
    for (qreal x : {40.0, 290.0, 530.0, 780.0}) grassTuft(c, {x, 650}, 50);
    QPainterPath tulip(QPointF(110, 250));
    tulip.lineTo(140, 290);
    tulip.lineTo(170, 240);
    tulip.lineTo(200, 290);
    tulip.lineTo(230, 250);
    tulip.cubicTo(240, 320, 220, 360, 170, 360);
    tulip.cubicTo(120, 360, 100, 320, 110, 250);
    tulip.closeSubpath();
    c.shape(tulip);
    c.shape(starPath({410, 230}, 12, 45, 115, 0, true));
    c.shape(circlePath({410, 230}, 45));
    eye(c, {392, 222}, 10);
    eye(c, {428, 222}, 10);
    smile(c, {410, 250}, 30);
    // The sunflower: pointed petals round a ring, seeds in the middle.
    const QPointF sf(650, 290);
    c.shape(starPath(sf, 16, 70, 120, 0));
    c.shape(circlePath(sf, 70));
    c.shape(circlePath(sf, 44), PageDetail);
    // Six seeds stand 60 degrees apart on a circle of radius 24, with one more in the centre.
    for (int k = 0; k < 6; ++k) c.solid(circlePath(polar(sf, 24, k * 60.0), 5));
    c.solid(circlePath(sf, 5));
    c.region({170, 320}); // tulip
    c.region({410, 140}); // petal
    c.region({410, 200}); // middle
    // The three sunflower points lie 95, 55 and 12 above its centre. The last one is in the free
    // space between the middle seed, radius 5, and the ring of seeds, which starts at 19.
    c.region({650, 195}); // sunflower petal
    c.region({650, 235}); // ring
    c.region({650, 278}); // middle
    c.region({170, 450}); // stem
    c.region({640, 110}); // bee
    c.region({300, 400}); // sky
    c.region({160, 640}); // grass
}

void fishBowl(PageCanvas& c) {
    // A table, the round bowl with water, fish, weed, pebbles and bubbles.
    c.shape(rectPath(QRectF(-20, 600, 853, 110)));
    c.shape(rectPath(QRectF(-20, 590, 853, 24), 10));
    const QPointF o(406, 350);
    // The bowl, its contents and their points are offsets from o, so they move together. The table
    // stays where it is.
    QPainterPath bowl(o + QPointF(-110, -230));
    bowl.lineTo(o + QPointF(110, -230));
    bowl.cubicTo(o + QPointF(110, -190), o + QPointF(260, -170), o + QPointF(260, 20));
    bowl.cubicTo(o + QPointF(260, 170), o + QPointF(160, 240), o + QPointF(0, 240));
    bowl.cubicTo(o + QPointF(-160, 240), o + QPointF(-260, 170), o + QPointF(-260, 20));
    bowl.cubicTo(o + QPointF(-260, -170), o + QPointF(-110, -190), o + QPointF(-110, -230));
    bowl.closeSubpath();
    c.shape(bowl);
    // The rim covers the bowl's straight top edge at -230, and the base below covers its lowest
    // point at 240.
    c.shape(rectPath(QRectF(o.x() - 130, o.y() - 250, 260, 30), 15));
    c.shape(rectPath(QRectF(o.x() - 150, o.y() + 225, 300, 30), 12));
    // The water line.
    QPainterPath water(o + QPointF(-270, -130));
    water.quadTo(o + QPointF(-130, -110), o + QPointF(0, -130));
    water.quadTo(o + QPointF(130, -150), o + QPointF(270, -130));
    // The water line is 270 wide to each side against the bowl's 260. It divides the bowl into air
    // and water, and each has its own point further down.
    c.lineInside(water, bowl);
    // Seaweed, then pebbles in front of it.
    for (const auto& [x, lean, top] :
         {std::tuple{-200.0, 28.0, 20.0}, std::tuple{-145.0, -22.0, 70.0},
          std::tuple{160.0, 24.0, 60.0}, std::tuple{215.0, -28.0, 15.0}})
        c.shape(frond(curve(o + QPointF(x, 205), o + QPointF(x - lean, 150),
                            o + QPointF(x + lean, 80), o + QPointF(x, top)),
                      15),
                PageDetail);
    for (const QPointF p : {QPointF(-150, 185), QPointF(-85, 200), QPointF(-15, 205),
                            QPointF(55, 205), QPointF(122, 195), QPointF(182, 170)})
        c.shape(ellipsePath(o + p, 36, 24), PageDetail);
    // Two fish.
    auto fish = [&c](QPointF f, qreal size, bool left) {
        QTransform t;
        t.translate(f.x(), f.y());
        // The fish is described facing right, with its nose at x = 70 and its tail at -95. The
        // scale works on these points before the move to f, and a negative x scale mirrors the
        // fish in place.
        t.scale(left ? -size : size, size);
        // The tail reaches in to x = -50 and the body starts at -60, so the body must come later
        // to cover the joint. The same holds for the foot of the top fin.
        c.shape(t.map(polygonPath({{-50, 0}, {-95, -38}, {-88, 0}, {-95, 38}})));
        QPainterPath body(QPointF(-60, 0));
        body.cubicTo(-30, -60, 50, -60, 70, 0);
        body.cubicTo(50, 60, -30, 60, -60, 0);
        body.closeSubpath();
        c.shape(t.map(polygonPath({{-10, -40}, {10, -65}, {30, -42}})), PageDetail);
        c.shape(t.map(body));
        // Only the eye's centre goes through t, so its radius has to be scaled here: 12 becomes
        // 14.4 for the fish of size 1.2.
        eye(c, t.map(QPointF(38, -10)), 12 * size);
        QPainterPath gill(QPointF(10, -30));
        gill.quadTo(25, 0, 10, 30);
        c.lineInside(t.map(gill), t.map(body), 4);
    };
    fish(o + QPointF(-50, -30), 1.2, false);
    fish(o + QPointF(45, 95), 0.95, true);
    for (const QPointF b : {QPointF(70, -70), QPointF(100, -100), QPointF(135, -60)})
        c.shape(circlePath(o + b, 13), 4);
    c.region(o + QPointF(0, -200));   // air
    c.region(o + QPointF(-100, 60));  // water
    c.region(o + QPointF(-60, -30));  // fish
    // This is 95 left of the fish's middle, or about -79 before scaling by 1.2, which is in the
    // tail and clear of the body.
    c.region(o + QPointF(-145, -30)); // its tail
    c.region(o + QPointF(80, 95));    // the other fish
    c.region(o + QPointF(-15, 205));  // pebble
    c.region(o + QPointF(0, -235));   // rim
    c.region({406, 660});             // table
    c.region({100, 300});             // wall
}

void rocket(PageCanvas& c) {
    // Space: a ringed planet, a moon, stars.
    const QPointF planet(150, 150);
    // The whole ring is drawn first and the planet over it. Its front half is then drawn again on
    // top, so the ring seems to pass round the planet.
    c.shape(turned(ellipsePath(planet, 130, 30), planet, -20));
    c.shape(circlePath(planet, 70));
    QPainterPath ringFront;
    ringFront.addEllipse(planet, 130, 30);
    QPainterPath front = turned(ringFront, planet, -20)
                             .subtracted(turned(ellipsePath(planet, 110, 16), planet, -20));
    // The rectangle starts at the planet's centre and is turned by the same -20 degrees, so it
    // keeps just the lower half of the ring. Its width of 280 takes in the ring's 260.
    QPainterPath frontHalf = front.intersected(
        turned(rectPath(QRectF(planet.x() - 140, planet.y(), 280, 40)), planet, -20));
    c.shape(frontHalf);
    c.shape(circlePath({690, 560}, 80));
    for (const QPointF p : {QPointF(660, 530), QPointF(720, 590), QPointF(700, 520)})
        c.shape(circlePath(p, 14), PageDetail);
    for (const QPointF s : {QPointF(620, 90), QPointF(720, 200), QPointF(80, 420),
                            QPointF(200, 600), QPointF(560, 330), QPointF(300, 60)})
        c.shape(starPath(s, 5, 12, 28, 0));
    // The rocket flies up and to the right.
    const QPointF o(400, 360);
    QTransform t;
    t.translate(o.x(), o.y());
    // Positive angles turn clockwise on the page. The nose at (0, -230) lands at about (515, 161),
    // up and to the right of o. The parts below are written for an upright rocket and go through
    // t.
    t.rotate(30);
    auto at = [&t](const QPainterPath& p) { return t.map(p); };
    QPainterPath flame(QPointF(-45, 170));
    flame.cubicTo(-60, 230, -20, 250, 0, 300);
    flame.cubicTo(20, 250, 60, 230, 45, 170);
    flame.closeSubpath();
    c.shape(at(flame));
    QPainterPath innerFlame(QPointF(-22, 175));
    innerFlame.cubicTo(-30, 210, -10, 230, 0, 255);
    innerFlame.cubicTo(10, 230, 30, 210, 22, 175);
    innerFlame.closeSubpath();
    c.shape(at(innerFlame), PageDetail);
    // The factor of -1 or 1 mirrors the fin. Its inner edge at 60 lies under the body, which is
    // drawn next.
    for (int side : {-1, 1})
        c.shape(at(polygonPath(
            {{side * 60.0, 40}, {side * 130.0, 150}, {side * 120.0, 200}, {side * 60.0, 160}})));
    QPainterPath body(QPointF(0, -230));
    body.cubicTo(70, -170, 80, -60, 70, 170);
    body.lineTo(-70, 170);
    body.cubicTo(-80, -60, -70, -170, 0, -230);
    body.closeSubpath();
    c.shape(at(body));
    QPainterPath tip(QPointF(-50, -150));
    tip.quadTo(0, -125, 50, -150);
    c.lineInside(at(tip), at(body));
    c.shape(at(circlePath(QPointF(0, -40), 42)));
    c.shape(at(circlePath(QPointF(0, -40), 28)), PageDetail);
    c.shape(at(rectPath(QRectF(-8, 30, 16, 170))), PageDetail);
    c.shape(at(polygonPath({{-45, 170}, {45, 170}, {35, 195}, {-35, 195}})));
    // The rocket's points go through the same t as its shapes, so they follow a change of place or
    // angle.
    c.region(t.map(QPointF(0, -190)));
    c.region(t.map(QPointF(40, 80)));
    c.region(t.map(QPointF(0, -40)));
    c.region(t.map(QPointF(-100, 150)));
    // The inner flame ends at y = 255 and the outer one at 300, so this point is in the outer
    // flame alone.
    c.region(t.map(QPointF(0, 280)));
    c.region(planet);
    c.region({690, 600});
    c.region({450, 650});
}

} // namespace

const std::vector<PageDrawing>& thingPages() {
    // The list is built on the first call and lives until the program ends, so the reference stays
    // valid. A new page needs an entry here, since the drawing functions cannot be reached from
    // outside by name.
    static const std::vector<PageDrawing> pages{
        {"vehicle-car", car},     {"vehicle-train", train},     {"vehicle-boat", boat},
        {"vehicle-plane", plane}, {"vehicle-tractor", tractor}, {"place-house", house},
        {"place-castle", castle}, {"nature-flowers", flowers},  {"nature-fish-bowl", fishBowl},
        {"space-rocket", rocket},
    };
    return pages;
}

} // namespace art
