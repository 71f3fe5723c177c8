// What gestures on the canvas record in the drawing script.
#include <gtest/gtest.h>

#include "tests/tools/canvas_input_fixture.h"

namespace crayonix {
namespace {

using namespace crayonix::tooltest;

// The press records the dot as a line one pixel down and repaints the canvas; the release adds no
// line and refreshes the thumbnail.
TEST_F(CanvasInputTest, ClickWithNormalPenLeavesADot) {
    click(ButtonLeft, 100, 50);
    EXPECT_EQ(lines(), (Lines{"Break", "Line(100,50,100,51:255:5);"}));
    EXPECT_EQ(canvas.image().pixel(100, 50), qRgb(255, 0, 0));
    EXPECT_EQ(context.canvasRepaints, 1);
    EXPECT_EQ(context.thumbnailRefreshes, 1);
}

TEST_F(CanvasInputTest, StrokeJoinsEveryMoveToThePreviousPoint) {
    tools.penWidth = 4.5; // rounds half to even: 4
    // A pixel the script does not know of: a re-render during the stroke would wipe it.
    canvas.image().setPixel(700, 500, qRgb(0, 0, 255));
    press(ButtonLeft, 10, 10);
    move(20, 15);
    move(30, 20);
    // Only the press and the two moves draw, hence three lines and three repaints; a line to
    // (99,99) would show that the release drew too.
    release(ButtonLeft, 99, 99);
    EXPECT_EQ(lines(), (Lines{"Break", "Line(10,10,10,11:255:4);", "Line(10,10,20,15:255:4);",
                              "Line(20,15,30,20:255:4);"}));
    EXPECT_EQ(context.canvasRepaints, 3);
    EXPECT_EQ(canvas.image().pixel(700, 500), qRgb(0, 0, 255));
    EXPECT_EQ(canvas.image().pixel(20, 15), qRgb(255, 0, 0));
}

// Clock starts each line at the press point. Corner joins the pointer's row on the press column to
// the pointer's column on the press row: for (120,130) that is (100,130) to (120,100). Stamp
// places one stamp at the press and one per move, Paint fills at the press only, and the
// out-of-range mode 9 records nothing beyond the Break.
TEST_F(CanvasInputTest, EachPenModeRecordsItsElements) {
    struct Case {
        PenMode mode;
        Lines want;
    };
    const Case cases[] = {
        {PenMode::Clock,
         {"Break", "Line(100,100,100,100:255:5);", "Line(100,100,120,130:255:5);",
          "Line(100,100,140,90:255:5);"}},
        {PenMode::Corner,
         {"Break", "Line(100,100,100,100:255:5);", "Line(100,130,120,100:255:5);",
          "Line(100,90,140,100:255:5);"}},
        {PenMode::Stamp,
         {"Break", "Stamp(100,100:5:15);", "Stamp(120,130:5:15);", "Stamp(140,90:5:15);"}},
        {PenMode::Paint, {"Break", "Fill(100,100:255);"}},
        {PenMode(9), {"Break"}},
    };
    for (const Case& c : cases) {
        // The fixture lives through the whole loop, so without this lines() would still hold the
        // strokes of earlier cases.
        document.clear(QSize(800, 600));
        tools.penMode = c.mode;
        tools.stampIndex = 5;
        press(ButtonLeft, 100, 100);
        move(120, 130);
        move(140, 90);
        release(ButtonLeft, 140, 90);
        EXPECT_EQ(lines(), c.want) << "mode " << int(c.mode);
    }
}

TEST_F(CanvasInputTest, PaintFloodsWithTheForegroundColour) {
    tools.penMode = PenMode::Paint;
    click(ButtonLeft, 400, 300);
    EXPECT_EQ(canvas.image().pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(canvas.image().pixel(799, 599), qRgb(255, 0, 0));
}

// Shift moves the end point first: the 50 by 50 Line is a tie and turns vertical, the sideways
// Rectangle and Ellipse become 60 by 60 above the start row, and the Triangle gets a half base of
// 100 / sqrt 3, about 58, so its corners are 142 and 258. Without Shift the second base corner
// mirrors the pointer about the apex: 2 * 200 - 150 = 250. An ellipse is recorded as centre and
// radii.
TEST_F(CanvasInputTest, ShapesCommitAtReleaseWithAndWithoutShift) {
    struct Case {
        PenMode mode;
        bool shift;
        int sx, sy, x, y;
        Lines want;
    };
    const Case cases[] = {
        {PenMode::Line, false, 100, 100, 150, 150, {"Line(100,100,150,150:255:5);"}},
        {PenMode::Line, true, 100, 100, 150, 150, {"Line(100,100,100,150:255:5);"}},
        {PenMode::Rectangle,
         false,
         100,
         200,
         160,
         230,
         {"Line(100,200,100,230:255:5);", "Line(100,200,160,200:255:5);",
          "Line(160,200,160,230:255:5);", "Line(100,230,160,230:255:5);"}},
        {PenMode::Rectangle,
         true,
         100,
         200,
         160,
         200,
         {"Line(100,200,100,140:255:5);", "Line(100,200,160,200:255:5);",
          "Line(160,200,160,140:255:5);", "Line(100,140,160,140:255:5);"}},
        {PenMode::Ellipse, false, 100, 200, 160, 240, {"Ellipse(130,220,30,20:0:255:5);"}},
        {PenMode::Ellipse, true, 100, 200, 160, 200, {"Ellipse(130,170,30,30:0:255:5);"}},
        {PenMode::Triangle,
         false,
         200,
         100,
         150,
         200,
         {"Line(250,200,150,200:255:5);", "Line(200,100,150,200:255:5);",
          "Line(200,100,250,200:255:5);"}},
        {PenMode::Triangle,
         true,
         200,
         100,
         150,
         200,
         {"Line(142,200,258,200:255:5);", "Line(200,100,258,200:255:5);",
          "Line(200,100,142,200:255:5);"}},
    };
    for (const Case& c : cases) {
        document.clear(QSize(800, 600));
        tools.penMode = c.mode;
        state.shift = 0;
        const int overlays = context.overlayRepaints;
        press(ButtonLeft, c.sx, c.sy);
        move(c.x, c.y);
        EXPECT_EQ(context.overlayRepaints, overlays + 2) << "preview at press and move";
        EXPECT_EQ(lines(), Lines{"Break"}) << "nothing recorded while dragging";
        // Shift counts as it is at the release; the release point itself is not used.
        state.shift = c.shift ? ShiftKey : 0;
        release(ButtonLeft, c.x + 37, c.y - 23);
        Lines want{"Break"};
        want.insert(want.end(), c.want.begin(), c.want.end());
        EXPECT_EQ(lines(), want) << "mode " << int(c.mode) << (c.shift ? " with Shift" : "");
    }
}

// A click leaves all four sides with zero length, yet each is still recorded.
TEST_F(CanvasInputTest, ShapeWithoutMovingIsDegenerate) {
    tools.penMode = PenMode::Rectangle;
    click(ButtonLeft, 70, 80);
    EXPECT_EQ(lines(), (Lines{"Break", "Line(70,80,70,80:255:5);", "Line(70,80,70,80:255:5);",
                              "Line(70,80,70,80:255:5);", "Line(70,80,70,80:255:5);"}));
}

// The band starts at the last tracked point, set here by a move without buttons. Its width is the
// horizontal plus the vertical distance, capped at 150: 2 + 1 = 3, then 248 + 0 gives 150.
TEST_F(CanvasInputTest, RightButtonPaintsABackgroundBand) {
    input.move(true, 0, 50, 50);
    press(ButtonRight, 52, 51);
    move(300, 51);
    release(ButtonRight, 300, 51);
    EXPECT_EQ(lines(),
              (Lines{"Break", "Line(50,50,52,51:65280:3);", "Line(52,51,300,51:65280:150);"}));
    // Releasing the right button commits no shape, even in a shape mode.
    document.clear(QSize(800, 600));
    tools.penMode = PenMode::Line;
    // Clearing the document left the last point at (300,51), so this press draws a band 10 wide
    // from there.
    click(ButtonRight, 310, 51);
    EXPECT_EQ(lines(), (Lines{"Break", "Line(300,51,310,51:65280:10);"}));
}

// With a count of 1 the copy reflects across the vertical centre line, so x = 100 gives 800 - 100
// = 700. With 4 and rotation only, the copies are quarter turns about the centre (400,300): the
// start (400,100) goes to (600,300), (400,500) and (200,300).
TEST_F(CanvasInputTest, MirrorRecordsOneLinePerCopy) {
    tools.mirrorCount = 1;
    click(ButtonLeft, 100, 50);
    EXPECT_EQ(lines(),
              (Lines{"Break", "Line(100,50,100,51:255:5);", "Line(700,50,700,51:255:5);"}));

    // A committed shape is mirrored too.
    document.clear(QSize(800, 600));
    tools.mirrorCount = 4;
    tools.mirrorRotateOnly = true;
    tools.penMode = PenMode::Line;
    press(ButtonLeft, 400, 100);
    move(400, 150);
    release(ButtonLeft, 400, 150);
    EXPECT_EQ(lines(),
              (Lines{"Break", "Line(400,100,400,150:255:5);", "Line(600,300,550,300:255:5);",
                     "Line(400,500,400,450:255:5);", "Line(200,300,250,300:255:5);"}));
}

// A colour takes three draws and each component is the drawn value plus 5, so 10, 20, 30 give (15,
// 25, 35). The stroke colour uses up the first three values but appears in no line here.
TEST_F(CanvasInputTest, MultiColourStrokeGivesEverySegmentItsOwnColour) {
    tools.foreground = MultiColor;
    // Stroke colour, then one colour per pen event.
    random.values = {0, 0, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    press(ButtonLeft, 10, 10);
    move(20, 10);
    move(30, 10);
    release(ButtonLeft, 30, 10);
    EXPECT_EQ(lines(),
              (Lines{"Break", "Line(10,10,10,11:" + std::to_string(makeColor(15, 25, 35)) + ":5);",
                     "Line(10,10,20,10:" + std::to_string(makeColor(45, 55, 65)) + ":5);",
                     "Line(20,10,30,10:" + std::to_string(makeColor(75, 85, 95)) + ":5);"}));
}

// The line takes state.strokeColor, made at the press from 1, 2 and 3. The later values would give
// components of 105 or 205, so a colour drawn from them would show.
TEST_F(CanvasInputTest, MultiColourShapeKeepsTheColourOfThePress) {
    tools.foreground = MultiColor;
    tools.penMode = PenMode::Line;
    random.values = {1, 2, 3, 100, 100, 100, 200, 200, 200};
    press(ButtonLeft, 10, 10);
    move(50, 10);
    release(ButtonLeft, 50, 10);
    EXPECT_EQ(state.strokeColor, makeColor(6, 7, 8));
    EXPECT_EQ(lines(),
              (Lines{"Break", "Line(10,10,50,10:" + std::to_string(makeColor(6, 7, 8)) + ":5);"}));
}

// Each stamp takes one value and adds it to the start of the selected stamp's group: stamp 9 is in
// the group starting at 8, so 3, 0 and 2 give 11, 8 and 10.
TEST_F(CanvasInputTest, MultiColourStampsPickFromTheSelectedGroup) {
    tools.penMode = PenMode::Stamp;
    tools.stampIndex = 9;
    tools.stampMultiColor = true;
    random.values = {3, 0, 2};
    press(ButtonLeft, 100, 100);
    move(110, 100);
    move(120, 100);
    release(ButtonLeft, 120, 100);
    EXPECT_EQ(lines(), (Lines{"Break", "Stamp(100,100:11:15);", "Stamp(110,100:8:15);",
                              "Stamp(120,100:10:15);"}));
}

} // namespace
} // namespace crayonix
