#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

#include "app/main_window.h"
#include "app/window_files.h"
#include "app/window_settings.h"
#include "assets/pictures.h"
#include "engine/picture_files.h"
#include "engine/replay.h"
#include "history/frame_strip.h"
#include "history/frames.h"
#include "history/player.h"
#include "tests/app/scripted_dialogs.h"
#include "tests/app/window_parts.h"
#include "tests/support/fakes.h"
#include "tools/overlay_widget.h"

namespace crayonix {
namespace {

using crayonix::testing::part;
using crayonix::testing::waitForTick;
using crayonix::testing::waitForTicks;

constexpr QRgb Black = 0xFF000000, WhitePx = 0xFFFFFFFF;

// The real main window; strokes are drawn through the overlay with the mouse.
class HistoryWindowTest : public ::testing::Test {
public:
    void SetUp() override { makeWindow(); }
    void TearDown() override { window.reset(); }

    void makeWindow() {
        window = std::make_unique<MainWindow>();
        window->files().setDialogs(dialogs); // questions are answered by the test
        window->settings().setLocation(std::nullopt);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_TRUE(waitForTicks(*window));
        window->tools().noise = 0;
    }
    /// Pauses last their time divided by factor; with 0 until the test ends them.
    void setPauses(double factor) { player().setTimeScale(factor); }
    /// One step of playback played through, its pauses skipped.
    void playStep() {
        player().step();
        while (player().isPausing()) player().skipPause();
    }

    /// The window's component of that name.
    template <typename T> T* get(const char* name) { return part<T>(*window, name); }
    QAction* act(const char* name) { return get<QAction>(name); }
    QRgb pixel(int x, int y) { return window->canvas().image().pixel(x, y); }
    const Script& script() { return window->document().script(); }
    Player& player() { return window->player(); }

    // A horizontal stroke at row y, from x 40 to 200.
    void stroke(int y) {
        QWidget* overlay = get<OverlayWidget>("canvasOverlay");
        QTest::mousePress(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(40, y));
        QTest::mouseMove(overlay, QPoint(120, y));
        QTest::mouseMove(overlay, QPoint(200, y));
        QTest::mouseRelease(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(200, y));
    }
    // Black pixels in the middle of the strokes at these rows.
    std::string rows(std::initializer_list<int> ys) {
        std::string out;
        for (int y : ys) out += pixel(150, y) == Black ? '#' : pixel(150, y) == WhitePx ? '.' : '?';
        return out;
    }
    void undo() { QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier); }
    void redo() {
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }

    // Which row of the playback state table the window shows; "?" for any other mix.
    std::string stateRow() {
        const bool idleButtons = act("actPlay")->isVisible() && act("actSlide")->isVisible() &&
                                 !act("actPause")->isVisible() && !act("actStop")->isVisible();
        const bool playButtons = !act("actPlay")->isVisible() && !act("actSlide")->isVisible() &&
                                 act("actPause")->isVisible() && act("actStop")->isVisible();
        const bool steps = get<QTimer>("playTimer")->isActive() || player().isPausing();
        const bool blink = get<QTimer>("pauseBlinkTimer")->isActive();
        const Player::State state = player().state();
        if (idleButtons && !steps && !blink && state == Player::State::Idle) return "idle";
        if (playButtons && steps && !blink && state == Player::State::Playing) return "playing";
        if (playButtons && !steps && blink && state == Player::State::Paused) return "paused";
        return "?";
    }
    bool waitForIdle() {
        return QTest::qWaitFor([this] { return act("actPlay")->isVisible(); }, 5000);
    }

    bool screenShows(const QImage& picture) { return testing::screenShows(*window, picture); }

    // Lines 0 .. count - 1 of script rendered on a white canvas, away from the window.
    QImage rendered(const Script& lines, int count) {
        QImage image(window->canvas().image().size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        CanvasState canvas;
        StampCache stamps(stampSource);
        renderLines(lines, 0, count, image, canvas, stamps);
        return image;
    }

    // A drawing of these lines opened, and rendered before the test goes on.
    void load(const Script& lines) {
        QImage white(window->canvas().size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        window->setBackgroundLines(-1);
        window->document().open(white, dir.filePath("loaded.png"));
        window->document().loadScript(lines);
        window->setBackgroundLines(MainWindow::BackgroundLines);
    }

    ScriptedDialogs dialogs;
    pictures::ResourceStampSource stampSource;
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
};

TEST_F(HistoryWindowTest, UndoAndRedoWholeStrokesWithTheirRenders) {
    stroke(50);
    stroke(100);
    stroke(150);
    ASSERT_EQ(rows({50, 100, 150}), "###");
    const int lines = script().count();
    EXPECT_TRUE(window->document().isModified());

    const struct {
        void (HistoryWindowTest::*step)();
        const char* expected;
    } steps[] = {
        {&HistoryWindowTest::undo, "##."}, {&HistoryWindowTest::undo, "#.."},
        {&HistoryWindowTest::undo, "..."}, {&HistoryWindowTest::undo, "..."},
        {&HistoryWindowTest::redo, "#.."}, {&HistoryWindowTest::redo, "##."},
        {&HistoryWindowTest::redo, "###"}, {&HistoryWindowTest::redo, "###"},
    };
    for (const auto& s : steps) {
        (this->*s.step)();
        EXPECT_EQ(rows({50, 100, 150}), s.expected);
    }
    EXPECT_EQ(script().count(), lines); // nothing was deleted
    EXPECT_EQ(window->document().undoCount(), 0);
    EXPECT_TRUE(window->document().isModified());

    // The toolbar's actions are the same handler, told apart by their names.
    act("actUndo")->trigger();
    EXPECT_EQ(rows({50, 100, 150}), "##.");
    act("actRedo")->trigger();
    EXPECT_EQ(rows({50, 100, 150}), "###");
}

// A new stroke, Play, Save and Add Frame each end every chance of redo.
TEST_F(HistoryWindowTest, RedoIsLostAfterStrokePlayAndAddFrame) {
    const struct {
        const char* name;
        std::function<void(HistoryWindowTest&)> action;
    } cases[] = {
        {"stroke", [](HistoryWindowTest& t) { t.stroke(200); }},
        {"play",
         [](HistoryWindowTest& t) {
             t.act("actPlay")->trigger();
             t.act("actStop")->trigger();
         }},
        {"add frame", [](HistoryWindowTest& t) { t.act("actSlide")->trigger(); }},
        {"save",
         [](HistoryWindowTest& t) {
             t.dialogs.saveNames.push_back(t.dir.filePath("picture.png"));
             t.act("actSave")->trigger();
             ASSERT_FALSE(t.window->document().isModified());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeWindow();
        stroke(50);
        stroke(100);
        const int withTwo = script().count();
        undo();
        const int withOne = window->document().undoCount();
        c.action(*this);
        EXPECT_EQ(window->document().undoCount(), 0);
        EXPECT_LT(script().count(), withTwo + withOne); // the undone stroke is gone
        redo();
        EXPECT_EQ(rows({50, 100}), "#.");
    }
}

// Stroke a, Add Frame, stroke b, Add Frame, stroke c, played step by step: up to the first
// marker stroke by stroke, then one whole frame per step; the table holds at every step.
TEST_F(HistoryWindowTest, PlaybackOfTheFrameExample) {
    stroke(50);
    act("actSlide")->trigger();
    stroke(100);
    act("actSlide")->trigger();
    stroke(150);
    const int count = script().count();
    EXPECT_TRUE(get<FrameStrip>("frameStrip")->isVisible());

    act("actPlay")->trigger();
    EXPECT_EQ(stateRow(), "playing");
    EXPECT_EQ(rows({50, 100, 150}), "...");
    EXPECT_EQ(get<QScrollBar>("playPositionBar")->maximum(), count - 1);

    // No events run between the steps here, so the step timer cannot start one.
    playStep(); // a stroke by stroke, then frame b at once
    EXPECT_EQ(stateRow(), "playing");
    EXPECT_EQ(rows({50, 100, 150}), "##.");
    int secondMarker = count - 1;
    while (script().line(secondMarker) != "Slide") --secondMarker;
    EXPECT_EQ(window->player().position(), secondMarker);

    playStep(); // frame c, and the end
    EXPECT_EQ(stateRow(), "idle");
    EXPECT_EQ(rows({50, 100, 150}), "###");
    EXPECT_EQ(window->player().position(), 0);
    EXPECT_FALSE(get<QScrollBar>("playPositionBar")->isVisible());
}

// Playing on its own timer to the end leaves the picture exactly as Draw renders it.
TEST_F(HistoryWindowTest, PlaybackRunsToTheEndOnItsTimer) {
    setPauses(1000);
    stroke(50);
    stroke(100);
    act("actUndo")->trigger();
    stroke(150);
    const QImage before = window->canvas().image().copy();
    act("actPlay")->trigger();
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(stateRow(), "idle");
    EXPECT_EQ(window->canvas().image(), before);
}

// Single-line strokes, stamps and two frames played on the window's own timer: right after
// Play the screen is white, at every pause it shows the picture up to that point (up to
// the stroke about to be drawn, or the whole frame just shown), and at the end the drawing.
TEST_F(HistoryWindowTest, EveryPauseOfPlaybackShowsThePictureSoFar) {
    QWidget* overlay = get<OverlayWidget>("canvasOverlay");
    const auto line = [&](QPoint from, QPoint to) {
        act("actPenLine")->trigger();
        QTest::mousePress(overlay, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(overlay, to);
        QTest::mouseRelease(overlay, Qt::LeftButton, Qt::NoModifier, to);
    };
    const auto stamp = [&](const char* action, QPoint at) {
        act(action)->trigger();
        QTest::mouseClick(overlay, Qt::LeftButton, Qt::NoModifier, at);
    };
    line({40, 60}, {300, 90});
    stamp("actPenStamp03", {150, 200});
    line({400, 50}, {200, 250});
    act("actSlide")->trigger();
    stamp("actPenStamp07", {500, 120});
    line({100, 300}, {600, 320});
    act("actSlide")->trigger();
    stamp("actPenStamp12", {300, 400});
    line({50, 450}, {550, 420});
    const Script drawn = script();
    const QImage whole = window->canvas().image().copy();
    ASSERT_EQ(rendered(drawn, drawn.count()), whole);
    // A pause at each stroke up to the first frame marker, then one after each frame.
    const int firstSlide = drawn.indexOfSlide();
    int expectedPauses = 0;
    for (int i = 0; i < drawn.count(); ++i)
        expectedPauses += i < firstSlide ? drawn.line(i) == "Break" : drawn.line(i) == "Slide";
    ASSERT_EQ(expectedPauses, 6);

    setPauses(0); // each pause lasts until the screen has been looked at
    act("actPlay")->trigger();
    EXPECT_TRUE(screenShows(rendered(drawn, 0))) << "right after Play";
    // In a pause the next line to play is the player's position, and everything before it
    // must be on the screen; restarting the pause's timer ends the pause.
    std::vector<int> pauses;
    QTimer* pause = get<QTimer>("playPauseTimer");
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        const int next = window->player().position();
        if (!player().isPausing() || pause->interval() == 0) return;
        pauses.push_back(next);
        EXPECT_TRUE(screenShows(rendered(drawn, next))) << "pause before line " << next;
        pause->setInterval(0);
    });
    watcher.start(0);
    ASSERT_TRUE(waitForIdle());
    watcher.stop();
    EXPECT_EQ(int(pauses.size()), expectedPauses);
    EXPECT_TRUE(screenShows(whole)) << "at the end";
}

// Pause, a bar move, a thumbnail press and release, and Stop each show their picture on
// the screen at once, before any other event runs.
TEST_F(HistoryWindowTest, PlaybackActionsShowTheirPictureAtOnce) {
    stroke(50);
    act("actSlide")->trigger();
    stroke(100);
    act("actSlide")->trigger();
    stroke(150);
    FrameStrip* strip = get<FrameStrip>("frameStrip");
    QScrollBar* bar = get<QScrollBar>("playPositionBar");
    const struct {
        const char* name;
        std::function<void()> action;
    } cases[] = {
        {"pause", [&] { act("actPause")->trigger(); }},
        {"bar move", [&] { bar->triggerAction(QAbstractSlider::SliderToMaximum); }},
        {"thumbnail press",
         [&] {
             QTest::mousePress(strip->thumbnail(0), Qt::LeftButton, Qt::NoModifier, {20, 20});
         }},
        {"thumbnail release",
         [&] {
             QTest::mouseRelease(strip->thumbnail(0), Qt::LeftButton, Qt::NoModifier, {20, 20});
         }},
        {"bar move back", [&] { bar->triggerAction(QAbstractSlider::SliderToMinimum); }},
        {"stop", [&] { act("actStop")->trigger(); }},
    };
    act("actPlay")->trigger();
    playStep(); // the first stroke, then the second frame
    for (const auto& c : cases) {
        c.action();
        EXPECT_TRUE(screenShows(window->canvas().image())) << c.name;
    }
    EXPECT_EQ(stateRow(), "idle");
}

// Pause, the blinking icon, moving the bar back and forth while paused, and one press of
// Pause to go on from the new position.
TEST_F(HistoryWindowTest, PauseAndSeekOnTheBar) {
    setPauses(1000);
    stroke(50);
    stroke(100);
    stroke(150);
    std::vector<int> breaks; // where each stroke begins
    for (int i = 0; i < script().count(); ++i)
        if (script().line(i) == "Break") breaks.push_back(i);
    ASSERT_EQ(breaks.size(), 3u);
    const int second = breaks[1], third = breaks[2];

    act("actPlay")->trigger();
    act("actPause")->trigger();
    EXPECT_EQ(stateRow(), "paused");
    // Several 5 ms steps would have played by the third 10 ms tick.
    ASSERT_TRUE(waitForTick(*window, "paintTimer", 3));
    EXPECT_EQ(rows({50, 100, 150}), "...");

    QScrollBar* bar = get<QScrollBar>("playPositionBar");
    auto drag = [bar](int to) {
        bar->setSliderDown(true);
        bar->setSliderPosition(to);
        bar->setSliderDown(false);
    };
    drag(third); // forwards: the skipped lines at once
    EXPECT_EQ(window->player().position(), third);
    EXPECT_EQ(rows({50, 100, 150}), "##.");
    EXPECT_EQ(stateRow(), "paused");

    drag(second); // backwards: from the first line again
    EXPECT_EQ(window->player().position(), second);
    EXPECT_EQ(rows({50, 100, 150}), "#..");
    drag(0);
    EXPECT_EQ(rows({50, 100, 150}), "...");

    bar->triggerAction(QAbstractSlider::SliderToMaximum); // to Count - 1
    EXPECT_EQ(window->player().position(), script().count() - 1);
    EXPECT_EQ(stateRow(), "paused");

    act("actPause")->trigger(); // one press resumes
    EXPECT_EQ(stateRow(), "playing");
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(rows({50, 100, 150}), "###");
}

TEST_F(HistoryWindowTest, PauseIconBlinksWhilePaused) {
    stroke(50);
    get<QTimer>("pauseBlinkTimer")->setInterval(10);
    act("actPlay")->trigger();
    act("actPause")->trigger();
    const int first = player().pauseIcon();
    EXPECT_TRUE(QTest::qWaitFor([&] { return player().pauseIcon() != first; }, 1000));
    EXPECT_EQ(act("actPause")->text(), "Pause");
    act("actStop")->trigger();
    EXPECT_EQ(stateRow(), "idle");
    EXPECT_EQ(rows({50}), "#");
}

// The frame examples: stroke a, Add Frame, stroke b, Add Frame previews a and b, a, and
// nothing; after stroke c a, a and b, all; after the undo of c a and b, then all with c.
TEST_F(HistoryWindowTest, FramePreviewsOnTheStrip) {
    stroke(50);
    act("actSlide")->trigger();
    stroke(100);
    act("actSlide")->trigger();
    FrameStrip* strip = get<FrameStrip>("frameStrip");
    ASSERT_EQ(strip->count(), 3);

    auto preview = [&](int k) {
        QTest::mousePress(strip->thumbnail(k), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        return rows({50, 100, 150});
    };
    auto release = [&](int k) {
        QTest::mouseRelease(strip->thumbnail(k), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        return rows({50, 100, 150});
    };
    EXPECT_EQ(preview(2), "##.");
    EXPECT_EQ(release(2), "##.");
    EXPECT_EQ(preview(1), "#..");
    EXPECT_EQ(release(1), "##.");
    EXPECT_EQ(preview(0), "...");
    EXPECT_EQ(release(0), "##.");

    stroke(150);
    EXPECT_EQ(preview(0), "#..");
    EXPECT_EQ(release(0), "###");
    EXPECT_EQ(preview(1), "##.");
    EXPECT_EQ(release(1), "###");
    EXPECT_EQ(preview(2), "###");
    EXPECT_EQ(release(2), "###");

    undo();
    ASSERT_EQ(strip->count(), 2);
    EXPECT_EQ(preview(0), "##.");
    EXPECT_EQ(release(0), "##.");
    EXPECT_EQ(preview(1), "###"); // undone lines are previewed too
    EXPECT_EQ(release(1), "##.");

    // A release away from the thumbnail ends the preview as well.
    QTest::mousePress(strip->thumbnail(0), Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseRelease(strip->thumbnail(0), Qt::RightButton, Qt::NoModifier, QPoint(400, -30));
    EXPECT_EQ(rows({50, 100, 150}), "##.");
}

// Undo and redo keep the thumbnails whose frames stand and remake the others: what each
// thumbnail paints is the frame rendered headless from the script.
TEST_F(HistoryWindowTest, StripThumbnailsShowTheirFramesThroughUndoAndRedo) {
    FrameStrip* strip = get<FrameStrip>("frameStrip");
    stroke(50);
    act("actSlide")->trigger();
    stroke(100);
    act("actSlide")->trigger();
    stroke(150);
    stroke(200); // paints the last thumbnail over with the canvas
    auto check = [&](const char* step) {
        SCOPED_TRACE(step);
        const Script& s = script();
        const QImage& canvas = window->canvas().image();
        const int end = std::min(s.count() - window->document().undoCount() + 1, s.count() - 1);
        std::vector<int> frames;
        for (int i = 0; i < end; ++i)
            if (s.line(i) == "Slide") frames.push_back(i);
        ASSERT_EQ(strip->count(), int(frames.size()));
        for (size_t k = 0; k < frames.size(); ++k) {
            QImage frame(canvas.size(), QImage::Format_RGB32);
            frame.fill(Qt::white);
            CanvasState state;
            test::FakeStamps pictures; // the strokes draw no stamps
            StampCache stamps(pictures);
            renderLines(s, 0, frames[k] + 1, frame, state, stamps);
            Thumbnail want(int(k), nullptr);
            want.showPicture(FrameList::pictureOf(frame));
            EXPECT_TRUE(strip->thumbnail(int(k))->grab().toImage() == want.grab().toImage())
                << "thumbnail " << k;
        }
    };
    undo();
    check("undo");
    redo();
    check("redo");
    for (int i = 0; i < 3; ++i) undo();
    check("three undos");
    stroke(250);
    act("actSlide")->trigger();
    stroke(300);
    undo();
    check("undo after a new frame");
}

// A drawing long enough that its render goes to the background: strokes criss-crossing the
// canvas with a frame now and then.
Script longDrawing(int lines, QSize size) {
    Script s;
    s.reserve(size_t(lines) + 8);
    unsigned r = 12345;
    auto rnd = [&r](int n) {
        r = r * 1103515245u + 12345u;
        return int((r >> 8) % unsigned(n));
    };
    while (s.count() < lines) {
        s.append("Break");
        if (rnd(400) == 0) s.append("Slide");
        int x = rnd(size.width()), y = rnd(size.height());
        const int color = rnd(0x1000000), width = 1 + rnd(12);
        for (int k = 0; k < 40; ++k) {
            const int nx = x + rnd(41) - 20, ny = y + rnd(41) - 20;
            s.append(lineText(x, y, nx, ny, color, width));
            x = nx;
            y = ny;
        }
    }
    return s;
}

// A long render runs beside the window: the window keeps answering (an event posted while it
// runs is handled before it is done), holds back what would change the drawing with a busy
// cursor, refuses a canvas press, and then shows exactly the replay, frame strip included.
TEST_F(HistoryWindowTest, LongRenderKeepsTheWindowAnswering) {
    Replay& replay = window->replay();
    const QSize size = window->canvas().image().size();
    load(longDrawing(400000, size));
    act("actInvert")->trigger();
    ASSERT_TRUE(replay.isBusy());

    bool handled = false, handledDuringRender = false;
    QTimer::singleShot(0, window.get(), [&] {
        handled = true;
        handledDuringRender = replay.isBusy();
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return handled; }, 5000));
    EXPECT_TRUE(handledDuringRender);
    for (const char* held : {"actUndo", "actRedo", "actInvert", "actMoveLeft", "actSave", "actPlay",
                             "actSlide", "actSaveAnimation"})
        EXPECT_FALSE(act(held)->isEnabled()) << held;
    EXPECT_TRUE(act("actClear")->isEnabled()); // a new drawing drops the render
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    const int lines = script().count();
    stroke(60);
    EXPECT_EQ(script().count(), lines);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !replay.isBusy(); }, 120000));
    EXPECT_TRUE(act("actUndo")->isEnabled());
    EXPECT_TRUE(act("actInvert")->isEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(screenShows(rendered(script(), script().count())));

    FrameStrip* strip = get<FrameStrip>("frameStrip");
    std::vector<int> frames;
    for (int i = 0; i < script().count() - 1; ++i)
        if (script().line(i) == "Slide") frames.push_back(i);
    const auto stripShowsTheFrames = [&] {
        ASSERT_EQ(strip->count(), int(frames.size()));
        for (size_t k = 0; k < frames.size(); k += 7) {
            Thumbnail want(int(k), nullptr);
            want.showPicture(FrameList::pictureOf(rendered(script(), frames[k] + 1)));
            EXPECT_TRUE(strip->thumbnail(int(k))->grab().toImage() == want.grab().toImage())
                << "thumbnail " << k;
        }
    };
    stripShowsTheFrames();
    // A transform of it repaints the thumbnails there are with the new frames.
    act("actFlipH")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !replay.isBusy(); }, 120000));
    stripShowsTheFrames();

    // The pointer over a thumbnail readies its preview, held as it is; the press shows it.
    if (!strip->isVisible()) get<SlideHandle>("frameStripHandle")->toggleStrip();
    const int k = strip->count() / 2;
    strip->ensureWidgetVisible(strip->thumbnail(k));
    QCoreApplication::processEvents();
    const int end =
        script().count() - framePreviewCount(script(), replay.slides(), k, strip->count()) + 1;
    ASSERT_GT(end, 0);
    EXPECT_FALSE(replay.checkpoints().isHeld(end));
    QTest::mouseMove(strip->thumbnail(k), QPoint(20, 20));
    EXPECT_TRUE(replay.checkpoints().isHeld(end));
    QTest::mousePress(strip->thumbnail(k), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCoreApplication::processEvents();
    EXPECT_TRUE(screenShows(rendered(script(), end)));
    QTest::mouseRelease(strip->thumbnail(k), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // The press took the readied picture; released over the thumbnail, it is readied again
    // for the next press.
    EXPECT_FALSE(replay.checkpoints().isHeld(end));
    QCoreApplication::processEvents();
    EXPECT_TRUE(replay.checkpoints().isHeld(end));
    QTest::mousePress(strip->thumbnail(k), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCoreApplication::processEvents();
    EXPECT_TRUE(screenShows(rendered(script(), end)));
    QTest::mouseRelease(strip->thumbnail(k), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));

    // Pausing readies the picture a step on; dragging the play bar readies the picture
    // where it is, and the release shows it.
    act("actPlay")->trigger();
    act("actPause")->trigger();
    QScrollBar* bar = get<QScrollBar>("playPositionBar");
    // The picture at line `at` is readied once the event loop turns; a key step onto it
    // shows its render.
    const auto stepOntoReadied = [&](int at) {
        EXPECT_FALSE(replay.checkpoints().isHeld(at));
        QCoreApplication::processEvents();
        EXPECT_TRUE(replay.checkpoints().isHeld(at));
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(window->player().position(), at);
        QCoreApplication::processEvents();
        EXPECT_TRUE(screenShows(rendered(script(), at)));
    };
    stepOntoReadied(bar->sliderPosition() + bar->singleStep());
    const int to = script().count() / 3;
    bar->setSliderDown(true);
    bar->setSliderPosition(to);
    EXPECT_TRUE(replay.checkpoints().isHeld(to));
    bar->setSliderDown(false);
    EXPECT_EQ(window->player().position(), to);
    QCoreApplication::processEvents();
    EXPECT_TRUE(screenShows(rendered(script(), to)));
    // A step by key readies the picture one more step on, for the next.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    stepOntoReadied(to + 2 * bar->singleStep());
    act("actStop")->trigger();

    // A stroke drawn now is drawn; undo takes it back from a snapshot, at once. Drawing on
    // and on (thousands of lines, here as if drawn already) leaves a snapshot near the end
    // when a stroke ends, for the undo to start from.
    const Script more = longDrawing(3000, size);
    window->document().beginStroke();
    for (int i = 1; i < more.count(); ++i) window->document().recordLine(std::string(more.line(i)));
    window->document().endStroke();
    stroke(60);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return replay.checkpoints().nearest(script().count()) > script().count() - 2048; },
        1000));
    EXPECT_GT(script().count(), lines);
    undo();
    EXPECT_FALSE(replay.isBusy());
    EXPECT_EQ(window->document().undoCount(), script().count() - lines - more.count());
}

// Opening a long drawing decodes its picture and reads its script beside the window, showing
// the picture first, renders the script beside it too, and then shows exactly the replay.
TEST_F(HistoryWindowTest, OpeningALongDrawingShowsThePictureFirst) {
    const QSize size = window->canvas().image().size();
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(qRgb(250, 230, 120));
    const Script drawing = longDrawing(300000, size);
    const QString file = dir.filePath("long.png");
    QString error;
    ASSERT_TRUE(savePictureWithScript(file, picture, drawing, error)) << error.toStdString();
    dialogs.openNames.push_back(file);
    act("actOpen")->trigger();
    EXPECT_FALSE(act("actUndo")->isEnabled());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    bool handled = false;
    QTimer::singleShot(0, window.get(), [&] { handled = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return handled; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->canvas().image() == picture; }, 5000));
    EXPECT_TRUE(script().empty() || window->replay().isBusy());
    EXPECT_FALSE(act("actUndo")->isEnabled());

    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return script().count() == drawing.count() && !window->replay().isBusy(); }, 120000));
    EXPECT_TRUE(act("actUndo")->isEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(window->document().isModified());
    QCoreApplication::processEvents();
    EXPECT_TRUE(screenShows(rendered(drawing, drawing.count())));

    // A window closed while the script is still being read lets go of the cursor.
    dialogs.openNames.push_back(file);
    act("actOpen")->trigger();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(window->close());
    window.reset();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Closing is never held up by a render, and opening another drawing drops it.
TEST_F(HistoryWindowTest, CloseOrOpenDuringALongRender) {
    Replay& replay = window->replay();
    load(longDrawing(400000, window->canvas().image().size()));
    act("actFlipH")->trigger();
    ASSERT_TRUE(replay.isBusy());
    // Another picture, opened from the menu: its own (short) drawing replaces the long one.
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(Qt::white);
    Script small;
    small.append("Break");
    small.append(lineText(10, 10, 100, 60, 0, 5));
    const QString file = dir.filePath("small.png");
    QString error;
    ASSERT_TRUE(savePictureWithScript(file, picture, small, error)) << error.toStdString();
    dialogs.openNames.push_back(file);
    act("actOpen")->trigger();
    EXPECT_FALSE(replay.isBusy());
    EXPECT_EQ(script().count(), 2);
    EXPECT_TRUE(act("actFlipH")->isEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(window->canvas().image() == rendered(small, 2));

    // A picture whose script is empty stays as it is, whatever the render of the old
    // drawing was about to show.
    load(longDrawing(400000, window->canvas().image().size()));
    act("actInvert")->trigger();
    ASSERT_TRUE(replay.isBusy());
    picture.fill(qRgb(20, 200, 90));
    const QString bare = dir.filePath("bare.png");
    ASSERT_TRUE(savePictureWithScript(bare, picture, Script(), error)) << error.toStdString();
    dialogs.openNames.push_back(bare);
    act("actOpen")->trigger();
    QTest::qWait(50);
    EXPECT_FALSE(replay.isBusy());
    EXPECT_TRUE(window->canvas().image() == picture);
    EXPECT_TRUE(script().empty());

    load(longDrawing(400000, window->canvas().image().size()));
    act("actFlipV")->trigger();
    ASSERT_TRUE(replay.isBusy());
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(replay.isBusy());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Add Frame: the marker pair, a thumbnail, the strip opened; undo takes it all back; a
// click on the empty strip adds a frame also during playback.
TEST_F(HistoryWindowTest, AddFrameAndTheStripClick) {
    FrameStrip* strip = get<FrameStrip>("frameStrip");
    act("actSlide")->trigger();
    EXPECT_EQ(script().toText(), "Break\nSlide\n");
    EXPECT_EQ(strip->count(), 1);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_FALSE(window->document().isModified());

    stroke(50);
    act("actSlide")->trigger();
    ASSERT_EQ(strip->count(), 2);
    undo();
    EXPECT_EQ(strip->count(), 1);
    EXPECT_EQ(window->document().undoCount(), 2);

    act("actPlay")->trigger();
    EXPECT_FALSE(act("actSlide")->isVisible());
    const int before = script().count();
    QTest::mouseClick(strip->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 30));
    EXPECT_EQ(script().count(), before + 2);
    EXPECT_EQ(script().line(before + 1), "Slide");
    act("actStop")->trigger();
}

// Actions while a step waits in its pause (Stop, Pause, Undo, closing the window, Clear
// All): they act at once; a tick of the step timer then starts no second step, and the
// timers and buttons stay inside the table.
TEST_F(HistoryWindowTest, ActionsDuringAPauseOnTheWindow) {
    const struct {
        const char* name;
        std::function<void(HistoryWindowTest&)> during;
        const char* row;
    } cases[] = {
        {"stop", [](HistoryWindowTest& t) { t.act("actStop")->trigger(); }, "idle"},
        {"pause", [](HistoryWindowTest& t) { t.act("actPause")->trigger(); }, "paused"},
        {"undo", [](HistoryWindowTest& t) { t.act("actUndo")->trigger(); }, "playing"},
        {"close",
         [](HistoryWindowTest& t) {
             t.dialogs.answers.push_back(FileDialogs::Answer::No);
             t.window->close();
         },
         "idle"},
        {"clear",
         [](HistoryWindowTest& t) {
             t.dialogs.answers.push_back(FileDialogs::Answer::No);
             t.act("actClear")->trigger();
         },
         "idle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeWindow();
        setPauses(0); // the pause lasts until the test ends it
        stroke(50);
        stroke(100);
        stroke(150); // more lines than one step plays
        act("actPlay")->trigger();
        player().step(); // stops at the first Break's pause
        ASSERT_TRUE(player().isPausing());
        c.during(*this);
        const int index = window->player().position();
        player().step(); // a tick of the step timer arriving now
        EXPECT_EQ(window->player().position(), index);
        EXPECT_EQ(stateRow(), c.row);
        if (std::string(c.row) == "idle") {
            EXPECT_EQ(window->player().position(), 0);
            EXPECT_FALSE(player().isPausing());
            EXPECT_FALSE(get<QScrollBar>("playPositionBar")->isVisible());
        }
        if (std::string(c.name) == "stop") {
            EXPECT_EQ(rows({50, 100, 150}), "###");
        }
        if (std::string(c.name) == "pause") {
            EXPECT_EQ(window->player().position(), 1); // just after the Break
            EXPECT_FALSE(player().isPausing());
            setPauses(1000);
            act("actPause")->trigger();
            EXPECT_EQ(stateRow(), "playing");
        }
        if (stateRow() == "playing") {
            setPauses(1000);
            player().skipPause();
            EXPECT_TRUE(waitForIdle());
        }
        window.reset(); // destroying the window afterwards is safe
    }
}
} // namespace
} // namespace crayonix
