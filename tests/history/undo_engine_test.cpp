#include <gtest/gtest.h>

#include "tests/engine/drawing_fixture.h"

#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "history/undo.h"

using namespace crayonix;

namespace {

Script makeScript(std::initializer_list<const char*> lines) {
    Script s;
    for (const char* l : lines) s.append(l);
    return s;
}

const char* const A = "Line(10,10,20,20:0:5)";
const char* const B = "Line(20,20,30,30:0:5)";
const char* const C = "Line(30,30,40,40:0:5)";
const char* const D = "Line(40,40,50,50:0:5)";

} // namespace

// Break, a, b, Break, c, d: each undo hides one stroke with its Break, each redo brings
// back exactly one, and both stop at the ends.
TEST(UndoEngine, SixLineExampleStepByStep) {
    const Script s = makeScript({"Break", A, B, "Break", C, D});
    int undo = 0;
    undoStroke(s, undo);
    EXPECT_EQ(undo, 3);
    undoStroke(s, undo);
    EXPECT_EQ(undo, 6);
    undoStroke(s, undo); // everything is undone already
    EXPECT_EQ(undo, 6);
    redoStroke(s, undo);
    EXPECT_EQ(undo, 3);
    redoStroke(s, undo);
    EXPECT_EQ(undo, 0);
    redoStroke(s, undo); // nothing undone
    EXPECT_EQ(undo, 0);
}

TEST(UndoEngine, EmptyScriptStaysAtZero) {
    const Script s;
    int undo = 0;
    undoStroke(s, undo);
    EXPECT_EQ(undo, 0);
    redoStroke(s, undo);
    EXPECT_EQ(undo, 0);
}

// Only the exact text "Break" is a boundary; near misses are passed over like any line.
TEST(UndoEngine, OnlyExactBreakIsABoundary) {
    struct Case {
        const char* boundary;
        int afterUndo;
    } const cases[] = {
        {"Break", 2}, {"break", 4}, {"BREAK", 4}, {"Break ", 4}, {" Break", 4}, {"Break;", 4},
    };
    for (const auto& c : cases) {
        const Script s = makeScript({A, "Break", B, c.boundary, C});
        int undo = 0;
        undoStroke(s, undo);
        EXPECT_EQ(undo, c.afterUndo) << '"' << c.boundary << '"';
    }
}

// A script that does not start with Break (clear with colour, an opened script): repeated
// undo reaches the line count and stops there.
TEST(UndoEngine, FirstLineWithoutBreak) {
    const Script s = makeScript({"Fill(0,0:255)", "Break", A});
    int undo = 0;
    undoStroke(s, undo);
    EXPECT_EQ(undo, 2);
    undoStroke(s, undo);
    EXPECT_EQ(undo, 3);
    redoStroke(s, undo);
    EXPECT_EQ(undo, 2);
}

// Undo right after Add Frame takes back the marker pair in one step.
TEST(UndoEngine, FrameMarkerIsOneStep) {
    const Script s = makeScript({"Break", A, "Break", "Slide"});
    int undo = 0;
    undoStroke(s, undo);
    EXPECT_EQ(undo, 2);
}

// A counter outside 0..Count (never made by the editor) is brought back into range
// instead of reading past the script.
TEST(UndoEngine, OutOfRangeCounterIsClamped) {
    const Script s = makeScript({"Break", A, "Break", B});
    int undo = 9;
    undoStroke(s, undo);
    EXPECT_EQ(undo, 4);
    undo = 9;
    redoStroke(s, undo);
    EXPECT_EQ(undo, 2);
    undo = -3;
    redoStroke(s, undo);
    EXPECT_EQ(undo, 0);
    undo = -3;
    undoStroke(s, undo);
    EXPECT_EQ(undo, 2);
}

// The frame examples: stroke a, Add Frame, stroke b, Add Frame (8 lines, 3 thumbnails);
// then stroke c (10 lines); then undo of c (2 thumbnails after the rebuild).
// Draw(N) renders lines 0 .. Count - N.
TEST(UndoEngine, FramePreviewCounts) {
    const Script eight = makeScript({"Break", A, "Break", "Slide", "Break", B, "Break", "Slide"});
    EXPECT_EQ(framePreviewCount(eight, 2, 3), 1); // all lines
    EXPECT_EQ(framePreviewCount(eight, 1, 3), 6); // lines 0..2: a
    EXPECT_EQ(framePreviewCount(eight, 0, 3), 9); // nothing: white

    Script ten = eight;
    ten.append("Break");
    ten.append(C);
    EXPECT_EQ(framePreviewCount(ten, 0, 3), 8); // lines 0..2: a
    EXPECT_EQ(framePreviewCount(ten, 1, 3), 4); // lines 0..6: a and b
    EXPECT_EQ(framePreviewCount(ten, 2, 3), 1); // all lines

    // Undone lines count like the others: after undoing c the strip has two thumbnails.
    int undo = 0;
    undoStroke(ten, undo);
    EXPECT_EQ(undo, 2);
    EXPECT_EQ(framePreviewCount(ten, 0, 2), 4); // lines 0..6: a and b
    EXPECT_EQ(framePreviewCount(ten, 1, 2), 1); // all ten lines, c included
}

TEST(UndoEngine, FramePreviewCountEdgeCases) {
    const Script none;
    EXPECT_EQ(framePreviewCount(none, 0, 1), 1);
    EXPECT_EQ(framePreviewCount(none, 0, 4), 4); // each pass steps over one line
    // No marker at all: the search runs to the start.
    const Script plain = makeScript({"Break", A, "Break", B});
    EXPECT_EQ(framePreviewCount(plain, 0, 2), 5);
    // Many thumbnails, few lines: passes beyond the start only add one each.
    EXPECT_EQ(framePreviewCount(plain, 0, 1000), 1003);
    const Script d = makeScript({"Break", D, "Break", "Slide", "Break", C});
    EXPECT_EQ(framePreviewCount(d, 0, 2), 4); // lines 0..2
}

// Looking only at the Slide commands the replay found gives what the search through every
// line gives, also where a line is a Slide command but not the exact marker.
TEST(UndoEngine, FramePreviewCountFromTheFoundSlides) {
    const char* const pool[] = {"Break", A, "Slide", "slide", " Slide", "Slide ", "SLIDE", B};
    std::mt19937 rng(5);
    for (int round = 0; round < 300; ++round) {
        Script s;
        const int lines = std::uniform_int_distribution<int>(0, 14)(rng);
        for (int i = 0; i < lines; ++i)
            s.append(pool[std::uniform_int_distribution<int>(0, 7)(rng)]);
        std::vector<int> slides;
        for (int i = 0; i < s.count(); ++i)
            if (commandKind(s.line(i)) == KindSlide) slides.push_back(i);
        for (int thumbnails = 0; thumbnails < 6; ++thumbnails)
            for (int tag = -1; tag <= thumbnails; ++tag)
                ASSERT_EQ(framePreviewCount(s, slides, tag, thumbnails),
                          framePreviewCount(s, tag, thumbnails))
                    << s.toText() << " tag " << tag << " of " << thumbnails;
    }
}

namespace {
struct StripHost : ReplayHost {
    int removals = 0;
    int thumbnails = 0;
    void removeAllThumbnails() override {
        ++removals;
        thumbnails = 0;
    }
    void addThumbnail() override { ++thumbnails; }
};

using test::FakeStamps;
} // namespace

// One handler for both actions; the modified flag is never touched.
TEST(UndoEngine, OneHandlerUndoesOrRedoes) {
    struct Case {
        HistoryStep step;
        int expected;
    } const cases[] = {{HistoryStep::Undo, 5}, {HistoryStep::Redo, 0}};
    for (const auto& c : cases) {
        EditorState state;
        FakeStamps stamps;
        ReplayHost host;
        RandomSource random;
        Drawing drawing(state, stamps, host, random);
        state.FScript = makeScript({"Break", A, "Break", B, C});
        state.FUndoCount = 3; // the second stroke is undone
        state.FModified = true;
        actUndoExecute(drawing, c.step);
        EXPECT_EQ(state.FUndoCount, c.expected);
        EXPECT_TRUE(state.FModified);
    }
}

// Undo and redo re-render the live lines and rebuild the strip, also when nothing changes.
TEST(UndoEngine, EveryUndoAndRedoRendersAndRebuilds) {
    EditorState state;
    FakeStamps stamps;
    StripHost host;
    RandomSource random;
    Drawing drawing(state, stamps, host, random);
    drawing.resetCanvas(40, 30);
    const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 255, 0), white = qRgb(255, 255, 255);
    state.FScript = makeScript(
        {"Break", "Line(2,2,30,2:255:1)", "Break", "Slide", "Break", "Line(2,8,30,8:65280:1)"});
    constexpr HistoryStep Undo = HistoryStep::Undo, Redo = HistoryStep::Redo;
    struct Step {
        HistoryStep step;
        int undo, thumbnails;
        QRgb first, second;
    } const steps[] = {
        {Undo, 2, 1, red, white},   // the second stroke
        {Undo, 4, 0, red, white},   // the frame marker pair and its thumbnail
        {Undo, 6, 0, white, white}, // the first stroke: line 0 is a Break
        {Undo, 6, 0, white, white}, // nothing left: still renders
        {Redo, 4, 0, red, white},   {Redo, 2, 1, red, white},
        {Redo, 0, 1, red, green},   {Redo, 0, 1, red, green}, // nothing undone: still renders
    };
    int renders = 0;
    for (const Step& st : steps) {
        SCOPED_TRACE(::testing::Message()
                     << (st.step == Undo ? "undo" : "redo") << " -> " << st.undo);
        drawing.image().fill(Qt::black);
        actUndoExecute(drawing, st.step);
        EXPECT_EQ(state.FUndoCount, st.undo);
        EXPECT_EQ(host.removals, ++renders);
        EXPECT_EQ(host.thumbnails, st.thumbnails);
        EXPECT_EQ(drawing.image().pixel(10, 2), st.first);
        EXPECT_EQ(drawing.image().pixel(10, 8), st.second);
        EXPECT_EQ(drawing.image().pixel(35, 20), white);
    }
    EXPECT_EQ(state.FScript.count(), 6); // undone lines stay until the next FixUndo
}
