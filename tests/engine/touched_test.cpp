#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "drawing_fixture.h"

using namespace crayonix;
using namespace crayonix::test;

namespace {

// The box of the pixels that differ; empty when none do.
QRect changedBox(const QImage& before, const QImage& after) {
    QRect box;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

std::string text(const QRect& r) {
    return std::to_string(r.left()) + "," + std::to_string(r.top()) + " .. " +
           std::to_string(r.right()) + "," + std::to_string(r.bottom());
}

void outline(Raster& r) {
    r.drawLine(20, 20, 60, 20, Pen{0, 3});
    r.drawLine(60, 20, 40, 60, Pen{0, 3});
    r.drawLine(40, 60, 20, 20, Pen{0, 3});
}

} // namespace

// What a primitive reports as touched holds every pixel it changed and at most a few pixels
// more around them, so a view repainting only that shows the whole change and little else.
// (A line is boxed whole and then clipped, so one that crosses the edge steeply is boxed
// more loosely; the strokes of a pen do not.)
TEST(Touched, PrimitivesReportThePixelsTheyChanged) {
    const auto none = [](Raster&) {};
    struct Case {
        const char* name;
        std::function<void(Raster&)> before, draw;
    } cases[] = {
        {"thin line", none,
         [](Raster& r) {
             r.drawLine(10, 12, 70, 41, Pen{255, 1});
         }},
        {"width 0", none,
         [](Raster& r) {
             r.drawLine(70, 5, 12, 60, Pen{255, 0});
         }},
        {"odd pen", none,
         [](Raster& r) {
             r.drawLine(20, 20, 60, 30, Pen{255, 9});
         }},
        {"even pen", none,
         [](Raster& r) {
             r.drawLine(60, 50, 20, 20, Pen{255, 10});
         }},
        {"dot", none,
         [](Raster& r) {
             r.drawLine(40, 40, 40, 40, Pen{255, 15});
         }},
        {"clipped", none,
         [](Raster& r) {
             r.drawLine(-30, 40, 20, 40, Pen{255, 7});
         }},
        {"widest pen", none,
         [](Raster& r) {
             r.drawLine(5, 5, 6, 6, Pen{255, 100000});
         }},
        {"ellipse", none,
         [](Raster& r) {
             r.drawEllipse(50, 40, 30, 12, 0, Pen{255, 1});
         }},
        {"turned ellipse", none,
         [](Raster& r) {
             r.drawEllipse(50, 40, 30, 12, 35, Pen{255, 4});
         }},
        {"thick ellipse", none,
         [](Raster& r) {
             r.drawEllipse(45, 35, 8, 20, 100, Pen{255, 11});
         }},
        {"ellipse past the edge", none,
         [](Raster& r) {
             r.drawEllipse(95, 70, 40, 25, 20, Pen{255, 3});
         }},
        {"stamp", none, [](Raster& r) { r.drawStamp(40, 30, 2, 16); }},
        {"scaled stamp", none, [](Raster& r) { r.drawStamp(90, 75, 5, 9); }},
        {"huge stamp", none, [](Raster& r) { r.drawStamp(100020, 100030, 1, 100000); }},
        {"fill inside an outline", outline, [](Raster& r) { r.fill(40, 35, 255); }},
        {"fill around an outline", outline, [](Raster& r) { r.fill(90, 5, 255); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Drawing c(100, 80);
        Raster& r = c.canvas.raster();
        k.before(r);
        r.takeTouched();
        const QImage before = c.canvas.image().copy();
        k.draw(r);
        const QRect touched = r.takeTouched();
        const QRect changed = changedBox(before, c.canvas.image());
        ASSERT_FALSE(changed.isEmpty());
        EXPECT_TRUE(touched.contains(changed)) << text(touched) << " misses " << text(changed);
        EXPECT_TRUE(changed.adjusted(-3, -3, 3, 3).contains(touched))
            << text(touched) << " is far larger than " << text(changed);
        EXPECT_TRUE(r.touched().isEmpty()); // taken
    }

    // What draws nothing touches nothing.
    Drawing c(100, 80);
    Raster& r = c.canvas.raster();
    r.takeTouched();
    r.drawLine(-10, 50, 110, 50, Pen{255, 5}); // both ends outside
    r.fill(5, 5, White);                       // already that colour
    r.drawStamp(50, 50, 25, 16);               // no such stamp
    r.drawEllipse(500, 500, 10, 10, 0, Pen{255, 3});
    EXPECT_TRUE(r.touched().isEmpty()) << text(r.touched());
}

// The canvas's changes gather from the editor's primitives, the replay and the calls that
// replace the picture, until a view takes them.
TEST(Touched, DrawingGathersChangesUntilTaken) {
    Drawing c(100, 80);
    EXPECT_EQ(c.canvas.takeChanged(), QRect(0, 0, 100, 80)); // a new canvas
    EXPECT_TRUE(c.canvas.takeChanged().isEmpty());
    c.canvas.raster().drawLine(10, 10, 20, 10, Pen{0, 1});
    c.canvas.raster().drawStamp(80, 60, 0, 4);
    const QRect both = c.canvas.takeChanged();
    EXPECT_TRUE(both.contains(QRect(10, 10, 11, 1)) && both.contains(QRect(76, 56, 8, 8)))
        << text(both);
    EXPECT_TRUE(both.width() < 80 && both.height() < 60) << text(both);
    c.load({"Break", "Line(30,30,40,30:0:1);"});
    c.canvas.fillWhite();
    c.canvas.takeChanged();
    c.replay.playLines(1, 2);
    const QRect replayed = c.canvas.takeChanged();
    EXPECT_TRUE(replayed.contains(QRect(30, 30, 11, 1)) && replayed.height() < 6) << text(replayed);
    c.replay.render(0, false); // on white
    EXPECT_EQ(c.canvas.takeChanged(), QRect(0, 0, 100, 80));
    c.canvas.fillWhite();
    EXPECT_EQ(c.canvas.takeChanged(), QRect(0, 0, 100, 80));
    c.canvas.raster().drawLine(90, 70, 99, 79, Pen{0, 9});
    c.canvas.reset(QSize(50, 40)); // what was touched on the larger canvas is cut to the new one
    EXPECT_EQ(c.canvas.takeChanged(), QRect(0, 0, 50, 40));
}

// Parts far apart come as a region of their own rectangles, so a view repaints them and not
// the space between; after many parts, one rectangle holds them all.
TEST(Touched, FarApartPartsComeAsARegion) {
    Drawing c(400, 300);
    c.canvas.takeChanged();
    c.canvas.raster().drawLine(10, 10, 20, 10, Pen{0, 1});
    c.canvas.raster().drawStamp(380, 280, 0, 4);
    const QRegion parts = c.canvas.takeChangedRegion();
    EXPECT_EQ(parts.rectCount(), 2);
    EXPECT_TRUE(parts.contains(QRect(10, 10, 11, 1)) && parts.contains(QRect(376, 276, 8, 8)));
    EXPECT_FALSE(parts.contains(QPoint(200, 150)));
    EXPECT_TRUE(c.canvas.takeChanged().isEmpty()); // taken by either call

    for (int i = 0; i < 100; ++i) c.canvas.raster().drawLine(i * 3, 5, i * 3, 6, Pen{0, 1});
    c.canvas.raster().drawLine(10, 290, 11, 290, Pen{0, 1});
    const QRegion many = c.canvas.takeChangedRegion();
    EXPECT_EQ(many.rectCount(), 1);
    EXPECT_TRUE(many.contains(QRect(0, 5, 298, 1)) && many.contains(QPoint(10, 290)));
    c.canvas.fillWhite(); // the whole picture
    EXPECT_EQ(c.canvas.takeChangedRegion(), QRegion(0, 0, 400, 300));
}
