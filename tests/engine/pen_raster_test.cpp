#include <gtest/gtest.h>

#include <QPainter>

#include <climits>
#include <optional>
#include <random>
#include <string>

#include "engine/command.h"
#include "engine/pen_raster.h"
#include "engine/script.h"
#include "tests/engine/drawing_fixture.h"
#include "tests/engine/pen_reference.h"

using namespace crayonix;
using namespace crayonix::test;

namespace {

const QRgb Ink = qRgb(200, 30, 90);
constexpr int64_t Big = int64_t(1) << 31;

// The pixels of a segment drawn on a white w x h target whose pixel (0, 0) is (left, top).
QImage drawn(int w, int h, int64_t left, int64_t top, RefPoint a, RefPoint b, int width) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    PenRaster pen;
    pen.setPen(width, Ink);
    pen.line(PenTarget::of(img, QPoint(int(left), int(top))), a.x, a.y, b.x, b.y);
    return img;
}

// "x,y" of the first pixel where two pictures differ, or "".
std::string firstDifference(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return std::to_string(x) + "," + std::to_string(y);
    return "";
}

std::string describe(RefPoint a, RefPoint b, int w) {
    return "(" + std::to_string(a.x) + "," + std::to_string(a.y) + ")-(" + std::to_string(b.x) +
           "," + std::to_string(b.y) + ") w " + std::to_string(w);
}

// Draws with the 16-byte vector kernels while alive, where the machine has wider ones.
struct NarrowVectors {
    NarrowVectors() { PenRaster::allowWideVectors(false); }
    ~NarrowVectors() { PenRaster::allowWideVectors(true); }
    NarrowVectors(const NarrowVectors&) = delete;
    NarrowVectors& operator=(const NarrowVectors&) = delete;
};

} // namespace

// Small shapes of the rule, as they look.
TEST(PenRaster, DotsAndStraightLinesAtAGlance) {
    struct Case {
        int width;
        RefPoint a, b;
        const char* rows; // 6 x 5 pixels around (2, 2), '#' inked
    } cases[] = {
        {1, {2, 2}, {2, 2}, "......|......|..#...|......|......"},
        {2, {2, 2}, {2, 2}, "......|.##...|.##...|......|......"},
        {3, {2, 2}, {2, 2}, "......|.###..|.###..|.###..|......"},
        {4, {2, 2}, {2, 2}, ".##...|####..|####..|.##...|......"},
        {5, {2, 2}, {2, 2}, ".###..|#####.|#####.|#####.|.###.."},
        {1, {0, 2}, {5, 2}, "......|......|######|......|......"},
        {2, {0, 2}, {5, 2}, "......|######|######|......|......"},
        {3, {0, 2}, {5, 2}, "......|######|######|######|......"},
        {0, {0, 0}, {5, 4}, "#.....|.#....|..##..|....#.|.....#"},
        {0, {0, 0}, {4, 2}, "##....|..##..|....#.|......|......"}, // ties toward the top
        {1, {4, 2}, {0, 0}, "##....|..##..|....#.|......|......"}, // either way round
        {1, {2, 0}, {4, 4}, "..#...|..#...|...#..|...#..|....#."}, // ties toward the left
    };
    for (const Case& k : cases) {
        const QImage img = drawn(6, 5, 0, 0, k.a, k.b, k.width);
        std::string rows;
        for (int y = 0; y < 5; ++y) {
            if (y) rows += '|';
            for (int x = 0; x < 6; ++x) rows += img.pixel(x, y) == Ink ? '#' : '.';
        }
        EXPECT_EQ(rows, k.rows) << describe(k.a, k.b, k.width);
    }
}

// Every pixel of the target against its distance to the segment: widths, directions, lengths
// 0, 1 and long, and ends inside, on every edge, in every corner, outside and far outside.
TEST(PenRaster, SegmentsFollowThePixelRule) {
    constexpr int W = 90, H = 70;
    constexpr int64_t Left = -25, Top = 40; // the target's pixel (0, 0) on the drawing
    const int widths[] = {0, 1, 2, 3, 4, 19, 500};
    const RefPoint dirs[] = {{1, 0}, {0, 1},  {-1, 0},  {0, -1}, {1, 1},   {-1, 1},
                             {3, 4}, {-4, 3}, {5, -12}, {7, 2},  {-2, -9}, {13, -1}};
    // Starts relative to the target: inside, on each edge and corner, outside, far outside.
    const RefPoint starts[] = {{45, 35},     {0, 30},        {W - 1, 20}, {40, 0},     {50, H - 1},
                               {0, 0},       {W - 1, H - 1}, {-12, 30},   {W + 9, 50}, {30, -8},
                               {60, H + 15}, {-Big, 33},     {44, Big}};
    int cases = 0;
    for (const int w : widths)
        for (const RefPoint d : dirs)
            for (const int64_t len : {int64_t(0), int64_t(1), int64_t(11), Big / 4})
                for (const RefPoint s : starts) {
                    if (len == 0 && (d.x != 1 || d.y != 0)) continue; // one dot per start
                    const RefPoint a{Left + s.x, Top + s.y};
                    const RefPoint b{a.x + d.x * len, a.y + d.y * len};
                    const QImage got = drawn(W, H, Left, Top, a, b, w);
                    const QImage want = refPicture(W, H, Left, Top, {{a, b}}, w, Ink);
                    ASSERT_EQ(firstDifference(got, want), "") << describe(a, b, w);
                    ++cases;
                }
    EXPECT_GT(cases, 1000);
}

// Random segments and widths: directions whose lengths are whole numbers put sample points
// exactly on the pen's edge, where only exact arithmetic decides.
TEST(PenRaster, RandomSegmentsFollowThePixelRule) {
    std::mt19937 rng(2024);
    const auto rnd = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    const RefPoint exact[] = {{3, 4}, {5, 12}, {8, 15}, {7, 24}, {20, 21}, {6, 8}};
    for (int i = 0; i < 400; ++i) {
        const RefPoint a{rnd(-20, 80), rnd(-20, 70)};
        RefPoint b{a.x + rnd(-40, 40), a.y + rnd(-40, 40)};
        if (i % 2 == 0) {
            const RefPoint e = exact[size_t(rnd(0, 5))];
            const int k = rnd(1, 3), sx = rnd(0, 1) ? 1 : -1, sy = rnd(0, 1) ? 1 : -1;
            b = i % 4 == 0 ? RefPoint{a.x + sx * k * e.x, a.y + sy * k * e.y}
                           : RefPoint{a.x + sx * k * e.y, a.y + sy * k * e.x};
        }
        const int w = rnd(0, 30);
        ASSERT_EQ(firstDifference(drawn(64, 50, 0, 0, a, b, w),
                                  refPicture(64, 50, 0, 0, {{a, b}}, w, Ink)),
                  "")
            << describe(a, b, w);
    }
}

// Random polylines: short steps (drawn in runs), long jumps, turns back, repeated corners,
// corners off the target, every width parity.
TEST(PenRaster, PolylinesAreTheUnionOfTheirSegments) {
    for (const bool narrow : {false, true}) {
        std::optional<NarrowVectors> kernels;
        if (narrow) kernels.emplace();
        std::mt19937 rng(77);
        const auto rnd = [&](int lo, int hi) {
            return std::uniform_int_distribution<int>(lo, hi)(rng);
        };
        for (int i = 0; i < 300; ++i) {
            std::vector<PenPoint> corners{{rnd(-30, 110), rnd(-30, 90)}};
            const int n = rnd(1, 60);
            for (int k = 1; k < n; ++k) {
                const int kind = rnd(0, 9);
                const int step = kind == 0 ? 80 : kind == 1 ? 0 : rnd(1, 6);
                corners.push_back(
                    {corners.back().x + rnd(-step, step), corners.back().y + rnd(-step, step)});
            }
            const int w = i % 10 == 0 ? rnd(40, 90) : rnd(0, 24);
            QImage got(80, 60, QImage::Format_RGB32);
            got.fill(Qt::white);
            PenRaster pen;
            pen.setPen(w, Ink);
            pen.polyline(PenTarget::of(got, QPoint(7, -3)), corners.data(), corners.size());
            std::vector<RefPoint> ref;
            for (const PenPoint& c : corners) ref.push_back({c.x, c.y});
            std::vector<std::pair<RefPoint, RefPoint>> edges = refEdges(ref);
            if (edges.empty()) edges.push_back({ref[0], ref[0]});
            ASSERT_EQ(firstDifference(got, refPicture(80, 60, 7, -3, edges, w, Ink)), "")
                << "polyline " << i << " of " << corners.size() << " corners, w " << w
                << (narrow ? ", narrow vectors" : "");
        }
    }
}

// Ellipses through the primitive: the pixels of the whole polygon, only the visible corners
// computed.
TEST(PenRaster, EllipseIsTheUnionOfItsEdges) {
    struct Case {
        int x, y, rx, ry, angle, width;
    } cases[] = {{60, 40, 30, 20, 0, 1},      {60, 40, 30, 20, 33, 19},  {60, 40, 2, 1, 0, 3},
                 {0, 0, 90, 45, 10, 6},       {60, 40, 0, 0, 0, 4},      {60, 40, 0, 0, 0, 1},
                 {-50, 30, 120, 700, 77, 12}, {60, 40, -25, 12, 200, 2}, {130, 90, 70, 60, 45, 9}};
    for (const Case& k : cases)
        for (const bool narrow : {false, true}) {
            std::optional<NarrowVectors> kernels;
            if (narrow) kernels.emplace();
            QImage img(120, 80, QImage::Format_RGB32);
            img.fill(Qt::white);
            PenRaster pen;
            pen.setPen(k.width, Ink);
            pen.ellipse(PenTarget::of(img), k.x, k.y, k.rx, k.ry, k.angle);
            const QImage want = refPicture(
                120, 80, 0, 0, refEdges(refEllipseCorners(k.x, k.y, k.rx, k.ry, k.angle)), k.width,
                Ink);
            EXPECT_EQ(firstDifference(img, want), "")
                << k.x << "," << k.y << " r " << k.rx << "," << k.ry << " a " << k.angle << " w "
                << k.width;
        }
}

// A closed outline keeps a fill inside: no gap lets it leak, not even at a corner.
TEST(PenRaster, EllipseOutlinesClose) {
    int checked = 0;
    for (const int width : {0, 1, 2, 3, 19})
        for (const int angle : {0, 17, 45, 90, 133})
            for (const auto& [rx, ry] : {std::pair{3, 2}, {12, 5}, {40, 39}, {70, 9}, {25, 60}}) {
                if (width >= std::min(rx, ry)) continue; // the outline would cover the centre
                Drawing c(200, 160);
                c.canvas.pen().penColor = 0;
                c.canvas.pen().penWidth = width;
                c.canvas.raster().drawEllipse(100, 80, rx, ry, angle, c.canvas.pen().pen());
                ASSERT_TRUE(c.white(100, 80));
                c.canvas.pen().brushColor = 255;
                c.canvas.raster().fill(100, 80, c.canvas.pen().brushColor);
                for (const QPoint p :
                     {QPoint(0, 0), QPoint(199, 0), QPoint(0, 159), QPoint(199, 159)})
                    EXPECT_TRUE(c.white(p.x(), p.y()))
                        << "leak: r " << rx << "," << ry << " angle " << angle << " w " << width;
                ++checked;
            }
    EXPECT_GT(checked, 80);
}

// Corners past the int range: the polygon of 10 corners reaches x = 2^32 - 301, drawn
// exactly; and the reproducer whose corner once overflowed the int conversion.
TEST(PenRaster, HostileEllipses) {
    Drawing c(800, 600);
    c.canvas.pen().penColor = 255;
    c.canvas.pen().penWidth = 3;
    const int rx = 299 - INT_MAX; // left axis end at (299, 300)
    c.canvas.raster().drawEllipse(INT_MAX, 300, rx, 1, 0, c.canvas.pen().pen());
    QImage want = refPicture(800, 600, 0, 0, refEdges(refEllipseCorners(INT_MAX, 300, rx, 1, 0)), 3,
                             qRgb(255, 0, 0));
    EXPECT_EQ(firstDifference(c.canvas.image(), want), "");
    EXPECT_EQ(c.at(799, 300), qRgb(255, 0, 0));

    Drawing h(800, 600);
    h.load({"Ellipse(-2147483648,-2147483648,-2147483648,-2147483648:15:0:1);",
            "Ellipse(-2147483648,-2147483648,-2147483648,-2147483648:15:0:40);",
            "Line(0,599,10,599:65280:1);"});
    h.replay.render(0, false);
    // The polygon lies far off the canvas (its corners are 10 points of a circle of radius
    // 2^31 about (-2^31, -2^31)); the drawing goes on.
    EXPECT_EQ(h.nonWhite(), 11);
}

// Lines through the primitive: clipped where they leave the canvas, and far ends drawn
// exactly rather than cut.
TEST(PenRaster, LinePrimitiveUsesThePen) {
    struct Case {
        int x1, y1, x2, y2, width;
    } cases[] = {{-10, 20, 20, 20, 3},          {5, 5, INT_MAX, 40, 7},
                 {150, 2, INT_MIN, INT_MAX, 2}, {0, 0, 199, 149, 0},
                 {199, 149, -INT_MAX, 149, 1},  {100, 75, 100, 75, 11},
                 {20, 140, 20, 1000000000, 500}};
    for (const Case& k : cases) {
        Drawing c(200, 150);
        c.canvas.pen().penColor = makeColor(200, 30, 90);
        c.canvas.pen().penWidth = k.width;
        c.canvas.raster().drawLine(k.x1, k.y1, k.x2, k.y2, c.canvas.pen().pen());
        const int w = drawablePenWidth(k.width, 200, 150);
        EXPECT_EQ(
            firstDifference(c.canvas.image(),
                            refPicture(200, 150, 0, 0, {{{k.x1, k.y1}, {k.x2, k.y2}}}, w, Ink)),
            "")
            << describe({k.x1, k.y1}, {k.x2, k.y2}, k.width);
    }
}

// The preview layer draws the same pixels on a picture of the strokes' box.
TEST(PenRaster, LayerMatchesTheCanvasPen) {
    Drawing c(300, 200);
    c.canvas.pen().penColor = makeColor(200, 30, 90);
    c.canvas.pen().penWidth = 9;
    PenLayer layer(300, 200, 9, Ink);
    const int lines[][4] = {{10, 10, 120, 40}, {290, 190, 350, 250}, {-30, 5, -1, 5}, {5, 5, 5, 5}};
    for (const auto& l : lines) {
        c.canvas.raster().drawLine(l[0], l[1], l[2], l[3], c.canvas.pen().pen());
        layer.line(l[0], l[1], l[2], l[3]);
    }
    c.canvas.raster().drawEllipse(150, 100, 60, 30, 20, c.canvas.pen().pen());
    layer.ellipse(150, 100, 60, 30, 20);
    c.canvas.raster().drawEllipse(-100, 100, 20, 30, 0,
                                  c.canvas.pen().pen()); // all eight points off the canvas
    layer.ellipse(-100, 100, 20, 30, 0);

    QPoint at;
    const QImage part = layer.render(at);
    QImage shown(300, 200, QImage::Format_RGB32);
    shown.fill(Qt::white);
    QPainter(&shown).drawImage(at, part);
    EXPECT_EQ(firstDifference(shown, c.canvas.image()), "");

    // The picture covers the strokes' box, grown by the pen.
    PenLayer small(300, 200, 3, Ink);
    small.line(100, 100, 110, 105);
    EXPECT_EQ(small.render(at).size(), QSize(15, 10));
    EXPECT_EQ(at, QPoint(98, 98));
}

namespace {

// Whether (x, y) lies on an edge: a pixel of another colour touches it.
bool onEdge(const QImage& img, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (img.rect().contains(x + dx, y + dy) && img.pixel(x + dx, y + dy) != img.pixel(x, y))
                return true;
    return false;
}

// Whether (x, y) lies within a pixel of an edge.
bool nearEdge(const QImage& img, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (img.rect().contains(x + dx, y + dy) && onEdge(img, x + dx, y + dy)) return true;
    return false;
}

} // namespace

// Pictures look as they did with QPainter's pen: they differ only within a pixel of the edges
// of strokes (where strokes overlap, one edge moving can uncover a pixel of the one beneath),
// and by little ink.
TEST(PenRaster, DrawingsMatchQPainterWithinAPixel) {
    constexpr int W = 400, H = 300;
    std::mt19937 rng(5);
    const auto rnd = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    const int widths[] = {0, 1, 2, 3, 4, 5, 8, 13, 19, 40};
    Drawing c(W, H);
    Script script;
    QImage ref(W, H, QImage::Format_RGB32);
    ref.fill(Qt::white);
    QPainter p(&ref);
    const auto pen = [&](int colour, int width) {
        p.setPen(QPen(QColor(toRgb(colour)), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    };
    for (int stroke = 0; stroke < 40; ++stroke) { // pen strokes, dots among them
        const int colour = rnd(0, 0xFFFFFF), width = widths[rnd(0, 9)];
        int x = rnd(0, W - 1), y = rnd(0, H - 1);
        pen(colour, width);
        for (int k = rnd(1, 25); k > 0; --k) {
            const int nx = std::clamp(x + rnd(-9, 9), 0, W - 1);
            const int ny = k == 1 && stroke % 5 == 0 ? y : std::clamp(y + rnd(-9, 9), 0, H - 1);
            const int ex = k == 1 && stroke % 5 == 0 ? x : nx; // some strokes end in a dot
            script.append(lineText(x, y, ex, ny, colour, width));
            if (x == ex && y == ny)
                p.drawPoint(x, y);
            else
                p.drawLine(x, y, ex, ny);
            x = ex;
            y = ny;
        }
    }
    for (int e = 0; e < 14; ++e) { // ellipses, all their corners on the canvas's side
        const int colour = rnd(0, 0xFFFFFF), width = widths[rnd(1, 8)];
        const int x = rnd(60, W - 60), y = rnd(60, H - 60), rx = rnd(2, 110), ry = rnd(2, 90);
        const int angle = rnd(0, 359);
        script.append(ellipseText(x, y, rx, ry, angle, colour, width));
        pen(colour, width);
        QPolygon poly;
        for (const RefPoint q : refEllipseCorners(x, y, rx, ry, angle))
            poly << QPoint(int(q.x), int(q.y));
        p.drawPolyline(poly);
    }
    for (int l = 0; l < 6; ++l) { // long lines from edge to edge
        const int colour = rnd(0, 0xFFFFFF), width = widths[rnd(0, 9)];
        const int x1 = 0, y1 = rnd(0, H - 1), x2 = W - 1, y2 = rnd(0, H - 1);
        script.append(lineText(x1, y1, x2, y2, colour, width));
        pen(colour, width);
        p.drawLine(x1, y1, x2, y2);
    }
    p.end();
    c.load(std::move(script));
    const QImage& ours = c.canvas.image();

    int differing = 0, inked = 0, refInked = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            inked += ours.pixel(x, y) != qRgb(255, 255, 255);
            refInked += ref.pixel(x, y) != qRgb(255, 255, 255);
            if (ours.pixel(x, y) == ref.pixel(x, y)) continue;
            ++differing;
            ASSERT_TRUE(nearEdge(ours, x, y) && nearEdge(ref, x, y)) << "at " << x << "," << y;
        }
    EXPECT_GT(inked, 20000);
    EXPECT_NEAR(inked, refInked, refInked / 50);
    EXPECT_LT(differing, inked / 8);
}
