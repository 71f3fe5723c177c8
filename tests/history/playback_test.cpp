#include <QAction>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "assets/pictures.h"
#include "history/playback.h"

using namespace crayonix;

namespace {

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
    ReplayHost host;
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
    EXPECT_EQ(rig.drawing.penWidth(), 6);
    EXPECT_EQ(rig.drawing.penColor(), 255);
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
