#include <QAction>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "history/player.h"
#include "tests/engine/drawing_fixture.h"

using namespace crayonix;

namespace {

// The player on its own, with the drawing it plays and the widgets it drives.
struct PlayerRig {
    test::Drawing d{40, 30};
    QAction play{"Play"}, pause{"Pause"}, stop{"Stop"}, addFrame{"Add Frame"};
    QScrollBar bar{Qt::Horizontal};
    std::unique_ptr<Player> player;
    int repaints = 0, stops = 0;

    PlayerRig() {
        pause.setVisible(false);
        stop.setVisible(false);
        bar.hide();
        player = std::make_unique<Player>(d.document, d.canvas, d.replay,
                                          PlayerWidgets{&play, &pause, &stop, &addFrame, &bar});
        QObject::connect(player.get(), &Player::repaintCanvas, [this] { ++repaints; });
        QObject::connect(player.get(), &Player::stopped, [this] { ++stops; });
    }
    QTimer* timer(const char* name) const {
        return player->findChild<QTimer*>(QString::fromLatin1(name));
    }
    // Which row of the state table the components show; "?" for a mix the table lacks.
    std::string row() const {
        const bool idleButtons =
            play.isVisible() && addFrame.isVisible() && !pause.isVisible() && !stop.isVisible();
        const bool playButtons =
            !play.isVisible() && !addFrame.isVisible() && pause.isVisible() && stop.isVisible();
        const bool steps = timer("playTimer")->isActive() || player->isPausing();
        const bool blink = timer("pauseBlinkTimer")->isActive();
        if (idleButtons && !steps && !blink) return "idle";
        if (playButtons && steps && !blink) return "playing";
        if (playButtons && !steps && blink) return "paused";
        return "?";
    }
    // A step played through, its pauses skipped; the lengths of the pauses in order.
    std::vector<int> playStep() {
        std::vector<int> pauses;
        player->step();
        while (player->isPausing()) {
            pauses.push_back(timer("playPauseTimer")->interval());
            player->skipPause();
        }
        return pauses;
    }
    QRgb at(int x, int y) const { return d.canvas.image().pixel(x, y); }
};

const char* const LineA = "Line(2,2,10,2:255:1)";
const char* const LineB = "Line(2,6,10,6:65280:1)";
const char* const LineC = "Line(2,10,10,10:16711680:1)";
constexpr QRgb Red = 0xFFFF0000, Green = 0xFF00FF00, Blue = 0xFF0000FF, WhitePx = 0xFFFFFFFF;

} // namespace

TEST(Player, PlayPauseResumeStopFollowTheStateTable) {
    PlayerRig rig;
    Script s;
    for (int i = 0; i < 100; ++i) s.append("Break");
    rig.d.load(s);
    Player& p = *rig.player;
    EXPECT_EQ(rig.row(), "idle");

    p.play();
    EXPECT_EQ(rig.row(), "playing");
    EXPECT_EQ(rig.bar.minimum(), 0);
    EXPECT_EQ(rig.bar.maximum(), 99);
    EXPECT_EQ(rig.bar.singleStep(), 2);
    EXPECT_EQ(rig.bar.pageStep(), 20);

    p.togglePause();
    EXPECT_EQ(rig.row(), "paused");
    EXPECT_EQ(p.pauseIcon(), Player::PauseIcon);
    QSignalSpy blinks(rig.timer("pauseBlinkTimer"), &QTimer::timeout);
    rig.timer("pauseBlinkTimer")->setInterval(1);
    ASSERT_TRUE(blinks.wait());
    EXPECT_EQ(p.pauseIcon(), Player::PauseIconBlink);
    EXPECT_EQ(rig.pause.text(), "Pause");

    p.togglePause(); // resumes, icon back to 34
    EXPECT_EQ(rig.row(), "playing");
    EXPECT_EQ(p.pauseIcon(), Player::PauseIcon);

    p.togglePause();
    ASSERT_TRUE(blinks.wait());
    const int icon = p.pauseIcon();
    p.stop(); // Stop leaves the icon as it is
    EXPECT_EQ(rig.row(), "idle");
    EXPECT_EQ(p.pauseIcon(), icon);
    EXPECT_FALSE(rig.bar.isVisibleTo(nullptr));
    EXPECT_EQ(p.position(), 0);
    EXPECT_EQ(rig.stops, 1);

    p.togglePause(); // hidden while idle: nothing happens
    EXPECT_EQ(rig.row(), "idle");
}

// Play whitens the canvas, drops the undone lines and the picture under the strokes; on an
// empty script the first step finds nothing to play and ends playback without rendering.
TEST(Player, PlayOnEmptyScriptEndsAtTheFirstStep) {
    PlayerRig rig;
    rig.d.canvas.image().fill(Qt::black);
    rig.d.tools.penWidth = 6.5;
    rig.d.tools.foreground = 255;
    rig.player->play();
    EXPECT_EQ(rig.at(3, 3), WhitePx);
    EXPECT_EQ(rig.row(), "playing");
    rig.playStep();
    EXPECT_EQ(rig.row(), "idle");
    EXPECT_EQ(rig.stops, 0); // nothing to render
    EXPECT_EQ(rig.d.canvas.pen().penWidth, 6);
    EXPECT_EQ(rig.d.canvas.pen().penColor, 255);

    PlayerRig undone;
    undone.d.load({"Break", "Line(1,1,5,5:0:1)", "Break", "Line(2,2,6,6:0:1)"}, 2);
    undone.player->play();
    EXPECT_EQ(undone.d.document.lineCount(), 2);
    EXPECT_EQ(undone.d.document.undoCount(), 0);
    undone.player->shutdown();

    PlayerRig opened;
    opened.d.document.open(QImage(40, 30, QImage::Format_RGB32), "picture.png");
    opened.player->play();
    EXPECT_TRUE(opened.d.document.background().isNull());
    opened.player->shutdown();
}

// Moving the bar while paused stays paused, so one press of Pause resumes.
TEST(Player, BarMoveWhilePausedKeepsPaused) {
    PlayerRig rig;
    Script s;
    for (int i = 0; i < 50; ++i) s.append("Break");
    rig.d.load(s);
    Player& p = *rig.player;
    p.play();
    p.togglePause();
    rig.bar.setSliderDown(true);
    EXPECT_TRUE(p.isMovingBar());
    EXPECT_EQ(rig.row(), "paused");
    rig.bar.setSliderPosition(10);
    rig.bar.setSliderDown(false);
    EXPECT_EQ(p.position(), 10);
    EXPECT_EQ(rig.row(), "paused");
    p.togglePause();
    EXPECT_EQ(rig.row(), "playing");

    rig.bar.setSliderDown(true);
    EXPECT_FALSE(rig.timer("playTimer")->isActive());
    rig.bar.setSliderPosition(3);
    rig.bar.setSliderDown(false);
    EXPECT_EQ(rig.row(), "playing");
    p.stop();
}

// The frame example played step by step: stroke by stroke up to the first marker, then one
// whole frame per step, with the pauses of a stroke and a frame.
TEST(Player, FrameExampleStepByStep) {
    PlayerRig rig;
    rig.d.load(
        {"Break", LineA, "Break", "Slide", "Break", LineB, "Break", "Slide", "Break", LineC});
    Player& p = *rig.player;
    p.play();
    // Break, A, Break, Slide (frame B shown): the step stops after the frame.
    EXPECT_EQ(rig.playStep(), (std::vector<int>{173, 173, 346}));
    EXPECT_EQ(p.position(), 7);
    EXPECT_EQ(rig.at(5, 2), Red);
    EXPECT_EQ(rig.at(5, 6), Green);
    EXPECT_EQ(rig.at(5, 10), WhitePx);
    EXPECT_EQ(rig.bar.value(), 3);
    EXPECT_EQ(rig.row(), "playing");

    EXPECT_EQ(rig.playStep(), (std::vector<int>{346})); // frame C, and the end
    EXPECT_EQ(rig.row(), "idle");
    EXPECT_EQ(p.position(), 0);
    EXPECT_EQ(rig.at(5, 10), Blue);
    EXPECT_EQ(rig.stops, 1);
}

// Seeking forwards renders the skipped lines at once; backwards starts again on white.
TEST(Player, SeekForwardsAndBackwards) {
    PlayerRig rig;
    rig.d.load({"Break", LineA, "Break", LineB, "Break", LineC});
    Player& p = *rig.player;
    const auto seek = [&rig](int to) {
        rig.bar.setSliderDown(true);
        rig.bar.setSliderPosition(to);
        rig.bar.setSliderDown(false);
    };
    p.play();
    seek(4);
    EXPECT_EQ(p.position(), 4);
    EXPECT_EQ(rig.at(5, 2), Red);
    EXPECT_EQ(rig.at(5, 6), Green);
    EXPECT_FALSE(p.isPausing()); // seeking never pauses

    seek(2);
    EXPECT_EQ(p.position(), 2);
    EXPECT_EQ(rig.at(5, 2), Red);
    EXPECT_EQ(rig.at(5, 6), WhitePx);

    seek(0); // back to 0: white
    EXPECT_EQ(p.position(), 0);
    EXPECT_EQ(rig.at(5, 2), WhitePx);
    EXPECT_EQ(rig.row(), "playing");

    // To the end (Count - 1): all but the last line; the next step plays it and ends.
    seek(5);
    EXPECT_EQ(rig.at(5, 6), Green);
    EXPECT_EQ(rig.at(5, 10), WhitePx);
    rig.playStep();
    EXPECT_EQ(rig.row(), "idle");
    EXPECT_EQ(rig.at(5, 10), Blue);

    // A line that is no command does not end a seek early.
    PlayerRig unknown;
    unknown.d.load({"Break", "Nonsense", LineA, "Break", LineB});
    unknown.player->play();
    unknown.bar.setSliderPosition(4);
    unknown.bar.triggerAction(QAbstractSlider::SliderMove);
    EXPECT_EQ(unknown.player->position(), 4);
    EXPECT_EQ(unknown.at(5, 2), Red);
    unknown.player->shutdown();
}

// Actions taken while a step waits in a pause take effect at once: the step ends where it is
// (or goes on from the new position), and nothing leaves the state table.
TEST(Player, ActionsDuringAPauseInsideAStep) {
    struct Case {
        const char* name;
        std::function<void(PlayerRig&)> during;
        const char* row;
        int position;
    };
    const Case cases[] = {
        {"stop", [](PlayerRig& r) { r.player->stop(); }, "idle", 0},
        {"pause", [](PlayerRig& r) { r.player->togglePause(); }, "paused", 1},
        {"pause and resume",
         [](PlayerRig& r) {
             r.player->togglePause();
             r.player->togglePause();
         },
         "playing", 1},
        {"stop and play again",
         [](PlayerRig& r) {
             r.player->stop();
             r.player->play();
         },
         "playing", 0},
        {"a tick of the step timer", [](PlayerRig& r) { r.player->step(); }, "playing", 1},
        {"close", [](PlayerRig& r) { r.player->shutdown(); }, "idle", 0},
        {"bar move",
         [](PlayerRig& r) {
             r.bar.setSliderDown(true);
             r.bar.setSliderPosition(3);
             r.bar.setSliderDown(false);
         },
         "playing", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerRig rig;
        rig.d.load({"Break", LineA, "Break", LineB, "Break", LineC, "Break", LineA, "Break", LineB,
                    "Break", LineC});
        rig.player->setTimeScale(0); // the pause lasts until it is ended
        rig.player->play();
        rig.player->step(); // the first Break: a pause
        ASSERT_TRUE(rig.player->isPausing());
        c.during(rig);
        EXPECT_EQ(rig.row(), c.row);
        EXPECT_EQ(rig.player->position(), c.position);
        rig.player->shutdown();
    }
}
