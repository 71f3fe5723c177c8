/*
 * Measures what undoing the last stroke costs on generated drawings of 10,000, 100,000 and
 * 1,000,000 requested lines. A seeded generator writes the script, a drawing is built from it once
 * per size and kept in a static map, and the undo benchmarks run against that kept drawing. One
 * times the whole undo, one only the search for the new undo count, and one clears a canvas of the
 * same size as a yardstick. Since drawings are shared, a benchmark has to leave its drawing as it
 * found it.
 */
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

#include "bench_drawing.h"

using namespace crayonix;

namespace {

constexpr int CanvasWidth = 1000;
constexpr int CanvasHeight = 700;

struct DiscStamps : StampSource {
    QImage stamp(int index) const override {
        QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setBrush(QColor::fromHsv(index * 18 % 360, 200, 200));
        p.setPen(Qt::NoPen);
        p.drawEllipse(2, 2, 28, 28);
        return img;
    }
};

// Strokes as the editor records them: a Break, then freehand segments, a few stamps,
// ellipses and fills, spread over the canvas. Deterministic.
Script mixedStrokes(int lines) {
    Script s;
    s.reserve(static_cast<size_t>(lines));
    uint32_t seed = 12345;
    auto next = [&seed](int n) {
        // Wraps modulo 2^32. The low bits of such a generator repeat soonest, so the result is
        // taken from above the lowest 8.
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
    };
    int stroke = 0;
    while (s.count() < lines) {
        s.append("Break");
        ++stroke;
        const int color = makeColor(next(256), next(256), next(256));
        int x = next(CanvasWidth), y = next(CanvasHeight);
        // Of 500 strokes in a row, 1 is a fill, 49 are ellipses, 70 are groups of stamps and 380
        // are freehand; as stroke starts at 1, the first fill is stroke 500.
        const int kind = stroke % 500;
        if (kind == 0) {
            s.append(fillText(x, y, color));
        } else if (kind < 50) {
            s.append(ellipseText(x, y, 20 + next(80), 10 + next(60), next(90), color, 3));
        } else if (kind < 120) {
            for (int i = 0; i < 5 && s.count() < lines; ++i)
                s.append(stampText(next(CanvasWidth), next(CanvasHeight), next(20), 16));
        } else {
            const int width = 1 + next(12);
            for (int i = 0; i < 20 && s.count() < lines; ++i) {
                const int nx = std::clamp(x + next(21) - 10, 0, CanvasWidth - 1);
                const int ny = std::clamp(y + next(21) - 10, 0, CanvasHeight - 1);
                s.append(lineText(x, y, nx, ny, color, width));
                x = nx;
                y = ny;
            }
        }
    }
    return s;
}

struct Rig : bench::BenchDrawing<DiscStamps> {
    explicit Rig(int lines) : BenchDrawing(CanvasWidth, CanvasHeight) { load(mixedStrokes(lines)); }
};

Rig& rigFor(int lines) {
    static std::map<int, std::unique_ptr<Rig>> rigs;
    // The entry is null only on first use, so the repeated calls the benchmark library makes to
    // settle its iteration count do not build the script again.
    auto& rig = rigs[lines];
    if (!rig) rig = std::make_unique<Rig>(lines);
    return *rig;
}

// One undo of the last stroke, re-render included, on a script of range(0) lines.
void BM_Undo(benchmark::State& st) {
    Rig& rig = rigFor(static_cast<int>(st.range(0)));
    for (auto _ : st) {
        rig.document.undo();
        benchmark::DoNotOptimize(rig.canvas.image().constBits());
        // Redo runs off the clock and puts the stroke back, so the next pass undoes the same one.
        st.PauseTiming();
        rig.document.redo();
        st.ResumeTiming();
    }
    st.counters["lines"] = static_cast<double>(rig.script().count());
}
BENCHMARK(BM_Undo)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The counter move alone, without the re-render.
void BM_UndoCounterOnly(benchmark::State& st) {
    Rig& rig = rigFor(static_cast<int>(st.range(0)));
    for (auto _ : st) {
        const int undo = undoneStroke(rig.script(), 0);
        benchmark::DoNotOptimize(undo);
    }
}
BENCHMARK(BM_UndoCounterOnly)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// Baseline: clearing the 1000 x 700 canvas once.
void BM_CanvasClearBaseline(benchmark::State& st) {
    QImage img(CanvasWidth, CanvasHeight, QImage::Format_RGB32);
    for (auto _ : st) {
        std::memset(img.bits(), 0xFF, static_cast<size_t>(img.sizeInBytes()));
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_CanvasClearBaseline)->Unit(benchmark::kMicrosecond);

} // namespace
