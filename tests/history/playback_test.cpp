#include <QAction>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "assets/pictures.h"
#include "history/playback.h"

using namespace crayonix;

namespace {

// Records the pauses and runs what the test asks for inside them, as events would run.
struct ScriptedHost : ReplayHost {
    std::vector<double> delays;
    std::vector<int> positions;
    std::function<void()> duringDelay;
    void setPlayPosition(int index) override { positions.push_back(index); }
    void Delay(double d) override {
        delays.push_back(d);
        if (duringDelay) {
            auto f = std::move(duringDelay);
            duringDelay = nullptr;
            f();
        }
    }
};

struct CountingView : PlaybackView {
    int canvasRepaints = 0;
    int windowUpdates = 0;
    void repaintCanvas() override { ++canvasRepaints; }
    void updateWindow() override { ++windowUpdates; }
};

// The playback components on their own, wired as the window wires them.
struct PlaybackRig {
    EditorState state;
    pictures::ResourceStampSource stamps;
    ScriptedHost host;
    RandomSource random;
    Drawing drawing{state, stamps, host, random};
    QTimer tmrDraw;
    QTimer tmrPause;
    QAction actPlay{"Play"}, actPause{"Pause"}, actStop{"Stop"}, actSlide{"Add Frame"};
    QScrollBar scbPlayPos{Qt::Horizontal};
    CountingView view;
    std::unique_ptr<Playback> playback;

    PlaybackRig() {
        tmrDraw.setInterval(5);
        tmrPause.setInterval(1000);
        actPause.setVisible(false);
        actStop.setVisible(false);
        scbPlayPos.hide();
        drawing.resetCanvas(40, 30);
        playback = std::make_unique<Playback>(PlaybackContext{&drawing, &tmrDraw, &tmrPause,
                                                              &actPlay, &actPause, &actStop,
                                                              &actSlide, &scbPlayPos, &view});
    }

    // Which row of the state table the components show; "?" for a mix the table lacks.
    std::string row() const {
        const bool idleButtons = actPlay.isVisible() && actSlide.isVisible() &&
                                 !actPause.isVisible() && !actStop.isVisible();
        const bool playButtons = !actPlay.isVisible() && !actSlide.isVisible() &&
                                 actPause.isVisible() && actStop.isVisible();
        const bool handler = playback->drawHandlerAttached();
        if (idleButtons && !tmrDraw.isActive() && !handler && !tmrPause.isActive()) return "idle";
        if (playButtons && tmrDraw.isActive() && handler && !tmrPause.isActive()) return "playing";
        if (playButtons && !tmrDraw.isActive() && !handler && tmrPause.isActive()) return "paused";
        return "?";
    }
};

} // namespace

TEST(Playback, PlayPauseResumeStopFollowTheStateTable) {
    PlaybackRig rig;
    for (int i = 0; i < 100; ++i) rig.state.FScript.append("Break");
    Playback& p = *rig.playback;
    EXPECT_EQ(rig.row(), "idle");

    p.actPlayExecute();
    EXPECT_EQ(rig.row(), "playing");
    EXPECT_EQ(rig.scbPlayPos.minimum(), 0);
    EXPECT_EQ(rig.scbPlayPos.maximum(), 99);
    EXPECT_EQ(rig.scbPlayPos.singleStep(), 2);
    EXPECT_EQ(rig.scbPlayPos.pageStep(), 20);

    p.actPauseExecute();
    EXPECT_EQ(rig.row(), "paused");
    EXPECT_EQ(p.pauseIcon(), Playback::PauseIcon);
    p.tmrPauseTimer();
    EXPECT_EQ(p.pauseIcon(), Playback::PauseIconBlink);
    EXPECT_EQ(rig.actPause.text(), "Pause");
    p.tmrPauseTimer();
    EXPECT_EQ(p.pauseIcon(), Playback::PauseIcon);
    p.tmrPauseTimer();

    p.actPauseExecute(); // resumes, icon back to 34
    EXPECT_EQ(rig.row(), "playing");
    EXPECT_EQ(p.pauseIcon(), Playback::PauseIcon);

    p.actPauseExecute();
    p.tmrPauseTimer();
    p.actStopExecute(); // Stop leaves the icon as it is
    EXPECT_EQ(rig.row(), "idle");
    EXPECT_EQ(p.pauseIcon(), Playback::PauseIconBlink);
    EXPECT_FALSE(rig.scbPlayPos.isVisibleTo(nullptr));
    EXPECT_EQ(rig.state.FPlayIndex, 0);
    EXPECT_EQ(rig.view.windowUpdates, 1);

    p.actPauseExecute(); // hidden while idle: nothing happens
    EXPECT_EQ(rig.row(), "idle");
}

// Play discards undone lines and whitens the canvas; on an empty script the first step
// finds nothing to play and ends playback without rendering.
TEST(Playback, PlayOnEmptyScriptEndsAtTheFirstStep) {
    PlaybackRig rig;
    rig.drawing.image().fill(Qt::black);
    rig.state.FPenWidth = 6.5;
    rig.state.ColorF = 255;
    rig.playback->actPlayExecute();
    EXPECT_EQ(rig.drawing.image().pixel(3, 3), qRgb(255, 255, 255));
    EXPECT_EQ(rig.row(), "playing");
    rig.playback->tmrDrawTimer();
    EXPECT_EQ(rig.row(), "idle");
    EXPECT_EQ(rig.view.windowUpdates, 0); // nothing to render
    EXPECT_EQ(rig.drawing.symmetry().penWidth(), 6);
    EXPECT_EQ(rig.drawing.symmetry().penColor(), 255);
}

TEST(Playback, PlayDeletesUndoneLines) {
    PlaybackRig rig;
    for (const char* l : {"Break", "Line(1,1,5,5:0:1)", "Break", "Line(2,2,6,6:0:1)"})
        rig.state.FScript.append(l);
    rig.state.FUndoCount = 2;
    rig.playback->actPlayExecute();
    EXPECT_EQ(rig.state.FScript.count(), 2);
    EXPECT_EQ(rig.state.FUndoCount, 0);
    rig.playback->shutdown();
}

// Moving the bar while paused leaves the timers as paused, so one press of Pause resumes.
TEST(Playback, BarMoveWhilePausedKeepsPaused) {
    PlaybackRig rig;
    for (int i = 0; i < 50; ++i) rig.state.FScript.append("Break");
    Playback& p = *rig.playback;
    p.actPlayExecute();
    p.actPauseExecute();
    p.scbPlayPosScroll(Playback::ScrollCode::Moving, 10);
    EXPECT_TRUE(p.isMovingBar());
    EXPECT_FALSE(rig.tmrDraw.isActive());
    p.scbPlayPosScroll(Playback::ScrollCode::EndScroll, 10);
    EXPECT_EQ(rig.row(), "paused");
    p.actPauseExecute();
    EXPECT_EQ(rig.row(), "playing");

    p.scbPlayPosScroll(Playback::ScrollCode::Moving, 3);
    EXPECT_FALSE(rig.tmrDraw.isActive());
    EXPECT_TRUE(p.drawHandlerAttached()); // moving keeps the handler
    p.scbPlayPosScroll(Playback::ScrollCode::EndScroll, 3);
    EXPECT_EQ(rig.row(), "playing");
    p.actStopExecute();
}

namespace {
const char* const LineA = "Line(2,2,10,2:255:1)";
const char* const LineB = "Line(2,6,10,6:65280:1)";
const char* const LineC = "Line(2,10,10,10:16711680:1)";

void setScript(EditorState& s, std::initializer_list<const char*> lines) {
    s.FScript.clear();
    for (const char* l : lines) s.FScript.append(l);
}
QRgb at(const Drawing& d, int x, int y) {
    return d.image().pixel(x, y);
}
constexpr QRgb Red = 0xFFFF0000, Green = 0xFF00FF00, Blue = 0xFF0000FF, WhitePx = 0xFFFFFFFF;
} // namespace

// The frame example played step by step: stroke by stroke up to the first marker, then
// one whole frame per step, with the pauses of a stroke and a frame.
TEST(Playback, FrameExampleStepByStep) {
    PlaybackRig rig;
    setScript(rig.state,
              {"Break", LineA, "Break", "Slide", "Break", LineB, "Break", "Slide", "Break", LineC});
    Playback& p = *rig.playback;
    p.actPlayExecute();
    p.tmrDrawTimer(); // Break, A, Break, Slide (frame B shown): stops after the frame
    EXPECT_EQ(rig.state.FPlayIndex, 7);
    EXPECT_EQ(at(rig.drawing, 5, 2), Red);
    EXPECT_EQ(at(rig.drawing, 5, 6), Green);
    EXPECT_EQ(at(rig.drawing, 5, 10), WhitePx);
    ASSERT_EQ(rig.host.delays.size(), 3u);
    EXPECT_DOUBLE_EQ(rig.host.delays[0], 0.2);
    EXPECT_DOUBLE_EQ(rig.host.delays[2], 0.4);
    EXPECT_EQ(rig.row(), "playing");

    p.tmrDrawTimer(); // the marker at 7 shows frame C and ends playback
    EXPECT_EQ(rig.row(), "idle");
    EXPECT_EQ(rig.state.FPlayIndex, 0);
    EXPECT_EQ(at(rig.drawing, 5, 10), Blue);
    EXPECT_EQ(rig.view.windowUpdates, 1);
}

// Seeking forwards renders the skipped lines at once; backwards starts again on white.
TEST(Playback, SeekForwardsAndBackwards) {
    PlaybackRig rig;
    setScript(rig.state, {"Break", LineA, "Break", LineB, "Break", LineC});
    Playback& p = *rig.playback;
    p.actPlayExecute();
    p.scbPlayPosScroll(Playback::ScrollCode::Moving, 4);
    p.scbPlayPosScroll(Playback::ScrollCode::EndScroll, 4);
    EXPECT_EQ(rig.state.FPlayIndex, 4);
    EXPECT_EQ(at(rig.drawing, 5, 2), Red);
    EXPECT_EQ(at(rig.drawing, 5, 6), Green);
    EXPECT_TRUE(rig.host.delays.empty()); // seeking never pauses
    EXPECT_TRUE(rig.host.positions.empty());

    p.scbPlayPosScroll(Playback::ScrollCode::EndScroll, 2);
    EXPECT_EQ(rig.state.FPlayIndex, 2);
    EXPECT_EQ(at(rig.drawing, 5, 2), Red);
    EXPECT_EQ(at(rig.drawing, 5, 6), WhitePx);

    p.scbPlayPosScroll(Playback::ScrollCode::EndScroll, 0); // back to 0: white
    EXPECT_EQ(rig.state.FPlayIndex, 0);
    EXPECT_EQ(at(rig.drawing, 5, 2), WhitePx);
    EXPECT_EQ(rig.row(), "playing");

    // To the end (Count - 1): all but the last line; the next step plays it and ends.
    p.scbPlayPosScroll(Playback::ScrollCode::EndScroll, 5);
    EXPECT_EQ(at(rig.drawing, 5, 6), Green);
    EXPECT_EQ(at(rig.drawing, 5, 10), WhitePx);
    p.tmrDrawTimer();
    EXPECT_EQ(rig.row(), "idle");
    EXPECT_EQ(at(rig.drawing, 5, 10), Blue);
}

// A line that is no command does not end a seek early.
TEST(Playback, SeekPassesOverUnknownLines) {
    PlaybackRig rig;
    setScript(rig.state, {"Break", "Nonsense", LineA, "Break", LineB});
    rig.playback->actPlayExecute();
    rig.playback->scbPlayPosScroll(Playback::ScrollCode::EndScroll, 4);
    EXPECT_EQ(rig.state.FPlayIndex, 4);
    EXPECT_EQ(at(rig.drawing, 5, 2), Red);
    rig.playback->shutdown();
}

// Actions taken while a step waits inside a pause take effect at once; the waiting step
// then ends without playing further lines and never leaves a state outside the table.
TEST(Playback, ActionsDuringAPauseInsideAStep) {
    struct Case {
        const char* name;
        std::function<void(PlaybackRig&)> during;
        const char* row;
        int playIndex;
    };
    const Case cases[] = {
        {"stop", [](PlaybackRig& r) { r.playback->actStopExecute(); }, "idle", 0},
        {"pause", [](PlaybackRig& r) { r.playback->actPauseExecute(); }, "paused", 1},
        {"pause and resume",
         [](PlaybackRig& r) {
             r.playback->actPauseExecute();
             r.playback->actPauseExecute();
         },
         "playing", 10},
        {"stop and play again",
         [](PlaybackRig& r) {
             r.playback->actStopExecute();
             r.playback->actPlayExecute();
         },
         "playing", 0},
        {"a tick of tmrDraw", [](PlaybackRig& r) { r.playback->tmrDrawTimer(); }, "playing", 10},
        {"close", [](PlaybackRig& r) { r.playback->shutdown(); }, "idle", 0},
        {"clear",
         [](PlaybackRig& r) {
             r.tmrDraw.stop();
             r.state.FScript.clear();
             r.state.FPlayIndex = 0;
             r.state.FUndoCount = 0;
             r.playback->actStopExecute();
         },
         "idle", 0},
        {"bar move",
         [](PlaybackRig& r) {
             r.playback->scbPlayPosScroll(Playback::ScrollCode::Moving, 3);
             r.playback->scbPlayPosScroll(Playback::ScrollCode::EndScroll, 3);
         },
         "playing", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaybackRig rig;
        setScript(rig.state, {"Break", LineA, "Break", LineB, "Break", LineC, "Break", LineA,
                              "Break", LineB, "Break", LineC});
        rig.playback->actPlayExecute();
        rig.host.duringDelay = [&] { c.during(rig); };
        rig.playback->tmrDrawTimer();
        EXPECT_FALSE(rig.playback->isInStep());
        EXPECT_EQ(rig.row(), c.row);
        EXPECT_EQ(rig.state.FPlayIndex, c.playIndex);
        // Only a step left to go on plays past its first line.
        EXPECT_EQ(rig.host.positions.size(), c.playIndex == 10 ? 10u : 1u);
        rig.playback->shutdown();
    }
}
