/*
 * Paints the overlay onto a transparent image and inspects the pixels for mirror guides, shape
 * previews and the colour swatch. The fixture holds the settings, input and view that paintOverlay
 * reads, and a test changes these before calling paint. Alpha 0 means untouched, so the helpers
 * can check both that something was drawn and that nothing was drawn elsewhere. Guides are dashed
 * and are searched for within a small square, while solid previews are mostly checked at exact
 * pixels.
 */
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "tools/overlay_painter.h"

namespace crayonix {
namespace {

const QRgb Red = qRgb(255, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Silver = qRgb(0xC0, 0xC0, 0xC0);
// This is 0xFF0000 with blue in the high byte, so the preview has to come out as qRgb(0, 0, 255).
constexpr int BlueValue = 16711680;

class OverlayTest : public ::testing::Test {
protected:
    OverlayTest() : image(800, 600, QImage::Format_ARGB32) { image.fill(Qt::transparent); }

    void paint() {
        // Clearing first lets a test paint several times without pixels of an earlier state
        // remaining.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paintOverlay(painter, settings, input, view);
    }
    // Any pixel of that colour in the square of radius r around (x, y): dashes leave gaps.
    bool colorNear(QRgb color, int x, int y, int r = 3) const {
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (image.rect().contains(x + dx, y + dy) && image.pixel(x + dx, y + dy) == color)
                    return true;
        return false;
    }
    int countColor(QRgb color) const {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == color;
        return n;
    }
    // Every painted pixel lies within the rectangle (inclusive bounds).
    bool paintedOnlyWithin(int x1, int y1, int x2, int y2) const {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 0 && (x < x1 || x > x2 || y < y1 || y > y2))
                    return false;
        return true;
    }
    // Sets up a drag in progress with the left button held. Shift, the pen width and the mirror
    // settings are left alone, so values set earlier in a test carry over to the next shape.
    void startShape(PenMode mode, int sx, int sy, int px, int py) {
        settings.penMode = mode;
        input.buttons = LeftButton;
        input.startX = sx;
        input.startY = sy;
        input.strokeColor = BlueValue;
        view.pointer = QPoint(px, py);
    }

    QImage image;
    ToolSettings settings;
    InputState input;
    // Starts outside swatch mode with the guides shown and a pen 5 wide; the size must match the
    // image.
    OverlayView view{800, 600, 500, false, true, QPoint(0, 0), 5};
};

TEST_F(OverlayTest, NoMirrorNoShapeDrawsNothing) {
    paint();
    EXPECT_EQ(countColor(Red), 0);
    // These bounds are an empty rectangle, with x1 greater than x2, so a single painted pixel
    // anywhere fails the check.
    EXPECT_TRUE(paintedOnlyWithin(1, 1, 0, 0));
}

TEST_F(OverlayTest, OneMirrorShowsDashedVerticalAxisThroughCentre) {
    settings.mirrorCount = 1;
    paint();
    // From (400, 100) to (400, 500): two thirds of the height, crossing the centre.
    EXPECT_TRUE(paintedOnlyWithin(400, 100, 400, 500));
    EXPECT_TRUE(colorNear(Red, 400, 101, 2));
    EXPECT_TRUE(colorNear(Red, 400, 499, 5));
    // Dashed and not anti-aliased: pure red pixels with gaps between them.
    const int red = countColor(Red);
    // A solid line over rows 100 to 500 would have 401 red pixels, so a lower count proves gaps.
    // The lower bound fails if smoothing blends the red away or too few dashes are drawn.
    EXPECT_GT(red, 150);
    EXPECT_LT(red, 401);
}

TEST_F(OverlayTest, TwoMirrorsShowACross) {
    settings.mirrorCount = 2;
    paint();
    // Both arms reach a third of the height, 200, from the centre (400, 300), so the horizontal
    // one spans 200 to 600 and does not follow the width.
    EXPECT_TRUE(paintedOnlyWithin(200, 100, 600, 500));
    EXPECT_TRUE(colorNear(Red, 201, 300, 2));
    EXPECT_TRUE(colorNear(Red, 599, 300, 5));
    EXPECT_TRUE(colorNear(Red, 400, 101, 2));
    EXPECT_FALSE(colorNear(Red, 300, 200, 20));
}

TEST_F(OverlayTest, SixMirrorsShowSixRaysFirstPointingUp) {
    settings.mirrorCount = 6;
    paint();
    // Ray ends: centre + round(cos a * 200), round(sin a * 200), a = 270, 330, ..., 210.
    const QPoint ends[] = {{400, 100}, {573, 200}, {573, 400}, {400, 500}, {227, 400}, {227, 200}};
    // Probing the middle as well as the end shows that a ray runs through from the centre. The end
    // gets a wider tolerance because the last dash may stop short of it.
    for (const QPoint& end : ends) {
        const QPoint mid = (end + QPoint(400, 300)) / 2;
        EXPECT_TRUE(colorNear(Red, mid.x(), mid.y())) << mid.x() << "," << mid.y();
        EXPECT_TRUE(colorNear(Red, end.x(), end.y(), 6)) << end.x() << "," << end.y();
    }
    EXPECT_TRUE(paintedOnlyWithin(227, 100, 573, 500));
    // No horizontal ray.
    EXPECT_FALSE(colorNear(Red, 500, 300, 10));
    EXPECT_FALSE(colorNear(Red, 300, 300, 10));
}

TEST_F(OverlayTest, AxisRadiusIsAThirdOfTheHeightNotTruncated) {
    // H = 100: H / 3 = 33.33, so the ray at 90 degrees (count 4, i = 1 is 0 degrees) ends at 133.
    QImage img(300, 100, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is read.
        QPainter painter(&img);
        // drawAxis uses the pen already set on the painter. A solid one leaves no gaps, so the ray
        // ends can be checked to the pixel.
        painter.setPen(QPen(Qt::red, 1));
        drawAxis(painter, 4, 300, 100);
    }
    EXPECT_EQ(img.pixel(183, 50), Red);
    EXPECT_EQ(img.pixel(150, 17), Red);
    EXPECT_EQ(img.pixel(150, 83), Red);
    EXPECT_EQ(img.pixel(117, 50), Red);
    EXPECT_EQ(qAlpha(img.pixel(184, 50)), 0);
    EXPECT_EQ(qAlpha(img.pixel(150, 16)), 0);
}

TEST_F(OverlayTest, NoGuidesWhenShowLinesIsOffButThePreviewStays) {
    settings.mirrorCount = 6;
    view.showLines = false;
    paint();
    EXPECT_EQ(countColor(Red), 0);
    EXPECT_TRUE(paintedOnlyWithin(1, 1, 0, 0));

    // The mirror count is still 6 here, so the preview must appear while the guides stay hidden.
    startShape(PenMode::Line, 100, 100, 200, 100);
    paint();
    EXPECT_EQ(countColor(Red), 0);
    EXPECT_EQ(image.pixel(150, 100), Blue);
}

TEST_F(OverlayTest, LinePreviewIsSolidInStrokeColourAsWideAsThePen) {
    startShape(PenMode::Line, 100, 100, 200, 100);
    view.canvasPenWidth = 5;
    paint();
    for (int x = 100; x <= 200; ++x) ASSERT_EQ(image.pixel(x, 100), Blue) << x;
    // A width of 5 centred on row 100 covers rows 98 to 102; rows 96 and 104 must stay clear.
    EXPECT_EQ(image.pixel(150, 98), Blue);
    EXPECT_EQ(image.pixel(150, 102), Blue);
    EXPECT_EQ(qAlpha(image.pixel(150, 104)), 0);
    EXPECT_EQ(qAlpha(image.pixel(150, 96)), 0);
    // Not anti-aliased: only opaque pure colours.
    EXPECT_TRUE(paintedOnlyWithin(97, 97, 203, 103));
    for (int y = 95; y <= 105; ++y)
        for (int x = 95; x <= 205; ++x) {
            const QRgb p = image.pixel(x, y);
            // Smoothed edges would leave half-transparent or mixed pixels, which this rejects.
            ASSERT_TRUE(qAlpha(p) == 0 || p == Blue) << x << "," << y;
        }
}

TEST_F(OverlayTest, PreviewFollowsTheShiftConstraint) {
    // Line: a diagonal becomes vertical.
    startShape(PenMode::Line, 100, 100, 150, 150);
    view.canvasPenWidth = 1;
    input.shift = ShiftKey;
    paint();
    // The drag is 50 both ways, and a tie goes to the vertical, so column 100 is painted halfway
    // down and the old diagonal is not.
    EXPECT_EQ(image.pixel(100, 125), Blue);
    EXPECT_EQ(qAlpha(image.pixel(125, 125)), 0);
    // The input keeps its points.
    EXPECT_EQ(input.startX, 100);

    // Rectangle dragged sideways: a square above the start row; without Shift a flat line.
    startShape(PenMode::Rectangle, 100, 200, 160, 200);
    paint();
    // Shift is still set from the line above. The drag is 60 wide and 0 high, so the side becomes
    // 60 and the square extends upwards, over rows 140 to 200.
    EXPECT_EQ(image.pixel(100, 170), Blue);
    EXPECT_EQ(image.pixel(160, 170), Blue);
    EXPECT_EQ(image.pixel(130, 140), Blue);
    EXPECT_EQ(image.pixel(130, 200), Blue);
    EXPECT_TRUE(paintedOnlyWithin(100, 140, 160, 200));
    input.shift = 0;
    paint();
    EXPECT_TRUE(paintedOnlyWithin(100, 200, 160, 200));

    // Ellipse dragged sideways: a circle above the start row.
    startShape(PenMode::Ellipse, 100, 200, 160, 200);
    input.shift = ShiftKey;
    paint();
    // The circle fills the same square, with centre (130, 170) and radius 30. The clear centre
    // pixel shows that only the outline is drawn.
    EXPECT_TRUE(colorNear(Blue, 130, 140, 1));
    EXPECT_TRUE(colorNear(Blue, 100, 170, 1));
    EXPECT_TRUE(colorNear(Blue, 160, 170, 1));
    EXPECT_EQ(qAlpha(image.pixel(130, 170)), 0);
    EXPECT_TRUE(paintedOnlyWithin(99, 139, 161, 201));
}

TEST_F(OverlayTest, TrianglePreviewHasApexAtStartAndBaseOnPointerRow) {
    startShape(PenMode::Triangle, 200, 100, 150, 200);
    view.canvasPenWidth = 1;
    paint();
    // Base from L = 250 to 150 on row 200, sides to the apex.
    EXPECT_EQ(image.pixel(200, 200), Blue);
    EXPECT_EQ(image.pixel(150, 200), Blue);
    EXPECT_EQ(image.pixel(250, 200), Blue);
    // The base corner opposite the pointer is its reflection about the apex column, 2 * 200 - 150
    // = 250. Halfway down, at row 150, the sides are therefore at columns 175 and 225.
    EXPECT_EQ(image.pixel(175, 150), Blue);
    EXPECT_EQ(image.pixel(225, 150), Blue);
    EXPECT_TRUE(paintedOnlyWithin(150, 100, 250, 200));
}

TEST_F(OverlayTest, NoPreviewWithoutLeftButtonOrOutsideShapeModes) {
    startShape(PenMode::Line, 100, 100, 200, 100);
    input.buttons = RightButton;
    paint();
    EXPECT_EQ(countColor(Blue), 0);
    // This sets the left button again, so here the pen mode alone must suppress the preview.
    startShape(PenMode::Normal, 100, 100, 200, 100);
    paint();
    EXPECT_EQ(countColor(Blue), 0);
}

TEST_F(OverlayTest, SwatchModeShowsOnlyTheBorderedSwatch) {
    view.swatchMode = true;
    view.viewportHeight = 500;
    input.grabbedColor = 65280; // green
    // Mirrors and a line drag are active on purpose: swatch mode has to suppress both, which the
    // bounds check below confirms.
    settings.mirrorCount = 2;
    startShape(PenMode::Line, 100, 100, 200, 100);
    paint();
    const QRgb green = qRgb(0, 255, 0);
    // Rectangle (16, 284)-(216, 484), outline rows and columns 16..215 and 284..483, with a 3-pixel
    // silver border centred on its outline.
    EXPECT_EQ(image.pixel(116, 384), green);
    // The swatch is 200 square and sits 16 from the left and from the bottom of the viewport: 500
    // - 16 = 484 and 484 - 200 = 284.
    EXPECT_EQ(image.pixel(18, 286), green);
    EXPECT_EQ(image.pixel(213, 481), green);
    for (const QPoint p : {QPoint(15, 300), QPoint(16, 300), QPoint(17, 300), QPoint(216, 300),
                           QPoint(100, 283), QPoint(100, 484), QPoint(100, 285)})
        EXPECT_EQ(image.pixel(p), Silver) << p.x() << "," << p.y();
    EXPECT_TRUE(paintedOnlyWithin(15, 283, 216, 484));
    // The border takes columns 15 to 17 and 214 to 216, which leaves 18 to 213, or 196 columns;
    // the rows work out the same way.
    EXPECT_EQ(countColor(green), 196 * 196);
}

} // namespace
} // namespace crayonix
