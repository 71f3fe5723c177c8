#include <gtest/gtest.h>

#include "tests/engine/drawing_fixture.h"

#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "engine/document.h"
#include "engine/frame_list.h"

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
TEST(Document, SixLineExampleStepByStep) {
    const Script s = makeScript({"Break", A, B, "Break", C, D});
    int undo = 0;
    undo = undoneStroke(s, undo);
    EXPECT_EQ(undo, 3);
    undo = undoneStroke(s, undo);
    EXPECT_EQ(undo, 6);
    undo = undoneStroke(s, undo); // everything is undone already
    EXPECT_EQ(undo, 6);
    undo = redoneStroke(s, undo);
    EXPECT_EQ(undo, 3);
    undo = redoneStroke(s, undo);
    EXPECT_EQ(undo, 0);
    undo = redoneStroke(s, undo); // nothing undone
    EXPECT_EQ(undo, 0);
}

TEST(Document, EmptyScriptStaysAtZero) {
    const Script s;
    int undo = 0;
    undo = undoneStroke(s, undo);
    EXPECT_EQ(undo, 0);
    undo = redoneStroke(s, undo);
    EXPECT_EQ(undo, 0);
}

// Only the exact text "Break" is a boundary; near misses are passed over like any line.
TEST(Document, OnlyExactBreakIsABoundary) {
    struct Case {
        const char* boundary;
        int afterUndo;
    } const cases[] = {
        {"Break", 2}, {"break", 4}, {"BREAK", 4}, {"Break ", 4}, {" Break", 4}, {"Break;", 4},
    };
    for (const auto& c : cases) {
        const Script s = makeScript({A, "Break", B, c.boundary, C});
        int undo = 0;
        undo = undoneStroke(s, undo);
        EXPECT_EQ(undo, c.afterUndo) << '"' << c.boundary << '"';
    }
}

// A script that does not start with Break (clear with colour, an opened script): repeated
// undo reaches the line count and stops there.
TEST(Document, FirstLineWithoutBreak) {
    const Script s = makeScript({"Fill(0,0:255)", "Break", A});
    int undo = 0;
    undo = undoneStroke(s, undo);
    EXPECT_EQ(undo, 2);
    undo = undoneStroke(s, undo);
    EXPECT_EQ(undo, 3);
    undo = redoneStroke(s, undo);
    EXPECT_EQ(undo, 2);
}

// Undo right after Add Frame takes back the marker pair in one step.
TEST(Document, FrameMarkerIsOneStep) {
    const Script s = makeScript({"Break", A, "Break", "Slide"});
    int undo = 0;
    undo = undoneStroke(s, undo);
    EXPECT_EQ(undo, 2);
}

// A counter outside 0..Count (never made by the editor) is brought back into range
// instead of reading past the script.
TEST(Document, OutOfRangeCounterIsClamped) {
    const Script s = makeScript({"Break", A, "Break", B});
    int undo = 9;
    undo = undoneStroke(s, undo);
    EXPECT_EQ(undo, 4);
    undo = 9;
    undo = redoneStroke(s, undo);
    EXPECT_EQ(undo, 2);
    undo = -3;
    undo = redoneStroke(s, undo);
    EXPECT_EQ(undo, 0);
    undo = -3;
    undo = undoneStroke(s, undo);
    EXPECT_EQ(undo, 2);
}

// The frame examples: stroke a, Add Frame, stroke b, Add Frame (8 lines, 3 thumbnails);
// then stroke c (10 lines); then undo of c (2 thumbnails after the rebuild).
// Draw(N) renders lines 0 .. Count - N.
TEST(Document, FramePreviewCounts) {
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
    undo = undoneStroke(ten, undo);
    EXPECT_EQ(undo, 2);
    EXPECT_EQ(framePreviewCount(ten, 0, 2), 4); // lines 0..6: a and b
    EXPECT_EQ(framePreviewCount(ten, 1, 2), 1); // all ten lines, c included
}

TEST(Document, FramePreviewCountEdgeCases) {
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
TEST(Document, FramePreviewCountFromTheFoundSlides) {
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

using test::Drawing;

// One handler for both actions; the modified flag is never touched.
TEST(Document, UndoAndRedoLeaveTheModifiedFlag) {
    for (const bool redo : {false, true}) {
        Drawing d(40, 30);
        d.load(makeScript({"Break", A, "Break", B, C}), 3); // the second stroke is undone
        d.document.markModified();
        redo ? d.document.redo() : d.document.undo();
        EXPECT_EQ(d.document.undoCount(), redo ? 0 : 5);
        EXPECT_TRUE(d.document.isModified());
    }
}

// Undo and redo re-render the live lines and rebuild the strip, also when nothing changes.
TEST(Document, EveryUndoAndRedoRendersAndRebuilds) {
    Drawing d(40, 30);
    const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 255, 0), white = qRgb(255, 255, 255);
    d.load(makeScript(
        {"Break", "Line(2,2,30,2:255:1)", "Break", "Slide", "Break", "Line(2,8,30,8:65280:1)"}));
    struct Step {
        bool undo;
        int undoCount, thumbnails;
        QRgb first, second;
    } const steps[] = {
        {true, 2, 1, red, white},   // the second stroke
        {true, 4, 0, red, white},   // the frame marker pair and its thumbnail
        {true, 6, 0, white, white}, // the first stroke: line 0 is a Break
        {true, 6, 0, white, white}, // nothing left: still renders
        {false, 4, 0, red, white},  {false, 2, 1, red, white},
        {false, 0, 1, red, green},  {false, 0, 1, red, green}, // nothing undone: still renders
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(::testing::Message() << (st.undo ? "undo" : "redo") << " -> " << st.undoCount);
        d.canvas.image().fill(Qt::black);
        st.undo ? d.document.undo() : d.document.redo();
        EXPECT_EQ(d.document.undoCount(), st.undoCount);
        EXPECT_EQ(d.frames.count(), st.thumbnails);
        EXPECT_EQ(d.canvas.image().pixel(10, 2), st.first);
        EXPECT_EQ(d.canvas.image().pixel(10, 8), st.second);
        EXPECT_EQ(d.canvas.image().pixel(35, 20), white);
    }
    EXPECT_EQ(d.document.lineCount(), 6); // undone lines stay until they are dropped
}

// Each operation keeps the drawing's rules itself and announces what changed once, with the
// first line it concerns.
TEST(Document, EveryChangeIsAnnouncedOnceWithItsKindAndLine) {
    using K = DocumentChange::Kind;
    Drawing d(40, 30);
    d.load(makeScript({"Break", A, "Break", B}), 2);
    d.takeChanges();
    struct Step {
        const char* what;
        std::function<void(Document&)> run;
        std::vector<K> kinds;
        int from;
    };
    const Step steps[] = {
        {"a stroke over undone lines",
         [](Document& doc) { doc.beginStroke(); },
         {K::UndoDropped},
         2},
        {"its lines, announced at its end",
         [](Document& doc) {
             doc.recordLine(C);
             doc.endStroke();
         },
         {K::Stroke},
         2},
        {"an end without a stroke", [](Document& doc) { doc.endStroke(); }, {}, 0},
        {"undo", [](Document& doc) { doc.undo(); }, {K::Undo}, 2},
        {"a frame drops the undone lines first",
         [](Document& doc) { doc.addFrame(); },
         {K::UndoDropped, K::Frame},
         2},
        {"redo with nothing undone still renders", [](Document& doc) { doc.redo(); }, {K::Undo}, 4},
        {"a transform",
         [](Document& doc) { doc.applyTransform(doc.script(), {"invert"}); },
         {K::Transform},
         0},
        {"a save", [](Document& doc) { doc.markSaved("x.png"); }, {K::Saved}, 4},
        {"the first move after it marks it modified, once",
         [](Document& doc) {
             doc.markModified();
             doc.markModified();
         },
         {K::Modified},
         4},
        {"the same size again", [](Document& doc) { doc.resize(QSize(40, 30)); }, {}, 0},
        {"a clear",
         [](Document& doc) { doc.clear(QSize(50, 20), "Fill(1,1:255);"); },
         {K::Cleared},
         0},
        {"an open",
         [](Document& doc) { doc.open(QImage(8, 6, QImage::Format_RGB32), "p.png"); },
         {K::Opened},
         0},
        {"an empty script leaves the picture", [](Document& doc) { doc.loadScript({}); }, {}, 0},
        {"a render from white drops it, once",
         [](Document& doc) {
             doc.dropBackground();
             doc.dropBackground();
         },
         {K::BackgroundDropped},
         0},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.what);
        st.run(d.document);
        std::vector<K> kinds;
        for (const DocumentChange& c : d.changes) kinds.push_back(c.kind);
        EXPECT_EQ(kinds, st.kinds);
        if (!d.changes.empty()) {
            EXPECT_EQ(d.changes.back().from, st.from);
        }
        d.changes.clear();
    }
    EXPECT_EQ(d.document.canvasSize(), QSize(8, 6));
    EXPECT_FALSE(d.document.isModified());
    EXPECT_EQ(d.document.fileName(), "p.png");
}

// The primitives only draw: a stroke's lines reach the script through the document alone, and
// the replay of the document gives the picture the stroke drew.
TEST(Document, AStrokeIsRecordedByTheDocumentAndReplaysToItsPicture) {
    Drawing d(120, 90);
    d.tools.mirrorCount = 3;
    d.canvas.pen().penColor = 255;
    d.canvas.pen().penWidth = 4;
    d.stroke([](Symmetry& s) {
        s.line(20, 20, 60, 30, false);
        s.stamp(40, 50, 2, false);
        s.ellipse(10, 10, 30, 20);
        s.fill(5, 85);
    });
    EXPECT_EQ(d.document.lineCount(), 1 + 6 * 4);
    ASSERT_EQ(d.changes.size(), 1u);
    EXPECT_EQ(d.changes[0].kind, DocumentChange::Kind::Stroke);
    const QImage drawn = d.canvas.image().copy();
    d.replay.render(0, false);
    EXPECT_EQ(d.canvas.image(), drawn);
}
