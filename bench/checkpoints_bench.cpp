// History on long drawings: undo, redo, a play-bar seek and a thumbnail press starting from
// the replay's snapshots, against the full replay from line 0 in the same run.
#include <benchmark/benchmark.h>

#include <QPainter>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "bench_drawing.h"
#include "transforms/transforms.h"

using namespace crayonix;

namespace {

// A new window's canvas, and a classroom's 4K screen in full screen.
const QSize Window(1000, 700), Uhd(3840, 2160);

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

// A child's drawing of `lines` lines: pen strokes, stamps, ellipses, fills and a frame
// now and then, with a stroke to undo at the end.
struct History : bench::BenchDrawing<DiscStamps> {
    std::mt19937 rng{99};

    const int W, H;

    History(int lines, QSize size)
        : BenchDrawing(size.width(), size.height()), W(size.width()), H(size.height()) {
        Script s;
        s.reserve(size_t(lines) + 64);
        while (s.count() < lines) {
            s.append("Break");
            stroke([&s](std::string line) { s.append(std::move(line)); });
        }
        load(s); // opening the drawing: the snapshots and frames on the way
    }
    // One stroke of the child's, drawn: a few pen segments, stamps, an ellipse, a fill or a
    // frame.
    void stroke() {
        document.beginStroke();
        stroke([this](std::string line) { document.recordLine(std::move(line)); });
        document.endStroke();
    }
    template <class Add> void stroke(Add add) {
        const int what = rnd(0, 199);
        if (what == 0) {
            add("Slide");
        } else if (what < 3) {
            add(fillText(rnd(0, W - 1), rnd(0, H - 1), rnd(0, 0xFFFFFF)));
        } else if (what < 20) {
            for (int k = rnd(1, 6); k > 0; --k)
                add(stampText(rnd(0, W - 1), rnd(0, H - 1), rnd(0, 19), rnd(5, 40)));
        } else if (what < 30) {
            add(ellipseText(rnd(0, W - 1), rnd(0, H - 1), rnd(5, 150), rnd(5, 150), rnd(0, 3) * 45,
                            rnd(0, 0xFFFFFF), rnd(1, 10)));
        } else {
            int x = rnd(0, W - 1), y = rnd(0, H - 1);
            const int color = rnd(0, 0xFFFFFF), width = rnd(1, 20);
            for (int k = rnd(10, 40); k > 0; --k) {
                const int nx = x + rnd(-8, 8), ny = y + rnd(-8, 8);
                add(lineText(x, y, nx, ny, color, width));
                x = nx;
                y = ny;
            }
        }
    }
    int rnd(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
};

History& history(int lines, QSize size = Window) {
    static std::map<std::pair<int, int>, std::unique_ptr<History>> made;
    auto& h = made[{lines, size.width()}];
    if (!h) h = std::make_unique<History>(lines, size);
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
// The process's processor time, counted per iteration of the benchmark it lives in.
struct ProcessTime {
    explicit ProcessTime(benchmark::State& state) : st(state) {}
    benchmark::State& st;
    double start = bench::processCpuMs();
    ~ProcessTime() {
        st.counters["processCpuMs"] =
            benchmark::Counter(bench::processCpuMs() - start, benchmark::Counter::kAvgIterations);
    }
};

// The baseline: every line from 0 onto white, as each of these did before.
void BM_HistoryFullReplay(benchmark::State& st) {
    History& h = history(int(st.range(0)));
    QImage image(h.canvas.size(), QImage::Format_RGB32);
    StampCache stamps(h.stamps);
    ProcessTime cpu{st};
    for (auto _ : st) {
        image.fill(Qt::white);
        CanvasState canvas;
        renderLines(h.script(), 0, h.script().count(), image, canvas, stamps);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// One undo, then (untimed) its redo; and the other way round.
void undoRedo(benchmark::State& st, bool timedUndo, QSize size = Window) {
    History& h = history(int(st.range(0)), size);
    const auto undo = [&h] { h.document.undo(); };
    const auto redo = [&h] { h.document.redo(); };
    // Once untimed: the pictures held as they are get their memory (touched first here).
    undo();
    redo();
    for (auto _ : st) {
        if (!timedUndo) undo();
        const auto start = now();
        timedUndo ? undo() : redo();
        st.SetIterationTime(seconds(start));
        if (timedUndo) redo();
    }
}
void BM_HistoryUndo(benchmark::State& st) {
    undoRedo(st, true);
}
void BM_HistoryRedo(benchmark::State& st) {
    undoRedo(st, false);
}
void BM_HistoryUndo4K(benchmark::State& st) {
    undoRedo(st, true, Uhd);
}
void BM_HistoryRedo4K(benchmark::State& st) {
    undoRedo(st, false, Uhd);
}

// The first undo after drawing on for arg 0 lines of the million-line drawing, nothing
// rendered meanwhile; with arg 1 = 1 each stroke's end keeps up the snapshots, as the window
// does. The longest of those is a counter.
void BM_HistoryUndoAfterDrawing(benchmark::State& st) {
    History& h = history(1000000);
    double longest = 0;
    // The drawing grows by what is drawn on: the next run draws on from there.
    for (auto _ : st) {
        const int before = h.document.lineCount();
        while (h.document.lineCount() < before + st.range(0)) {
            h.stroke();
            const auto start = now();
            if (st.range(1)) h.replay.keepUp();
            longest = std::max(longest, seconds(start));
        }
        const auto start = now();
        h.document.undo();
        st.SetIterationTime(seconds(start));
        h.document.redo();
    }
    st.counters["longestKeepUpMs"] = longest * 1e3;
}

// A play-bar release anywhere in the drawing, from a position elsewhere in it; arg 1 = 1:
// after the drag got there (untimed), as the bar is moved with the mouse.
void BM_HistorySeek(benchmark::State& st) {
    History& h = history(int(st.range(0)));
    const int count = h.document.lineCount();
    for (auto _ : st) {
        const int from = h.replay.seek(0, h.rnd(0, count));
        const int to = h.rnd(0, count);
        if (st.range(1)) h.replay.prepareSeek(from, to);
        const auto start = now();
        h.replay.seek(from, to);
        st.SetIterationTime(seconds(start));
    }
    h.replay.render(h.document.undoCount(), false);
}

// A press on a random thumbnail (its frame) and the release (the drawing again); arg 1 = 1:
// the pointer came over the thumbnail first (untimed), as a mouse does.
void thumbnailPress(benchmark::State& st, QSize size) {
    History& h = history(int(st.range(0)), size);
    const Script& s = h.script();
    const int frames = h.frames.count();
    Replay& replay = h.replay;                             // as the frame strip asks it
    replay.render(framePreviewCount(s, 0, frames), false); // as in undoRedo
    replay.render(h.document.undoCount(), false);
    for (auto _ : st) {
        const int tag = h.rnd(0, frames - 1);
        if (st.range(1)) replay.prepareRender(framePreviewCount(s, replay.slides(), tag, frames));
        const auto start = now();
        replay.render(framePreviewCount(s, replay.slides(), tag, frames), false);
        replay.render(h.document.undoCount(), false);
        st.SetIterationTime(seconds(start) / 2);
    }
    st.counters["snapshots"] = replay.checkpoints().count();
    st.counters["peakMB"] = double(replay.checkpoints().peakBytes()) / (1 << 20);
}
void BM_HistoryThumbnailPress(benchmark::State& st) {
    thumbnailPress(st, Window);
}
void BM_HistoryThumbnailPress4K(benchmark::State& st) {
    thumbnailPress(st, Uhd);
}

// Opening: the whole replay with its frame strip, snapshots taken on the way, at once
// (arg 1 = 0) or on a worker while this thread waits (1), as the window does; the same
// replay taking none beside it shows what they cost.
void openDrawing(benchmark::State& st, size_t budget) {
    History& h = history(int(st.range(0)));
    Checkpoints& points = h.replay.checkpoints();
    h.replay.setBackgroundLines(st.range(1) != 0 ? 0 : -1);
    std::optional<ProcessTime> cpu{std::in_place, st};
    for (auto _ : st) {
        points.clear();
        points.setBudget(budget);
        h.frames.truncate(0);
        const auto start = now();
        h.replay.render(h.document.undoCount(), true);
        h.replay.waitRender();
        st.SetIterationTime(seconds(start));
    }
    cpu.reset();
    h.replay.setBackgroundLines(-1);
    st.counters["snapshots"] = points.count();
    st.counters["MB"] = double(points.bytes()) / (1 << 20);
    points.setBudget(Checkpoints::DefaultBudget);
    h.replay.render(h.document.undoCount(), true);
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
    h.replay.setBackgroundLines(st.range(1) != 0 ? 0 : -1);
    std::optional<ProcessTime> cpu{std::in_place, st};
    for (auto _ : st) {
        const auto start = std::chrono::steady_clock::now();
        h.replay.transform(
            [](Script& s) {
                for (int i = 0; i < s.count(); ++i) moveLine(s, i, 10, 0);
            },
            "move:10,0");
        h.replay.waitRender();
        st.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    cpu.reset();
    h.replay.setBackgroundLines(-1);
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
BENCHMARK(BM_HistoryUndo4K)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryRedo4K)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryThumbnailPress4K)
    ->ArgsProduct({{100000}, {0, 1}})
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryOpen)->Apply(sizesWithWarm)->UseManualTime()->Iterations(2);
BENCHMARK(BM_HistoryOpenWithoutSnapshots)->Apply(sizesWithWarm)->UseManualTime()->Iterations(2);
