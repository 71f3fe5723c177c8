#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "drawing_fixture.h"
#include "history/undo.h"
#include "transforms/transforms.h"

using namespace crayonix;
using namespace crayonix::test;

namespace {

// A small canvas keeps scripts of many snapshots' length quick to replay.
constexpr int W = 96, H = 64;

// Draws like a child: strokes of short segments that cross each other, fills that flood
// what the strokes enclose, stamps with soft edges (they blend, so a line drawn twice
// shows), ellipses and now and then a frame.
class Sketcher {
public:
    explicit Sketcher(unsigned seed) : m_rng(seed) {}
    int rnd(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }

    void stroke(Script& script, int w, int h) {
        script.append("Break");
        const int what = rnd(0, 19);
        if (what == 0) {
            script.append("Slide");
            return;
        }
        if (what < 3) {
            script.append(fillText(rnd(0, w - 1), rnd(0, h - 1), rnd(0, 0xFFFFFF)));
            return;
        }
        if (what < 5) {
            for (int k = rnd(1, 4); k > 0; --k)
                script.append(stampText(rnd(-5, w + 5), rnd(-5, h + 5), rnd(0, 9), rnd(2, 20)));
            return;
        }
        if (what < 6) {
            script.append(ellipseText(rnd(0, w), rnd(0, h), rnd(2, 40), rnd(2, 40), rnd(0, 7) * 45,
                                      rnd(0, 0xFFFFFF), rnd(1, 6)));
            return;
        }
        int x = rnd(0, w - 1), y = rnd(0, h - 1);
        const int color = rnd(0, 0xFFFFFF), width = rnd(1, 9);
        for (int k = rnd(5, 60); k > 0; --k) {
            const int nx = x + rnd(-9, 9), ny = y + rnd(-9, 9);
            script.append(lineText(x, y, nx, ny, color, width));
            x = nx;
            y = ny;
        }
    }
    void strokes(Script& script, int lines, int w, int h) {
        while (script.count() < lines) stroke(script, w, h);
    }

private:
    std::mt19937 m_rng;
};

// What a replay from line 0 gives: the picture after lines [0, end) and the state carried.
struct Truth {
    QImage image;
    CanvasState state;
};
Truth replayFrom0(const Script& script, int end, QSize size, CanvasState start) {
    FakeStamps source;
    StampCache stamps(source);
    Truth t{QImage(size, QImage::Format_RGB32), start};
    t.image.fill(toRgb(White));
    renderLines(script, 0, end, t.image, t.state, stamps);
    return t;
}
// The lines Draw(N, ...) renders.
int drawEnd(const Script& script, int N) {
    return std::clamp(script.count() - N + 1, 0, script.count());
}
// The frame strip a rebuild makes: the picture at each Slide before the end but the last line.
std::vector<QImage> truthThumbnails(const Script& script, int N, QSize size) {
    std::vector<QImage> thumbs;
    const int end = std::min(drawEnd(script, N), script.count() - 1);
    for (int i = 0; i < end; ++i)
        if (commandKind(script.line(i)) == KindSlide)
            thumbs.push_back(replayFrom0(script, i + 1, size, {}).image);
    return thumbs;
}

} // namespace

// Random sequences of what the editor does to a long drawing; after every step the canvas
// is what a replay from line 0 gives, and the frame strip holds the thumbnails it would.
// With background renders, a step now and then starts before the last render is shown.
class EveryStep : public ::testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(Checkpoints, EveryStep, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Background" : "AtOnce"; });
TEST_P(EveryStep, EqualsTheFullReplay) {
    const bool background = GetParam();
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Canvas c(W, H);
        Sketcher sk(seed);
        EditorState& s = c.state;
        Drawing& d = c.d;
        if (background) c.host.backgroundFrom = 500;
        sk.strokes(s.FScript, 9000, W, H);
        d.replay().Draw(0, true);
        int snapshots = 0;
        enum Step { Stroke, Undo, Redo, Seek, Press, Transform, Resize, Repaint, Open, Steps };
        for (int step = 0; step < 120; ++step) {
            const int what = sk.rnd(0, Steps - 1);
            SCOPED_TRACE("step " + std::to_string(step) + " kind " + std::to_string(what));
            // Playback and the editor's own thumbnails wait for the picture (the window
            // lets neither start before it); the rest drop a render under way.
            if (what == Seek || what == Repaint) d.replay().waitRender();
            bool rebuilt = true;
            switch (what) {
            case Stroke:
                d.FixUndo();
                for (int k = sk.rnd(1, 30); k > 0; --k) sk.stroke(s.FScript, d.width(), d.height());
                if (sk.rnd(0, 1)) {
                    // Drawn on and on with the mouse: at each stroke's end the window keeps
                    // a snapshot near the end, which shows nothing.
                    sk.strokes(s.FScript, s.FScript.count() + sk.rnd(0, 5000), W, H);
                    const QImage shown = d.image().copy();
                    const int last = d.replay().checkpoints().nearest(s.FScript.count());
                    d.replay().keepUp();
                    EXPECT_TRUE(d.image() == shown);
                    if (!d.replay().rendering() &&
                        s.FScript.count() - last >= Checkpoints::Interval) {
                        EXPECT_GT(d.replay().checkpoints().nearest(s.FScript.count()), last);
                    }
                }
                d.replay().Draw(s.FUndoCount, true);
                break;
            case Undo:
            case Redo:
                for (int k = sk.rnd(1, 40); k > 0; --k)
                    actUndoExecute(d, what == Undo ? HistoryStep::Undo : HistoryStep::Redo);
                break;
            case Seek: {
                // Playback shows lines [0, FPlayIndex); the bar moves anywhere, past the end too.
                s.FPlayIndex = sk.rnd(0, s.FScript.count());
                Truth at = replayFrom0(s.FScript, s.FPlayIndex, d.image().size(),
                                       {sk.rnd(0, 99), sk.rnd(1, 9), sk.rnd(0, 99)});
                d.image() = at.image;
                d.symmetry().canvas() = at.state;
                const int to = sk.rnd(-10, s.FScript.count() + 10);
                const int from = s.FPlayIndex;
                // A drag readies where it is, mostly where it is released.
                if (sk.rnd(0, 1))
                    d.replay().prepareSeek(sk.rnd(0, 2) ? to : sk.rnd(-10, s.FScript.count() + 10));
                d.replay().seekTo(to);
                const int end = to < from ? std::clamp(to, 0, s.FScript.count())
                                          : std::max(from, std::min(to, s.FScript.count()));
                EXPECT_EQ(s.FPlayIndex, end);
                // Behind, the lines render afresh onto white with the state playback had.
                Truth want = replayFrom0(s.FScript, to < from ? end : 0, at.image.size(), at.state);
                if (to >= from) {
                    want = at;
                    StampCache stamps(c.stamps);
                    renderLines(s.FScript, from, end, want.image, want.state, stamps);
                }
                EXPECT_TRUE(d.image() == want.image);
                EXPECT_EQ(d.symmetry().canvas(), want.state);
                s.FPlayIndex = 0;
                d.replay().Draw(s.FUndoCount, true);
                break;
            }
            case Press: {
                // A press on a thumbnail shows its frame; the release shows the drawing.
                const int count = int(c.host.thumbnails.size());
                if (count == 0) break;
                const int tag = sk.rnd(0, count - 1);
                const int N = framePreviewCount(s.FScript, d.replay().slides(), tag, count);
                EXPECT_EQ(N, framePreviewCount(s.FScript, tag, count));
                // The pointer came over it, or over another on its way.
                if (sk.rnd(0, 1))
                    d.replay().prepareDraw(sk.rnd(0, 2) ? N : sk.rnd(0, s.FScript.count()));
                d.replay().Draw(N, false);
                d.replay().waitRender(); // many lines past a snapshot: in the background too
                EXPECT_TRUE(
                    d.image() ==
                    replayFrom0(s.FScript, drawEnd(s.FScript, N), d.image().size(), {}).image);
                d.replay().Draw(s.FUndoCount, false);
                break;
            }
            case Transform:
                if (sk.rnd(0, 1))
                    Move(d, s.FUndoCount, sk.rnd(-20, 20), sk.rnd(-20, 20));
                else
                    Invert(d, s.FUndoCount);
                break;
            case Resize:
                d.resetCanvas(sk.rnd(W - 20, W + 20), sk.rnd(H - 20, H + 20));
                d.replay().Draw(s.FUndoCount, true);
                break;
            case Repaint:
                // The editor paints the last thumbnail over after a stroke, or adds one
                // of its own for a new frame; the next rebuild must not trust either.
                c.host.repaintLastThumbnail(QImage(8, 8, QImage::Format_RGB32));
                if (sk.rnd(0, 1)) {
                    d.FixUndo();
                    s.FScript.append("Break");
                    s.FScript.append("Slide");
                    c.host.addThumbnail(QImage(4, 4, QImage::Format_RGB32));
                }
                d.replay().Draw(s.FUndoCount, true);
                break;
            case Open:
                if (sk.rnd(0, 3)) {
                    rebuilt = false;
                    break;
                }
                s.FScript.clear();
                s.FUndoCount = 0;
                sk.strokes(s.FScript, sk.rnd(0, 6000), W, H);
                d.replay().Draw(0, true);
                break;
            }
            snapshots = std::max(snapshots, d.replay().checkpoints().count());
            if (!rebuilt) continue;
            if (background && sk.rnd(0, 2) == 0) continue; // the next step comes first
            d.replay().waitRender();
            EXPECT_FALSE(d.replay().rendering());
            EXPECT_TRUE(d.image() == replayFrom0(s.FScript, drawEnd(s.FScript, s.FUndoCount),
                                                 d.image().size(), {})
                                         .image);
            const std::vector<QImage> thumbs =
                truthThumbnails(s.FScript, s.FUndoCount, d.image().size());
            ASSERT_EQ(c.host.thumbnails.size(), thumbs.size());
            for (size_t i = 0; i < thumbs.size(); ++i)
                EXPECT_TRUE(c.host.thumbnails[i] == thumbs[i]) << "thumbnail " << i;
        }
        // The runs did start from snapshots, or they proved nothing.
        EXPECT_GT(snapshots, 2);
        if (background) {
            EXPECT_GT(c.host.backgroundRenders, 10);
            EXPECT_EQ(c.host.backgroundRendersOver, c.host.backgroundRenders);
        }
    }
}

// A background render of a script that changed before its result came is rendered again;
// transforms of a long script are rewritten in the background and keep their order.
TEST(Checkpoints, BackgroundRenderOfAStaleScriptIsRenderedAgain) {
    Canvas c(W, H);
    Sketcher sk(11);
    EditorState& s = c.state;
    Drawing& d = c.d;
    c.host.backgroundFrom = 1;
    sk.strokes(s.FScript, 20000, W, H);
    d.replay().Draw(0, true);
    EXPECT_TRUE(d.replay().rendering());
    const QImage before = d.image().copy();
    sk.strokes(s.FScript, 20500, W, H); // a change the window would have held back
    d.replay().waitRender();
    EXPECT_FALSE(d.replay().rendering());
    EXPECT_TRUE(d.image() == replayFrom0(s.FScript, s.FScript.count(), d.image().size(), {}).image);
    EXPECT_FALSE(d.image() == before);

    // Transforms rewrite in the background too: a second one is done after the first, and
    // the script holds neither until the picture of both is shown.
    const std::string text = s.FScript.toText();
    int done = 0;
    Invert(d, 0, [&] { ++done; });
    EXPECT_TRUE(d.replay().rendering());
    Move(d, 0, 7, -3, [&] { ++done; });
    EXPECT_EQ(s.FScript.toText(), text);
    EXPECT_EQ(done, 0);
    d.replay().waitRender();
    EXPECT_EQ(done, 2);
    Script want;
    want.loadText(text);
    for (int i = 0; i < want.count(); ++i) Invert_(want, i), Move_(want, i, 7, -3);
    EXPECT_EQ(s.FScript.toText(), want.toText());
    EXPECT_TRUE(d.image() == replayFrom0(want, want.count(), d.image().size(), {}).image);

    // An undo waits for the transform under way; a new drawing drops it.
    Rotate(d, 0, 45, [&] { ++done; });
    actUndoExecute(d, HistoryStep::Undo);
    EXPECT_EQ(done, 3);
    EXPECT_NE(s.FScript.toText(), want.toText());
    EXPECT_TRUE(
        d.image() ==
        replayFrom0(s.FScript, drawEnd(s.FScript, s.FUndoCount), d.image().size(), {}).image);
    Invert(d, s.FUndoCount, [&] { ++done; });
    s.FScript.clear();
    s.FUndoCount = 0;
    d.replay().Draw(0, true);
    EXPECT_FALSE(d.replay().rendering());
    EXPECT_EQ(done, 3);
    EXPECT_EQ(c.host.backgroundRendersOver, c.host.backgroundRenders);
}

// Whatever the length of the script, the snapshots stay within their budget (with the
// pictures held as they are, where the budget has room for them), lie denser towards the
// end, and renders from them still equal the full replay.
TEST(Checkpoints, BudgetHoldsOnALongScript) {
    const size_t picture = size_t(W) * H * 4;
    for (const size_t budget : {size_t(24 * 1024), 24 * picture}) {
        SCOPED_TRACE(budget);
        Canvas c(W, H);
        Sketcher sk(7);
        EditorState& s = c.state;
        Drawing& d = c.d;
        sk.strokes(s.FScript, 150000, W, H);
        Checkpoints& points = d.replay().checkpoints();
        points.setBudget(budget);
        d.replay().Draw(0, true);
        EXPECT_LE(points.bytes(), budget);
        EXPECT_LE(points.peakBytes(), budget + picture);
        EXPECT_GT(points.count(), 3);
        // The gap before the last snapshot in the first half is wider than any in the last
        // tenth.
        const int count = s.FScript.count();
        int widestNearEnd = 0;
        for (int k = points.nearest(count); k > count - count / 10; k = points.nearest(k - 1))
            widestNearEnd = std::max(widestNearEnd, k - points.nearest(k - 1));
        const int farBack = points.nearest(count / 2);
        EXPECT_GT(farBack - points.nearest(farBack - 1), widestNearEnd);
        for (int N : {0, 5000, 29000, 59000, 5000, 0}) {
            d.replay().Draw(N, true);
            EXPECT_TRUE(d.image() ==
                        replayFrom0(s.FScript, drawEnd(s.FScript, N), d.image().size(), {}).image)
                << N;
            EXPECT_LE(points.bytes(), budget);
        }
    }
}

// Moving the play bar around holds none of the pictures it lands on, so the ones history
// goes back to (the picture shown, the snapshot undo starts from) stay held as they are.
TEST(Checkpoints, SeeksLeaveThePicturesHistoryHolds) {
    Canvas c(W, H);
    Sketcher sk(11);
    EditorState& s = c.state;
    sk.strokes(s.FScript, 30000, W, H);
    Replay& replay = c.d.replay();
    replay.Draw(0, true);
    replay.Draw(1, false); // an undo and its redo
    replay.Draw(0, false);
    const Checkpoints& points = replay.checkpoints();
    const int shown = points.nearest(s.FScript.count());
    const int undoFrom = points.nearest(drawEnd(s.FScript, 1));
    ASSERT_TRUE(points.isHot(shown));
    ASSERT_TRUE(points.isHot(undoFrom));
    for (int to : {5000, 12000, 20000, 9000, 26000}) {
        s.FPlayIndex = 0;
        replay.seekTo(to);
        ASSERT_EQ(s.FPlayIndex, to);
        EXPECT_TRUE(c.d.image() == replayFrom0(s.FScript, to, c.d.image().size(), {}).image);
    }
    EXPECT_TRUE(points.isHot(shown));
    EXPECT_TRUE(points.isHot(undoFrom));
}

// Snapshots dropped together go to the freer, off the caller's thread; the rest stay whole.
TEST(Checkpoints, DroppedSnapshotsGoToTheFreer) {
    Checkpoints points;
    points.setCanvasSize(QSize(W, H));
    std::vector<std::shared_ptr<void>> freed;
    points.setFreer([&](std::shared_ptr<void> gone) { freed.push_back(std::move(gone)); });
    QImage picture(W, H, QImage::Format_RGB32);
    for (int k : {100, 200, 300}) {
        picture.fill(QColor::fromRgb(k % 256, 0, 0));
        points.store(k, picture, {}, 400);
    }
    points.invalidateFrom(150);
    ASSERT_EQ(freed.size(), 1u);
    EXPECT_EQ(freed[0].use_count(), 1); // the only owner left
    EXPECT_EQ(points.count(), 1);
    EXPECT_EQ(points.nearest(400), 100);
    QImage back(W, H, QImage::Format_RGB32);
    CanvasState state;
    ReplayMark mark;
    points.restore(100, back, state, mark);
    EXPECT_EQ(back.pixel(5, 5), QColor::fromRgb(100, 0, 0).rgb());
    points.invalidateFrom(150); // nothing to drop: no call
    EXPECT_EQ(freed.size(), 1u);
    points.clear();
    EXPECT_EQ(freed.size(), 2u);
    EXPECT_EQ(points.count(), 0);
}

// Every kind of change tells from which line the renders made before it went stale.
TEST(Checkpoints, ScriptReportsItsFirstChangedLine) {
    auto fresh = [] {
        Script s;
        for (int i = 0; i < 6; ++i) s.append("Break");
        s.takeChangedFrom();
        return s;
    };
    struct Case {
        const char* what;
        void (*change)(Script&);
        int from;
    } cases[] = {
        {"append", [](Script& s) { s.append("Slide"); }, Script::NoChange},
        {"set", [](Script& s) { s.set(3, "Slide"); }, 3},
        {"set twice", [](Script& s) { s.set(4, "x"), s.set(2, "y"); }, 2},
        {"delete last", [](Script& s) { s.deleteLast(); }, 5},
        {"delete and append", [](Script& s) { s.deleteLast(), s.append("Break"); }, 5},
        {"undo fixed",
         [](Script& s) {
             int n = 2;
             FixUndo(s, n);
         },
         4},
        {"clear", [](Script& s) { s.clear(); }, 0},
        {"load", [](Script& s) { s.loadText("Break\nBreak\n"); }, 0},
        {"assign", [](Script& s) { s = Script(s); }, 0},
    };
    for (const Case& k : cases) {
        Script s = fresh();
        k.change(s);
        EXPECT_EQ(s.takeChangedFrom(), k.from) << k.what;
        EXPECT_EQ(s.takeChangedFrom(), Script::NoChange) << k.what;
    }
}
