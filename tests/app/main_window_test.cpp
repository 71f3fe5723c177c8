/*
 * Drives a real, shown MainWindow with synthetic keys, mouse events and timer ticks, and checks
 * widget geometry, tool settings, the script and pixels afterwards. The shared fixture builds a
 * new window for its test and waits for the first ticks, so a test body starts from a placed
 * overlay and an empty script. Gestures enter through the overlay or an action, change the
 * document's script and the canvas image, and reach the screen on a repaint or a timer tick.
 * Timing matters throughout: checks that depend on a tick wait for that named timer. A few plain
 * tests check the action table, the handler bindings and the key names without a window.
 */
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QEnterEvent>
#include <QFile>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/action_table.h"
#include "app/actions.h"
#include "app/main_window.h"
#include "app/os_init.h"
#include "app/tool_grid.h"
#include "app/window_files.h"
#include "engine/script.h"
#include "history/frame_strip.h"
#include "tests/app/window_parts.h"
#include "tools/canvas_view.h"
#include "tools/overlay_widget.h"

namespace crayonix {
namespace {

using crayonix::testing::part;
using crayonix::testing::waitForTick;
using crayonix::testing::waitForTicks;

// The gesture and overlay fixtures derive from this one, so their tests get the same started
// window and the same lookups.
class MainWindowTest : public ::testing::Test {
protected:
    // The order counts: a window must be shown before it can be active, and Qt delivers shortcuts
    // only to the active window, which the key tests rely on. A failed assertion here makes gtest
    // skip the test body, so no test runs on a half-started window.
    void SetUp() override {
        window = std::make_unique<MainWindow>();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_TRUE(waitForTicks(*window)); // the first ticks place the overlay
    }
    /// The window's component of that name.
    template <typename T> T* get(const char* name) { return part<T>(*window, name); }
    QAction* act(const char* name) { return get<QAction>(name); }
    OverlayWidget* overlay() { return get<OverlayWidget>("canvasOverlay"); }
    QScrollArea* canvasArea() { return get<QScrollArea>("canvasArea"); }
    // Reads the canvas image itself, not the screen, so guides, previews and swatches drawn by the
    // overlay do not appear in it.
    QRgb pixel(int x, int y) { return window->canvas().image().pixel(x, y); }

    // Destroyed after the locals of a test body. A test that lends the window a local object has
    // to reset this first.
    std::unique_ptr<MainWindow> window;
};

// The expected rectangles belong to the 1000 x 700 start size. The canvas area is 187 px narrower
// than the window, 1000 - 187 = 813, and the resize test counts on the same difference.
TEST_F(MainWindowTest, WindowAndColumnsHaveTheirSizes) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Crayonix v3.5.0 - Velmora\u00AE"));
    EXPECT_EQ(window->size(), QSize(1000, 700));
    EXPECT_EQ(window->minimumSize(), QSize(800, 700));
    EXPECT_TRUE(window->acceptDrops());
    auto* left = window->findChild<QWidget*>(QStringLiteral("leftColumn"));
    auto* right = window->findChild<QWidget*>(QStringLiteral("rightColumn"));
    // Both pointers are read just below, so a missing column has to stop the test here.
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->geometry(), QRect(0, 0, 145, 700));
    EXPECT_EQ(right->geometry(), QRect(962, 0, 38, 700));
    EXPECT_EQ(canvasArea()->geometry(), QRect(0, 0, 813, 690)); // above the 10 px handle
    EXPECT_EQ(get<ImageBox>("palette")->height(), 120);
    EXPECT_EQ(get<PaintBox>("penWidthGauge")->height(), 176); // the File bar's four rows above
    EXPECT_EQ(get<PaintBox>("noiseGauge")->size(), QSize(38, 100));
    const QSlider* blend = get<QSlider>("transparencySlider");
    EXPECT_EQ(blend->height(), 27);
    EXPECT_EQ(blend->minimum(), 128);
    EXPECT_EQ(blend->maximum(), 255);
    // The start value is also the slider's minimum; the key test later expects to find the slider
    // still at 128.
    EXPECT_EQ(blend->value(), 128);
    EXPECT_EQ(blend->pageStep(), 10);
    EXPECT_EQ(get<SlideHandle>("frameStripHandle")->height(), 10);
    EXPECT_TRUE(get<FrameStrip>("frameStrip")->isHidden());
    EXPECT_TRUE(get<QScrollBar>("playPositionBar")->isHidden());
    const QFrame* mirror = get<QFrame>("mirrorPanel");
    EXPECT_TRUE(mirror->isHidden());
    EXPECT_EQ(mirror->size(), QSize(138, 128));
    EXPECT_TRUE(get<QCheckBox>("mirrorLinesBox")->isChecked());
    // The two 24 x 24 swatches overlap: this one covers x 2 to 25 and y 12 to 35, the other x 12
    // to 35 and y 2 to 25, so they share a 14 x 14 square.
    EXPECT_EQ(get<PaintBox>("foregroundSwatch")->geometry(), QRect(2, 12, 24, 24));
    EXPECT_EQ(get<PaintBox>("backgroundSwatch")->geometry(), QRect(12, 2, 24, 24));
    // Pairs of a widget's object name and the caption it must show.
    const char* titles[][2] = {
        {"drawTitle", "Draw"}, {"stampTitle", "Stamp"}, {"mirrorPanelTitle", "Mirror"},
        {"editTitle", "Edit"}, {"colorTitle", "Color"}, {"transparencyTitle", "Transparency"},
        {"fileTitle", "File"}, {"penTitle", "Pen"},     {"noiseTitle", "Noise"},
        {"playTitle", "Play"}};
    for (const auto& t : titles) {
        // The lookup matches type as well as name, so a widget of that name which is not a
        // TitleBar also gives null and fails the next line.
        auto* bar = window->findChild<TitleBar*>(QString::fromLatin1(t[0]));
        ASSERT_TRUE(bar) << t[0];
        EXPECT_EQ(bar->caption(), QString::fromLatin1(t[1]));
        EXPECT_EQ(bar->height(), 22);
    }
}

TEST_F(MainWindowTest, TimersAndStartState) {
    // Name, interval in milliseconds, and whether the timer runs in a window that has just
    // started.
    const std::tuple<const char*, int, bool> timers[] = {{"playTimer", 5, false},
                                                         {"pauseBlinkTimer", 1000, false},
                                                         {"paintTimer", 10, true},
                                                         {"tickTimer", 10, true}};
    for (const auto& [name, interval, running] : timers) {
        // The 10 ms intervals hold only while the window is not idle; an idle window runs its
        // paint timer at IdleInterval instead.
        const QTimer* timer = get<QTimer>(name);
        EXPECT_EQ(timer->interval(), interval) << name;
        EXPECT_EQ(timer->isActive(), running) << name;
    }
    const ToolSettings& s = window->tools();
    EXPECT_EQ(s.penWidth, 5.0);
    EXPECT_EQ(s.noise, 10);
    EXPECT_EQ(s.penMode, PenMode::Normal);
    EXPECT_EQ(s.mirrorCount, 0);
    EXPECT_TRUE(window->document().script().empty());
    // The checked pen and mirror actions must agree with the settings above: PenMode::Normal and a
    // mirror count of 0.
    EXPECT_TRUE(act("actPenNormal")->isChecked());
    EXPECT_TRUE(act("actMirror00")->isChecked());
    // Tooltips wake up at once.
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 0);
}

TEST_F(MainWindowTest, RandomColorsAreTheSameOnEveryRunAndInRange) {
    // A second window in the same process has to make the same colours as the fixture's, so its
    // colours cannot depend on the clock or on the first window's draws.
    MainWindow other;
    EXPECT_EQ(window->randomColors(), other.randomColors());
    for (int c : window->randomColors())
        for (int channel : {c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF}) {
            // The range 50 to 249 holds 200 values, the same bound that the replay below passes to
            // bounded().
            EXPECT_GE(channel, 50);
            EXPECT_LE(channel, 249);
        }
    // The generator is seeded from the clock afterwards.
    RandomSource fresh;
    // Takes 384 numbers, three for each of 128, to bring a new generator to the place where the
    // window's would stand after its colours. Without this step the sequences could differ merely
    // because they started at different places.
    for (int i = 0; i < 3 * 128; ++i) fresh.bounded(200);
    bool differs = false;
    // Both generators are drawn from on each pass, since |= does not short-circuit, so they stay
    // in step. Eight equal draws out of a million by chance are too unlikely to matter.
    for (int i = 0; i < 8; ++i)
        differs |= fresh.bounded(1000000) != window->random().bounded(1000000);
    EXPECT_TRUE(differs);
}

TEST_F(MainWindowTest, ActionTableGivesCaptionsIconsShortcutsAndGroups) {
    struct Case {
        const char* name;
        const char* toolTip;
        int icon;
        const char* shortcut;
        // 0 means the action is in no group and not checkable, 1 is the group of pens and stamps,
        // 2 the group of mirrors.
        int group;
        int tag;
    };
    const Case cases[] = {
        {"actPenNormal", "Normal Pen (Ctrl+1)", 0, "Ctrl+1", 1, 0},
        {"actPenPaint", "Paint (Ctrl+4)", 3, "Ctrl+4", 1, 0},
        {"actPenTriangle", "Triangle (Ctrl+8)", 42, "Ctrl+8", 1, 0},
        {"actPenStamp05", "", 4, "", 1, 0},
        {"actMirror00", "Off", 4, "", 2, 0},
        {"actMirror101", "", 19, "", 2, 101},
        {"actMirror21", "", 7, "", 2, 21},
        {"actUndo", "Undo (Ctrl+Z)", 20, "Ctrl+Z", 0, 0},
        {"actRedo", "Redo (Ctrl+Shift+Z)", 21, "Ctrl+Shift+Z", 0, 0},
        {"actClear", "Clear All (Ctrl+Del)", 22, "Ctrl+Del", 0, 0},
        {"actZoomIn", "Zoom In (Ctrl+=)", 27, "Ctrl+=", 0, 0},
        {"actZoomOut", "Zoom Out (Ctrl+-)", 28, "Ctrl+-", 0, 0},
        {"actRotateLeft", "Rotate Left (2 degrees, 45 with Shift) (Shift+Left)", 44, "Shift+Left",
         0, 0},
        {"actRotateRight", "Rotate Right (2 degrees, 45 with Shift) (Shift+Right)", 45,
         "Shift+Right", 0, 0},
        {"actCenter", "Move to Center", 46, "", 0, 0},
        {"actSlide", "Add Frame", 37, "", 0, 0},
        {"actSaveAnimation", "Save Animation (Ctrl+Shift+S)", 47, "Ctrl+Shift+S", 0, 0},
        {"actPrint", "Print the picture (Ctrl+P)", 48, "Ctrl+P", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAction* a = act(c.name);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->toolTip(), QString::fromLatin1(c.toolTip));
        EXPECT_EQ(a->property("imageIndex").toInt(), c.icon);
        // PortableText spells the keys the same on each platform, while the native format would
        // turn Ctrl into a symbol on a Mac.
        EXPECT_EQ(a->shortcut().toString(QKeySequence::PortableText),
                  QString::fromLatin1(c.shortcut));
        EXPECT_EQ(a->property("tag").toInt(), c.tag);
        EXPECT_EQ(a->isCheckable(), c.group != 0);
        if (c.group) {
            QActionGroup* group = a->actionGroup();
            ASSERT_TRUE(group);
            // Pens and stamps share one exclusive choice, 8 + 20 = 28 actions; the mirrors have
            // their own 16. These are the button counts of the bars in the table test below.
            EXPECT_EQ(group->actions().size(), c.group == 1 ? 28 : 16);
        }
        EXPECT_FALSE(a->icon().isNull());
    }
    EXPECT_EQ(actionTable().size(), 72u);
    EXPECT_EQ(act("actFullScreen")->shortcut(), QKeySequence(Qt::Key_F11));
    // Pause and Stop exist from the start but stay hidden until playback, which is why the play
    // bar has to reflow.
    EXPECT_FALSE(act("actPause")->isVisible());
    EXPECT_FALSE(act("actStop")->isVisible());
    // shortcut() returns just the first of these, the Ctrl+= of the table above.
    EXPECT_EQ(act("actZoomIn")->shortcuts().size(), 2);
}

TEST_F(MainWindowTest, ButtonsSitInTheirCells) {
    ToolGrid* draw = get<ToolGrid>("penBar");
    ASSERT_TRUE(draw);
    // Cells are 36 px apart across and 34 px down, from (1, 2), four to a row. Button 5 is in
    // column 1 of row 1: 1 + 36 = 37 and 2 + 34 = 36. Button 19 of the stamps is in column 3 of
    // row 4: 1 + 108 = 109 and 2 + 136 = 138.
    EXPECT_EQ(draw->button(0)->geometry(), QRect(1, 2, 34, 34));
    EXPECT_EQ(draw->button(3)->pos(), QPoint(109, 2));
    EXPECT_EQ(draw->button(5)->pos(), QPoint(37, 36));
    EXPECT_EQ(draw->button(5)->defaultAction(), act("actPenRect"));
    ToolGrid* mirror = get<ToolGrid>("mirrorBar");
    EXPECT_EQ(mirror->button(15)->pos(), QPoint(109, 104));
    EXPECT_EQ(mirror->button(15)->defaultAction(), act("actMirror101"));
    EXPECT_EQ(get<ToolGrid>("editBar")->button(15)->defaultAction(), act("actCenter"));
    EXPECT_EQ(get<ToolGrid>("stampBar")->button(19)->pos(), QPoint(109, 138));
    EXPECT_EQ(get<ToolGrid>("editBar")->button(0)->toolTipDuration(), 3000);

    // Hidden actions take no cell: the play bar reflows when playback shows Pause and Stop.
    ToolGrid* play = get<ToolGrid>("playBar");
    // This bar has one column. Buttons 1 and 2 are hidden, so button 3 moves up to row 1, at y = 2
    // + 34 = 36, and button 4 to row 2, at 70.
    EXPECT_EQ(play->button(3)->pos(), QPoint(1, 36));
    EXPECT_EQ(play->button(4)->pos(), QPoint(1, 70)); // Save Animation, under Add Frame
    EXPECT_EQ(play->button(4)->defaultAction(), act("actSaveAnimation"));
    // The four changes imitate playback without starting it: Play and Add Frame go, Pause and Stop
    // come. Two buttons still precede Save Animation, so its cell does not move.
    act("actPlay")->setVisible(false);
    act("actPause")->setVisible(true);
    act("actStop")->setVisible(true);
    act("actSlide")->setVisible(false);
    EXPECT_TRUE(play->button(0)->isHidden());
    EXPECT_EQ(play->button(1)->pos(), QPoint(1, 2));
    EXPECT_EQ(play->button(2)->pos(), QPoint(1, 36));
    EXPECT_EQ(play->button(4)->pos(), QPoint(1, 70)); // in the same cell during playback
}

TEST_F(MainWindowTest, ShortcutsAndButtonsSelectPensStampsAndMirrors) {
    // Goes through the window's shortcut handling rather than through trigger(), so the key
    // binding is tested along with the handler.
    QTest::keyClick(window.get(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(window->tools().penMode, PenMode::Corner);
    EXPECT_TRUE(act("actPenCorner")->isChecked());
    EXPECT_FALSE(act("actPenNormal")->isChecked());
    QTest::keyClick(window.get(), Qt::Key_8, Qt::ControlModifier);
    EXPECT_EQ(window->tools().penMode, PenMode::Triangle);

    // Set by hand so that the check after the click can show that choosing a stamp clears it.
    window->tools().stampMultiColor = true;
    ToolGrid* stamps = get<ToolGrid>("stampBar");
    QTest::mouseClick(stamps->button(5), Qt::LeftButton);
    EXPECT_EQ(window->tools().penMode, PenMode::Stamp);
    // Stamp indexes and buttons count from 0 while the action names count from 1, so button 5 is
    // index 5 and actPenStamp06.
    EXPECT_EQ(window->tools().stampIndex, 5);
    EXPECT_FALSE(window->tools().stampMultiColor);
    EXPECT_TRUE(act("actPenStamp06")->isChecked());
    EXPECT_FALSE(act("actPenTriangle")->isChecked());
    // A second click keeps the radio button checked.
    QTest::mouseClick(stamps->button(5), Qt::LeftButton);
    EXPECT_TRUE(act("actPenStamp06")->isChecked());

    ToolGrid* mirrors = get<ToolGrid>("mirrorBar");
    QTest::mouseClick(mirrors->button(15), Qt::LeftButton); // actMirror101
    // The digits before the last give the count and a last digit of 1 turns rotate-only off: 101
    // gives 10 and false, 20 gives 2 and true, 00 gives 0 and true.
    EXPECT_EQ(window->tools().mirrorCount, 10);
    EXPECT_FALSE(window->tools().mirrorRotateOnly);
    EXPECT_FALSE(act("actMirror00")->isChecked());
    QTest::mouseClick(mirrors->button(2), Qt::LeftButton); // actMirror20
    EXPECT_EQ(window->tools().mirrorCount, 2);
    EXPECT_TRUE(window->tools().mirrorRotateOnly);
    QTest::mouseClick(mirrors->button(0), Qt::LeftButton); // actMirror00
    EXPECT_EQ(window->tools().mirrorCount, 0);
    EXPECT_TRUE(window->tools().mirrorRotateOnly);
    EXPECT_TRUE(act("actMirror00")->isChecked());
    // The custom mirror can uncheck every preset.
    act("actMirror00")->setChecked(false);
    // An exclusive group keeps a click from unchecking its checked action, but setChecked(false)
    // gets past that and leaves the group with nothing checked.
    EXPECT_EQ(act("actMirror00")->actionGroup()->checkedAction(), nullptr);
}

// A handler never bound would leave its buttons doing nothing: the window refuses to start.
TEST(ActionHandlers, EveryHandlerIsBoundOrNamed) {
    // A bare widget is enough to own the actions. It is declared before the list so that it is
    // destroyed after it.
    QWidget host;
    ActionList actions(host);
    // Before any bind() the list names all the handlers, in the order of their numbers, so
    // PenNormal comes first.
    EXPECT_EQ(actions.unboundHandlers().size(), ActionHandlerCount);
    EXPECT_EQ(actions.unboundHandlers().first(), QStringLiteral("PenNormal"));
    // The bound lambdas hold this vector by reference and append on each trigger, so it records
    // both who fired and in what order.
    std::vector<ActionId> senders;
    for (int h = 0; h < ActionHandlerCount; ++h)
        if (h != static_cast<int>(ActionHandler::Save))
            actions.bind(static_cast<ActionHandler>(h),
                         [&](ActionId sender) { senders.push_back(sender); });
    // Leaving out exactly one handler shows that the list names what is missing, not merely that
    // something is.
    EXPECT_EQ(actions.unboundHandlers(), QStringList{QStringLiteral("Save")});
    // Shared handlers run with the action that fired.
    actions.action(ActionId::Redo)->trigger();
    // trigger() runs the handler before it returns, so the vector can be compared on the next line
    // without an event loop.
    actions.action(ActionId::Mirror41)->trigger();
    EXPECT_EQ(senders, (std::vector<ActionId>{ActionId::Redo, ActionId::Mirror41}));
    actions.bind(ActionHandler::Save, [](ActionId) {});
    EXPECT_TRUE(actions.unboundHandlers().isEmpty());
}

// The table is indexed by its ids, and every bar's buttons have their own places.
TEST(ActionTable, IdsIndexTheTableAndBarsHaveNoGaps) {
    // The loop indexes the table up to ActionCount, so a shorter table must stop the test before
    // it reads past the end.
    ASSERT_EQ(actionTable().size(), static_cast<size_t>(ActionCount));
    for (int i = 0; i < ActionCount; ++i) {
        const ActionEntry& entry = actionTable()[i];
        EXPECT_EQ(static_cast<int>(entry.id), i) << entry.name.toStdString();
        EXPECT_NE(entry.handler, ActionHandler::Count) << entry.name.toStdString();
    }
    // The number of buttons that each bar must have, counted over all the places in the table.
    const std::pair<ToolBarId, int> bars[] = {{ToolBarId::Pens, 8},     {ToolBarId::Stamps, 20},
                                              {ToolBarId::Mirrors, 16}, {ToolBarId::Edit, 16},
                                              {ToolBarId::File, 5},     {ToolBarId::Play, 5}};
    for (const auto& [bar, buttons] : bars) {
        std::vector<int> positions;
        for (const ActionEntry& entry : actionTable())
            for (const ToolBarPlace& place : entry.places)
                if (place.bar == bar) positions.push_back(place.position);
        // After sorting, the positions must read 0, 1, 2 and so on. With the count already right,
        // a place used twice shows up here: 0, 1, 1, 3 fails at index 2.
        std::sort(positions.begin(), positions.end());
        ASSERT_EQ(static_cast<int>(positions.size()), buttons) << toolBarName(bar).toStdString();
        for (int i = 0; i < buttons; ++i) EXPECT_EQ(positions[i], i);
    }
    // The actions that start checked are the settings' defaults too: the two check-actions
    // and the sound switch.
    std::vector<ActionId> checked;
    // The walk goes in table order, which is id order, so the expected list has to name the ids in
    // that order too.
    for (const ActionEntry& entry : actionTable())
        if (entry.checked) checked.push_back(entry.id);
    EXPECT_EQ(checked,
              (std::vector<ActionId>{ActionId::PenNormal, ActionId::Mirror00, ActionId::Sound}));
}

TEST_F(MainWindowTest, KeyEventsStoreTheShiftStateFromAnyControl) {
    QTest::keyPress(window.get(), Qt::Key_Shift, Qt::ShiftModifier);
    // The window's input keeps its own shift state from key events. The transform actions read
    // that state, so a missed key event would give them the wrong step.
    EXPECT_EQ(window->input().state().shift, ShiftKey);
    QTest::keyRelease(window.get(), Qt::Key_Shift, Qt::NoModifier);
    EXPECT_EQ(window->input().state().shift, 0);
    // Key preview: the focused control gets the key, the window still sees it.
    QSlider* blend = get<QSlider>("transparencySlider");
    // With the focus on the slider the key events go to the slider, and the window has to notice
    // them on the way.
    blend->setFocus();
    QTest::keyPress(blend, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(window->input().state().shift, ShiftKey);
    QTest::keyPress(blend, Qt::Key_Control, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->input().state().shift, ShiftKey | CtrlKey);
    // QTest also sends a release for each modifier named in the call, so this one line lets go of
    // Ctrl and then of Shift, and the state falls to 0.
    QTest::keyRelease(blend, Qt::Key_Control,
                      Qt::ShiftModifier); // and Shift
    EXPECT_EQ(window->input().state().shift, 0);
    EXPECT_EQ(blend->value(),
              128); // the keys themselves did nothing else
    EXPECT_TRUE(window->document().script().empty());
}

TEST_F(MainWindowTest, CanvasFollowsTheScrollBoxUntilDrawingBegins) {
    EXPECT_EQ(window->canvas().image().size(), QSize(813, 690));
    EXPECT_EQ(get<CanvasView>("canvasView")->geometry(), QRect(0, 0, 813, 690));
    EXPECT_EQ(overlay()->geometry(), QRect(0, 0, 813, 690));
    EXPECT_EQ(window->canvas().symmetry().overlayWidth(), 813);
    EXPECT_EQ(window->canvas().symmetry().overlayHeight(), 690);
    // The last pixel of an 813 x 690 image, so the blank canvas reaches its far corner.
    EXPECT_EQ(pixel(812, 689), qRgb(255, 255, 255));

    // The window's new size reaches the scroll box through the layout, a little later.
    const auto scrollBoxWidth = [this](int width) {
        // Waits for the width alone, because resize() returns before the layout has passed the new
        // size on. Checking the canvas at once would see the old one.
        return QTest::qWaitFor([&] { return canvasArea()->width() == width; }, 5000);
    };
    // A red marker pixel tells a new blank canvas from an old one that was kept, which the size
    // alone would not show.
    window->canvas().image().setPixel(5, 5, qRgb(255, 0, 0));
    window->resize(900, 700);
    ASSERT_TRUE(scrollBoxWidth(713));
    // 900 - 187 = 713 wide; the height does not change.
    EXPECT_EQ(window->canvas().image().size(), QSize(713, 690));
    EXPECT_EQ(pixel(5, 5), qRgb(255, 255, 255)); // a new blank canvas
    EXPECT_EQ(overlay()->size(), QSize(713, 690));

    // A stroke without a single element is enough to count as a drawing and fix the canvas size.
    window->document().beginStroke(); // a drawing keeps its canvas
    window->document().endStroke();
    window->canvas().image().setPixel(5, 5, qRgb(255, 0, 0));
    window->resize(1100, 700);
    ASSERT_TRUE(scrollBoxWidth(913));
    EXPECT_EQ(window->canvas().image().size(), QSize(713, 690));
    EXPECT_EQ(pixel(5, 5), qRgb(255, 0, 0));

    // Detached (an opened picture): untouched even with an empty script.
    window->document().restore(Script(), 0, QSize(713, 690), QImage(), QString());
    // The script is empty again, so nothing but this switch can keep the canvas at 713 while the
    // window shrinks.
    window->setResizeAttached(false);
    window->resize(1000, 700);
    ASSERT_TRUE(scrollBoxWidth(813));
    EXPECT_EQ(window->canvas().image().size(), QSize(713, 690));
    window->setResizeAttached(true);
    // The window's size does not change here, so no resize brings the canvas up to date; the call
    // does it directly, and 1000 - 187 gives 813.
    window->followWindowSize();
    EXPECT_EQ(window->canvas().image().size(), QSize(813, 690));
}

TEST_F(MainWindowTest, PaintTickPlacesOverlayAndPlayBarAndEndsIgnoreMouse) {
    // Set by hand; the wait below shows that one paint tick clears it.
    window->input().state().ignoreMouse = true;
    window->document().clear(QSize(400, 300));
    window->repaintCanvas();
    ASSERT_TRUE(waitForTick(*window, "paintTimer"));
    EXPECT_FALSE(window->input().state().ignoreMouse);
    EXPECT_EQ(overlay()->geometry(), QRect(0, 0, 400, 300));
    EXPECT_EQ(window->canvas().symmetry().overlayWidth(), 400);
    // On the 400 x 300 canvas the bar begins 50 px from the left, ends 50 px from the right, 400 -
    // 100 = 300 wide, and has its top 50 px above the bottom.
    EXPECT_EQ(get<QScrollBar>("playPositionBar")->geometry(), QRect(50, 250, 300, 21));
    // Stopped (colour grab): the overlay keeps the size given to it, however long.
    window->setPaintTimerRunning(false);
    overlay()->resize(813, 690);
    // Waits on the other timer, since the paint timer is stopped. Three ticks pass without putting
    // the overlay back to the canvas size.
    ASSERT_TRUE(waitForTick(*window, "tickTimer", 3));
    EXPECT_EQ(overlay()->size(), QSize(813, 690));
    window->setPaintTimerRunning(true);
    ASSERT_TRUE(waitForTick(*window, "paintTimer"));
    EXPECT_EQ(overlay()->size(), QSize(400, 300));
}

TEST_F(MainWindowTest, OverlayForwardsButtonOrdinalsAndShiftStates) {
    QSignalSpy downs(overlay(), &PaintBox::mouseDown);
    QSignalSpy ups(overlay(), &PaintBox::mouseUp);
    QTest::mousePress(overlay(), Qt::RightButton, Qt::ShiftModifier, QPoint(20, 30));
    QTest::mouseRelease(overlay(), Qt::RightButton, Qt::ShiftModifier, QPoint(22, 31));
    QTest::mousePress(overlay(), Qt::MiddleButton, Qt::NoModifier, QPoint(5, 6));
    QTest::mouseRelease(overlay(), Qt::MiddleButton, Qt::NoModifier, QPoint(5, 6));
    ASSERT_EQ(downs.size(), 2);
    // The arguments are button, shift state, x and y. Right is 1 and middle is 2. The state at a
    // press includes the pressed button, while the one at a release, checked below, no longer
    // does.
    EXPECT_EQ(downs[0], (QList<QVariant>{1, ShiftKey | ShiftRightButton, 20, 30}));
    EXPECT_EQ(downs[1], (QList<QVariant>{2, ShiftMiddleButton, 5, 6}));
    EXPECT_EQ(ups[0], (QList<QVariant>{1, ShiftKey, 22, 31}));
    EXPECT_EQ(overlay()->pointerPosition(), QPoint(5, 6));
}

TEST_F(MainWindowTest, PlayBarShowsOnlyDuringPlaybackNearTheBottom) {
    QScrollBar* bar = get<QScrollBar>("playPositionBar");
    QTest::mouseMove(overlay(), QPoint(100, 680));
    EXPECT_TRUE(bar->isHidden()); // Play visible: no playback
    // The window takes a hidden Play action to mean that playback is running, so no drawing has to
    // be played here.
    act("actPlay")->setVisible(false);
    // The limit itself does not count: with a canvas 690 high the bar shows at y = 591 and hides
    // at 590.
    QTest::mouseMove(overlay(), QPoint(100, 591)); // 690 - 100 = 590
    EXPECT_FALSE(bar->isHidden());
    QTest::mouseMove(overlay(), QPoint(100, 590));
    EXPECT_TRUE(bar->isHidden());
}

TEST_F(MainWindowTest, MirrorPanelFollowsItsTitleAndMultiColourMarkerShows) {
    QWidget* title = get<QWidget>("mirrorPanelTitle");
    QWidget* marker = get<ImageBox>("multiColorSwatch");
    EXPECT_EQ(get<QFrame>("mirrorPanel")->y(), title->y() + title->height());
    window->tools().foreground = MultiColor;
    // The marker is brought up to date by the tick timer, not by the change of colour, so it can
    // be wrong until the next tick.
    ASSERT_TRUE(waitForTick(*window, "tickTimer"));
    EXPECT_FALSE(marker->isHidden());
    window->tools().foreground = 0;
    ASSERT_TRUE(waitForTick(*window, "tickTimer"));
    EXPECT_TRUE(marker->isHidden());
}

// The strip shows the frame list: the last thumbnail follows the live drawing.
TEST_F(MainWindowTest, TheStripShowsTheFrameList) {
    const FrameStrip* strip = get<FrameStrip>("frameStrip");
    // On an empty list this call adds a thumbnail; when one is there, the next call repaints the
    // last one, so the count stays at 1.
    window->refreshLastThumbnail(); // the first one
    window->canvas().image().fill(Qt::red);
    window->refreshLastThumbnail(); // repaints it
    EXPECT_EQ(strip->count(), 1);
    EXPECT_EQ(strip->thumbnail(0)->picture(), FrameList::pictureOf(window->canvas().image()));
    // Thumbnails live outside the script, so making one does not turn an untouched window into a
    // drawing.
    EXPECT_TRUE(window->document().script().empty());
    EXPECT_TRUE(strip->isHidden());
    // Changes to the frame list must reach the strip with no call to the strip itself.
    window->frames().append(QImage(4, 4, QImage::Format_RGB32));
    EXPECT_EQ(strip->count(), 2);
    window->frames().truncate(0);
    EXPECT_EQ(strip->count(), 0);
}

// What the canvas changed reaches the view as one paint of that part, and a new picture of
// another size as one paint of the whole.
TEST_F(MainWindowTest, ARenderShowsAsOneChange) {
    // Records the region of each paint event. Returning false lets the event go on to the view,
    // which still paints itself.
    struct PaintSpy : QObject {
        std::vector<QRegion> painted;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                painted.push_back(static_cast<QPaintEvent*>(event)->region());
            return false;
        }
    } spy;
    auto* view = get<CanvasView>("canvasView");
    // Flushes earlier changes before the spy is installed, or they would add to the first recorded
    // region.
    window->repaintCanvas(); // nothing left over from the start
    view->installEventFilter(&spy);
    window->canvas().raster().drawLine(100, 100, 200, 150, Pen{255, 5});
    window->canvas().raster().drawStamp(400, 300, 2, 16);
    window->repaintCanvas();
    // No event loop runs between the two drawings and this check, so the paint has to happen
    // inside repaintCanvas(), and both drawings must share it.
    ASSERT_EQ(spy.painted.size(), 1u);
    const QRect box = spy.painted[0].boundingRect();
    // The first rectangle is the line from (100, 100) to (200, 150) with both ends included. The
    // second is the stamp, which reaches 16 px either side of (400, 300): 384 to 415 and 284 to
    // 315.
    EXPECT_TRUE(box.contains(QRect(100, 100, 101, 51)) && box.contains(QRect(384, 284, 32, 32)));
    // Guards against repainting everything: the two parts span about 316 x 216 px, well under half
    // of the 813 x 690 view.
    EXPECT_LT(box.width() * box.height(), view->width() * view->height() / 2);

    // Restoring a document paints by itself, with no repaintCanvas() call, and must add exactly
    // one event to the one already recorded.
    window->document().restore(Script(), 0, QSize(300, 200), QImage(), QString());
    ASSERT_EQ(spy.painted.size(), 2u);
    EXPECT_EQ(view->size(), QSize(300, 200));
    EXPECT_EQ(spy.painted.back().boundingRect(), QRect(0, 0, 300, 200));
    view->removeEventFilter(&spy);
}

TEST(MacKeyNames, ToolTipsAndHintsUseMacKeyNames) {
    const QList<QKeySequence> keys{QKeySequence(QStringLiteral("Ctrl+Shift+Z"))};
    // The last argument picks the Mac key names, so both spellings are tested on whatever platform
    // runs the test.
    EXPECT_EQ(MainWindow::toolTipText(QStringLiteral("Redo"), keys, true),
              QStringLiteral("Redo (Command+Shift+Z)"));
    EXPECT_EQ(MainWindow::toolTipText(QStringLiteral("Redo"), keys, false),
              QStringLiteral("Redo (Ctrl+Shift+Z)"));
    // Matching ignores case, but the replacement goes in as it is written: CTRL+ becomes Command+,
    // and the letter after it keeps its own case.
    EXPECT_EQ(replaceEach(QStringLiteral("ctrl+A, CTRL+b, alt+c"),
                          {QStringLiteral("Ctrl+"), QStringLiteral("Alt+")},
                          {QStringLiteral("Command+"), QStringLiteral("Option+")}),
              QStringLiteral("Command+A, Command+b, Option+c"));
    // A pair that would bring its own text back is skipped instead of looping forever.
    EXPECT_EQ(replaceEach(QStringLiteral("ab"), {QStringLiteral("a")}, {QStringLiteral("aa")}),
              QStringLiteral("ab"));
}

} // namespace
} // namespace crayonix

namespace crayonix {
namespace {

// The transform actions rewrite the drawing with its undo count and the step Shift picks.
TEST_F(MainWindowTest, TransformActionsTakeTheirStepFromShift) {
    struct Case {
        const char* action;
        // Picks the large step. A move is 10 px, or 100 with Shift: y 250 becomes 150 for up and x
        // 300 becomes 290 for left without Shift. A turn is 2 degrees, or 45 with Shift, and
        // turning right lowers the angle.
        bool shift;
        // Flips and zooms depend on the canvas. A horizontal flip on 800 turns x 100 into 700. The
        // height of 595 puts the centre at 297.5, so rounding inside the zoom would show.
        QSize canvas;
        const char* before;
        const char* after;
    };
    // Zooming in by 1.1 about (400, 297.5) gives x = 400 - 300 * 1.1 = 70, y = 297.5 - 197.5 * 1.1
    // = 80.25 and width 5.5. Zooming out with Shift halves: 400 - 150 = 250 and width 2.5.
    // Inverting takes the colour from 16777215, so 255 becomes 16776960. Centring moves by whole
    // pixels: the line's middle (200, 151) shifts by 200 and 146.
    const Case cases[] = {
        {"actMoveRight", false, {800, 600}, "Line(10,20,30,40:255:5);", "Line(20,20,40,40:255:5);"},
        {"actMoveUp", true, {800, 600}, "Fill(300,250:255);", "Fill(300,150:255);"},
        {"actMoveLeft", false, {800, 600}, "Fill(300,250:255);", "Fill(290,250:255);"},
        {"actMoveDown", true, {800, 600}, "Fill(300,250:255);", "Fill(300,350:255);"},
        {"actZoomIn",
         false,
         {800, 595},
         "Line(100,100,300,200:255:5);",
         "Line(70,80.25,290,190.25:255:5.5);"},
        {"actZoomOut",
         true,
         {800, 595},
         "Line(100,100,300,200:255:5);",
         "Line(250,198.75,350,248.75:255:2.5);"},
        {"actFlipH",
         true,
         {800, 600},
         "Line(100,100,300,200:255:5);",
         "Line(700,100,500,200:255:5);"},
        {"actFlipV", false, {800, 600}, "Fill(300,250:255);", "Fill(300,350:255);"},
        {"actRotateRight",
         false,
         {800, 600},
         "Ellipse(400,300,40,25:0:255:3);",
         "Ellipse(400,300,40,25:-2:255:3);"},
        {"actRotateLeft",
         true,
         {800, 600},
         "Ellipse(400,300,40,25:0:255:3);",
         "Ellipse(400,300,40,25:45:255:3);"},
        {"actInvert", false, {800, 600}, "Fill(300,250:255);", "Fill(300,250:16776960);"},
        {"actCenter",
         false,
         {800, 595},
         "Line(100,100,300,202:0:5);",
         "Line(300,246,500,348:0:5);"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Script before;
        before.append(c.before);
        before.append("Break");
        // Undone lines are rewritten too, and stay undone.
        window->document().restore(before, 1, c.canvas, QImage(), QString());
        // Written straight into the input state, since trigger() sends no key event that could set
        // it.
        window->input().state().shift = c.shift ? ShiftKey : 0;
        act(c.action)->trigger();
        const Script& s = window->document().script();
        EXPECT_EQ(s.line(0), c.after);
        EXPECT_EQ(s.count(), 2);
        // Two lines with one undone go in, and the same must come out; a transform may neither
        // drop the undone line nor bring it back.
        EXPECT_EQ(window->document().undoCount(), 1);
    }
}

TEST_F(MainWindowTest, RotateShortcutsHoldShiftAndTurnByTheLargeStep) {
    // Taken once and read after each load and key press, so the test needs the document to change
    // its script in place.
    const Script& s = window->document().script();
    const auto load = [this](const char* line) {
        Script one;
        one.append(line);
        window->document().restore(one, 0, QSize(800, 600), QImage(), QString());
    };
    load("Ellipse(400,300,40,25:0:255:3);");
    // QTest presses Shift itself before the arrow key, so the window has stored Shift by the time
    // the shortcut fires, and the turn is 45 degrees.
    QTest::keyClick(window.get(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(s.line(0), "Ellipse(400,300,40,25:-45:255:3);");
    QTest::keyClick(window.get(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(s.line(0), "Ellipse(400,300,40,25:0:255:3);");
    // Ctrl+Right moves by the small step: Shift is not held.
    load("Fill(300,250:255);");
    QTest::keyClick(window.get(), Qt::Key_Right, Qt::ControlModifier);
    // The small move step of 10 takes x from 300 to 310.
    EXPECT_EQ(s.line(0), "Fill(310,250:255);");
}

} // namespace
} // namespace crayonix

namespace crayonix {
namespace {

// Gestures through the real overlay. They need the engine's drawing and the canvas input.
class WindowGestureTest : public MainWindowTest {
protected:
    const Script& script() { return window->document().script(); }
};

TEST_F(WindowGestureTest, ClickLeavesADotAndTheFirstThumbnail) {
    QTest::mouseClick(overlay(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 60));
    ASSERT_EQ(script().count(), 2);
    EXPECT_EQ(script().line(0), "Break");
    // A click has no length, so it is stored as a line one pixel long, from y 60 to 61, in colour
    // 0 and width 5.
    EXPECT_EQ(script().line(1), lineText(50, 60, 50, 61, 0, 5));
    EXPECT_EQ(pixel(50, 60), qRgb(0, 0, 0));
    EXPECT_EQ(get<FrameStrip>("frameStrip")->count(),
              1); // made by the mouse-up, no script line
    QTest::mouseClick(overlay(), Qt::LeftButton, Qt::NoModifier, QPoint(80, 90));
    // The second click adds its own Break and dot, 2 + 2 = 4.
    EXPECT_EQ(script().count(), 4);
    EXPECT_EQ(get<FrameStrip>("frameStrip")->count(), 1); // repainted, not added
}

TEST_F(WindowGestureTest, StrokeAppendsOneLinePerMoveAndMirrorCopy) {
    QTest::mousePress(overlay(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseMove(overlay(), QPoint(120, 110));
    QTest::mouseMove(overlay(), QPoint(140, 130));
    QTest::mouseRelease(overlay(), Qt::LeftButton, Qt::NoModifier, QPoint(140, 130));
    // Break, the dot of the press, and one line for each of two moves. The release is at the last
    // move's point and adds nothing.
    ASSERT_EQ(script().count(), 4);
    EXPECT_EQ(script().line(1), lineText(100, 100, 100, 101, 0, 5));
    EXPECT_EQ(commandKind(script().line(2)), 2);
    EXPECT_EQ(commandKind(script().line(3)), 2);
    EXPECT_TRUE(window->document().isModified());

    act("actMirror101")->trigger(); // 20 copies of every element
    QTest::mousePress(overlay(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    QTest::mouseMove(overlay(), QPoint(210, 220));
    QTest::mouseRelease(overlay(), Qt::LeftButton, Qt::NoModifier, QPoint(210, 220));
    // The 4 earlier lines, one Break, 20 copies of the dot and 20 of the single move. Break is not
    // mirrored.
    EXPECT_EQ(script().count(), 4 + 1 + 20 + 20);
}

TEST_F(WindowGestureTest, IgnoredMouseDrawsNothingUntilThePaintTick) {
    // A running paint timer would clear the flag on its next tick, perhaps in the middle of the
    // gesture.
    window->setPaintTimerRunning(false);
    window->input().state().ignoreMouse = true;
    QTest::mousePress(overlay(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 60));
    QTest::mouseMove(overlay(), QPoint(70, 60));
    EXPECT_TRUE(script().empty());
    QTest::mouseRelease(overlay(), Qt::LeftButton, Qt::NoModifier, QPoint(70, 60));
    window->setPaintTimerRunning(true);
    ASSERT_TRUE(waitForTick(*window, "paintTimer"));
    EXPECT_FALSE(window->input().state().ignoreMouse);
    QTest::mouseClick(overlay(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 60));
    // Only the later click is in the script; nothing of the ignored gesture is made up for.
    EXPECT_EQ(script().count(), 2);
}

TEST_F(WindowGestureTest, ShiftHeldAtReleaseSquaresTheRectangle) {
    act("actPenRect")->trigger();
    QTest::mousePress(overlay(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    // The pointer has moved 40 px across and none down, so the rectangle is still flat when Shift
    // comes in.
    QTest::mouseMove(overlay(), QPoint(140, 100));
    QTest::keyPress(window.get(), Qt::Key_Shift, Qt::ShiftModifier);
    QTest::mouseRelease(overlay(), Qt::LeftButton, Qt::ShiftModifier, QPoint(140, 100));
    // One Break and the four sides.
    ASSERT_EQ(script().count(), 5);
    // The longer side, 40, becomes the height, and with no vertical movement the square grows
    // upwards: 100 - 40 = 60.
    EXPECT_EQ(script().line(1), lineText(100, 100, 100, 60, 0, 5));
    EXPECT_EQ(script().line(4), lineText(100, 60, 140, 60, 0, 5));
}

} // namespace
} // namespace crayonix

namespace crayonix {
namespace {

TEST_F(MainWindowTest, TicksSlowDownWhileIdleAndComeBackWithAnyEvent) {
    QTimer* paint = get<QTimer>("paintTimer");
    QTimer* draw = get<QTimer>("playTimer");
    // Shortens the idle limit to 50 ms so that the test need not wait out the normal one.
    window->setIdleAfter(50);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->idle(); }, 5000));
    EXPECT_TRUE(paint->isActive());
    EXPECT_EQ(paint->interval(), MainWindow::IdleInterval);
    // Gives the paint tick something visible to do after waking: the flag is cleared only if the
    // timer really runs again.
    window->input().state().ignoreMouse = true;
    QTest::mouseMove(overlay(), QPoint(30, 40));
    // The mouse event itself ends idling, with no tick in between, and both intervals are back at
    // 10 ms at once.
    EXPECT_FALSE(window->idle());
    EXPECT_EQ(paint->interval(), 10);
    EXPECT_EQ(get<QTimer>("tickTimer")->interval(), 10);
    ASSERT_TRUE(waitForTick(*window, "paintTimer"));
    EXPECT_FALSE(window->input().state().ignoreMouse);
    // Playback keeps the beat: twelve ticks of 10 ms are well past the idle time.
    draw->start();
    ASSERT_TRUE(waitForTick(*window, "tickTimer", 12));
    EXPECT_FALSE(window->idle());
    draw->stop();
}

} // namespace
} // namespace crayonix

namespace crayonix {
namespace {

// What the overlay shows over the canvas, as it reaches the screen.
class WindowOverlayTest : public MainWindowTest {
protected:
    // Grabs the scroll area with its children, so the overlay is painted over the canvas as a user
    // sees it. RGB32 pixels read back fully opaque and can be compared with qRgb().
    QImage screen() { return canvasArea()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(WindowOverlayTest, GuidesPreviewAndSwatchReachTheScreenButNotTheCanvas) {
    act("actMirror11")->trigger(); // one axis: a dashed red vertical line through the centre
    QImage shot = screen();
    int red = 0;
    // The axis is at x = 813 / 2 = 406 and the middle at y = 690 / 2 = 345. The line is dashed, so
    // the test counts red pixels over 461 rows and asks for more than 100 rather than checking one
    // spot.
    for (int y = 345 - 230; y <= 345 + 230; ++y) red += shot.pixel(406, y) == qRgb(255, 0, 0);
    EXPECT_GT(red, 100);
    EXPECT_EQ(pixel(406, 345), qRgb(255, 255, 255));

    act("actPenRect")->trigger();
    QTest::mousePress(overlay(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseMove(overlay(), QPoint(200, 150));
    shot = screen();
    EXPECT_EQ(shot.pixel(150, 100), qRgb(0, 0, 0)); // the preview follows the pointer
    // Until the button is released the rectangle exists on the overlay alone.
    EXPECT_EQ(pixel(150, 100), qRgb(255, 255, 255));
    QTest::keyPress(window.get(), Qt::Key_Shift, Qt::ShiftModifier);
    shot = screen(); // a square at once: the bottom edge moves to y = 200
    EXPECT_EQ(shot.pixel(150, 200), qRgb(0, 0, 0));
    // Shift goes up before the button, so the plain 100 x 50 rectangle is committed, not the
    // square.
    QTest::keyRelease(window.get(), Qt::Key_Shift, Qt::NoModifier);
    QTest::mouseRelease(overlay(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    EXPECT_EQ(pixel(150, 100), qRgb(0, 0, 0)); // committed

    // Colour grab: only the 200 x 200 swatch, low at the left.
    window->input().state().grabbedColor = makeColor(10, 200, 30);
    window->input().state().grabbing = true;
    // With the timer stopped no tick repaints the overlay or sets its size, so the repaint has to
    // be asked for below.
    window->setPaintTimerRunning(false);
    window->repaintOverlay();
    shot = screen();
    // The point is 100 px in from the left and from the bottom, well inside the 200 x 200 swatch.
    EXPECT_EQ(shot.pixel(100, 690 - 100), qRgb(10, 200, 30));
    window->input().state().grabbing = false;
    window->setPaintTimerRunning(true);
}

// The swatch belongs to the pointer over the palette. The message about a picture that
// cannot be read comes up while opening holds the paint timer: the canvas shows beneath it.
TEST_F(WindowOverlayTest, SwatchOnlyOverThePaletteNeverUnderAMessage) {
    QWidget* palette = get<QWidget>("palette");
    const QPoint inside(30, 40);
    // The palette gets hand-made events, first the enter and then a move with no button, so the
    // test does not depend on where the real pointer is.
    QEnterEvent enter(inside, inside, palette->mapToGlobal(inside));
    QApplication::sendEvent(palette, &enter);
    QMouseEvent move(QEvent::MouseMove, inside, palette->mapToGlobal(inside), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(palette, &move);
    const QRgb swatchColor = toQColor(window->input().state().grabbedColor).rgb();
    // On a white canvas a white swatch could not be told from no swatch, so the checks below need
    // another colour.
    ASSERT_NE(swatchColor, qRgb(255, 255, 255));
    EXPECT_EQ(screen().pixel(100, 690 - 100), swatchColor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(palette, &leave);
    EXPECT_EQ(screen().pixel(100, 690 - 100), qRgb(255, 255, 255));

    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("damaged.png"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The name and the first bytes look like a PNG, but no picture can be decoded from the rest,
    // so opening has to fail with a message.
    file.write("\x89PNG not really");
    file.close();
    QtFileDialogs dialogs(window.get());
    window->files().setDialogs(dialogs);
    // A swatch shown by mistake would then be black over the white canvas and fail the pixel
    // check.
    window->input().state().grabbedColor = 0; // black, as at start
    bool messageSeen = false;
    QTimer look;
    // Opening does not return while its message is up, so the checks run from this timer, which
    // fires in the message's own event loop.
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // No box yet means try again at the next timeout; once the box has been dealt with, later
        // timeouts do nothing.
        if (!box || messageSeen) return;
        messageSeen = true;
        window->repaintOverlay();
        EXPECT_EQ(screen().pixel(100, 690 - 100), qRgb(255, 255, 255));
        // Closes the message; without this open() would never return and the test would hang.
        box->reject();
    });
    // Must start before open(), which blocks as soon as the message appears.
    look.start(10);
    EXPECT_FALSE(window->files().fileOps().open(damaged));
    look.stop();
    // Without a message the pixel check in the timer would never have run, and the test would pass
    // having tested nothing.
    EXPECT_TRUE(messageSeen);
    window.reset(); // before the dialogs it was given
}

} // namespace
} // namespace crayonix
