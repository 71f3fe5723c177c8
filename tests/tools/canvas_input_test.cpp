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
    drawing.load({"Line(1,1,2,2:0:5);", "Line(3,3,4,4:0:5);"}, 1); // the last line is undone
    drawing.takeChanges();
    tools.penMode = PenMode(9); // out of range: draws nothing
    press(ButtonLeft, 100, 50);
    EXPECT_EQ(lines(), (Lines{"Line(1,1,2,2:0:5);", "Break"}));
    EXPECT_EQ(document.undoCount(), 0);
    EXPECT_EQ(state.buttons, LeftButton);
    EXPECT_EQ(state.startX, 100);
    EXPECT_EQ(state.startY, 50);
    EXPECT_EQ(state.lastX, 100);
    EXPECT_EQ(state.lastY, 50);
    EXPECT_EQ(state.strokeColor, RedValue);
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(context.thumbnailRefreshes, 0);
    release(ButtonLeft, 100, 50);
    EXPECT_EQ(state.buttons, 0);
    EXPECT_EQ(context.thumbnailRefreshes, 1);
    // The document announced each change once: the undone line dropped, then the stroke at
    // its end.
    using K = DocumentChange::Kind;
    EXPECT_EQ(drawing.takeChanges(), (std::vector<K>{K::UndoDropped, K::Stroke}));

    // On a drawing not changed yet, the stroke's first move marks it modified.
    document.clear(QSize(800, 600));
    drawing.takeChanges();
    tools.penMode = PenMode::Normal;
    press(ButtonLeft, 100, 50);
    move(120, 60);
    release(ButtonLeft, 120, 60);
    EXPECT_EQ(drawing.takeChanges(), (std::vector<K>{K::Modified, K::Stroke}));
}

TEST_F(CanvasInputTest, MovesWithoutButtonOnlyTrackThePointer) {
    input.move(true, 0, 30, 40);
    EXPECT_EQ(state.lastX, 30);
    EXPECT_EQ(state.lastY, 40);
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(document.script().empty());
    EXPECT_EQ(context.canvasRepaints + context.overlayRepaints, 0);
}

TEST_F(CanvasInputTest, MiddleClickPicksTheCanvasColour) {
    canvas.image().setPixel(200, 100, qRgb(0, 0, 255));
    tools.foreground = MultiColor;
    click(ButtonMiddle, 200, 100);
    EXPECT_EQ(tools.foreground, BlueValue); // multi-colour ends
    EXPECT_EQ(lines(), (Lines{"Break"}));
    EXPECT_EQ(context.gaugeRepaints, 1);
    EXPECT_EQ(context.canvasRepaints, 0);
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(context.thumbnailRefreshes, 1);

    // Off the canvas there is no pixel to take: the colour stays.
    click(ButtonMiddle, 900, 100);
    EXPECT_EQ(tools.foreground, BlueValue);
    EXPECT_EQ(lines(), (Lines{"Break", "Break"}));
}

TEST_F(CanvasInputTest, IgnoredPressDropsTheWholeGesture) {
    tools.penMode = PenMode::Rectangle;
    state.startX = 10;
    state.startY = 10;
    state.lastX = 50;
    state.lastY = 60;
    state.ignoreMouse = true;
    press(ButtonLeft, 100, 100);
    EXPECT_EQ(state.buttons, LeftButton); // buttons are tracked all the same
    move(120, 130);
    EXPECT_TRUE(document.script().empty());
    EXPECT_EQ(state.startX, 10);
    EXPECT_EQ(state.lastX, 50);
    EXPECT_FALSE(document.isModified());
    // The overlay timer clears the flag before the release arrives: still no stale rectangle.
    state.ignoreMouse = false;
    release(ButtonLeft, 120, 130);
    EXPECT_TRUE(document.script().empty());
    EXPECT_EQ(state.buttons, 0);
    EXPECT_EQ(context.thumbnailRefreshes, 1);
}

TEST_F(CanvasInputTest, ReleaseWhileIgnoringCommitsNoShape) {
    tools.penMode = PenMode::Line;
    press(ButtonLeft, 100, 100);
    move(150, 120);
    state.ignoreMouse = true; // a picture was opened meanwhile
    const int before = document.script().count();
    release(ButtonLeft, 150, 120);
    EXPECT_EQ(document.script().count(), before);
    EXPECT_EQ(context.thumbnailRefreshes, 1);
}

TEST_F(CanvasInputTest, GrabSequence) {
    canvas.image().setPixel(300, 200, qRgb(0, 255, 0));
    canvas.image().setPixel(310, 210, qRgb(0, 0, 255));
    state.grabbing = true;
    state.lastX = 5;
    state.lastY = 6;
    press(ButtonLeft, 300, 200);
    EXPECT_TRUE(document.script().empty());
    EXPECT_EQ(state.buttons, LeftButton);

    move(300, 200);
    EXPECT_EQ(state.grabbedColor, GreenValue);
    EXPECT_EQ(context.overlayRepaints, 1);
    EXPECT_EQ(state.lastX, 5); // grabbing does not track the pointer
    EXPECT_EQ(state.lastY, 6);
    EXPECT_FALSE(document.isModified());
    move(900, 900); // off the canvas: keeps the last colour
    EXPECT_EQ(state.grabbedColor, GreenValue);

    release(ButtonLeft, 310, 210);
    EXPECT_FALSE(state.grabbing);
    EXPECT_EQ(context.timerCalls, std::vector<bool>{true});
    EXPECT_EQ(context.overlayRepaints, 3);
    EXPECT_EQ(tools.foreground, BlueValue);
    EXPECT_EQ(tools.background, GreenValue);
    EXPECT_EQ(context.gaugeRepaints, 1);
    EXPECT_EQ(context.thumbnailRefreshes, 1);
    EXPECT_TRUE(document.script().empty());
    EXPECT_EQ(context.canvasRepaints, 0);
}

TEST_F(CanvasInputTest, GrabEndedByRightOrMiddleButton) {
    canvas.image().setPixel(310, 210, qRgb(0, 0, 255));
    state.grabbing = true;
    click(ButtonRight, 310, 210);
    EXPECT_EQ(tools.background, BlueValue);
    EXPECT_EQ(tools.foreground, RedValue);

    state.grabbing = true;
    click(ButtonMiddle, 310, 210);
    EXPECT_FALSE(state.grabbing);
    EXPECT_EQ(tools.foreground, RedValue);
    EXPECT_EQ(tools.background, BlueValue);
    EXPECT_EQ(context.gaugeRepaints, 2);
    EXPECT_TRUE(document.script().empty());
}

TEST_F(CanvasInputTest, RightButtonPenWidthFollowsTheSpeed) {
    input.move(true, 0, 50, 50);
    press(ButtonRight, 52, 51);
    EXPECT_EQ(canvas.pen().penColor, GreenValue);
    EXPECT_EQ(canvas.pen().penWidth, 3); // 2 + 1, raised to 3
    move(60, 55);
    EXPECT_EQ(canvas.pen().penWidth, 12);
    move(400, 55);
    EXPECT_EQ(canvas.pen().penWidth, 150);
    EXPECT_TRUE(document.isModified());
}

TEST_F(CanvasInputTest, MultiColourDrawsAStrokeColourAtPressAndOnePerMove) {
    tools.foreground = MultiColor;
    tools.penMode = PenMode::Clock;
    random.values = {0, 249, 100, 10, 20, 30, 1, 2, 3};
    press(ButtonLeft, 100, 100);
    EXPECT_EQ(state.strokeColor, makeColor(5, 254, 105));
    EXPECT_EQ(canvas.pen().penColor, makeColor(15, 25, 35));
    move(110, 100);
    EXPECT_EQ(canvas.pen().penColor, makeColor(6, 7, 8));
    EXPECT_EQ(random.asked, (std::vector<int>{250, 250, 250, 250, 250, 250, 250, 250, 250}));
    EXPECT_EQ(tools.foreground, MultiColor);
}

} // namespace
} // namespace crayonix
