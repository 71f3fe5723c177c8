/*
 * Times the drawing of a long generated script by the engine's replay against a bare QPainter
 * drawing the same shapes, and a flood fill of a large canvas against a memset. The script and its
 * parsed numbers are built together, once, and shared: the replay side loads the text, while the
 * painter side walks the numbers in the same order. The two must therefore stay in step, or the
 * baseline measures a different drawing.
 */
#include <benchmark/benchmark.h>

#include <QPainter>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "bench_drawing.h"
#include "engine/rounding.h"

using namespace crayonix;

namespace {

constexpr int W = 1000, H = 700;

// 32 x 32 stamps with a soft alpha edge, like the real pictures.
class BenchStamps : public StampSource {
public:
    QImage stamp(int index) const override {
        QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // City-block distance from the centre, so the shape is a diamond: opaque below 12,
                // half transparent from 12 to 19, clear from 20. The corner (0,0) has distance 32
                // and is clear.
                const int d = std::abs(x - 16) + std::abs(y - 16);
                const int a = d < 12 ? 255 : d < 20 ? 128 : 0;
                // setPixel stores the value as given, so it must already be premultiplied for this
                // format. Indexes 0 to 19 keep the channels in range: at 19, red is 228 and green
                // 29.
                img.setPixel(x, y, qPremultiply(qRgba(12 * index, 200 - 9 * index, 90, a)));
            }
        return img;
    }
};

// The primitives of one script line, as the bare baseline draws them.
struct Prim {
    int kind;
    // The meaning depends on kind, in the argument order of the matching text function; an ellipse
    // fills all seven, and shorter kinds leave the rest zero.
    int f[7];
};

// 100,000 lines as the editor writes them: gestures of short pen segments, with ellipses,
// stamps and now and then a fill.
struct Workload {
    Script script;
    std::vector<Prim> prims;
    Workload() {
        std::mt19937 rng(12345);
        auto rnd = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        // Tested only between gestures, so the script can end a little past 100,000 lines.
        while (script.count() < 100000) {
            script.append("Break");
            prims.push_back({KindBreak, {}});
            const int what = rnd(0, 99);
            if (what < 70) { // a pen stroke
                int x = rnd(0, W - 1), y = rnd(0, H - 1);
                const int colour = rnd(0, 0xFFFFFF), width = rnd(1, 20);
                for (int k = rnd(10, 40); k > 0; --k) {
                    const int nx = x + rnd(-6, 6), ny = y + rnd(-6, 6);
                    script.append(lineText(x, y, nx, ny, colour, width));
                    prims.push_back({KindLine, {x, y, nx, ny, colour, width}});
                    x = nx;
                    y = ny;
                }
            } else if (what < 85) {
                // A braced list evaluates its items left to right, which fixes the order of the
                // random draws; as plain function arguments they could be drawn in any order.
                const Prim p{KindEllipse,
                             {rnd(0, W - 1), rnd(0, H - 1), rnd(5, 150), rnd(5, 150),
                              rnd(0, 3) * 45, rnd(0, 0xFFFFFF), rnd(1, 10)}};
                script.append(ellipseText(p.f[0], p.f[1], p.f[2], p.f[3], p.f[4], p.f[5], p.f[6]));
                prims.push_back(p);
            } else if (what < 99) {
                for (int k = rnd(1, 8); k > 0; --k) {
                    // The ranges 0 to 19 and 5 to 50 are also the bounds of the painter baseline's
                    // table of scaled stamps, so widen both together.
                    const Prim p{KindStamp, {rnd(0, W - 1), rnd(0, H - 1), rnd(0, 19), rnd(5, 50)}};
                    script.append(stampText(p.f[0], p.f[1], p.f[2], p.f[3]));
                    prims.push_back(p);
                }
            } else {
                const Prim p{KindFill, {rnd(0, W - 1), rnd(0, H - 1), rnd(0, 0xFFFFFF)}};
                script.append(fillText(p.f[0], p.f[1], p.f[2]));
                prims.push_back(p);
            }
        }
    }
};

const Workload& workload() {
    static const Workload w;
    return w;
}

struct Setup : bench::BenchDrawing<BenchStamps> {
    Setup() : BenchDrawing(W, H) { load(workload().script); }
};

// Full replay: a render with nothing left out.
void BM_ReplayDraw(benchmark::State& st) {
    Setup s;
    for (auto _ : st) {
        s.replay.render(0, false);
        benchmark::DoNotOptimize(s.canvas.image().constBits());
    }
    st.counters["lines"] = s.script().count();
}
BENCHMARK(BM_ReplayDraw)->Unit(benchmark::kMillisecond);

// Baseline: the same primitives, already parsed, with one bare QPainter: the same segments,
// the same ellipse polygons, the same scaled stamps (scaled once, outside the loop) and the
// same flood fill.
void BM_BarePainterBaseline(benchmark::State& st) {
    Setup s;
    const auto& prims = workload().prims;
    BenchStamps stamps;
    // 51 columns let the half size index directly; columns 0 to 4 stay null images.
    std::vector<std::vector<QImage>> scaled(20, std::vector<QImage>(51));
    for (int i = 0; i < 20; ++i)
        for (int h = 5; h <= 50; ++h)
            scaled[i][h] = stamps.stamp(i).scaled(2 * h, 2 * h, Qt::IgnoreAspectRatio,
                                                  Qt::SmoothTransformation);
    std::vector<QPoint> poly;
    for (auto _ : st) {
        QImage& img = s.canvas.image();
        img.fill(Qt::white);
        QPainter p(&img);
        for (const Prim& pr : prims) {
            const int* f = pr.f;
            switch (pr.kind) {
            case KindLine:
                p.setPen(
                    QPen(QColor(toRgb(f[4])), f[5], Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.drawLine(f[0], f[1], f[2], f[3]);
                break;
            case KindEllipse: {
                p.setPen(
                    QPen(QColor(toRgb(f[5])), f[6], Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                const double a = f[4] * M_PI / 180, ca = std::cos(a), sa = std::sin(a);
                // About one segment per two pixels of outline, since the perimeter is near pi
                // times the sum of the half axes: 100 and 50 give 236 segments.
                const long n = std::max(10L, std::lrint((f[2] + f[3]) * M_PI / 2));
                poly.clear();
                // Runs to n inclusive because a polyline does not close itself; the last point
                // falls back on the first.
                for (long i = 0; i <= n; ++i) {
                    const double t = i * (2 * M_PI / n), h = f[2] * std::cos(t),
                                 g = f[3] * std::sin(t);
                    // Screen y grows downward, so these signs turn a positive angle anticlockwise.
                    poly.emplace_back(f[0] + roundHalfEven(h * ca + g * sa),
                                      f[1] + roundHalfEven(g * ca - h * sa));
                }
                p.drawPolyline(poly.data(), int(poly.size()));
                break;
            }
            case KindStamp:
                // The script gives the stamp's centre, so the half size is taken off to reach the
                // top left corner.
                p.drawImage(QPoint(f[0] - f[3], f[1] - f[3]), scaled[f[2]][f[3]]);
                break;
            case KindFill:
                // QPainter has no flood fill, so the engine's own is used here.
                s.canvas.raster().fill(f[0], f[1], f[2]);
                break;
            default:
                break;
            }
        }
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_BarePainterBaseline)->Unit(benchmark::kMillisecond);

// Flood fill of an empty 4000 x 4000 canvas.
void BM_FloodFill4000(benchmark::State& st) {
    bench::BenchDrawing<BenchStamps> d(4000, 4000);
    int colour = 0;
    for (auto _ : st) {
        colour ^= 0x123456; // alternate, so that every fill has work to do
        d.canvas.raster().fill(1234, 2345, colour);
        benchmark::DoNotOptimize(d.canvas.image().constBits());
    }
}
BENCHMARK(BM_FloodFill4000)->Unit(benchmark::kMillisecond);

// Baseline: a memset of the same buffer.
void BM_MemsetBaseline4000(benchmark::State& st) {
    QImage img(4000, 4000, QImage::Format_RGB32);
    int value = 0;
    for (auto _ : st) {
        value ^= 0x5A;
        std::memset(img.bits(), value, size_t(img.sizeInBytes()));
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_MemsetBaseline4000)->Unit(benchmark::kMillisecond);

} // namespace
