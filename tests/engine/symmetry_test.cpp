/*
 * Draws through a canvas's symmetry tool and compares the recorded command text with strings
 * worked out by hand. The tests set up the mirror, noise and pen values, call the tool and read
 * lines(). Random numbers come from a scripted list, and asked keeps the bound of each draw, so
 * the order of draws is checked along with the result. The fill and stamp test also looks at
 * pixels, since a copy can be recorded without being drawn, and one test checks point reflection
 * alone.
 */
#include <gtest/gtest.h>

#include "drawing_fixture.h"

using namespace crayonix;
using namespace crayonix::test;

namespace {
// Colour 0 and width 5 are fixed here, so a test that uses this has to set penWidth to 5 and leave
// the pen's colour alone.
std::vector<std::string> lineTexts(std::initializer_list<std::array<int, 4>> segs) {
    std::vector<std::string> out;
    for (const auto& s : segs) out.push_back(lineText(s[0], s[1], s[2], s[3], 0, 5));
    return out;
}
} // namespace

TEST(Symmetry, MirrorExamples) {
    {
        Drawing c; // 800 x 600 overlay, centre (400, 300)
        c.tools.mirrorCount = 4;
        c.tools.mirrorRotateOnly = true;
        c.canvas.pen().penWidth = 5;
        // The start lies 200 above the centre, so quarter turns take it to (600, 300), (400, 500)
        // and (200, 300). The order of the copies is checked too.
        c.canvas.symmetry().line(400, 100, 400, 150, false);
        EXPECT_EQ(c.lines(), lineTexts({{400, 100, 400, 150},
                                        {600, 300, 550, 300},
                                        {400, 500, 400, 450},
                                        {200, 300, 250, 300}}));
    }
    {
        Drawing c;
        c.tools.mirrorCount = 3;
        c.tools.mirrorRotateOnly = false;
        c.canvas.pen().penWidth = 5;
        // Three turns of a mirrored pair make six lines. The second is the first reflected across
        // x = 400 (800 - 300 = 500); the third and fourth are that pair turned by 120 degrees, the
        // last two by 240.
        c.canvas.symmetry().line(300, 100, 350, 150, false);
        EXPECT_EQ(c.lines(), lineTexts({{300, 100, 350, 150},
                                        {500, 100, 450, 150},
                                        {623, 313, 555, 332},
                                        {523, 487, 505, 419},
                                        {277, 487, 295, 419},
                                        {177, 313, 245, 332}}));
    }
}

TEST(Symmetry, ReflectPoint) {
    struct Case {
        long double px, py, ax, ay, bx, by, ex, ey;
    } cases[] = {
        {300, 100, 400, 300, 400, 100, 500, 100}, // across the vertical axis
        {10, 20, 0, 0, 5, 0, 10, -20},            // across the x axis
        {3, 4, 1, 1, 1, 1, -1, -2},               // coinciding axis points: through (1, 1)
    };
    for (const auto& k : cases) {
        long double x = k.px, y = k.py;
        // The point is changed in place, hence the copies in x and y. Coinciding axis points give
        // no direction, so the point goes through them: 2 * 1 - 3 = -1 and 2 * 1 - 4 = -2.
        Symmetry::reflectPoint(x, y, k.ax, k.ay, k.bx, k.by);
        EXPECT_NEAR(double(x), double(k.ex), 1e-12);
        EXPECT_NEAR(double(y), double(k.ey), 1e-12);
    }
}

TEST(Symmetry, CopiesAndEllipseAngles) {
    struct Case {
        int count;
        bool rotateOnly;
        std::vector<std::string> expected;
    } cases[] = {
        {0, false, {"Ellipse(150,125,50,25:0:255:2);"}},
        {1, true, {"Ellipse(150,125,50,25:180:255:2);"}},
        {1, false, {"Ellipse(150,125,50,25:180:255:2);", "Ellipse(650,125,50,25:180:255:2);"}},
        {2, true, {"Ellipse(150,125,50,25:180:255:2);", "Ellipse(650,475,50,25:0:255:2);"}},
    };
    for (const auto& k : cases) {
        Drawing c;
        c.tools.mirrorCount = k.count;
        c.tools.mirrorRotateOnly = k.rotateOnly;
        c.canvas.pen().penColor = 255;
        c.canvas.pen().penWidth = 2;
        // These corners give centre (150, 125) and radii 50 and 25. With mirroring on, the first
        // copy is recorded at angle 180; a half turn further is written as 0, not 360.
        c.canvas.symmetry().ellipse(200, 150, 100, 100); // dragged right to left, bottom to top
        EXPECT_EQ(c.lines(), k.expected) << k.count << k.rotateOnly;
    }
    Drawing c;
    c.canvas.pen().penWidth = 2;
    c.canvas.symmetry().ellipse(100, 100, 200, 150);
    c.canvas.symmetry().ellipse(200, 150, 100, 100);
    EXPECT_EQ(c.lines()[0], c.lines()[1]);
}

TEST(Symmetry, LineNoiseDrawsInOrder) {
    Drawing c;
    c.canvas.pen().penWidth = 1;
    c.tools.noise = 7; // 7 or less: exact, no draws
    c.canvas.symmetry().line(10.5, 20, 30, 40, true);
    EXPECT_TRUE(c.random.asked.empty());
    EXPECT_EQ(c.lines().back(), "Line(10,20,30,40:0:1);");

    c.tools.noise = 10; // k = 2: each coordinate gets bounded(2) + v - bounded(2), in order
    c.random.values = {1, 0, 0, 1, 1, 1, 0, 0};
    // The values are used in pairs: 10 + 1 - 0 = 11, 20 + 0 - 1 = 19, 30 + 1 - 1 = 30 and 40 + 0 -
    // 0 = 40.
    c.canvas.symmetry().line(10, 20, 30, 40, true);
    EXPECT_EQ(c.random.asked, std::vector<int>(8, 2));
    EXPECT_EQ(c.lines().back(), "Line(11,19,30,40:0:1);");

    c.random.asked.clear();
    c.tools.noise = 9; // k = 1: bounded(1) is always 0
    c.canvas.symmetry().line(1, 2, 3, 4, true);
    // Draws that cannot move a point are still made, so the random sequence advances by eight here
    // as well.
    EXPECT_EQ(c.random.asked, std::vector<int>(8, 1));
    EXPECT_EQ(c.lines().back(), "Line(1,2,3,4:0:1);");
}

TEST(Symmetry, StampSizes) {
    struct Case {
        double penWidth;
        int noise;
        bool noiseFlag;
        std::vector<int> randoms;
        const char* expected;
    } cases[] = {
        {5, 10, false, {}, "Stamp(100,100:3:15);"},
        {50, 10, false, {}, "Stamp(100,100:3:50);"},
        {0, 10, false, {}, "Stamp(100,100:3:10);"},
        {-20, 10, false, {}, "Stamp(100,100:3:5);"},
        {5, 0, true, {}, "Stamp(100,100:3:15);"}, // noise 0: no draws at all
        // x: +3 -1, y: +0 -5, size: r 9 + base min(55, 40) - 0 = 49
        {45, 10, true, {3, 1, 0, 5, 9, 0}, "Stamp(102,95:3:49);"},
        // base 15 + 0 - 19 = -4, clamped to 5
        {5, 20, true, {0, 0, 0, 0, 0, 19}, "Stamp(100,100:3:5);"},
    };
    for (const auto& k : cases) {
        Drawing c;
        // The size is the tool's pen width plus 10, kept between 5 and 50: 5 gives 15, 50 gives 50
        // and -20 gives 5. With noise 10 the upper limit of the base is 40, so adding at most 9
        // stays below 50.
        c.tools.penWidth = k.penWidth;
        c.tools.noise = k.noise;
        c.random.values.assign(k.randoms.begin(), k.randoms.end());
        c.canvas.symmetry().stamp(100, 100, 3, k.noiseFlag);
        EXPECT_EQ(c.lines().back(), k.expected) << k.penWidth;
        if (k.noiseFlag && k.noise > 0) {
            const int n = k.noise;
            // Two draws for x, two for y, then two for the size, the added one first in each pair.
            // Another order would give other drawings from the same random sequence.
            EXPECT_EQ(c.random.asked, (std::vector<int>{2 * n, 2 * n, 2 * n, 2 * n, n, n}));
        }
    }
}

TEST(Symmetry, FillCopiesKeepTheBrush) {
    Drawing c(800, 600);
    // A vertical wall: the mirror copy floods the other half on its own.
    c.canvas.raster().drawLine(400, 0, 400, 599, Pen{0, 1});
    c.tools.mirrorCount = 1;
    c.canvas.pen().penColor = 255;
    // The brush differs from the pen, so the test can tell that the fill records the pen's colour
    // and leaves the brush as it was.
    c.canvas.pen().brushColor = 65280;
    c.canvas.symmetry().fill(100, 100);
    // The wall is missing from this list because drawing on the raster directly records nothing.
    EXPECT_EQ(c.lines(), (std::vector<std::string>{"Fill(100,100:255);", "Fill(700,100:255);"}));
    EXPECT_EQ(c.at(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(c.at(799, 599), qRgb(255, 0, 0));
    EXPECT_EQ(c.canvas.pen().brushColor, 65280); // restored

    // A copy that falls outside the canvas is recorded but not drawn.
    Drawing s(800, 600);
    s.tools.mirrorCount = 1;
    s.canvas.symmetry().stamp(-100, 300, 0, false);
    EXPECT_EQ(s.lines(),
              (std::vector<std::string>{"Stamp(-100,300:0:15);", "Stamp(900,300:0:15);"}));
    EXPECT_EQ(s.nonWhite(), 0);
}
