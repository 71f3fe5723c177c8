#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing_fixture.h"
#include "engine/playback_schedule.h"

using namespace crayonix;
using namespace crayonix::test;

namespace {

// The segments of one step from index, as the player asks for them.
std::vector<PlaybackSegment> step(const Script& script, int& index) {
    const auto kindAt = [&script](int i) { return commandKind(script.line(i)); };
    std::vector<PlaybackSegment> out;
    int calls = playback::LinesPerStep;
    while (calls > 0 && index >= 0 && index < script.count()) {
        const PlaybackSegment s = nextPlaybackSegment(kindAt, script.count(), index, calls);
        calls -= s.calls;
        index = s.next;
        out.push_back(s);
        if (s.frame) break;
    }
    return out;
}

Script scriptOf(std::initializer_list<const char*> lines) {
    Script s;
    for (const char* l : lines) s.append(l);
    return s;
}

} // namespace

// Single segments: what they draw, where the bar goes, how long the picture stays.
TEST(PlaybackSchedule, SegmentCases) {
    struct Case {
        std::vector<const char*> script;
        int index;
        int drawFrom, drawTo, position;
        double pauseMs;
        bool frame;
        int next, calls;
    } const cases[] = {
        {{"Break"}, 1, 1, 1, -1, 0, false, 1, 0},                      // past the end
        {{"Break"}, -1, -1, -1, -1, 0, false, -1, 0},                  // before the start
        {{"Lien(1,2);"}, 0, 0, 1, 0, 0, false, 1, 1},                  // no command
        {{"Break"}, 0, 0, 0, 0, playback::StrokePauseMs, false, 1, 1}, // a stroke's pause
        {{"Fill(1,1:0);", "Break"}, 0, 0, 1, 1, playback::StrokePauseMs, false, 2, 2},
        {{"Slide"}, 0, 0, 1, 0, playback::FramePauseMs, true, 2, 1}, // the last line
        // A frame: lines up to and including the next Slide, then back onto that Slide.
        {{"Slide", "Break", "Line(1,1,2,2:0:1);", "Slide", "Break"},
         0,
         0,
         4,
         0,
         playback::FramePauseMs,
         true,
         3,
         1},
    };
    for (const Case& k : cases) {
        Script s;
        for (const char* l : k.script) s.append(l);
        const auto kindAt = [&s](int i) { return commandKind(s.line(i)); };
        const PlaybackSegment g = nextPlaybackSegment(kindAt, s.count(), k.index, 10);
        SCOPED_TRACE(std::string(k.script[0]) + " at " + std::to_string(k.index));
        EXPECT_EQ(g.drawFrom, k.drawFrom);
        EXPECT_EQ(g.drawTo, k.drawTo);
        EXPECT_EQ(g.position, k.position);
        EXPECT_EQ(g.pauseMs, k.pauseMs);
        EXPECT_EQ(g.frame, k.frame);
        EXPECT_EQ(g.next, k.next);
        EXPECT_EQ(g.calls, k.calls);
    }
    // Pauses are 0.2 and 0.4 of the old wait unit of 1/100000 day.
    EXPECT_DOUBLE_EQ(playback::StrokePauseMs, 172.8);
    EXPECT_DOUBLE_EQ(playback::FramePauseMs, 345.6);
}

// Up to the first marker playback draws stroke by stroke; from it on, one frame a step.
TEST(PlaybackSchedule, FramesAreShownWholeOneAStep) {
    const Script s =
        scriptOf({"Break", "Line(0,5,3,5:255:1);", "Break", "Slide", "Break",
                  "Line(10,5,13,5:255:1);", "Break", "Slide", "Break", "Line(20,5,23,5:255:1);"});
    int index = 0;
    std::vector<std::vector<int>> steps; // per step: the index after each segment
    while (index < s.count()) {
        std::vector<int> after;
        for (const PlaybackSegment& g : step(s, index)) after.push_back(g.next);
        steps.push_back(after);
    }
    EXPECT_EQ(steps, (std::vector<std::vector<int>>{{1, 3, 7}, {11}}));
    EXPECT_EQ(index, 11); // past the end: playback is over
}

// Ten lines a step at most, also without any pause; an empty script has no segment.
TEST(PlaybackSchedule, TenLinesAStep) {
    Script s;
    for (int i = 0; i < 25; ++i) s.append("Line(0,0,1,1:0:1);");
    int index = 0;
    std::vector<int> ends;
    while (index < s.count()) {
        const std::vector<PlaybackSegment> segments = step(s, index);
        ASSERT_EQ(segments.size(), 1u);
        EXPECT_EQ(segments[0].pauseMs, 0);
        ends.push_back(segments[0].drawTo);
    }
    EXPECT_EQ(ends, (std::vector<int>{10, 20, 25}));
    int none = 0;
    EXPECT_TRUE(step(Script(), none).empty());
}

// Played segment by segment onto the canvas, every pause shows what rendering its leading
// lines shows, and the end shows the whole drawing.
TEST(PlaybackSchedule, EveryPauseShowsTheLinesItNames) {
    Drawing c(120, 90);
    c.load({"Break", "Line(10,10,60,40:255:3);", "Line(60,40,100,12:255:3);", "Break",
            "Stamp(30,60:3:12);", "Break", "Ellipse(80,60,20,10:30:65280:5);", "Break",
            "Fill(80,60:16711680);", "Break", "Slide", "Break", "Line(5,85,115,85:0:9);", "Break",
            "Stamp(100,30:1:20);", "Break", "Slide", "Break", "Fill(2,2:12345);"});
    const QImage whole = c.canvas.image().copy();
    c.canvas.fillWhite();
    int index = 0, pauses = 0;
    while (index < c.script().count())
        for (const PlaybackSegment& g : step(c.script(), index)) {
            c.replay.playLines(g.drawFrom, g.drawTo);
            if (g.pauseMs == 0) continue;
            ++pauses;
            Drawing alone(120, 90);
            alone.load(c.script());
            alone.replay.render(c.script().count() - g.shownLines + 1, false);
            EXPECT_EQ(c.canvas.image(), alone.canvas.image()) << "pause at " << g.position;
        }
    EXPECT_EQ(pauses, 7);
    EXPECT_EQ(c.canvas.image(), whole);
}
