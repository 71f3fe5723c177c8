// History on long drawings: undo, redo, a play-bar seek and a thumbnail press starting from
// the replay's snapshots, against the full replay from line 0 in the same run.
#include <benchmark/benchmark.h>

#include <QPainter>

#include <chrono>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "engine/drawing.h"
#include "history/undo.h"
#include "transforms/transforms.h"

using namespace crayonix;

namespace {

constexpr int W = 1000, H = 700;

class DiscStamps : public StampSource {
public:
    QImage stamp(int index) const override {
        QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromHsv(index * 18 % 360, 200, 200));
        p.drawEllipse(2, 2, 28, 28);
        return img;
    }
};

// The frame strip as the window keeps it: a small picture of the canvas per thumbnail.
class StripHost : public ReplayHost {
public:
    const QImage* canvas = nullptr;
    bool background = false;
    bool renderInBackground(int) const override { return background; }
    QImage thumbnailPicture(const QImage& c) const override { return c.scaled(126, 67); }
    std::vector<QImage> thumbnails;
    std::vector<int64_t> ids;
    int64_t paintings = 0;

    void removeAllThumbnails() override { removeThumbnailsFrom(0); }
    void removeThumbnailsFrom(int first) override {
        if (first >= int(ids.size())) return;
        thumbnails.resize(size_t(first));
        ids.resize(size_t(first));
    }
    void addThumbnail() override {
        QImage t(130, 75, QImage::Format_RGB32);
        t.fill(Qt::lightGray);
        QPainter p(&t);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(QRect(2, 4, 126, 67), *canvas);
        thumbnails.push_back(t);
        ids.push_back(++paintings);
    }
    int64_t thumbnailId(int index) const override {
        return index >= 0 && index < int(ids.size()) ? ids[size_t(index)] : -1;
    }
};

// A child's drawing of `lines` lines: pen strokes, stamps, ellipses, fills and a frame
// now and then, with a stroke to undo at the end.
struct History {
    EditorState state;
    DiscStamps stamps;
    StripHost host;
    RandomSource random;
    Drawing drawing{state, stamps, host, random};
    std::mt19937 rng{99};

    explicit History(int lines) {
        state.FScript.reserve(size_t(lines) + 64);
        while (state.FScript.count() < lines) stroke();
        drawing.resetCanvas(W, H);
        host.canvas = &drawing.image();
        drawing.replay().Draw(0, true); // opening the drawing: the snapshots on the way
    }
    // One stroke of the child's: a few pen segments, stamps, an ellipse, a fill or a frame.
    void stroke() {
        Script& s = state.FScript;
        s.append("Break");
        const int what = rnd(0, 199);
        if (what == 0) {
            s.append("Slide");
        } else if (what < 3) {
            s.append(fillText(rnd(0, W - 1), rnd(0, H - 1), rnd(0, 0xFFFFFF)));
        } else if (what < 20) {
            for (int k = rnd(1, 6); k > 0; --k)
                s.append(stampText(rnd(0, W - 1), rnd(0, H - 1), rnd(0, 19), rnd(5, 40)));
        } else if (what < 30) {
            s.append(ellipseText(rnd(0, W - 1), rnd(0, H - 1), rnd(5, 150), rnd(5, 150),
                                 rnd(0, 3) * 45, rnd(0, 0xFFFFFF), rnd(1, 10)));
        } else {
            int x = rnd(0, W - 1), y = rnd(0, H - 1);
            const int color = rnd(0, 0xFFFFFF), width = rnd(1, 20);
            for (int k = rnd(10, 40); k > 0; --k) {
                const int nx = x + rnd(-8, 8), ny = y + rnd(-8, 8);
                s.append(lineText(x, y, nx, ny, color, width));
                x = nx;
                y = ny;
            }
        }
    }
    int rnd(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
};

History& history(int lines) {
    static std::map<int, std::unique_ptr<History>> made;
    auto& h = made[lines];
    if (!h) h = std::make_unique<History>(lines);
    return *h;
}

// Wall time: a snapshot is compressed and decompressed on both cores at once.
double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
double seconds(double since) {
    return now() - since;
}

// The baseline: every line from 0 onto white, as each of these did before.
void BM_HistoryFullReplay(benchmark::State& st) {
    History& h = history(int(st.range(0)));
    QImage image(W, H, QImage::Format_RGB32);
    StampCache stamps(h.stamps);
    for (auto _ : st) {
        image.fill(Qt::white);
        CanvasState canvas;
        renderLines(h.state.FScript, 0, h.state.FScript.count(), image, canvas, stamps);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// One undo, then (untimed) its redo; and the other way round.
void undoRedo(benchmark::State& st, HistoryStep timed) {
    History& h = history(int(st.range(0)));
    const HistoryStep other = timed == HistoryStep::Undo ? HistoryStep::Redo : HistoryStep::Undo;
    // Once untimed: the pictures held as they are get their memory (touched first here).
    actUndoExecute(h.drawing, HistoryStep::Undo);
    actUndoExecute(h.drawing, HistoryStep::Redo);
    for (auto _ : st) {
        if (timed == HistoryStep::Redo) actUndoExecute(h.drawing, other);
        const auto start = now();
        actUndoExecute(h.drawing, timed);
        st.SetIterationTime(seconds(start));
        if (timed == HistoryStep::Undo) actUndoExecute(h.drawing, other);
    }
}
void BM_HistoryUndo(benchmark::State& st) {
    undoRedo(st, HistoryStep::Undo);
}
void BM_HistoryRedo(benchmark::State& st) {
    undoRedo(st, HistoryStep::Redo);
}

// The first undo after drawing on for arg 0 lines of the million-line drawing, nothing
// rendered meanwhile; with arg 1 = 1 each stroke's end keeps up the snapshots, as the window
// does. The longest of those is a counter.
void BM_HistoryUndoAfterDrawing(benchmark::State& st) {
    History& h = history(1000000);
    Script& s = h.state.FScript;
    double longest = 0;
    for (auto _ : st) {
        const int before = s.count();
        while (s.count() < before + st.range(0)) {
            h.stroke();
            const auto start = now();
            if (st.range(1)) h.drawing.replay().keepUp();
            longest = std::max(longest, seconds(start));
        }
        const auto start = now();
        actUndoExecute(h.drawing, HistoryStep::Undo);
        st.SetIterationTime(seconds(start));
        while (s.count() > before) s.deleteLast();
        h.state.FUndoCount = 0;
        h.drawing.replay().Draw(0, false);
    }
    st.counters["longestKeepUpMs"] = longest * 1e3;
}

// A play-bar release anywhere in the drawing, from a position elsewhere in it; arg 1 = 1:
// after the drag got there (untimed), as the bar is moved with the mouse.
void BM_HistorySeek(benchmark::State& st) {
    History& h = history(int(st.range(0)));
    EditorState& s = h.state;
    for (auto _ : st) {
        s.FPlayIndex = 0;
        h.drawing.replay().seekTo(h.rnd(0, s.FScript.count()));
        const int to = h.rnd(0, s.FScript.count());
        if (st.range(1)) h.drawing.replay().prepareSeek(to);
        const auto start = now();
        h.drawing.replay().seekTo(to);
        st.SetIterationTime(seconds(start));
    }
    s.FPlayIndex = 0;
    h.drawing.replay().Draw(s.FUndoCount, false);
}

// A press on a random thumbnail (its frame) and the release (the drawing again); arg 1 = 1:
// the pointer came over the thumbnail first (untimed), as a mouse does.
void BM_HistoryThumbnailPress(benchmark::State& st) {
    History& h = history(int(st.range(0)));
    EditorState& s = h.state;
    int frames = 0;
    for (int i = 0; i < s.FScript.count() - 1; ++i)
        frames += commandKind(s.FScript.line(i)) == KindSlide;
    h.drawing.replay().Draw(framePreviewCount(s.FScript, 0, frames), false); // as in undoRedo
    h.drawing.replay().Draw(s.FUndoCount, false);
    for (auto _ : st) {
        const int tag = h.rnd(0, frames - 1);
        Replay& replay = h.drawing.replay(); // as the frame strip asks it
        if (st.range(1))
            replay.prepareDraw(framePreviewCount(s.FScript, replay.slides(), tag, frames));
        const auto start = now();
        replay.Draw(framePreviewCount(s.FScript, replay.slides(), tag, frames), false);
        replay.Draw(s.FUndoCount, false);
        st.SetIterationTime(seconds(start) / 2);
    }
    st.counters["snapshots"] = h.drawing.replay().checkpoints().count();
    st.counters["peakMB"] = double(h.drawing.replay().checkpoints().peakBytes()) / (1 << 20);
}

// Opening: the whole replay with its frame strip, snapshots taken on the way; the same
// replay taking none beside it shows what they cost.
void openDrawing(benchmark::State& st, size_t budget) {
    History& h = history(int(st.range(0)));
    Checkpoints& points = h.drawing.replay().checkpoints();
    for (auto _ : st) {
        points.clear();
        points.setBudget(budget);
        h.host.removeAllThumbnails();
        const auto start = now();
        h.drawing.replay().Draw(h.state.FUndoCount, true);
        st.SetIterationTime(seconds(start));
    }
    points.setBudget(Checkpoints::DefaultBudget);
    h.drawing.replay().Draw(h.state.FUndoCount, true);
}
void BM_HistoryOpen(benchmark::State& st) {
    openDrawing(st, Checkpoints::DefaultBudget);
}
void BM_HistoryOpenWithoutSnapshots(benchmark::State& st) {
    openDrawing(st, 0);
}

// A whole-drawing transform (Move Right), wall time until its picture is there: rewritten
// and rendered at once (arg 1 = 0), or on the worker while this thread waits (1).
void BM_HistoryTransform(benchmark::State& st) {
    History& h = history(int(st.range(0)));
    h.host.background = st.range(1) != 0;
    for (auto _ : st) {
        const auto start = std::chrono::steady_clock::now();
        Move(h.drawing, h.state.FUndoCount, 10, 0);
        h.drawing.replay().waitRender();
        st.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    h.host.background = false;
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
}
void sizesWithWarm(benchmark::internal::Benchmark* b) {
    b->ArgsProduct({{10000, 100000, 1000000}, {0, 1}})->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_HistoryFullReplay)->Apply(sizes)->Iterations(3);
BENCHMARK(BM_HistoryUndo)->Apply(sizes)->UseManualTime()->Iterations(30);
BENCHMARK(BM_HistoryRedo)->Apply(sizes)->UseManualTime()->Iterations(30);
BENCHMARK(BM_HistoryUndoAfterDrawing)
    ->ArgsProduct({{20000}, {0, 1}})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistorySeek)->Apply(sizesWithWarm)->UseManualTime()->Iterations(30);
BENCHMARK(BM_HistoryThumbnailPress)->Apply(sizesWithWarm)->UseManualTime()->Iterations(30);
BENCHMARK(BM_HistoryTransform)
    ->ArgsProduct({{100000, 1000000}, {0, 1}})
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryOpen)->Apply(sizes)->UseManualTime()->Iterations(2);
BENCHMARK(BM_HistoryOpenWithoutSnapshots)->Apply(sizes)->UseManualTime()->Iterations(2);
