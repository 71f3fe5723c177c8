#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/action_table.h"
#include "app/actions.h"
#include "app/main_window.h"
#include "app/os_init.h"
#include "app/tool_grid.h"
#include "engine/script.h"
#include "history/frame_strip.h"
#include "tests/app/window_parts.h"
#include "tools/canvas_view.h"
#include "tools/overlay_widget.h"

namespace crayonix {
namespace {

using crayonix::testing::part;

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::qWait(30); // first ticks of tmrPaint place the overlay
    }
    QAction* act(const char* name) { return part<QAction>(*window, name); }
    QRgb pixel(int x, int y) { return window->drawing().image().pixel(x, y); }

    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, WindowAndColumnsHaveTheirSizes) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Crayonix v3.5.0 - Velmora\u00AE"));
    EXPECT_EQ(window->size(), QSize(1000, 700));
    EXPECT_EQ(window->minimumSize(), QSize(800, 700));
    EXPECT_TRUE(window->acceptDrops());
    auto* left = window->findChild<QWidget*>(QStringLiteral("Panel1"));
    auto* right = window->findChild<QWidget*>(QStringLiteral("Panel2"));
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->geometry(), QRect(0, 0, 145, 700));
    EXPECT_EQ(right->geometry(), QRect(962, 0, 38, 700));
    EXPECT_EQ(part<QScrollArea>(*window, "scbMain")->geometry(),
              QRect(0, 0, 813, 690)); // above the 10 px handle
    EXPECT_EQ(part<ImageBox>(*window, "imgColor")->height(), 120);
    EXPECT_EQ(part<PaintBox>(*window, "pnbPenWidth")->height(), 210);
    EXPECT_EQ(part<PaintBox>(*window, "pnbPenNoise")->size(), QSize(38, 100));
    EXPECT_EQ(part<QSlider>(*window, "trbBlend")->height(), 27);
    EXPECT_EQ(part<QSlider>(*window, "trbBlend")->minimum(), 128);
    EXPECT_EQ(part<QSlider>(*window, "trbBlend")->maximum(), 255);
    EXPECT_EQ(part<QSlider>(*window, "trbBlend")->value(), 128);
    EXPECT_EQ(part<QSlider>(*window, "trbBlend")->pageStep(), 10);
    EXPECT_EQ(part<SlideHandle>(*window, "pnbSlide")->height(), 10);
    EXPECT_TRUE(part<FrameStrip>(*window, "scbSlide")->isHidden());
    EXPECT_TRUE(part<QScrollBar>(*window, "scbPlayPos")->isHidden());
    EXPECT_TRUE(part<QFrame>(*window, "pnlMirror")->isHidden());
    EXPECT_EQ(part<QFrame>(*window, "pnlMirror")->size(), QSize(138, 128));
    EXPECT_TRUE(part<QCheckBox>(*window, "chbMirrorLines")->isChecked());
    EXPECT_EQ(part<PaintBox>(*window, "shpColorF")->geometry(), QRect(2, 12, 24, 24));
    EXPECT_EQ(part<PaintBox>(*window, "shpColorB")->geometry(), QRect(12, 2, 24, 24));
    const char* titles[][2] = {{"Panel10", "Draw"},          {"Panel4", "Stamp"},
                               {"pnlTitleMirror", "Mirror"}, {"Panel7", "Edit"},
                               {"Panel6", "Color"},          {"Panel8", "Transparency"},
                               {"Panel12", "File"},          {"Panel14", "Pen"},
                               {"Panel11", "Noise"},         {"Panel13", "Play"}};
    for (const auto& t : titles) {
        auto* bar = window->findChild<TitleBar*>(QString::fromLatin1(t[0]));
        ASSERT_TRUE(bar) << t[0];
        EXPECT_EQ(bar->caption(), QString::fromLatin1(t[1]));
        EXPECT_EQ(bar->height(), 22);
    }
}

TEST_F(MainWindowTest, TimersAndStartState) {
    EXPECT_EQ(part<QTimer>(*window, "tmrDraw")->interval(), 5);
    EXPECT_FALSE(part<QTimer>(*window, "tmrDraw")->isActive());
    EXPECT_EQ(part<QTimer>(*window, "tmrPause")->interval(), 1000);
    EXPECT_FALSE(part<QTimer>(*window, "tmrPause")->isActive());
    EXPECT_EQ(part<QTimer>(*window, "tmrPaint")->interval(), 10);
    EXPECT_TRUE(part<QTimer>(*window, "tmrPaint")->isActive());
    EXPECT_EQ(part<QTimer>(*window, "tmrMain")->interval(), 10);
    EXPECT_TRUE(part<QTimer>(*window, "tmrMain")->isActive());
    const EditorState& s = window->state();
    EXPECT_EQ(s.FPenWidth, 5.0);
    EXPECT_EQ(s.FNoise, 10);
    EXPECT_EQ(s.FPenMode, 0);
    EXPECT_EQ(s.FMirrorCount, 0);
    EXPECT_TRUE(s.FScript.empty());
    EXPECT_TRUE(act("actPenNormal")->isChecked());
    EXPECT_TRUE(act("actMirror00")->isChecked());
    // Tooltips wake up at once.
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 0);
}

TEST_F(MainWindowTest, RandomColorsAreTheSameOnEveryRunAndInRange) {
    MainWindow other;
    EXPECT_EQ(window->randomColors(), other.randomColors());
    for (int c : window->randomColors())
        for (int channel : {c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF}) {
            EXPECT_GE(channel, 50);
            EXPECT_LE(channel, 249);
        }
    // The generator is seeded from the clock afterwards.
    RandomSource fresh;
    for (int i = 0; i < 3 * 128; ++i) fresh.R(200);
    bool differs = false;
    for (int i = 0; i < 8; ++i) differs |= fresh.R(1000000) != window->random().R(1000000);
    EXPECT_TRUE(differs);
}

TEST_F(MainWindowTest, ActionTableGivesCaptionsIconsShortcutsAndGroups) {
    struct Case {
        const char* name;
        const char* toolTip;
        int icon;
        const char* shortcut;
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
        {"actRotateLeft", "Rotate Left (5 degrees) (Shift+Left)", 44, "Shift+Left", 0, 0},
        {"actCenter", "Move to Center", 46, "", 0, 0},
        {"actSlide", "Add Frame", 37, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAction* a = act(c.name);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->toolTip(), QString::fromLatin1(c.toolTip));
        EXPECT_EQ(a->property("imageIndex").toInt(), c.icon);
        EXPECT_EQ(a->shortcut().toString(QKeySequence::PortableText),
                  QString::fromLatin1(c.shortcut));
        EXPECT_EQ(a->property("tag").toInt(), c.tag);
        EXPECT_EQ(a->isCheckable(), c.group != 0);
        if (c.group) {
            QActionGroup* group = a->actionGroup();
            ASSERT_TRUE(group);
            EXPECT_EQ(group->actions().size(), c.group == 1 ? 28 : 16);
        }
        EXPECT_FALSE(a->icon().isNull());
    }
    EXPECT_EQ(actionTable().size(), 66u);
    EXPECT_FALSE(act("actPause")->isVisible());
    EXPECT_FALSE(act("actStop")->isVisible());
    EXPECT_EQ(act("actZoomIn")->shortcuts().size(), 2);
}

TEST_F(MainWindowTest, ButtonsSitInTheirCells) {
    ToolGrid* draw = part<ToolGrid>(*window, "ToolBar1");
    ASSERT_TRUE(draw);
    EXPECT_EQ(draw->button(0)->geometry(), QRect(1, 2, 34, 34));
    EXPECT_EQ(draw->button(3)->pos(), QPoint(109, 2));
    EXPECT_EQ(draw->button(5)->pos(), QPoint(37, 36));
    EXPECT_EQ(draw->button(5)->defaultAction(), act("actPenRect"));
    ToolGrid* mirror = part<ToolGrid>(*window, "tlbMirror");
    EXPECT_EQ(mirror->button(15)->pos(), QPoint(109, 104));
    EXPECT_EQ(mirror->button(15)->defaultAction(), act("actMirror101"));
    EXPECT_EQ(part<ToolGrid>(*window, "tlbEdit")->button(15)->defaultAction(), act("actCenter"));
    EXPECT_EQ(part<ToolGrid>(*window, "tlbStamp")->button(19)->pos(), QPoint(109, 138));
    EXPECT_EQ(part<ToolGrid>(*window, "tlbEdit")->button(0)->toolTipDuration(), 3000);

    // Hidden actions take no cell: the play bar reflows when playback shows Pause and Stop.
    ToolGrid* play = part<ToolGrid>(*window, "ToolBar6");
    EXPECT_EQ(play->button(3)->pos(), QPoint(1, 36));
    act("actPlay")->setVisible(false);
    act("actPause")->setVisible(true);
    act("actStop")->setVisible(true);
    EXPECT_TRUE(play->button(0)->isHidden());
    EXPECT_EQ(play->button(1)->pos(), QPoint(1, 2));
    EXPECT_EQ(play->button(2)->pos(), QPoint(1, 36));
    EXPECT_EQ(play->button(3)->pos(), QPoint(1, 70));
}

TEST_F(MainWindowTest, ShortcutsAndButtonsSelectPensStampsAndMirrors) {
    QTest::keyClick(window.get(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(window->state().FPenMode, 2);
    EXPECT_TRUE(act("actPenCorner")->isChecked());
    EXPECT_FALSE(act("actPenNormal")->isChecked());
    QTest::keyClick(window.get(), Qt::Key_8, Qt::ControlModifier);
    EXPECT_EQ(window->state().FPenMode, 8);

    window->state().FStampMultiColor = true;
    ToolGrid* stamps = part<ToolGrid>(*window, "tlbStamp");
    QTest::mouseClick(stamps->button(5), Qt::LeftButton);
    EXPECT_EQ(window->state().FPenMode, 3);
    EXPECT_EQ(window->state().FStampIndex, 5);
    EXPECT_FALSE(window->state().FStampMultiColor);
    EXPECT_TRUE(act("actPenStamp06")->isChecked());
    EXPECT_FALSE(act("actPenTriangle")->isChecked());
    // A second click keeps the radio button checked.
    QTest::mouseClick(stamps->button(5), Qt::LeftButton);
    EXPECT_TRUE(act("actPenStamp06")->isChecked());

    ToolGrid* mirrors = part<ToolGrid>(*window, "tlbMirror");
    QTest::mouseClick(mirrors->button(15), Qt::LeftButton); // actMirror101
    EXPECT_EQ(window->state().FMirrorCount, 10);
    EXPECT_FALSE(window->state().FMirrorRotateOnly);
    EXPECT_FALSE(act("actMirror00")->isChecked());
    QTest::mouseClick(mirrors->button(2), Qt::LeftButton); // actMirror20
    EXPECT_EQ(window->state().FMirrorCount, 2);
    EXPECT_TRUE(window->state().FMirrorRotateOnly);
    QTest::mouseClick(mirrors->button(0), Qt::LeftButton); // actMirror00
    EXPECT_EQ(window->state().FMirrorCount, 0);
    EXPECT_TRUE(window->state().FMirrorRotateOnly);
    EXPECT_TRUE(act("actMirror00")->isChecked());
    // The custom mirror can uncheck every preset.
    act("actMirror00")->setChecked(false);
    EXPECT_EQ(act("actMirror00")->actionGroup()->checkedAction(), nullptr);
}

// A handler never bound would leave its buttons doing nothing: the window refuses to start.
TEST(ActionHandlers, EveryHandlerIsBoundOrNamed) {
    QWidget host;
    ActionList actions(host);
    EXPECT_EQ(actions.unboundHandlers().size(), ActionHandlerCount);
    EXPECT_EQ(actions.unboundHandlers().first(), QStringLiteral("actPenNormalExecute"));
    std::vector<ActionId> senders;
    for (int h = 0; h < ActionHandlerCount; ++h)
        if (h != static_cast<int>(ActionHandler::actSaveExecute))
            actions.bind(static_cast<ActionHandler>(h),
                         [&](ActionId sender) { senders.push_back(sender); });
    EXPECT_EQ(actions.unboundHandlers(), QStringList{QStringLiteral("actSaveExecute")});
    // Shared handlers run with the action that fired.
    actions.action(ActionId::Redo)->trigger();
    actions.action(ActionId::Mirror41)->trigger();
    EXPECT_EQ(senders, (std::vector<ActionId>{ActionId::Redo, ActionId::Mirror41}));
    actions.bind(ActionHandler::actSaveExecute, [](ActionId) {});
    EXPECT_TRUE(actions.unboundHandlers().isEmpty());
}

// The table is indexed by its ids, and every bar's buttons have their own places.
TEST(ActionTable, IdsIndexTheTableAndBarsHaveNoGaps) {
    for (int i = 0; i < ActionCount; ++i) {
        const ActionEntry& entry = actionTable()[i];
        EXPECT_EQ(static_cast<int>(entry.id), i) << entry.name.toStdString();
        EXPECT_NE(entry.handler, ActionHandler::Count) << entry.name.toStdString();
    }
    const std::pair<ToolBarId, int> bars[] = {{ToolBarId::ToolBar1, 8},   {ToolBarId::tlbStamp, 20},
                                              {ToolBarId::tlbMirror, 16}, {ToolBarId::tlbEdit, 16},
                                              {ToolBarId::ToolBar7, 3},   {ToolBarId::ToolBar6, 4}};
    for (const auto& [bar, buttons] : bars) {
        std::vector<int> positions;
        for (const ActionEntry& entry : actionTable())
            for (const ToolBarPlace& place : entry.places)
                if (place.bar == bar) positions.push_back(place.position);
        std::sort(positions.begin(), positions.end());
        ASSERT_EQ(static_cast<int>(positions.size()), buttons) << toolBarName(bar).toStdString();
        for (int i = 0; i < buttons; ++i) EXPECT_EQ(positions[i], i);
    }
    // The two check-actions that start checked are the settings' defaults too.
    std::vector<ActionId> checked;
    for (const ActionEntry& entry : actionTable())
        if (entry.checked) checked.push_back(entry.id);
    EXPECT_EQ(checked, (std::vector<ActionId>{ActionId::PenNormal, ActionId::Mirror00}));
}

TEST_F(MainWindowTest, KeyEventsStoreTheShiftStateFromAnyControl) {
    QTest::keyPress(window.get(), Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(window->state().FShift, ShiftKey);
    QTest::keyRelease(window.get(), Qt::Key_Shift, Qt::NoModifier);
    EXPECT_EQ(window->state().FShift, 0);
    // Key preview: the focused control gets the key, the window still sees it.
    part<QSlider>(*window, "trbBlend")->setFocus();
    QTest::keyPress(part<QSlider>(*window, "trbBlend"), Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(window->state().FShift, ShiftKey);
    QTest::keyPress(part<QSlider>(*window, "trbBlend"), Qt::Key_Control,
                    Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->state().FShift, ShiftKey | CtrlKey);
    QTest::keyRelease(part<QSlider>(*window, "trbBlend"), Qt::Key_Control,
                      Qt::ShiftModifier); // and Shift
    EXPECT_EQ(window->state().FShift, 0);
    EXPECT_EQ(part<QSlider>(*window, "trbBlend")->value(),
              128); // the keys themselves did nothing else
    EXPECT_TRUE(window->state().FScript.empty());
}

TEST_F(MainWindowTest, CanvasFollowsTheScrollBoxUntilDrawingBegins) {
    EXPECT_EQ(window->drawing().image().size(), QSize(813, 690));
    EXPECT_EQ(part<CanvasView>(*window, "imgMain")->geometry(), QRect(0, 0, 813, 690));
    EXPECT_EQ(part<OverlayWidget>(*window, "pnbMain")->geometry(), QRect(0, 0, 813, 690));
    EXPECT_EQ(window->drawing().overlayWidth(), 813);
    EXPECT_EQ(window->drawing().overlayHeight(), 690);
    EXPECT_EQ(pixel(812, 689), qRgb(255, 255, 255));

    window->drawing().image().setPixel(5, 5, qRgb(255, 0, 0));
    window->resize(900, 700);
    QTest::qWait(30);
    EXPECT_EQ(window->drawing().image().size(), QSize(713, 690));
    EXPECT_EQ(pixel(5, 5), qRgb(255, 255, 255)); // a new blank canvas
    EXPECT_EQ(part<OverlayWidget>(*window, "pnbMain")->size(), QSize(713, 690));

    window->state().FScript.append("Break");
    window->drawing().image().setPixel(5, 5, qRgb(255, 0, 0));
    window->resize(1100, 700);
    QTest::qWait(30);
    EXPECT_EQ(window->drawing().image().size(), QSize(713, 690));
    EXPECT_EQ(pixel(5, 5), qRgb(255, 0, 0));

    // Detached (an opened picture): untouched even with an empty script.
    window->state().FScript.clear();
    window->setResizeAttached(false);
    window->resize(1000, 700);
    QTest::qWait(30);
    EXPECT_EQ(window->drawing().image().size(), QSize(713, 690));
    window->setResizeAttached(true);
    window->FormResize();
    EXPECT_EQ(window->drawing().image().size(), QSize(813, 690));
}

TEST_F(MainWindowTest, PaintTickPlacesOverlayAndPlayBarAndEndsIgnoreMouse) {
    window->state().FIgnoreMouse = true;
    window->drawing().resetCanvas(400, 300);
    window->repaintCanvas();
    QTest::qWait(40);
    EXPECT_FALSE(window->state().FIgnoreMouse);
    EXPECT_EQ(part<OverlayWidget>(*window, "pnbMain")->geometry(), QRect(0, 0, 400, 300));
    EXPECT_EQ(window->drawing().overlayWidth(), 400);
    EXPECT_EQ(part<QScrollBar>(*window, "scbPlayPos")->geometry(), QRect(50, 250, 300, 21));
    // Stopped (colour grab): the overlay keeps the size given to it.
    window->setPaintTimerRunning(false);
    part<OverlayWidget>(*window, "pnbMain")->resize(813, 690);
    QTest::qWait(30);
    EXPECT_EQ(part<OverlayWidget>(*window, "pnbMain")->size(), QSize(813, 690));
    window->setPaintTimerRunning(true);
    QTest::qWait(30);
    EXPECT_EQ(part<OverlayWidget>(*window, "pnbMain")->size(), QSize(400, 300));
}

TEST_F(MainWindowTest, OverlayForwardsButtonOrdinalsAndShiftStates) {
    QSignalSpy downs(part<OverlayWidget>(*window, "pnbMain"), &PaintBox::mouseDown);
    QSignalSpy ups(part<OverlayWidget>(*window, "pnbMain"), &PaintBox::mouseUp);
    QTest::mousePress(part<OverlayWidget>(*window, "pnbMain"), Qt::RightButton, Qt::ShiftModifier,
                      QPoint(20, 30));
    QTest::mouseRelease(part<OverlayWidget>(*window, "pnbMain"), Qt::RightButton, Qt::ShiftModifier,
                        QPoint(22, 31));
    QTest::mousePress(part<OverlayWidget>(*window, "pnbMain"), Qt::MiddleButton, Qt::NoModifier,
                      QPoint(5, 6));
    QTest::mouseRelease(part<OverlayWidget>(*window, "pnbMain"), Qt::MiddleButton, Qt::NoModifier,
                        QPoint(5, 6));
    ASSERT_EQ(downs.size(), 2);
    EXPECT_EQ(downs[0], (QList<QVariant>{1, ShiftKey | ShiftRightButton, 20, 30}));
    EXPECT_EQ(downs[1], (QList<QVariant>{2, ShiftMiddleButton, 5, 6}));
    EXPECT_EQ(ups[0], (QList<QVariant>{1, ShiftKey, 22, 31}));
    EXPECT_EQ(part<OverlayWidget>(*window, "pnbMain")->pointerPosition(), QPoint(5, 6));
}

TEST_F(MainWindowTest, PlayBarShowsOnlyDuringPlaybackNearTheBottom) {
    QWidget* overlay = part<OverlayWidget>(*window, "pnbMain");
    QTest::mouseMove(overlay, QPoint(100, 680));
    EXPECT_TRUE(part<QScrollBar>(*window, "scbPlayPos")->isHidden()); // Play visible: no playback
    act("actPlay")->setVisible(false);
    QTest::mouseMove(overlay, QPoint(100, 591)); // 690 - 100 = 590
    EXPECT_FALSE(part<QScrollBar>(*window, "scbPlayPos")->isHidden());
    QTest::mouseMove(overlay, QPoint(100, 590));
    EXPECT_TRUE(part<QScrollBar>(*window, "scbPlayPos")->isHidden());
}

TEST_F(MainWindowTest, MirrorPanelFollowsItsTitleAndMultiColourMarkerShows) {
    QTest::qWait(30);
    QWidget* title = part<QWidget>(*window, "pnlTitleMirror");
    EXPECT_EQ(part<QFrame>(*window, "pnlMirror")->y(), title->y() + title->height());
    window->state().ColorF = MultiColor;
    QTest::qWait(30);
    EXPECT_FALSE(part<ImageBox>(*window, "imgColorRandomF")->isHidden());
    window->state().ColorF = 0;
    QTest::qWait(30);
    EXPECT_TRUE(part<ImageBox>(*window, "imgColorRandomF")->isHidden());
}

TEST_F(MainWindowTest, HostThumbnailsAndPlayPosition) {
    window->refreshLastThumbnail(); // the first one
    window->refreshLastThumbnail(); // repaints it
    EXPECT_EQ(part<FrameStrip>(*window, "scbSlide")->count(), 1);
    EXPECT_TRUE(window->state().FScript.empty());
    EXPECT_TRUE(part<FrameStrip>(*window, "scbSlide")->isHidden());
    window->addThumbnail();
    EXPECT_EQ(part<FrameStrip>(*window, "scbSlide")->count(), 2);
    window->removeAllThumbnails();
    EXPECT_EQ(part<FrameStrip>(*window, "scbSlide")->count(), 0);
    part<QScrollBar>(*window, "scbPlayPos")->setRange(0, 50);
    window->setPlayPosition(17);
    EXPECT_EQ(part<QScrollBar>(*window, "scbPlayPos")->value(), 17);
}

TEST_F(MainWindowTest, DelayKeepsProcessingEventsUntilTheClockPasses) {
    qint64 now = 0;
    window->setDelayClock([&now] { return now += 10; });
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    window->Delay(0.2); // 172.8 ms of the fake clock
    EXPECT_TRUE(ran);
    EXPECT_GE(now, 173);
    EXPECT_LE(now, 200);
}

TEST_F(MainWindowTest, HiddenViewsShowTheRenderAsOneChange) {
    window->hideViews();
    EXPECT_FALSE(part<QScrollArea>(*window, "scbMain")->updatesEnabled());
    window->drawing().resetCanvas(300, 200);
    window->showViews();
    EXPECT_TRUE(part<QScrollArea>(*window, "scbMain")->updatesEnabled());
    EXPECT_EQ(part<CanvasView>(*window, "imgMain")->size(), QSize(300, 200));
}

TEST(OSInitText, ToolTipsAndHintsUseMacKeyNames) {
    const QList<QKeySequence> keys{QKeySequence(QStringLiteral("Ctrl+Shift+Z"))};
    EXPECT_EQ(MainWindow::toolTipText(QStringLiteral("Redo"), keys, true),
              QStringLiteral("Redo (Command+Shift+Z)"));
    EXPECT_EQ(MainWindow::toolTipText(QStringLiteral("Redo"), keys, false),
              QStringLiteral("Redo (Ctrl+Shift+Z)"));
    EXPECT_EQ(StrArrayReplace(QStringLiteral("ctrl+A, CTRL+b, alt+c"),
                              {QStringLiteral("Ctrl+"), QStringLiteral("Alt+")},
                              {QStringLiteral("Command+"), QStringLiteral("Option+")}),
              QStringLiteral("Command+A, Command+b, Option+c"));
    // A pair that would bring its own text back is skipped instead of looping forever.
    EXPECT_EQ(StrArrayReplace(QStringLiteral("ab"), {QStringLiteral("a")}, {QStringLiteral("aa")}),
              QStringLiteral("ab"));
}

} // namespace
} // namespace crayonix

namespace crayonix {
namespace {

// The transform actions call through with N = FUndoCount and the step Shift picks.
TEST_F(MainWindowTest, TransformActionsTakeTheirStepFromShift) {
    struct Case {
        const char* action;
        bool shift;
        QSize canvas;
        const char* before;
        const char* after;
    };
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
        EditorState& s = window->state();
        s.FScript.clear();
        s.FScript.append(c.before);
        s.FScript.append("Break");
        s.FUndoCount = 1; // undone lines are rewritten too, and stay undone
        window->drawing().resetCanvas(c.canvas.width(), c.canvas.height());
        s.FShift = c.shift ? ShiftKey : 0;
        act(c.action)->trigger();
        EXPECT_EQ(s.FScript.line(0), c.after);
        EXPECT_EQ(s.FScript.count(), 2);
        EXPECT_EQ(s.FUndoCount, 1);
    }
}

TEST_F(MainWindowTest, RotateShortcutsHoldShiftAndTurnByTheLargeStep) {
    EditorState& s = window->state();
    s.FScript.append("Ellipse(400,300,40,25:0:255:3);");
    window->drawing().resetCanvas(800, 600);
    QTest::keyClick(window.get(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(s.FScript.line(0), "Ellipse(400,300,40,25:-45:255:3);");
    QTest::keyClick(window.get(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(s.FScript.line(0), "Ellipse(400,300,40,25:0:255:3);");
    // Ctrl+Right moves by the small step: Shift is not held.
    s.FScript.set(0, "Fill(300,250:255);");
    QTest::keyClick(window.get(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(s.FScript.line(0), "Fill(310,250:255);");
}

} // namespace
} // namespace crayonix

namespace crayonix {
namespace {

// Gestures through the real overlay. They need the engine's drawing and the canvas input.
class WindowGestureTest : public MainWindowTest {
protected:
    QWidget* overlay() { return part<OverlayWidget>(*window, "pnbMain"); }
    const Script& script() { return window->state().FScript; }
};

TEST_F(WindowGestureTest, ClickLeavesADotAndTheFirstThumbnail) {
    QTest::mouseClick(overlay(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 60));
    ASSERT_EQ(script().count(), 2);
    EXPECT_EQ(script().line(0), "Break");
    EXPECT_EQ(script().line(1), LineText(50, 60, 50, 61, 0, 5));
    EXPECT_EQ(pixel(50, 60), qRgb(0, 0, 0));
    EXPECT_EQ(part<FrameStrip>(*window, "scbSlide")->count(),
              1); // made by the mouse-up, no script line
    QTest::mouseClick(overlay(), Qt::LeftButton, Qt::NoModifier, QPoint(80, 90));
    EXPECT_EQ(script().count(), 4);
    EXPECT_EQ(part<FrameStrip>(*window, "scbSlide")->count(), 1); // repainted, not added
}

TEST_F(WindowGestureTest, StrokeAppendsOneLinePerMoveAndMirrorCopy) {
    QTest::mousePress(overlay(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseMove(overlay(), QPoint(120, 110));
    QTest::mouseMove(overlay(), QPoint(140, 130));
    QTest::mouseRelease(overlay(), Qt::LeftButton, Qt::NoModifier, QPoint(140, 130));
    ASSERT_EQ(script().count(), 4);
    EXPECT_EQ(script().line(1), LineText(100, 100, 100, 101, 0, 5));
    EXPECT_EQ(CommandKind(script().line(2)), 2);
    EXPECT_EQ(CommandKind(script().line(3)), 2);
    EXPECT_TRUE(window->state().FModified);

    act("actMirror101")->trigger(); // 20 copies of every element
    QTest::mousePress(overlay(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    QTest::mouseMove(overlay(), QPoint(210, 220));
    QTest::mouseRelease(overlay(), Qt::LeftButton, Qt::NoModifier, QPoint(210, 220));
    EXPECT_EQ(script().count(), 4 + 1 + 20 + 20);
}

TEST_F(WindowGestureTest, IgnoredMouseDrawsNothingUntilThePaintTick) {
    window->setPaintTimerRunning(false);
    window->state().FIgnoreMouse = true;
    QTest::mousePress(overlay(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 60));
    QTest::mouseMove(overlay(), QPoint(70, 60));
    EXPECT_TRUE(script().empty());
    QTest::mouseRelease(overlay(), Qt::LeftButton, Qt::NoModifier, QPoint(70, 60));
    window->setPaintTimerRunning(true);
    QTest::qWait(30);
    EXPECT_FALSE(window->state().FIgnoreMouse);
    QTest::mouseClick(overlay(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 60));
    EXPECT_EQ(script().count(), 2);
}

TEST_F(WindowGestureTest, ShiftHeldAtReleaseSquaresTheRectangle) {
    act("actPenRect")->trigger();
    QTest::mousePress(overlay(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseMove(overlay(), QPoint(140, 100));
    QTest::keyPress(window.get(), Qt::Key_Shift, Qt::ShiftModifier);
    QTest::mouseRelease(overlay(), Qt::LeftButton, Qt::ShiftModifier, QPoint(140, 100));
    ASSERT_EQ(script().count(), 5);
    EXPECT_EQ(script().line(1), LineText(100, 100, 100, 60, 0, 5));
    EXPECT_EQ(script().line(4), LineText(100, 60, 140, 60, 0, 5));
}

} // namespace
} // namespace crayonix

namespace crayonix {
namespace {

TEST_F(MainWindowTest, TicksSlowDownWhileIdleAndComeBackWithAnyEvent) {
    window->setIdleAfter(50);
    QTest::qWait(120);
    ASSERT_TRUE(window->idle());
    EXPECT_TRUE(part<QTimer>(*window, "tmrPaint")->isActive());
    EXPECT_EQ(part<QTimer>(*window, "tmrPaint")->interval(), MainWindow::IdleInterval);
    window->state().FIgnoreMouse = true;
    QTest::mouseMove(part<OverlayWidget>(*window, "pnbMain"), QPoint(30, 40));
    EXPECT_FALSE(window->idle());
    EXPECT_EQ(part<QTimer>(*window, "tmrPaint")->interval(), 10);
    EXPECT_EQ(part<QTimer>(*window, "tmrMain")->interval(), 10);
    QTest::qWait(25);
    EXPECT_FALSE(window->state().FIgnoreMouse);
    // Playback keeps the beat.
    part<QTimer>(*window, "tmrDraw")->start();
    QTest::qWait(120);
    EXPECT_FALSE(window->idle());
    part<QTimer>(*window, "tmrDraw")->stop();
}

} // namespace
} // namespace crayonix

namespace crayonix {
namespace {

// What the overlay shows over the canvas, as it reaches the screen.
class WindowOverlayTest : public MainWindowTest {
protected:
    QImage screen() {
        return part<QScrollArea>(*window, "scbMain")
            ->grab()
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(WindowOverlayTest, GuidesPreviewAndSwatchReachTheScreenButNotTheCanvas) {
    act("actMirror11")->trigger(); // one axis: a dashed red vertical line through the centre
    QImage shot = screen();
    int red = 0;
    for (int y = 345 - 230; y <= 345 + 230; ++y) red += shot.pixel(406, y) == qRgb(255, 0, 0);
    EXPECT_GT(red, 100);
    EXPECT_EQ(pixel(406, 345), qRgb(255, 255, 255));

    act("actPenRect")->trigger();
    QTest::mousePress(part<OverlayWidget>(*window, "pnbMain"), Qt::LeftButton, Qt::NoModifier,
                      QPoint(100, 100));
    QTest::mouseMove(part<OverlayWidget>(*window, "pnbMain"), QPoint(200, 150));
    shot = screen();
    EXPECT_EQ(shot.pixel(150, 100), qRgb(0, 0, 0)); // the preview follows the pointer
    EXPECT_EQ(pixel(150, 100), qRgb(255, 255, 255));
    QTest::keyPress(window.get(), Qt::Key_Shift, Qt::ShiftModifier);
    shot = screen(); // a square at once: the bottom edge moves to y = 200
    EXPECT_EQ(shot.pixel(150, 200), qRgb(0, 0, 0));
    QTest::keyRelease(window.get(), Qt::Key_Shift, Qt::NoModifier);
    QTest::mouseRelease(part<OverlayWidget>(*window, "pnbMain"), Qt::LeftButton, Qt::NoModifier,
                        QPoint(200, 150));
    EXPECT_EQ(pixel(150, 100), qRgb(0, 0, 0)); // committed

    // Paint timer stopped (colour grab): only the 200 x 200 swatch, low at the left.
    window->state().FGrabbedColor = makeColor(10, 200, 30);
    window->setPaintTimerRunning(false);
    window->repaintOverlay();
    shot = screen();
    EXPECT_EQ(shot.pixel(100, 690 - 100), qRgb(10, 200, 30));
    window->setPaintTimerRunning(true);
}

} // namespace
} // namespace crayonix
