#include <gtest/gtest.h>

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <random>

#include "drawing_fixture.h"
#include "engine/rounding.h"
#include "pen_reference.h"

using namespace crayonix;
using namespace crayonix::test;

namespace {
const QRgb Red = qRgb(255, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);
} // namespace

TEST(Primitives, Contains) {
    Drawing c(40, 30);
    struct Case {
        int x, y;
        bool in;
    } cases[] = {{0, 0, true},
                 {39, 29, true},
                 {40, 0, false},
                 {0, 30, false},
                 {-1, 5, false},
                 {5, -1, false},
                 {-2147483647 - 1, 0, false}};
    for (const auto& k : cases)
        EXPECT_EQ(c.canvas.raster().contains(k.x, k.y), k.in) << k.x << "," << k.y;
}

TEST(Primitives, LineIsDrawnWhenAnEndIsOnThePicture) {
    Drawing c(100, 100);
    const Pen pen{255, 3};
    c.canvas.raster().drawLine(-10, 50, 110, 50, pen); // both ends outside: not drawn
    EXPECT_EQ(c.nonWhite(), 0);
    c.canvas.raster().drawLine(-10, 20, 20, 20, pen); // one end inside: drawn, clipped
    EXPECT_EQ(c.at(0, 20), Red);
    EXPECT_EQ(c.at(20, 20), Red);
    EXPECT_TRUE(c.white(25, 20));
    EXPECT_TRUE(c.lines().empty()); // the primitives only draw
}

TEST(Primitives, PenIsExactWithRoundEnds) {
    Drawing c(60, 60);
    c.canvas.raster().drawLine(10, 13, 47, 41, Pen{makeColor(10, 200, 30), 9});
    const QRgb pen = qRgb(10, 200, 30);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) ASSERT_TRUE(c.at(x, y) == pen || c.white(x, y));
    EXPECT_EQ(c.at(10, 13), pen);
    // Round end: the disc reaches 4 pixels beyond the end along the axis, not the corner.
    EXPECT_EQ(c.at(6, 13), pen);
    EXPECT_TRUE(c.white(6, 9));

    // No length: the round ends make a disc; so does an ellipse with no radii.
    Drawing d(60, 60);
    d.canvas.raster().drawLine(20, 20, 20, 20, Pen{255, 9});
    d.canvas.raster().drawEllipse(40, 40, 0, 0, 0, Pen{255, 9});
    for (int c0 : {20, 40}) {
        EXPECT_EQ(d.at(c0 + 3, c0), Red) << c0;
        EXPECT_EQ(d.at(c0, c0 - 3), Red) << c0;
        EXPECT_TRUE(d.white(c0 + 6, c0)) << c0;
        EXPECT_TRUE(d.white(c0 + 4, c0 + 4)) << c0;
    }
}

TEST(Primitives, EllipseStartsWhereTheAngleSays) {
    for (auto [angle, onX, onY, offX, offY] :
         {std::tuple{0, 140, 100, 100, 60}, {90, 100, 60, 140, 100}}) {
        Drawing c(200, 200);
        c.canvas.raster().drawEllipse(100, 100, 40, 20, angle, Pen{255, 1});
        EXPECT_EQ(c.at(onX, onY), Red) << angle;
        EXPECT_TRUE(c.white(offX, offY)) << angle;
        EXPECT_TRUE(c.white(100, 100)); // never filled
    }
}

TEST(Primitives, EllipseVisibilityUsesTheEightPoints) {
    Drawing c(100, 100);
    const Pen pen{0, 1};
    c.canvas.raster().drawEllipse(50, 50, 200, 200, 0, pen); // encloses the canvas: not drawn
    EXPECT_EQ(c.nonWhite(), 0);
    c.canvas.raster().drawEllipse(150, 50, 100, 30, 45, pen); // (50, 50) is an axis end
    EXPECT_GT(c.nonWhite(), 0);
}

// Only the corners near the canvas are drawn; the pixels must equal the whole polygon's.
TEST(Primitives, EllipseMatchesTheFullPolygon) {
    struct Case {
        int x, y, rx, ry, angle, width;
    } cases[] = {{0, 0, 300, 150, 0, 5},
                 {20, 190, 400, 90, 30, 1},
                 {100, 100, 2, 1, 0, 3},
                 {-50, 80, 120, 700, 77, 12},
                 {100, 100, 0, 0, 0, 4}};
    for (const auto& k : cases) {
        Drawing c(200, 200);
        c.canvas.raster().drawEllipse(k.x, k.y, k.rx, k.ry, k.angle, Pen{255, k.width});
        const QImage ref =
            refPicture(200, 200, 0, 0, refEdges(refEllipseCorners(k.x, k.y, k.rx, k.ry, k.angle)),
                       k.width, Red);
        EXPECT_EQ(c.canvas.image(), ref) << k.x << "," << k.y << " r " << k.rx << "," << k.ry;
    }
}

TEST(Primitives, FillStopsAtOutlinesAndCorners) {
    // A diagonal of single pixels separates the two triangles: they touch only at corners.
    Drawing c(12, 12);
    for (int i = 0; i < 12; ++i) c.canvas.image().setPixel(i, i, qRgb(0, 0, 0));
    c.canvas.raster().fill(11, 0, 255);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(c.at(x, y), x > y    ? Red
                                  : x == y ? qRgb(0, 0, 0)
                                           : qRgb(255, 255, 255))
                << x << "," << y;

    // Inside a closed outline with concave parts: the inside only.
    Drawing o(50, 50);
    const int pts[][2] = {{5, 5}, {45, 5}, {45, 45}, {25, 20}, {5, 45}, {5, 5}};
    for (int i = 0; i < 5; ++i)
        o.canvas.raster().drawLine(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1], Pen{0, 1});
    o.canvas.raster().fill(10, 10, 16711680);
    EXPECT_EQ(o.at(7, 40), Blue); // both legs beside the notch
    EXPECT_EQ(o.at(43, 40), Blue);
    EXPECT_TRUE(o.white(25, 40)); // below the notch: outside
    EXPECT_TRUE(o.white(0, 0));
    EXPECT_TRUE(o.white(49, 49));

    // Same colour, or outside the canvas: nothing changes.
    const QImage before = o.canvas.image().copy();
    o.canvas.raster().fill(10, 10, 16711680);
    o.canvas.raster().fill(-1, 10, 0);
    EXPECT_EQ(o.canvas.image(), before);
}

// On random two-colour mazes the span fill gives exactly the 4-connected region that a
// plain breadth-first search finds.
TEST(Primitives, FillEqualsAFourConnectedSearch) {
    std::mt19937 rng(7);
    for (int round = 0; round < 20; ++round) {
        const int w = 1 + int(rng() % 90), h = 1 + int(rng() % 60);
        Drawing c(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (rng() % 100 < 35) c.canvas.image().setPixel(x, y, qRgb(0, 0, 0));
        const int sx = int(rng() % w), sy = int(rng() % h);
        QImage expected = c.canvas.image().copy();
        const QRgb target = expected.pixel(sx, sy);
        std::vector<std::pair<int, int>> todo{{sx, sy}};
        expected.setPixel(sx, sy, Red);
        while (!todo.empty()) {
            const auto [x, y] = todo.back();
            todo.pop_back();
            for (auto [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}})
                if (nx >= 0 && ny >= 0 && nx < w && ny < h && expected.pixel(nx, ny) == target) {
                    expected.setPixel(nx, ny, Red);
                    todo.emplace_back(nx, ny);
                }
        }
        c.canvas.raster().fill(sx, sy, 255);
        EXPECT_EQ(c.canvas.image(), expected) << "round " << round;
    }
}

TEST(Primitives, FillWorksBeyondSixteenBitPositions) {
    Drawing c(70000, 3);
    c.canvas.image().setPixel(40000, 1, qRgb(0, 0, 0));
    c.canvas.raster().fill(69999, 2, 255);
    EXPECT_EQ(c.at(0, 0), Red);
    EXPECT_EQ(c.at(69999, 1), Red);
    EXPECT_EQ(c.at(40000, 1), qRgb(0, 0, 0));
}

TEST(Primitives, StampPlacementScalingAndBlending) {
    Drawing c(100, 100);
    c.canvas.raster().drawStamp(50, 50, 4, 16); // natural size: (34, 34) .. (65, 65)
    const QRgb body = qRgb(50, 0, 0);
    EXPECT_EQ(c.at(34, 34), body);
    EXPECT_EQ(c.at(64, 64), body);
    EXPECT_TRUE(c.white(65, 50)); // transparent column
    EXPECT_TRUE(c.white(33, 50));
    EXPECT_TRUE(c.white(50, 66));
    EXPECT_NEAR(qRed(c.at(50, 65)), 127, 1); // half-transparent black on white

    Drawing s(100, 100);
    s.canvas.raster().drawStamp(50, 50, 0, 8); // 16 x 16 from (42, 42)
    EXPECT_EQ(s.at(44, 44), qRgb(10, 0, 0));
    EXPECT_TRUE(s.white(41, 50));
    EXPECT_TRUE(s.white(50, 58));

    // Numbers outside the list and sizes below 1 draw nothing.
    Drawing n(100, 100);
    for (auto [index, half] : {std::pair{20, 16}, {-1, 16}, {3, 0}, {3, -20}})
        n.canvas.raster().drawStamp(50, 50, index, half);
    EXPECT_EQ(n.nonWhite(), 0);
}

// A stamp larger than the cache limit is sampled for its visible part only.
TEST(Primitives, HugeStampDrawsItsVisiblePart) {
    Drawing c(100, 100);
    c.canvas.raster().drawStamp(100010, 100010, 1, 100000); // top left corner at (10, 10)
    EXPECT_EQ(c.at(10, 10), qRgb(20, 0, 0));
    EXPECT_EQ(c.at(99, 99), qRgb(20, 0, 0));
    EXPECT_TRUE(c.white(9, 50));
    Drawing e(100, 100);
    e.canvas.raster().drawStamp(100000, 99 - 100000, 1, 100000); // its half-transparent bottom row
    EXPECT_NEAR(qGreen(e.at(50, 50)), 127, 1);
    EXPECT_TRUE(e.white(50, 99));
}

// Above the cached sizes the stamp keeps the look of the smooth scaling below them.
TEST(Primitives, HugeStampMatchesSmoothScaling) {
    Drawing c(120, 120);
    c.canvas.raster().drawStamp(610, -500, 2, 600); // square from (10, -1100) to (1210, 100)
    QImage ref(120, 120, QImage::Format_RGB32);
    ref.fill(Qt::white);
    QPainter p(&ref);
    p.drawImage(QPoint(10, -1100), c.stamps.stamp(2).scaled(1200, 1200, Qt::IgnoreAspectRatio,
                                                            Qt::SmoothTransformation));
    p.end();
    int worst = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x) {
            const QRgb a = c.at(x, y), b = ref.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    EXPECT_LE(worst, 3);
    EXPECT_FALSE(c.white(50, 99)); // the half-transparent bottom rows show
}
