/*
 * Tests the tool panels inside a real, shown MainWindow. The tests find components by object name,
 * click or drag them through QTest, and then compare the window's tool settings, input state and
 * script with what the widgets paint. Some widgets only catch up on a timer tick, so such a check
 * must come after tick(). The fixture builds a new window for each test, so each starts from the
 * default colours, pen and mirror.
 */
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "about/about_window.h"
#include "app/main_window.h"
#include "app/tool_grid.h"
#include "assets/pictures.h"
#include "engine/colors.h"
#include "engine/script.h"
#include "tests/app/window_parts.h"
#include "tools/overlay_widget.h"
#include "tools/paint_box.h"
#include "tools/panels.h"

namespace crayonix {
namespace {

using crayonix::testing::part;
using crayonix::testing::waitForTick;
using crayonix::testing::waitForTicks;

// Owns the window through a unique_ptr; the references and pointers handed out by the helpers are
// valid only while the window lives.
class PanelsWindowTest : public ::testing::Test {
protected:
    // The window must be active before the tests send keys or set the focus. A failed ASSERT here
    // makes gtest skip the test body, so no test runs against a half-started window.
    void SetUp() override {
        window = std::make_unique<MainWindow>();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_TRUE(waitForTicks(*window));
    }
    Document& document() { return window->document(); }
    ToolSettings& tools() { return window->tools(); }
    CanvasInput& input() { return window->input(); }
    QWidget* child(const char* name) { return get<QWidget>(name); }
    /// The window's component of that name.
    template <typename T> T* get(const char* name) { return part<T>(*window, name); }
    QAction* act(const QString& name) { return get<QAction>(qPrintable(name)); }
    // Expected colour under a widget position. The box may be shown at another size than the 256
    // by 270 picture, so the position is scaled with integer division: in a box 128 wide, x = 127
    // reads picture column 127 * 256 / 128 = 254. A position inside the box stays inside the
    // picture.
    int palettePixel(int panel, QPoint pos) {
        const QSize size = get<ImageBox>("palette")->size();
        return fromRgb(pictures::paletteImage(panel).pixel(pos.x() * 256 / size.width(),
                                                           pos.y() * 270 / size.height()));
    }
    // grab() renders the widget anew, so the pixel shows the current state even when a repaint is
    // still pending. The position is used as an image position, which presumes a device pixel
    // ratio of 1.
    int gaugeDot(PaintBox* box, QPoint p) { return fromRgb(box->grab().toImage().pixel(p)); }
    /// A tick of tickTimer: the mirror panel and the multi-colour marker follow.
    void tick() { EXPECT_TRUE(waitForTick(*window, "tickTimer")); }

    std::unique_ptr<MainWindow> window;
};

TEST_F(PanelsWindowTest, PaletteCornersPickAndGaugesFollow) {
    ImageBox* palette = get<ImageBox>("palette");
    // The last row and column inside the box; width() and height() themselves would already lie
    // outside it.
    const QPoint last(palette->width() - 1, palette->height() - 1);
    QTest::mouseClick(palette, Qt::LeftButton, {}, last);
    EXPECT_EQ(tools().foreground, palettePixel(0, last));
    // (QTest reads a null position as the centre, so the top left corner is pressed at 1,1.)
    QTest::mouseClick(palette, Qt::RightButton, {}, {1, 1});
    // Position {1, 1} goes through the same scaling as the click, so both refer to the same
    // picture pixel.
    EXPECT_EQ(tools().background, palettePixel(0, {1, 1}));
    EXPECT_EQ(tools().background, 0); // the grey strip starts with black
    // The gauges are drawn in the new foreground colour at once.
    EXPECT_EQ(gaugeDot(get<PaintBox>("penWidthGauge"), {19, 19}), tools().foreground);
    EXPECT_EQ(gaugeDot(get<PaintBox>("noiseGauge"), {19, 10}), tools().foreground);
}

TEST_F(PanelsWindowTest, DoubleClicksCycleThePalettePictures) {
    ImageBox* palette = get<ImageBox>("palette");
    const QPoint p(100, 60);
    for (int expected : {1, 2, 0}) {
        // The index is read before the double click because the colour picked by its presses must
        // be looked up in the picture that was showing then.
        const int before = window->panels().colors().paletteIndex();
        QTest::mouseDClick(palette, Qt::LeftButton, {}, p);
        // QTest's double click leaves the button held; let go of it.
        QTest::mouseRelease(palette, Qt::LeftButton, {}, p);
        EXPECT_EQ(window->panels().colors().paletteIndex(), expected);
        // The second press picked from the picture shown before the change.
        EXPECT_EQ(tools().foreground, palettePixel(before, p));
        const QImage shown = palette->grab().toImage();
        EXPECT_EQ(shown.size(), palette->size());
    }
    // Three changes lead back to picture 0. The controls and the box each give out a picture, and
    // the two must agree.
    EXPECT_EQ(window->panels().colors().palette(), pictures::paletteImage(0));
    EXPECT_EQ(palette->picture(), pictures::paletteImage(0));
    window->panels().setColorPanel(2); // as the settings restore it
    EXPECT_EQ(palette->picture(), pictures::paletteImage(2));
    EXPECT_EQ(window->panels().colors().paletteIndex(), 2);
}

// Follows one grab from start to end: the button starts it and stops the paint timer, and the
// mouse release on the overlay ends it and restarts the timer. The empty canvas is white while the
// foreground starts as 0, so reading White proves that the colour came from the canvas.
TEST_F(PanelsWindowTest, GrabPicksFromTheCanvasAndEndsAtMouseUp) {
    OverlayWidget* overlay = get<OverlayWidget>("canvasOverlay");
    QTest::mouseClick(child("pickColorButton"), Qt::LeftButton);
    EXPECT_TRUE(input().state().grabbing);
    EXPECT_FALSE(get<QTimer>("paintTimer")->isActive());
    QTest::mouseMove(overlay, {50, 50});
    QTest::mousePress(overlay, Qt::LeftButton, {}, {50, 50});
    EXPECT_TRUE(document().script().empty()); // grabbing draws nothing
    QTest::mouseRelease(overlay, Qt::LeftButton, {}, {50, 50});
    EXPECT_FALSE(input().state().grabbing);
    EXPECT_TRUE(get<QTimer>("paintTimer")->isActive());
    EXPECT_EQ(tools().foreground, White);
    EXPECT_TRUE(document().script().empty());

    // A second click on "Grab color" switches it off again.
    QTest::mouseClick(child("pickColorButton"), Qt::LeftButton);
    QTest::mouseClick(child("pickColorButton"), Qt::LeftButton);
    EXPECT_FALSE(input().state().grabbing);
    EXPECT_TRUE(get<QTimer>("paintTimer")->isActive());

    // A palette press ends it too.
    QTest::mouseClick(child("pickColorButton"), Qt::LeftButton);
    QTest::mouseClick(get<ImageBox>("palette"), Qt::RightButton, {}, {1, 1});
    EXPECT_FALSE(input().state().grabbing);
}

// Starts with a grab in progress, so that choosing multi-colour must also end the grab and restart
// the paint timer.
TEST_F(PanelsWindowTest, MultiColourAndSwitch) {
    tools().background = 0x3366CC;
    QTest::mouseClick(child("pickColorButton"), Qt::LeftButton);
    QTest::mouseClick(child("randomColorsButton"), Qt::LeftButton);
    EXPECT_EQ(tools().foreground, MultiColor);
    EXPECT_FALSE(input().state().grabbing);
    EXPECT_TRUE(get<QTimer>("paintTimer")->isActive());
    // The swatch's visibility follows tickTimer, so the check needs a tick after the click. The
    // settings themselves change at once.
    tick();
    EXPECT_TRUE(get<ImageBox>("multiColorSwatch")->isVisible());
    // Both gauges show the random table, in the same order each time.
    const auto& random = window->randomColors();
    // Successive dots use successive table entries. On the width gauge rows 19 and 58 show entries
    // 0 and 1; on the noise gauge row 20 already shows entry 1.
    EXPECT_EQ(gaugeDot(get<PaintBox>("penWidthGauge"), {19, 19}), random[0]);
    EXPECT_EQ(gaugeDot(get<PaintBox>("penWidthGauge"), {19, 58}), random[1]);
    EXPECT_EQ(gaugeDot(get<PaintBox>("noiseGauge"), {19, 20}), random[1]);

    // MultiColor does not move to the background: the swap gives the foreground 0x3366CC and
    // leaves black, 0, behind. A second swap therefore yields black and not multi-colour again.
    QTest::mouseClick(child("swapColorsButton"), Qt::LeftButton);
    EXPECT_EQ(tools().foreground, 0x3366CC);
    EXPECT_EQ(tools().background, 0);
    tick();
    EXPECT_FALSE(get<ImageBox>("multiColorSwatch")->isVisible());
    EXPECT_EQ(gaugeDot(get<PaintBox>("penWidthGauge"), {19, 19}), 0x3366CC);

    QTest::mouseClick(child("swapColorsButton"), Qt::LeftButton);
    EXPECT_EQ(tools().foreground, 0);
    EXPECT_EQ(tools().background, 0x3366CC);
}

// The chooser replaces the real dialog, which would block the test. It notes the colour each
// dialog would open with and returns the current answer, so changing answer between clicks decides
// the next result.
TEST_F(PanelsWindowTest, ColourDialogsOnBothSquares) {
    std::vector<int> presets;
    std::optional<int> answer = 0x00C0FF;
    // The lambda refers to presets and answer by reference; both must still exist whenever a
    // swatch is clicked.
    window->panels().setColorChooser([&](int initial) {
        presets.push_back(initial);
        return answer;
    });
    QTest::mouseClick(get<PaintBox>("foregroundSwatch"), Qt::RightButton);
    EXPECT_EQ(tools().foreground, 0x00C0FF);
    // An empty answer is a cancelled dialog, so the background has to keep its White.
    answer = std::nullopt;
    QTest::mouseClick(get<PaintBox>("backgroundSwatch"), Qt::LeftButton);
    EXPECT_EQ(tools().background, White);
    answer = 0x123456;
    QTest::mouseClick(child("randomColorsButton"), Qt::LeftButton);
    // The multi-colour swatch appears only on a tick, and it has to be visible before it is
    // clicked.
    tick();
    QTest::mouseClick(get<ImageBox>("multiColorSwatch"), Qt::LeftButton);
    EXPECT_EQ(tools().foreground, 0x123456);
    // The last preset is 0 because the dialog opens with black when the foreground is MultiColor,
    // which is no colour a dialog could show.
    EXPECT_EQ(presets, (std::vector<int>{0, White, 0}));
}

TEST_F(PanelsWindowTest, GaugesSetByPressAndDragAtTheEdgeRows) {
    PaintBox* width = get<PaintBox>("penWidthGauge");
    // The limits below are worked out from this height, so the test stops here if the layout gives
    // another one.
    ASSERT_EQ(width->height(), 176);
    QTest::mousePress(width, Qt::LeftButton, {}, {10, 0});
    EXPECT_DOUBLE_EQ(tools().penWidth, 1.0);
    QTest::mouseMove(width, {10, 175});
    // Row 175 would give 17.5 - 1 = 16.5, which is above the limit of 17.6 - 2 = 15.6 and is cut
    // to it.
    EXPECT_DOUBLE_EQ(tools().penWidth, 15.6); // the height's tenth, less 2
    QTest::mouseRelease(width, Qt::LeftButton, {}, {10, 175});
    QTest::mousePress(width, Qt::RightButton, {}, {10, 55});
    QTest::mouseRelease(width, Qt::RightButton, {}, {10, 55});
    // Row 55 gives 5.5 - 1 = 4.5, here with the right button, and the marker then points at that
    // same row.
    EXPECT_DOUBLE_EQ(tools().penWidth, 4.5);
    EXPECT_EQ(fromRgb(width->grab().toImage().pixel(12, 55)), 0x0000FF); // the marker's tip

    PaintBox* noise = get<PaintBox>("noiseGauge");
    QTest::mousePress(noise, Qt::LeftButton, {}, {10, 5});
    EXPECT_EQ(tools().noise, 0);
    QTest::mouseMove(noise, {10, 95});
    EXPECT_EQ(tools().noise, 80);
    QTest::mouseRelease(noise, Qt::LeftButton, {}, {10, 95});
}

// The two checked values fit an opacity of (383 - value) / 255: 255 gives 128 / 255 and 128 gives
// 255 / 255 = 1.
TEST_F(PanelsWindowTest, TransparencyAtBothEnds) {
    get<QSlider>("transparencySlider")->setValue(255);
    EXPECT_NEAR(window->windowOpacity(), 128 / 255.0, 1e-9);
    get<QSlider>("transparencySlider")->setValue(128);
    EXPECT_EQ(window->windowOpacity(), 1.0);
}

// A tag holds two values: tag / 10 is the mirror count and a last digit of 0 means rotate only.
// Tag 21 is count 2 with doubling, and tag 100 is count 10, rotate only.
TEST_F(PanelsWindowTest, EveryMirrorActionSetsItsCountAndFlag) {
    const std::pair<const char*, int> tags[] = {
        {"actMirror00", 0},  {"actMirror11", 11}, {"actMirror20", 20},   {"actMirror21", 21},
        {"actMirror30", 30}, {"actMirror31", 31}, {"actMirror40", 40},   {"actMirror41", 41},
        {"actMirror50", 50}, {"actMirror51", 51}, {"actMirror60", 60},   {"actMirror61", 61},
        {"actMirror80", 80}, {"actMirror81", 81}, {"actMirror100", 100}, {"actMirror101", 101}};
    // A new window starts with the mirror off, so this action is checked before anything is
    // triggered.
    EXPECT_TRUE(act("actMirror00")->isChecked());
    for (const auto& [name, tag] : tags) {
        QAction* a = act(QString::fromLatin1(name));
        a->trigger();
        EXPECT_EQ(tools().mirrorCount, tag / 10) << name;
        EXPECT_EQ(tools().mirrorRotateOnly, tag % 10 == 0) << name;
        EXPECT_TRUE(a->isChecked()) << name;
        EXPECT_EQ(a->property("tag").toInt(), tag);
    }
}

// The panel edits a copy of the mirror settings: opening it loads count and doubling from the
// tools, and OK alone writes them back. The double box is the opposite of mirrorRotateOnly, so
// after actMirror21 it is checked.
TEST_F(PanelsWindowTest, CustomMirrorPanelOkCancelAndHash) {
    QFrame* panel = get<QFrame>("mirrorPanel");
    QPushButton* hash = get<QPushButton>("mirrorButton");
    QPushButton* ok = get<QPushButton>("mirrorOkButton");
    QSpinBox* count = get<QSpinBox>("mirrorCountBox");
    QCheckBox* doubled = get<QCheckBox>("mirrorDoubleBox");
    act("actMirror21")->trigger();
    QTest::mouseClick(hash, Qt::LeftButton);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(count->value(), 2);
    EXPECT_TRUE(doubled->isChecked());

    // No action stands for 7 mirrors, so after OK none of them may stay checked, or the menu would
    // show a count that is not in use.
    count->setValue(7);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(tools().mirrorCount, 7);
    EXPECT_FALSE(tools().mirrorRotateOnly);
    for (QAction* a : window->findChildren<QAction*>()) {
        if (a->objectName().startsWith("actMirror")) {
            EXPECT_FALSE(a->isChecked()) << a->objectName().toStdString();
        }
    }

    // Cancel keeps the state; "#" reloads what was typed away.
    QTest::mouseClick(hash, Qt::LeftButton);
    count->setValue(0);
    doubled->setChecked(false);
    QTest::mouseClick(get<QPushButton>("mirrorCancelButton"), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(tools().mirrorCount, 7);
    QTest::mouseClick(hash, Qt::LeftButton);
    EXPECT_EQ(count->value(), 7);
    EXPECT_TRUE(doubled->isChecked());

    // OK with 0 switches the mirror off without checking "Off".
    count->setValue(0);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(tools().mirrorCount, 0);
    EXPECT_FALSE(act("actMirror00")->isChecked());
    act("actMirror00")->trigger();
    EXPECT_TRUE(act("actMirror00")->isChecked());
}

TEST_F(PanelsWindowTest, ReturnInTheCustomPanelPressesOk) {
    QTest::mouseClick(get<QPushButton>("mirrorButton"), Qt::LeftButton);
    QSpinBox* count = get<QSpinBox>("mirrorCountBox");
    count->setFocus();
    count->setValue(9);
    QTest::keyClick(count, Qt::Key_Return);
    QFrame* panel = get<QFrame>("mirrorPanel");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(tools().mirrorCount, 9);
    // grab() also renders a hidden widget, so the white background can be checked after the panel
    // has closed.
    EXPECT_EQ(panel->grab().toImage().pixel(70, 6), qRgb(255, 255, 255));
}

// Expanding or collapsing the stamp bar can shift the caption below it. The panel is placed again
// on the tick, so its top edge is compared after each tick.
TEST_F(PanelsWindowTest, MirrorPanelStaysUnderItsCaption) {
    QWidget* title = get<QWidget>("mirrorPanelTitle");
    QTest::mouseClick(get<QPushButton>("mirrorButton"), Qt::LeftButton);
    QTest::mouseClick(child("stampMore"), Qt::LeftButton);
    tick();
    EXPECT_EQ(get<QFrame>("mirrorPanel")->y(), title->y() + title->height());
    QTest::mouseClick(child("stampLess"), Qt::LeftButton);
    tick();
    EXPECT_EQ(get<QFrame>("mirrorPanel")->y(), title->y() + title->height());
}

TEST_F(PanelsWindowTest, MoreAndLessOnTheThreeBars) {
    // The number is the row count when expanded. Rows are 34 high with 2 extra, so 5 rows give
    // 172, 4 rows give 138, and the collapsed bars show 2 rows, 70.
    const std::tuple<const char*, const char*, const char*, int> bars[] = {
        {"stampBar", "stampMore", "stampLess", 5},
        {"mirrorBar", "mirrorMore", "mirrorLess", 4},
        {"editBar", "editMore", "editLess", 4}};
    for (const auto& [bar, plus, minus, rows] : bars) {
        ToolGrid* grid = get<ToolGrid>(bar);
        QWidget* more = child(plus);
        QWidget* less = child(minus);
        QTest::mouseClick(more, Qt::LeftButton);
        EXPECT_EQ(grid->height(), rows * 34 + 2) << bar;
        EXPECT_FALSE(more->isVisible());
        EXPECT_TRUE(less->isVisible());
        QTest::mouseClick(less, Qt::LeftButton);
        EXPECT_EQ(grid->height(), 70) << bar;
        EXPECT_TRUE(more->isVisible());
        EXPECT_FALSE(less->isVisible());
    }
    // Collapsed, the stamp bar shows stamps 01 to 08 only.
    ToolGrid* stamps = get<ToolGrid>("stampBar");
    // bottom() is the last row inside a button, so it must be strictly less than the bar's height.
    // Button 8, the ninth, starts at or below that edge and is cut off entirely.
    EXPECT_LT(stamps->button(7)->geometry().bottom(), stamps->height());
    EXPECT_GE(stamps->button(8)->y(), stamps->height());
}

// Multi-colour stamping draws from the group of four that holds the chosen stamp. From a pen that
// is no stamp the button first selects stamp 01; when stamp 06 is already chosen, index 5, it
// stays chosen and the group is indexes 4 to 7.
TEST_F(PanelsWindowTest, MultiColourStampsStayInTheirGroup) {
    EXPECT_TRUE(act("actPenNormal")->isChecked());
    QTest::mouseClick(child("randomStampsButton"), Qt::LeftButton);
    EXPECT_TRUE(act("actPenStamp01")->isChecked());
    EXPECT_EQ(tools().penMode, PenMode::Stamp);
    EXPECT_EQ(tools().stampIndex, 0);
    EXPECT_TRUE(tools().stampMultiColor);

    act("actPenStamp06")->trigger();
    EXPECT_FALSE(tools().stampMultiColor);
    QTest::mouseClick(child("randomStampsButton"), Qt::LeftButton);
    EXPECT_TRUE(act("actPenStamp06")->isChecked());
    EXPECT_EQ(tools().stampIndex, 5);
    EXPECT_TRUE(tools().stampMultiColor);

    OverlayWidget* overlay = get<OverlayWidget>("canvasOverlay");
    // The clicks run from x = 40 to x = 385 on one row, each at its own place, so each can leave
    // its own stamp line.
    for (int i = 0; i < 24; ++i) QTest::mouseClick(overlay, Qt::LeftButton, {}, {40 + 15 * i, 80});
    QSet<int> used;
    for (const std::string& line : document().script().lines()) {
        if (line.rfind("Stamp(", 0) != 0) continue;
        // Words count from 1 with the command name first, so in a stamp line words 2 and 3 are the
        // position and word 4 is the stamp index.
        const int index = std::stoi(std::string(extractWord(line, 4, ScriptSeparators, true)));
        EXPECT_GE(index, 4);
        EXPECT_LE(index, 7);
        used.insert(index);
    }
    EXPECT_GE(used.size(), 2); // random pictures of the group, not one

    // Another pen leaves multi-colour on; only a stamp button ends it.
    act("actPenRect")->trigger();
    EXPECT_EQ(tools().penMode, PenMode::Rectangle);
    EXPECT_TRUE(tools().stampMultiColor);
    act("actPenStamp06")->trigger();
    EXPECT_FALSE(tools().stampMultiColor);
}

TEST_F(PanelsWindowTest, AboutOpensModallyFromTheLabelAndEscapeClosesIt) {
    for (int round = 0; round < 2; ++round) {
        QString version;
        bool modal = false;
        // The click below does not return while the dialog is open, so the visitor must be
        // scheduled beforehand; it then runs in the dialog's own event loop. It copies the label
        // text because the window is gone once the click returns. Two rounds show that the dialog
        // can be opened again after closing.
        QTimer::singleShot(50, [&] {
            auto* about = qobject_cast<AboutWindow*>(QApplication::activeModalWidget());
            ASSERT_NE(about, nullptr);
            modal = true;
            version = about->versionLabel->text();
            EXPECT_TRUE(about->ownerLabel->text().contains("2022"));
            QTest::keyClick(about, Qt::Key_Escape);
        });
        QTest::mouseClick(get<LinkLabel>("aboutLink"), Qt::LeftButton);
        // Stays false if the visitor found no about window, so a click that opens nothing is
        // noticed.
        EXPECT_TRUE(modal);
        EXPECT_EQ(version, "version 3.5.0");
        EXPECT_EQ(window->findChild<AboutWindow*>(), nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

} // namespace
} // namespace crayonix
