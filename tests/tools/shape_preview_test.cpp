#include <QPainter>
#include <gtest/gtest.h>

#include "tests/tools/canvas_input_fixture.h"
#include "tools/overlay_painter.h"

namespace crayonix {
namespace {

using namespace crayonix::tooltest;

class ShapePreviewTest : public CanvasInputTest {
protected:
    // The overlay as it shows while the shape is held at (x, y), guides off.
    QImage preview(int x, int y) {
        QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        const OverlayView view{800, 600, 600, false, false, QPoint(x, y), canvas.pen().penWidth};
        paintOverlay(painter, tools, state, view);
        return image;
    }
};

// The preview shows the very pixels that releasing the button draws: the same pen, the same
// constrained points and rounding, the same visibility tests (a rectangle side whose two
// ends lie below the canvas is not drawn, though the pen would reach into it).
TEST_F(ShapePreviewTest, PreviewIsWhatTheReleaseDraws) {
    struct Case {
        int mode, width, shift, mirror, sx, sy, x, y;
    } cases[] = {
        {5, 9, 0, 0, 100, 100, 300, 250},
        {5, 0, 0, 0, 10, 590, 790, 13},
        {5, 4, ShiftKey, 0, 400, 300, 470, 520},
        {6, 19, 0, 0, 100, 100, 795, 604},
        {6, 2, ShiftKey, 0, 300, 300, 180, 250},
        {7, 2, 0, 0, 100, 100, 351, 262},
        {7, 19, ShiftKey, 0, 400, 300, 531, 180},
        {7, 5, 0, 0, 700, 500, 900, 650},
        {7, 3, 0, 0, 0, 0, 5, 2},
        {8, 1, 0, 0, 300, 100, 250, 300},
        {8, 6, ShiftKey, 0, 300, 100, 250, 300},
        {7, 9, 0, 3, 200, 150, 333, 231},
        {5, 7, 0, 4, 120, 80, 200, 90},
    };
    for (const Case& k : cases) {
        document.clear(QSize(800, 600));
        tools.penMode = PenMode(k.mode);
        tools.penWidth = k.width;
        state.shift = k.shift;
        tools.mirrorCount = k.mirror;
        press(ButtonLeft, k.sx, k.sy);
        move(k.x, k.y);
        const QImage shown = preview(k.x, k.y);
        release(ButtonLeft, k.x, k.y);
        const QImage& picture = canvas.image();
        int inked = 0, mismatches = 0, offColour = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) {
                const bool previewed = qAlpha(shown.pixel(x, y)) != 0;
                const bool drawn = picture.pixel(x, y) != qRgb(255, 255, 255);
                offColour += previewed && shown.pixel(x, y) != qRgb(255, 0, 0);
                // With mirror copies the canvas shows more than the preview's copy 0.
                mismatches += k.mirror ? previewed && !drawn : previewed != drawn;
                inked += previewed;
            }
        EXPECT_EQ(offColour, 0);
        EXPECT_EQ(mismatches, 0) << "mode " << k.mode << " to " << k.x << "," << k.y;
        EXPECT_GT(inked, 0) << "mode " << k.mode << " to " << k.x << "," << k.y;
    }
}

} // namespace
} // namespace crayonix
