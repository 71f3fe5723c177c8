#include <gtest/gtest.h>

#include "tests/tools/canvas_input_fixture.h"
#include "tools/shape_outline.h"

namespace crayonix {
namespace {

using namespace crayonix::tooltest;

// ---- Shape constraint -------------------------------------------------------

TEST(ConstrainShapeTest, MovesTheEndPointByTheShapeRule) {
    struct Case {
        PenMode mode;
        int sx, sy, x, y, wantX, wantY;
    };
    const Case cases[] = {
        {PenMode::Line, 100, 100, 150, 150, 100, 150},      // diagonal line: vertical on a tie
        {PenMode::Line, 100, 100, 160, 150, 160, 100},      // wider than high: horizontal
        {PenMode::Line, 100, 100, 90, 40, 100, 40},         // higher than wide: vertical
        {PenMode::Rectangle, 100, 200, 160, 200, 160, 140}, // sideways: square above the start row
        {PenMode::Rectangle, 100, 200, 160, 230, 160, 260}, // below the start row: square below
        {PenMode::Rectangle, 100, 200, 40, 150, 40, 140},   // dragged left and up
        {PenMode::Ellipse, 100, 200, 160, 200, 160, 140},   // ellipse: same square rule
        {PenMode::Ellipse, 100, 200, 100, 250, 100, 200},   // no width: flat
        {PenMode::Triangle, 200, 100, 150, 200, 258,
         200}, // equilateral: half base 58 ~ 100 / sqrt 3
        {PenMode::Triangle, 200, 100, 250, 200, 258, 200}, // base to the right whichever way
        {PenMode::Triangle, 200, 100, 200, 100, 200, 100}, // degenerate
        {PenMode::Normal, 100, 100, 150, 170, 150, 170},   // other modes unchanged
        {PenMode::Paint, 100, 100, 150, 170, 150, 170},
    };
    for (const Case& c : cases) {
        int x = c.x, y = c.y;
        constrainShape(c.mode, c.sx, c.sy, x, y);
        EXPECT_EQ(x, c.wantX) << "mode " << int(c.mode) << " to " << c.x << "," << c.y;
        EXPECT_EQ(y, c.wantY) << "mode " << int(c.mode) << " to " << c.x << "," << c.y;
    }
}

// ---- Gestures without drawing commands ----------------------------------------

TEST_F(CanvasInputTest, PressStartsAStrokeAndReleaseRefreshesTheThumbnail) {
    state.FScript.append("Line(1,1,2,2:0:5);");
    state.FScript.append("Line(3,3,4,4:0:5);");
    state.FUndoCount = 1;        // the last line is undone
    state.FPenMode = PenMode(9); // out of range: draws nothing
    press(ButtonLeft, 100, 50);
    EXPECT_EQ(lines(), (Lines{"Line(1,1,2,2:0:5);", "Break"}));
    EXPECT_EQ(state.FUndoCount, 0);
    EXPECT_EQ(state.FButtons, LeftButton);
    EXPECT_EQ(state.FStartX, 100);
    EXPECT_EQ(state.FStartY, 50);
    EXPECT_EQ(state.FLastX, 100);
    EXPECT_EQ(state.FLastY, 50);
    EXPECT_EQ(state.FStrokeColor, RedValue);
    EXPECT_TRUE(state.FModified);
    EXPECT_EQ(context.thumbnailRefreshes, 0);
    release(ButtonLeft, 100, 50);
    EXPECT_EQ(state.FButtons, 0);
    EXPECT_EQ(context.thumbnailRefreshes, 1);
}

TEST_F(CanvasInputTest, MovesWithoutButtonOnlyTrackThePointer) {
    input.imgMainMouseMove(true, 0, 30, 40);
    EXPECT_EQ(state.FLastX, 30);
    EXPECT_EQ(state.FLastY, 40);
    EXPECT_FALSE(state.FModified);
    EXPECT_TRUE(state.FScript.empty());
    EXPECT_EQ(context.canvasRepaints + context.overlayRepaints, 0);
}

TEST_F(CanvasInputTest, MiddleClickPicksTheCanvasColour) {
    drawing.image().setPixel(200, 100, qRgb(0, 0, 255));
    state.ColorF = MultiColor;
    click(ButtonMiddle, 200, 100);
    EXPECT_EQ(state.ColorF, BlueValue); // multi-colour ends
    EXPECT_EQ(lines(), (Lines{"Break"}));
    EXPECT_EQ(context.gaugeRepaints, 1);
    EXPECT_EQ(context.canvasRepaints, 0);
    EXPECT_FALSE(state.FModified);
    EXPECT_EQ(context.thumbnailRefreshes, 1);

    // Off the canvas there is no pixel to take: the colour stays.
    click(ButtonMiddle, 900, 100);
    EXPECT_EQ(state.ColorF, BlueValue);
    EXPECT_EQ(lines(), (Lines{"Break", "Break"}));
}

TEST_F(CanvasInputTest, IgnoredPressDropsTheWholeGesture) {
    state.FPenMode = PenMode::Rectangle;
    state.FStartX = 10;
    state.FStartY = 10;
    state.FLastX = 50;
    state.FLastY = 60;
    state.FIgnoreMouse = true;
    press(ButtonLeft, 100, 100);
    EXPECT_EQ(state.FButtons, LeftButton); // buttons are tracked all the same
    move(120, 130);
    EXPECT_TRUE(state.FScript.empty());
    EXPECT_EQ(state.FStartX, 10);
    EXPECT_EQ(state.FLastX, 50);
    EXPECT_FALSE(state.FModified);
    // The overlay timer clears the flag before the release arrives: still no stale rectangle.
    state.FIgnoreMouse = false;
    release(ButtonLeft, 120, 130);
    EXPECT_TRUE(state.FScript.empty());
    EXPECT_EQ(state.FButtons, 0);
    EXPECT_EQ(context.thumbnailRefreshes, 1);
}

TEST_F(CanvasInputTest, ReleaseWhileIgnoringCommitsNoShape) {
    state.FPenMode = PenMode::Line;
    press(ButtonLeft, 100, 100);
    move(150, 120);
    state.FIgnoreMouse = true; // a picture was opened meanwhile
    const int before = state.FScript.count();
    release(ButtonLeft, 150, 120);
    EXPECT_EQ(state.FScript.count(), before);
    EXPECT_EQ(context.thumbnailRefreshes, 1);
}

TEST_F(CanvasInputTest, GrabSequence) {
    drawing.image().setPixel(300, 200, qRgb(0, 255, 0));
    drawing.image().setPixel(310, 210, qRgb(0, 0, 255));
    state.FGrabbing = true;
    state.FLastX = 5;
    state.FLastY = 6;
    press(ButtonLeft, 300, 200);
    EXPECT_TRUE(state.FScript.empty());
    EXPECT_EQ(state.FButtons, LeftButton);

    move(300, 200);
    EXPECT_EQ(state.FGrabbedColor, GreenValue);
    EXPECT_EQ(context.overlayRepaints, 1);
    EXPECT_EQ(state.FLastX, 5); // grabbing does not track the pointer
    EXPECT_EQ(state.FLastY, 6);
    EXPECT_FALSE(state.FModified);
    move(900, 900); // off the canvas: keeps the last colour
    EXPECT_EQ(state.FGrabbedColor, GreenValue);

    release(ButtonLeft, 310, 210);
    EXPECT_FALSE(state.FGrabbing);
    EXPECT_EQ(context.timerCalls, std::vector<bool>{true});
    EXPECT_EQ(context.overlayRepaints, 3);
    EXPECT_EQ(state.ColorF, BlueValue);
    EXPECT_EQ(state.ColorB, GreenValue);
    EXPECT_EQ(context.gaugeRepaints, 1);
    EXPECT_EQ(context.thumbnailRefreshes, 1);
    EXPECT_TRUE(state.FScript.empty());
    EXPECT_EQ(context.canvasRepaints, 0);
}

TEST_F(CanvasInputTest, GrabEndedByRightOrMiddleButton) {
    drawing.image().setPixel(310, 210, qRgb(0, 0, 255));
    state.FGrabbing = true;
    click(ButtonRight, 310, 210);
    EXPECT_EQ(state.ColorB, BlueValue);
    EXPECT_EQ(state.ColorF, RedValue);

    state.FGrabbing = true;
    click(ButtonMiddle, 310, 210);
    EXPECT_FALSE(state.FGrabbing);
    EXPECT_EQ(state.ColorF, RedValue);
    EXPECT_EQ(state.ColorB, BlueValue);
    EXPECT_EQ(context.gaugeRepaints, 2);
    EXPECT_TRUE(state.FScript.empty());
}

TEST_F(CanvasInputTest, RightButtonPenWidthFollowsTheSpeed) {
    input.imgMainMouseMove(true, 0, 50, 50);
    press(ButtonRight, 52, 51);
    EXPECT_EQ(drawing.symmetry().penColor(), GreenValue);
    EXPECT_EQ(drawing.symmetry().penWidth(), 3); // 2 + 1, raised to 3
    move(60, 55);
    EXPECT_EQ(drawing.symmetry().penWidth(), 12);
    move(400, 55);
    EXPECT_EQ(drawing.symmetry().penWidth(), 150);
    EXPECT_TRUE(state.FModified);
}

TEST_F(CanvasInputTest, MultiColourDrawsAStrokeColourAtPressAndOnePerMove) {
    state.ColorF = MultiColor;
    state.FPenMode = PenMode::Clock;
    random.values = {0, 249, 100, 10, 20, 30, 1, 2, 3};
    press(ButtonLeft, 100, 100);
    EXPECT_EQ(state.FStrokeColor, makeColor(5, 254, 105));
    EXPECT_EQ(drawing.symmetry().penColor(), makeColor(15, 25, 35));
    move(110, 100);
    EXPECT_EQ(drawing.symmetry().penColor(), makeColor(6, 7, 8));
    EXPECT_EQ(random.asked, (std::vector<int>{250, 250, 250, 250, 250, 250, 250, 250, 250}));
    EXPECT_EQ(state.ColorF, MultiColor);
}

} // namespace
} // namespace crayonix
