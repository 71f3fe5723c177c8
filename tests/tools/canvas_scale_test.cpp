#include <gtest/gtest.h>

#include "tools/canvas_scale.h"

namespace crayonix {
namespace {

TEST(CanvasScale, EachCanvasPixelIsAWholeNumberOfDevicePixels) {
    const struct {
        double ratio;
        int pixelSize;
        QPointF pointer; // logical
        QPoint pixel;    // the canvas pixel under it
        QSize area, canvas;
    } cases[] = {
        {1.0, 1, {10, 20}, {10, 20}, {813, 690}, {813, 690}},
        {1.25, 1, {10.4, 20}, {13, 25}, {813, 690}, {1016, 862}},
        {1.5, 1, {10, 20.5}, {15, 30}, {813, 690}, {1219, 1035}},
        // At 2 the two device pixels of a logical pixel are both that pixel.
        {2.0, 2, {10.5, 20.5}, {10, 20}, {813, 690}, {813, 690}},
        {3.0, 3, {10.67, 20}, {10, 20}, {813, 690}, {813, 690}},
        {2.5, 2, {10, 20}, {12, 25}, {813, 690}, {1016, 862}},
        {1.9999999, 2, {4, 4}, {4, 4}, {100, 100}, {100, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        const CanvasScale scale = CanvasScale::forRatio(c.ratio);
        EXPECT_EQ(scale.pixelSize, c.pixelSize);
        EXPECT_EQ(scale.isLogical(),
                  c.ratio == 1 || c.ratio == 2 || c.ratio == 3 || c.ratio == 1.9999999);
        EXPECT_EQ(scale.toCanvas(c.pointer), c.pixel);
        EXPECT_EQ(scale.canvasSize(c.area), c.canvas);
        // The view shows the whole canvas and no more than a logical pixel beyond it.
        const QSize shown = scale.logicalSize(c.canvas);
        EXPECT_GE(shown.width() * scale.ratio, c.canvas.width() * scale.pixelSize - 1e-6);
        EXPECT_LE(shown.width(), c.area.width());
        // A repaint of canvas pixels covers them, and maps back to at least them.
        const QRect dirty(7, 9, 3, 2);
        EXPECT_TRUE(scale.canvasRect(scale.logicalRect(dirty)).contains(dirty));
    }
    EXPECT_EQ(CanvasScale::forRatio(0).pixelSize, 1); // a platform without a ratio
}

} // namespace
} // namespace crayonix
