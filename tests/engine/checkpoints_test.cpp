#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "drawing_fixture.h"
#include "engine/replay_run.h"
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
        draw([&script](std::string line) { script.append(std::move(line)); }, w, h);
    }
    // A stroke drawn through the document, as the canvas input records one (its lines are
    // not drawn on the canvas: a render shows them).
    void stroke(Document& document, int w, int h) {
        document.beginStroke();
        draw([&document](std::string line) { document.recordLine(std::move(line)); }, w, h);
        document.endStroke();
    }
    template <class Add> void draw(Add add, int w, int h) {
        const int what = rnd(0, 19);
        if (what == 0) {
            add("Slide");
            return;
        }
        if (what < 3) {
            add(fillText(rnd(0, w - 1), rnd(0, h - 1), rnd(0, 0xFFFFFF)));
            return;
        }
        if (what < 5) {
            for (int k = rnd(1, 4); k > 0; --k)
                add(stampText(rnd(-5, w + 5), rnd(-5, h + 5), rnd(0, 9), rnd(2, 20)));
            return;
        }
        if (what < 6) {
            add(ellipseText(rnd(0, w), rnd(0, h), rnd(2, 40), rnd(2, 40), rnd(0, 7) * 45,
                            rnd(0, 0xFFFFFF), rnd(1, 6)));
            return;
        }
        int x = rnd(0, w - 1), y = rnd(0, h - 1);
        const int color = rnd(0, 0xFFFFFF), width = rnd(1, 9);
        for (int k = rnd(5, 60); k > 0; --k) {
            const int nx = x + rnd(-9, 9), ny = y + rnd(-9, 9);
            add(lineText(x, y, nx, ny, color, width));
            x = nx;
            y = ny;
        }
    }
    void strokes(Script& script, int lines, int w, int h) {
        while (script.count() < lines) stroke(script, w, h);
    }
    void strokes(Document& document, int lines, int w, int h) {
        while (document.lineCount() < lines) stroke(document, w, h);
    }
    Script script(int lines, int w, int h) {
        Script s;
        strokes(s, lines, w, h);
        return s;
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
// The lines a render leaving out hidden lines renders.
int drawEnd(const Script& script, int hidden) {
    return std::clamp(script.count() - hidden + 1, 0, script.count());
}
// The thumbnail pictures the frame list holds.
std::vector<QImage> pictures(const FrameList& frames) {
    std::vector<QImage> all;
    for (int i = 0; i < frames.count(); ++i) all.push_back(frames.picture(i));
    return all;
}
// Counts the renders that went to a worker and those that ended.
struct BusyCount {
    int started = 0, over = 0;
    explicit BusyCount(Replay& replay) {
        QObject::connect(&replay, &Replay::busyChanged,
                         [this](bool busy) { busy ? ++started : ++over; });
    }
};
Replay::Rewrite moveBy(int dx, int dy) {
    return [dx, dy](Script& s) {
        for (int i = 0; i < s.count(); ++i) moveLine(s, i, dx, dy);
    };
}
Replay::Rewrite inverted() {
    return [](Script& s) {
        for (int i = 0; i < s.count(); ++i) invertLine(s, i);
    };
}
// The frame strip a rebuild makes: the picture at each Slide before the end but the last line.
std::vector<QImage> truthThumbnails(const Script& script, int hidden, QSize size) {
    std::vector<QImage> thumbs;
    const int end = std::min(drawEnd(script, hidden), script.count() - 1);
    for (int i = 0; i < end; ++i)
        if (commandKind(script.line(i)) == KindSlide)
            thumbs.push_back(FrameList::pictureOf(replayFrom0(script, i + 1, size, {}).image));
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
        Drawing c(W, H);
        Sketcher sk(seed);
        Document& doc = c.document;
        const Script& script = doc.script();
        BusyCount busy(c.replay);
        if (background) c.replay.setBackgroundLines(500);
        c.load(sk.script(9000, W, H));
        int snapshots = 0;
        enum Step { Stroke, Undo, Redo, Seek, Press, Transform, Resize, Repaint, Open, Steps };
        for (int step = 0; step < 120; ++step) {
            const int what = sk.rnd(0, Steps - 1);
            SCOPED_TRACE("step " + std::to_string(step) + " kind " + std::to_string(what));
            // Playback and the editor's own thumbnails wait for the picture (the window
            // lets neither start before it); the rest drop a render under way.
            if (what == Seek || what == Repaint) c.replay.waitRender();
            bool rebuilt = true;
            switch (what) {
            case Stroke:
                for (int k = sk.rnd(1, 30); k > 0; --k) sk.stroke(doc, W, H);
                if (sk.rnd(0, 1)) {
                    // Drawn on and on with the mouse: at each stroke's end the window keeps
                    // a snapshot near the end, which shows nothing.
                    sk.strokes(doc, doc.lineCount() + sk.rnd(0, 5000), W, H);
                    const QImage shown = c.canvas.image().copy();
                    const int last = c.replay.checkpoints().nearest(doc.lineCount());
                    c.replay.keepUp();
                    EXPECT_TRUE(c.canvas.image() == shown);
                    if (!c.replay.isBusy() && doc.lineCount() - last >= Checkpoints::Interval) {
                        EXPECT_GT(c.replay.checkpoints().nearest(doc.lineCount()), last);
                    }
                }
                c.replay.render(doc.undoCount(), true);
                break;
            case Undo:
            case Redo:
                for (int k = sk.rnd(1, 40); k > 0; --k) what == Undo ? doc.undo() : doc.redo();
                break;
            case Seek: {
                // Playback shows lines [0, from); the bar moves anywhere, past the end too.
                const int from = sk.rnd(0, doc.lineCount());
                Truth at = replayFrom0(script, from, c.canvas.size(),
                                       {sk.rnd(0, 99), sk.rnd(1, 9), sk.rnd(0, 99)});
                c.canvas.image() = at.image;
                c.canvas.pen() = at.state;
                const int to = sk.rnd(-10, doc.lineCount() + 10);
                // A drag readies where it is, mostly where it is released.
                if (sk.rnd(0, 1))
                    c.replay.prepareSeek(from,
                                         sk.rnd(0, 2) ? to : sk.rnd(-10, doc.lineCount() + 10));
                const int got = c.replay.seek(from, to);
                const int end = to < from ? std::clamp(to, 0, doc.lineCount())
                                          : std::max(from, std::min(to, doc.lineCount()));
                EXPECT_EQ(got, end);
                // Behind, the lines render afresh onto white with the state playback had.
                Truth want = replayFrom0(script, to < from ? end : 0, at.image.size(), at.state);
                if (to >= from) {
                    want = at;
                    StampCache stamps(c.stamps);
                    renderLines(script, from, end, want.image, want.state, stamps);
                }
                EXPECT_TRUE(c.canvas.image() == want.image);
                EXPECT_EQ(c.canvas.pen(), want.state);
                c.replay.render(doc.undoCount(), true);
                break;
            }
            case Press: {
                // A press on a thumbnail shows its frame; the release shows the drawing.
                const int count = c.frames.count();
                if (count == 0) break;
                const int tag = sk.rnd(0, count - 1);
                const int hidden = framePreviewCount(script, c.replay.slides(), tag, count);
                EXPECT_EQ(hidden, framePreviewCount(script, tag, count));
                // The pointer came over it, or over another on its way.
                if (sk.rnd(0, 1))
                    c.replay.prepareRender(sk.rnd(0, 2) ? hidden : sk.rnd(0, doc.lineCount()));
                c.replay.render(hidden, false);
                c.replay.waitRender(); // many lines past a snapshot: in the background too
                EXPECT_TRUE(
                    c.canvas.image() ==
                    replayFrom0(script, drawEnd(script, hidden), c.canvas.size(), {}).image);
                c.replay.render(doc.undoCount(), false);
                break;
            }
            case Transform:
                if (sk.rnd(0, 1))
                    c.replay.transform(moveBy(sk.rnd(-20, 20), sk.rnd(-20, 20)), "move");
                else
                    c.replay.transform(inverted(), "invert");
                break;
            case Resize:
                c.canvas.reset(QSize(sk.rnd(W - 20, W + 20), sk.rnd(H - 20, H + 20)));
                c.replay.render(doc.undoCount(), true);
                break;
            case Repaint:
                // The editor paints the last thumbnail over after a stroke, or adds one
                // of its own for a new frame; the next rebuild must not trust either.
                c.frames.refreshLast(QImage(8, 8, QImage::Format_RGB32));
                if (sk.rnd(0, 1)) {
                    doc.addFrame();
                    c.frames.append(QImage(4, 4, QImage::Format_RGB32));
                }
                c.replay.render(doc.undoCount(), true);
                break;
            case Open:
                if (sk.rnd(0, 3)) {
                    rebuilt = false;
                    break;
                }
                c.load(sk.script(sk.rnd(0, 6000), W, H));
                break;
            }
            snapshots = std::max(snapshots, c.replay.checkpoints().count());
            if (!rebuilt) continue;
            if (background && sk.rnd(0, 2) == 0) continue; // the next step comes first
            c.replay.waitRender();
            EXPECT_FALSE(c.replay.isBusy());
            EXPECT_TRUE(
                c.canvas.image() ==
                replayFrom0(script, drawEnd(script, doc.undoCount()), c.canvas.size(), {}).image);
            const std::vector<QImage> thumbs =
                truthThumbnails(script, doc.undoCount(), c.canvas.size());
            const std::vector<QImage> made = pictures(c.frames);
            ASSERT_EQ(made.size(), thumbs.size());
            for (size_t i = 0; i < thumbs.size(); ++i)
                EXPECT_TRUE(made[i] == thumbs[i]) << "thumbnail " << i;
        }
        // The runs did start from snapshots, or they proved nothing.
        EXPECT_GT(snapshots, 2);
        if (background) {
            EXPECT_GT(busy.started, 10);
            EXPECT_EQ(busy.over, busy.started);
        }
    }
}

// A background render of a script that changed before its result came is rendered again;
// transforms of a long script are rewritten in the background and keep their order.
TEST(Checkpoints, BackgroundRenderOfAStaleScriptIsRenderedAgain) {
    Drawing c(W, H);
    Sketcher sk(11);
    Document& doc = c.document;
    BusyCount busy(c.replay);
    c.replay.setBackgroundLines(1);
    c.load(sk.script(20000, W, H));
    EXPECT_TRUE(c.replay.isBusy());
    const QImage before = c.canvas.image().copy();
    sk.strokes(doc, 20500, W, H); // a change the window would have held back
    c.replay.waitRender();
    EXPECT_FALSE(c.replay.isBusy());
    EXPECT_TRUE(c.canvas.image() ==
                replayFrom0(doc.script(), doc.lineCount(), c.canvas.size(), {}).image);
    EXPECT_FALSE(c.canvas.image() == before);

    // Transforms rewrite in the background too: a second one is done after the first, and
    // the document holds neither until the picture of both is shown, as one change.
    const std::string text = doc.script().toText();
    const auto transforms = [&c] {
        int n = 0;
        for (const DocumentChange& change : c.changes)
            if (change.kind == DocumentChange::Kind::Transform) n += int(change.ops.size());
        return n;
    };
    c.changes.clear();
    c.replay.transform(inverted(), "invert");
    EXPECT_TRUE(c.replay.isBusy());
    c.replay.transform(moveBy(7, -3), "move:7,-3");
    EXPECT_EQ(doc.script().toText(), text);
    EXPECT_EQ(transforms(), 0);
    c.replay.waitRender();
    ASSERT_EQ(c.changes.size(), 1u);
    EXPECT_EQ(c.changes[0].ops, (std::vector<std::string>{"invert", "move:7,-3"}));
    Script want;
    want.loadText(text);
    inverted()(want);
    moveBy(7, -3)(want);
    EXPECT_EQ(doc.script().toText(), want.toText());
    EXPECT_TRUE(c.canvas.image() == replayFrom0(want, want.count(), c.canvas.size(), {}).image);

    // An undo waits for the transform under way; a new drawing drops it.
    c.replay.transform(
        [](Script& s) {
            for (int i = 0; i < s.count(); ++i) rotateLine(s, i, 45, W / 2.0L, H / 2.0L);
        },
        "rotate:45");
    doc.undo();
    EXPECT_EQ(transforms(), 3);
    EXPECT_NE(doc.script().toText(), want.toText());
    EXPECT_TRUE(c.canvas.image() == replayFrom0(doc.script(),
                                                drawEnd(doc.script(), doc.undoCount()),
                                                c.canvas.size(), {})
                                        .image);
    c.replay.transform(inverted(), "invert");
    doc.clear(QSize(W, H));
    EXPECT_FALSE(c.replay.isBusy());
    EXPECT_EQ(transforms(), 3);
    EXPECT_EQ(busy.over, busy.started);
}

// Whatever the length of the script, the snapshots stay within their budget (with the
// pictures held as they are, where the budget has room for them), lie denser towards the
// end, and renders from them still equal the full replay.
TEST(Checkpoints, BudgetHoldsOnALongScript) {
    const size_t picture = size_t(W) * H * 4;
    for (const size_t budget : {size_t(24 * 1024), 24 * picture}) {
        SCOPED_TRACE(budget);
        Drawing c(W, H);
        Sketcher sk(7);
        Checkpoints& points = c.replay.checkpoints();
        points.setBudget(budget);
        c.load(sk.script(150000, W, H));
        const Script& script = c.script();
        EXPECT_LE(points.bytes(), budget);
        EXPECT_LE(points.peakBytes(), budget + picture);
        EXPECT_GT(points.count(), 3);
        // The gap before the last snapshot in the first half is wider than any in the last
        // tenth.
        const int count = script.count();
        int widestNearEnd = 0;
        for (int k = points.nearest(count); k > count - count / 10; k = points.nearest(k - 1))
            widestNearEnd = std::max(widestNearEnd, k - points.nearest(k - 1));
        const int farBack = points.nearest(count / 2);
        EXPECT_GT(farBack - points.nearest(farBack - 1), widestNearEnd);
        for (int hidden : {0, 5000, 29000, 59000, 5000, 0}) {
            c.replay.render(hidden, true);
            EXPECT_TRUE(c.canvas.image() ==
                        replayFrom0(script, drawEnd(script, hidden), c.canvas.size(), {}).image)
                << hidden;
            EXPECT_LE(points.bytes(), budget);
        }
    }
}

// Moving the play bar around holds none of the pictures it lands on, so the ones history
// goes back to (the picture shown, the snapshot undo starts from) stay held as they are.
TEST(Checkpoints, SeeksLeaveThePicturesHistoryHolds) {
    Drawing c(W, H);
    Sketcher sk(11);
    c.load(sk.script(30000, W, H));
    const Script& script = c.script();
    Replay& replay = c.replay;
    replay.render(1, false); // an undo and its redo
    replay.render(0, false);
    const Checkpoints& points = replay.checkpoints();
    const int shown = points.nearest(script.count());
    const int undoFrom = points.nearest(drawEnd(script, 1));
    ASSERT_TRUE(points.isHeld(shown));
    ASSERT_TRUE(points.isHeld(undoFrom));
    for (int to : {5000, 12000, 20000, 9000, 26000}) {
        ASSERT_EQ(replay.seek(0, to), to);
        EXPECT_TRUE(c.canvas.image() == replayFrom0(script, to, c.canvas.size(), {}).image);
    }
    EXPECT_TRUE(points.isHeld(shown));
    EXPECT_TRUE(points.isHeld(undoFrom));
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

// A background render's snapshots are compressed on the other core while it renders on:
// they reach the checkpoints in line order, the ones the render compressed itself (too
// many waiting) too, and each restores the very picture and state handed over.
TEST(Checkpoints, SnapshotsCompressedAsideRestoreExactly) {
    Checkpoints points;
    points.setCanvasSize(QSize(W, H));
    SnapshotCompressor aside;
    std::vector<QImage> given;
    QImage picture(W, H, QImage::Format_RGB32);
    std::mt19937 rng(5);
    for (int k = 1; k <= 12; ++k) {
        for (int n = 0; n < 40; ++n)
            picture.setPixel(int(rng() % W), int(rng() % H), rng() & 0xFFFFFF);
        ReplayMark mark;
        mark.canvas.penColor = k;
        mark.penSet = true;
        given.push_back(picture.copy());
        aside.store(points, k * 100, picture, mark, 2000, Checkpoints::Use::Way);
        EXPECT_EQ(aside.pending() == 0 ? points.nearest(k * 100) : aside.pending(), k * 100);
        picture.fill(Qt::black); // the render goes on over its picture at once
        picture = given.back().copy();
    }
    aside.flush(points, 2000);
    EXPECT_EQ(aside.pending(), 0);
    ASSERT_EQ(points.count(), 12);
    for (int k = 1; k <= 12; ++k) {
        QImage back(W, H, QImage::Format_RGB32);
        CanvasState state;
        ReplayMark mark;
        points.restore(k * 100, back, state, mark, false);
        EXPECT_TRUE(back == given[size_t(k - 1)]) << k;
        EXPECT_EQ(state.penColor, k);
    }
}
