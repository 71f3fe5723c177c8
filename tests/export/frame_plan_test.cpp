#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/command.h"
#include "engine/playback_schedule.h"
#include "export/frame_plan.h"

using namespace crayonix;

namespace {

Script makeScript(const std::vector<std::string>& lines) {
    Script s;
    for (const std::string& l : lines) s.append(l);
    return s;
}

// A stroke as the editor writes it: Break, then its lines.
void addStroke(Script& s, int lines, int y = 10) {
    s.append("Break");
    for (int i = 0; i < lines; ++i) s.append(lineText(i, y, i + 1, y, 255, 3));
}

const std::string A = "Line(1,1,5,1,255,3)";
const std::string B = "Line(1,2,5,2,65280,3)";
const std::string C = "Line(1,3,5,3,16711680,3)";

struct PlanCase {
    const char* name;
    std::vector<std::string> lines;
    int undo;
    std::vector<PlannedFrame> expected;
};

} // namespace

// Hand-run playback: the first step at 5 ms, ten lines a step, 172.8 ms at a Break,
// 345.6 ms after a shown frame, the last picture 2 s.
TEST(FramePlan, FollowsPlayback) {
    std::vector<std::string> longStroke{"Break"};
    for (int i = 0; i < 24; ++i) longStroke.push_back(A);
    longStroke.push_back("Break");
    longStroke.push_back(B);

    const std::vector<PlanCase> cases = {
        {"empty: white from the first step on", {}, 0, {{0, 2005}}},
        {"two strokes", {"Break", A, A, "Break", B}, 0, {{0, 177.8}, {3, 172.8}, {5, 2000}}},
        // Lines 1..24 take three steps; their 10 ms join the white picture's hold.
        {"drawing steps fold into the hold before",
         longStroke,
         0,
         {{0, 187.8}, {25, 172.8}, {27, 2000}}},
        {"undone tail left out", {"Break", A, "Break", B}, 2, {{0, 177.8}, {2, 2000}}},
        {"everything undone", {"Break", A}, 5, {{0, 2005}}},
        // White shows 5 ms only: too short, its time goes to the filled picture.
        {"a first drawing line", {"Fill(1,1,255)", "Break", A}, 0, {{1, 177.8}, {3, 2000}}},
        {"a Break at the end adds its pause", {"Break", A, "Break"}, 0, {{0, 177.8}, {3, 2172.8}}},
        {"no Break: steps only", std::vector<std::string>(25, A), 0, {{25, 2015}}},
        // Frame 1 by stroke; each later frame whole, 345.6 ms plus the step that ends on it.
        {"frames",
         {"Break", A, "Break", "Slide", "Break", B, "Break", "Slide", "Break", C},
         0,
         {{0, 177.8}, {2, 172.8}, {8, 350.6}, {10, 2345.6}}},
        {"a marker at the end",
         {"Break", A, "Break", "Slide"},
         0,
         {{0, 177.8}, {4, 172.8 + 345.6 + 2000}}},
        {"empty frames add their pauses",
         {"Break", A, "Break", "Slide", "Break", "Slide", "Break", B},
         0,
         {{0, 177.8}, {6, 172.8 + 350.6}, {8, 2345.6}}},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FramePlan plan = planFrames(makeScript(c.lines), c.undo);
        ASSERT_EQ(plan.frames.size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(plan.frames[i].lines, c.expected[i].lines) << "frame " << i;
            EXPECT_NEAR(plan.frames[i].holdMs, c.expected[i].holdMs, 1e-6) << "frame " << i;
        }
    }
}

TEST(FramePlan, ShortDrawingIsNotThinned) {
    Script s;
    for (int i = 0; i < 100; ++i) addStroke(s, 3);
    const FramePlan plan = planFrames(s, 0);
    EXPECT_EQ(plan.strokePictures, 100);
    EXPECT_EQ(plan.keptStrokePictures, 100);
    ASSERT_EQ(plan.frames.size(), 101u);
    EXPECT_LT(plan.totalMs(), 30000);
    for (size_t i = 0; i + 1 < plan.frames.size(); ++i)
        EXPECT_EQ(plan.frames[i].lines, int(i) * 4) << i;
}

// 300 strokes of one line last about 54 s: thinned to the most pictures that fit 30 s,
// each standing for one or two strokes and lasting a stroke, the final picture still held 2 s.
TEST(FramePlan, LongDrawingFitsTheLimit) {
    Script s;
    for (int i = 0; i < 300; ++i) addStroke(s, 1);
    const FramePlan full = planFrames(s, 0, 0);
    ASSERT_EQ(full.frames.size(), 301u);
    EXPECT_GT(full.totalMs(), 50000);

    const FramePlan plan = planFrames(s, 0);
    const int k = plan.keptStrokePictures;
    EXPECT_EQ(plan.strokePictures, 300);
    ASSERT_EQ(plan.frames.size(), size_t(k) + 1);
    EXPECT_LE(plan.totalMs(), 30000);
    // Close to the limit: one more picture would pass it.
    EXPECT_GT(plan.totalMs(), 30000 - 2 * playback::StrokePauseMs);
    EXPECT_EQ(plan.frames.front().lines, 0); // white first
    EXPECT_EQ(plan.frames.back().lines, s.count());
    EXPECT_DOUBLE_EQ(plan.frames.back().holdMs, FinalHoldMs);
    for (size_t i = 1; i < plan.frames.size(); ++i) {
        const int strokes = (plan.frames[i].lines - plan.frames[i - 1].lines) / 2;
        EXPECT_TRUE(strokes == 300 / k || strokes == 300 / k + 1) << i << ": " << strokes;
    }
    for (size_t i = 0; i + 1 < plan.frames.size(); ++i) {
        EXPECT_GE(plan.frames[i].holdMs, playback::StrokePauseMs - 1e-9) << i;
        EXPECT_LE(plan.frames[i].holdMs, playback::StrokePauseMs + playback::StepMs + 1e-9) << i;
    }
}

TEST(FramePlan, LimitIsAnOption) {
    Script s;
    for (int i = 0; i < 300; ++i) addStroke(s, 1);
    const FramePlan ten = planFrames(s, 0, 10);
    EXPECT_LE(ten.totalMs(), 10000);
    EXPECT_GT(ten.totalMs(), 9000);
    EXPECT_EQ(planFrames(s, 0, -1).frames.size(), 301u);
}

// Frames and their holds are kept even when they alone pass the limit; the strokes before
// the first marker shrink to the white picture and the first frame whole.
TEST(FramePlan, FramesAreKept) {
    Script s;
    for (int i = 0; i < 20; ++i) addStroke(s, 2);
    const int firstMarker = s.count();
    for (int f = 0; f < 100; ++f) {
        s.append("Break");
        s.append("Slide");
        addStroke(s, 2, 20 + f);
    }
    const FramePlan plan = planFrames(s, 0);
    EXPECT_EQ(plan.strokePictures, 21);
    EXPECT_EQ(plan.keptStrokePictures, 2);
    ASSERT_EQ(plan.frames.size(), 1u + 1u + 100u); // white, frame 1 whole, 100 frames
    EXPECT_EQ(plan.frames[0].lines, 0);
    EXPECT_EQ(plan.frames[1].lines, firstMarker);
    for (size_t i = 2; i + 1 < plan.frames.size(); ++i)
        EXPECT_NEAR(plan.frames[i].holdMs, playback::FramePauseMs + playback::StepMs, 1e-6) << i;
    EXPECT_GT(plan.totalMs(), 30000);
}
