/*
 * Exercises the palette, colour grabbing, swapping and the colour dialog without a main window.
 * ColorControls changes the shared ToolSettings and InputState, and reports what must be redrawn
 * or stopped through a ColorContext, whose fake here counts the requests. Most checks therefore
 * pair a changed setting with a counter or the timer flag. The last two tests use the real
 * ColorDialog, including its modal loop.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "assets/pictures.h"
#include "engine/colors.h"
#include "tools/color_controls.h"

using namespace crayonix;

namespace {

// Records what the colour controls ask of the window.
struct FakeColorContext : ColorContext {
    int gauges = 0, swatches = 0, overlay = 0, fits = 0, palettes = 0;
    bool timerRunning = true;
    QImage lastPalette;
    // No value means that the dialog was cancelled.
    std::optional<int> dialogAnswer;
    // Starts at a value that no test expects, so a dialog that was never opened cannot pass for
    // one opened with the right preset.
    int dialogPreset = -2;

    void repaintGauges() override { ++gauges; }
    void repaintSwatches() override { ++swatches; }
    void repaintOverlay() override { ++overlay; }
    void setPaintTimerRunning(bool running) override { timerRunning = running; }
    void fitOverlayToViewport() override { ++fits; }
    void paletteChanged(const QImage& picture) override {
        ++palettes;
        lastPalette = picture;
    }
    std::optional<int> chooseColor(int initial) override {
        dialogPreset = initial;
        return dialogAnswer;
    }
};

// The controls are built from settings, input and context, so those three must be declared before
// them.
struct ColorFixture : ::testing::Test {
    ToolSettings settings;
    InputState input;
    FakeColorContext context;
    ColorControls colors{settings, input, context};
    const QSize control{145, 120};

    // Loads the first picture so that paletteAt has pixels to read. It also means that the context
    // has received one palette before the test body starts.
    void SetUp() override { colors.showPalettePicture(); }
    int paletteAt(int x, int y) const { return fromRgb(colors.palette().pixel(x, y)); }
};

} // namespace

// The pointer is scaled by picture size over control size, rounded down and then clamped to the
// picture. For (144, 119) in a 145 by 120 control, 144 * 256 / 145 = 254.2 and 119 * 270 / 120 =
// 267.75, which gives pixel (254, 267).
TEST(PaletteMap, CornersStayInsideThePicture) {
    const QSize picture(256, 270);
    struct Case {
        QPoint pos;
        QSize control;
        QPoint pixel;
    };
    for (const Case& c : {
             Case{{0, 0}, {145, 120}, {0, 0}}, Case{{144, 119}, {145, 120}, {254, 267}},
             Case{{255, 269}, {256, 270}, {255, 269}},
             Case{{256, 270}, {256, 270}, {255, 269}}, // on the edge
             Case{{600, 900}, {512, 540}, {255, 269}}, // pointer beyond the control
             Case{{-5, -1}, {145, 120}, {0, 0}}, Case{{1, 1}, {512, 540}, {0, 0}},
             Case{{3, 3}, {512, 540}, {1, 1}},
             Case{{10, 10}, {0, 0}, {0, 0}}, // no size: no division by zero
         })
        EXPECT_EQ(paletteMap(c.pos, c.control, picture), c.pixel) << c.pos.x() << "," << c.pos.y();
}

TEST_F(ColorFixture, PicksByButtonAndEndsGrab) {
    // Set by hand so that the press has a grab to end.
    input.grabbing = true;
    colors.palettePressed(ButtonLeft, {144, 119}, control);
    EXPECT_EQ(settings.foreground, paletteAt(254, 267));
    EXPECT_FALSE(input.grabbing);
    EXPECT_EQ(context.gauges, 1);

    colors.palettePressed(ButtonRight, {0, 0}, control);
    EXPECT_EQ(settings.background, paletteAt(0, 0));
    EXPECT_EQ(settings.foreground, paletteAt(254, 267));

    const int f = settings.foreground, b = settings.background;
    input.grabbing = true;
    colors.palettePressed(ButtonMiddle, {70, 60}, control);
    EXPECT_EQ(settings.foreground, f);
    EXPECT_EQ(settings.background, b);
    EXPECT_FALSE(input.grabbing);
    // The middle button picks nothing, yet it ends the grab and repaints the gauges like the other
    // two, hence three repaints for three presses.
    EXPECT_EQ(context.gauges, 3);
}

TEST_F(ColorFixture, DoubleClicksCycleThePictures) {
    EXPECT_EQ(context.lastPalette, pictures::paletteImage(0));
    // Three pictures are cycled, so the third double click returns to 0 and the fourth shows that
    // the cycle goes on.
    for (int expected : {1, 2, 0, 1}) {
        colors.paletteDoubleClicked();
        EXPECT_EQ(colors.paletteIndex(), expected);
        EXPECT_EQ(colors.palette(), pictures::paletteImage(expected));
        EXPECT_EQ(context.lastPalette, colors.palette());
    }
    // An index from the settings outside the list draws nothing.
    const int before = context.palettes;
    colors.setPaletteIndex(7);
    EXPECT_EQ(context.palettes, before);
    EXPECT_EQ(colors.palette(), pictures::paletteImage(1));
}

TEST_F(ColorFixture, HoverShowsTheSwatchAndLeavingRestartsTheTimerUnlessGrabbing) {
    colors.paletteMouseEnter();
    EXPECT_FALSE(context.timerRunning);
    EXPECT_EQ(context.fits, 1);
    colors.paletteHovered({144, 119}, control);
    EXPECT_EQ(input.grabbedColor, paletteAt(254, 267));
    // Taken after hovering, so that only the single repaint caused by leaving is measured, the one
    // that clears the swatch.
    const int repaints = context.overlay;
    colors.paletteMouseLeave();
    EXPECT_TRUE(context.timerRunning);
    EXPECT_EQ(context.overlay, repaints + 1);

    // A grab holds the timer stopped by itself, so leaving the palette must not start it while the
    // grab lasts.
    colors.pickColorClicked();
    colors.paletteMouseEnter();
    colors.paletteMouseLeave();
    EXPECT_FALSE(context.timerRunning); // still grabbing: the swatch stays up
}

TEST_F(ColorFixture, GrabTogglesAndMultiColourEndsIt) {
    colors.pickColorClicked();
    EXPECT_TRUE(input.grabbing);
    EXPECT_FALSE(context.timerRunning);
    colors.pickColorClicked();
    EXPECT_FALSE(input.grabbing);
    EXPECT_TRUE(context.timerRunning);

    // Starts a new grab, so that choosing multi-colour has one to cancel and a stopped timer to
    // start again.
    colors.pickColorClicked();
    colors.randomColorsClicked();
    EXPECT_EQ(settings.foreground, MultiColor);
    EXPECT_FALSE(input.grabbing);
    EXPECT_TRUE(context.timerRunning);
    EXPECT_GE(context.gauges, 1);
    EXPECT_GE(context.swatches, 1);
}

TEST_F(ColorFixture, SwitchSwapsAndTurnsMultiColourIntoBlack) {
    settings.foreground = 0x123456;
    settings.background = 0xABCDEF;
    colors.swapColorsClicked();
    EXPECT_EQ(settings.foreground, 0xABCDEF);
    EXPECT_EQ(settings.background, 0x123456);

    colors.randomColorsClicked();
    // Multi-colour is a marker for the foreground, not a colour the background can take, so the
    // swap stores black in its place. The foreground receives 0x123456 from the background as
    // usual.
    colors.swapColorsClicked();
    EXPECT_EQ(settings.foreground, 0x123456); // multi-colour has ended
    EXPECT_EQ(settings.background, 0);
    // Two swaps and one switch to multi-colour, with one gauge repaint for each.
    EXPECT_EQ(context.gauges, 3);
}

TEST_F(ColorFixture, DialogConfirmsOrChangesNothing) {
    settings.foreground = MultiColor;
    // Cancelling must leave even the multi-colour marker alone, although the dialog was preset
    // with black, and must not repaint.
    context.dialogAnswer = std::nullopt;
    colors.colorDialog(true);
    EXPECT_EQ(context.dialogPreset, 0); // multi-colour presets black
    EXPECT_EQ(settings.foreground, MultiColor);
    EXPECT_EQ(context.gauges, 0);

    context.dialogAnswer = 0xA6CAF0;
    colors.colorDialog(true);
    EXPECT_EQ(settings.foreground, 0xA6CAF0);
    EXPECT_EQ(context.gauges, 1);

    settings.background = 0x00FF00;
    context.dialogAnswer = 0x0000FF;
    // The argument selects the target: false presets the dialog from the background and writes the
    // answer there, leaving the foreground as it was.
    colors.colorDialog(false);
    EXPECT_EQ(context.dialogPreset, 0x00FF00);
    EXPECT_EQ(settings.background, 0x0000FF);
    EXPECT_EQ(settings.foreground, 0xA6CAF0);
}

TEST(ColorDialogWidget, TwentyCustomColoursInOrder) {
    ColorDialog dialog;
    // isVisible is false for all children of a dialog that is not shown, so without this the
    // button check below would pass for nothing.
    dialog.show();
    ASSERT_EQ(dialog.customWells().size(), 20u);
    // The picker's own sixteen-slot custom section gives way to the twenty.
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        EXPECT_FALSE(b->isVisible() && b->text().contains("Custom")) << b->text().toStdString();
    EXPECT_EQ(DialogCustomColors.front(), 0x000000);
    EXPECT_EQ(DialogCustomColors[16], 0xC0DCC0);
    EXPECT_EQ(DialogCustomColors.back(), 0xA4A0A0);
    for (size_t i = 0; i < 20; ++i) {
        QTest::mouseClick(dialog.customWells()[i], Qt::LeftButton);
        EXPECT_EQ(dialog.currentColor(), DialogCustomColors[i]) << i;
    }
}

TEST(ColorDialogWidget, GetColorReturnsTheConfirmedColourOnly) {
    // getColor blocks in its own event loop, so the clicks must be queued before the call. The
    // zero timer fires once that loop runs and the dialog is the active modal widget.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<ColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->currentColor(), 0x808000);
        // Choosing a well other than the preset proves that the result is the confirmed colour and
        // not the initial one handed back.
        QTest::mouseClick(dialog->customWells()[17], Qt::LeftButton);
        dialog->accept();
    });
    EXPECT_EQ(ColorDialog::getColor(0x808000, nullptr), std::optional<int>(0xF0CAA6));

    // Closing counts as cancelling, so the preset 0x808000 must not come back as a choice.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(ColorDialog::getColor(0x808000, nullptr), std::nullopt);
}
