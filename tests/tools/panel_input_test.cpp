/*
 * Drives the gauge and palette mouse handling on bare widgets, without a main window. Each test
 * builds the settings and widgets first, attaches the input objects to them, sends mouse events
 * and reads the outcome from the settings. Widget sizes are set by hand because the expected
 * values depend on the pressed row and the widget's height. The palette test adds a small context
 * object that records whether the paint timer was stopped.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <vector>

#include "assets/pictures.h"
#include "engine/colors.h"
#include "tools/color_controls.h"
#include "tools/panel_input.h"

using namespace crayonix;

namespace {
// In a move event the held button belongs in the buttons argument, while button stays NoButton.
// sendEvent delivers at once, so the caller can check the settings on its next line.
void leftDragTo(QWidget* w, QPoint p) {
    QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}
void hoverTo(QWidget* w, QPoint p) {
    QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}
} // namespace

TEST(GaugeController, PressAndLeftDragSetWidthAndNoise) {
    ToolSettings settings;
    // All entries share one colour, so the dot check at the end holds whichever entry the painted
    // dot uses.
    std::vector<int> random(128, 0x336699);
    QWidget width, noise;
    width.resize(38, 210);
    noise.resize(38, 100);
    GaugeController w(&width, GaugeController::Kind::PenWidth, settings, random);
    GaugeController n(&noise, GaugeController::Kind::Noise, settings, random);
    width.show();
    noise.show();

    // Every press is released again: QTest keeps a held button for the tests that follow.
    QTest::mousePress(&width, Qt::RightButton, {}, {10, 55});
    // The width values fit row / 10 - 1, held between 1 and height / 10 - 2: row 55 gives 4.5, row
    // 209 gives 19.9 and is cut to 19, row 0 gives -1 and is raised to 1.
    EXPECT_DOUBLE_EQ(settings.penWidth, 4.5);
    QTest::mouseRelease(&width, Qt::RightButton, {}, {10, 55});
    leftDragTo(&width, {10, 209});
    EXPECT_DOUBLE_EQ(settings.penWidth, 19.0);
    hoverTo(&width, {10, 0}); // moving without the left button sets nothing
    EXPECT_DOUBLE_EQ(settings.penWidth, 19.0);
    QTest::mousePress(&width, Qt::LeftButton, {}, {10, 0});
    EXPECT_DOUBLE_EQ(settings.penWidth, 1.0);
    QTest::mouseRelease(&width, Qt::LeftButton, {}, {10, 0});

    QTest::mousePress(&noise, Qt::MiddleButton, {}, {10, 5});
    EXPECT_EQ(settings.noise, 0);
    QTest::mouseRelease(&noise, Qt::MiddleButton, {}, {10, 5});
    leftDragTo(&noise, {10, 95});
    EXPECT_EQ(settings.noise, 80);

    // The gauge paints itself from the state: multi-colour dots come from the table.
    settings.foreground = MultiColor;
    const QImage shot = width.grab().toImage();
    EXPECT_EQ(fromRgb(shot.pixel(19, 101)), 0x336699);
}

namespace {
// timer starts true so that the stop on entering the palette is a visible change. chooseColor
// returns nullopt, which stands for a cancelled dialog.
struct NullContext : ColorContext {
    int overlay = 0;
    bool timer = true;
    void repaintGauges() override {}
    void repaintSwatches() override {}
    void repaintOverlay() override { ++overlay; }
    void setPaintTimerRunning(bool running) override { timer = running; }
    void fitOverlayToViewport() override {}
    void paletteChanged(const QImage&) override {}
    std::optional<int> chooseColor(int) override { return std::nullopt; }
};
} // namespace

TEST(PaletteInput, ClicksDoubleClicksAndHover) {
    ToolSettings settings;
    InputState grab;
    NullContext context;
    ColorControls colors(settings, grab, context);
    colors.showPalettePicture();
    QWidget palette;
    // The widget has the picture's own size, so a widget position is also a picture position and
    // no scaling enters the checks.
    palette.resize(256, 270);
    PaletteInput input(&palette, colors);
    palette.show();

    QTest::mouseClick(&palette, Qt::LeftButton, {}, {255, 269});
    EXPECT_EQ(settings.foreground, fromRgb(pictures::paletteImage(0).pixel(255, 269)));
    QTest::mouseClick(&palette, Qt::RightButton, {}, {3, 3});
    EXPECT_EQ(settings.background, fromRgb(pictures::paletteImage(0).pixel(3, 3)));

    for (int expected : {1, 2, 0}) {
        QTest::mouseDClick(&palette, Qt::LeftButton, {}, {100, 100});
        // QTest's double click leaves the button held; let go of it.
        QTest::mouseRelease(&palette, Qt::LeftButton, {}, {100, 100});
        EXPECT_EQ(colors.paletteIndex(), expected);
    }

    // The enter and leave events are built and sent directly, so the test does not depend on where
    // the real pointer is.
    QEnterEvent enter({5, 5}, {5, 5}, palette.mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(&palette, &enter);
    EXPECT_FALSE(context.timer);
    hoverTo(&palette, {200, 30});
    EXPECT_EQ(grab.grabbedColor, fromRgb(colors.palette().pixel(200, 30)));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&palette, &leave);
    EXPECT_TRUE(context.timer);
}
