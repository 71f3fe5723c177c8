#include <benchmark/benchmark.h>

#include <QPainter>

#include <cmath>
#include <random>
#include <vector>

#include "bench_drawing.h"
#include "engine/rounding.h"

using namespace crayonix;

// The canvas pen against a bare QPainter drawing the same primitives with its round wide pen,
// as the canvas drew them before: thick ellipses, and the mirrored pen of one mouse move.
namespace {

constexpr int W = 1000, H = 700;

struct Setup : bench::BenchDrawing<> {
    Setup(int width = W, int height = H) : BenchDrawing(width, height) {}
};
// A classroom's 4K screen in full screen.
constexpr int UhdW = 3840, UhdH = 2160;

QPen roundPen(int color, int width) {
    return QPen(QColor(toRgb(color)), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A hundred ellipse gestures of radii 300 x 200 with a 20-fold mirror, pen 19: 2,000 lines.
const Script& thickEllipses() {
    static const Script script = [] {
        Setup s;
        s.tools.mirrorCount = 10; // ten turns, each with its mirror image
        s.canvas.pen().penWidth = 19;
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> jitter(-150, 150), colour(0, 0xFFFFFF);
        for (int g = 0; g < 100; ++g) {
            const int cx = W / 2 + jitter(rng), cy = H / 2 + jitter(rng);
            s.canvas.pen().penColor = colour(rng);
            s.canvas.symmetry().ellipse(cx - 300, cy - 200, cx + 300, cy + 200);
        }
        return s.document.script();
    }();
    return script;
}

void BM_ThickEllipsesReplay(benchmark::State& st) {
    Setup s;
    s.replay.checkpoints().setBudget(0); // each render from white
    s.load(thickEllipses());
    for (auto _ : st) {
        s.replay.render(0, false);
        benchmark::DoNotOptimize(s.canvas.image().constBits());
    }
    st.counters["ellipses"] = s.script().count();
}
BENCHMARK(BM_ThickEllipsesReplay)->Unit(benchmark::kMillisecond);

// The canvas's ellipse outline as it was drawn before: the same corners, only those near the
// canvas, handed to QPainter's wide round pen.
void qpainterEllipseOutline(QPainter& p, std::vector<QPoint>& points, int w, int h, int x, int y,
                            int rx, int ry, int angle, int penWidth) {
    constexpr double Pi = 3.14159265358979323846;
    const double a = angle * Pi / 180.0;
    const double cosA = std::cos(a), sinA = std::sin(a);
    int64_t n = std::llrint((double(rx) + double(ry)) * Pi / 2);
    if (n < 10) n = 10;
    const double step = 2 * Pi / double(n);
    const double edge = (std::fabs(double(rx)) + std::fabs(double(ry))) * step + 2;
    const double reach = edge + penWidth / 2.0 + 2;
    points.clear();
    const auto flush = [&] {
        if (points.size() == 2 && points[0] == points[1])
            p.drawPoint(points[0]);
        else if (points.size() >= 2)
            p.drawPolyline(points.data(), int(points.size()));
        points.clear();
    };
    for (int64_t i = 0; i <= n;) {
        const double t = double(i) * step;
        const double hh = rx * std::cos(t), g = ry * std::sin(t);
        const double ox = hh * cosA + g * sinA, oy = g * cosA - hh * sinA;
        const double fx = x + ox, fy = y + oy;
        const double d = std::max({0.0, -fx, fx - (w - 1), -fy, fy - (h - 1)}) - 1;
        if (d <= reach) {
            const QPoint q{x + roundHalfEven(ox), y + roundHalfEven(oy)};
            if (points.size() < 2 || points.back() != q || points[points.size() - 2] != q)
                points.push_back(q);
            ++i;
        } else {
            flush();
            i += std::max<int64_t>(1, int64_t((d - reach) / edge));
        }
    }
    flush();
}

// Baseline: the same script replayed as before, ellipse outlines drawn by QPainter.
void BM_ThickEllipsesQPainter(benchmark::State& st) {
    const Script& script = thickEllipses();
    QImage img(W, H, QImage::Format_RGB32);
    std::vector<QPoint> points;
    for (auto _ : st) {
        img.fill(Qt::white);
        QPainter p(&img);
        for (const std::string_view line : script) {
            const Command c = readCommand(line);
            if (c.kind != KindEllipse) continue;
            p.setPen(roundPen(c.color, c.width));
            qpainterEllipseOutline(p, points, W, H, c.x, c.y, c.rx, c.ry, c.angle, c.width);
        }
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_ThickEllipsesQPainter)->Unit(benchmark::kMillisecond);

// Short pen moves across the canvas, as a quick hand gives them.
std::vector<QLine> penMoves() {
    std::vector<QLine> moves;
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> step(-6, 6);
    int x = 300, y = 200;
    for (int i = 0; i < 1024; ++i) {
        const int nx = std::clamp(x + step(rng), 100, W - 100);
        const int ny = std::clamp(y + step(rng), 100, H - 100);
        moves.emplace_back(x, y, nx, ny);
        x = nx;
        y = ny;
    }
    return moves;
}

// One Normal Pen mouse move: a line with 20 mirror copies, pen 19, drawn and recorded; arg 1:
// on a 4K canvas (the same moves, so the copies lie farther apart around its centre).
void BM_MirrorPenMove(benchmark::State& st) {
    const QSize size = st.range(0) ? QSize(UhdW, UhdH) : QSize(W, H);
    Setup s(size.width(), size.height());
    s.tools.mirrorCount = 10;
    s.canvas.pen() = CanvasState{255, 19, White};
    const std::vector<QLine> moves = penMoves();
    size_t i = 0;
    s.document.beginStroke();
    for (auto _ : st) {
        const QLine& m = moves[i++ % moves.size()];
        s.canvas.symmetry().line(m.x1(), m.y1(), m.x2(), m.y2(), true);
        if (s.document.lineCount() > 100000) {
            st.PauseTiming();
            s.document.endStroke();
            s.document.clear(size);
            s.canvas.pen() = CanvasState{255, 19, White};
            s.document.beginStroke();
            st.ResumeTiming();
        }
    }
    s.document.endStroke();
    benchmark::DoNotOptimize(s.canvas.image().constBits());
}
BENCHMARK(BM_MirrorPenMove)->ArgName("4k")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Baseline: QPainter drawing the same 20 segments (computed outside the loop) per move.
void BM_MirrorPenMoveQPainter(benchmark::State& st) {
    Setup s;
    s.tools.mirrorCount = 10;
    s.canvas.pen() = CanvasState{255, 19, White};
    std::vector<std::vector<QLine>> copies;
    for (const QLine& m : penMoves()) {
        s.document.clear(QSize(W, H));
        s.canvas.pen() = CanvasState{255, 19, White};
        s.canvas.symmetry().line(m.x1(), m.y1(), m.x2(), m.y2(), true);
        std::vector<QLine> lines;
        for (const std::string_view text : s.document.script()) {
            const Command c = readCommand(text);
            lines.emplace_back(c.x, c.y, c.x2, c.y2);
        }
        copies.push_back(std::move(lines));
    }
    QImage img(W, H, QImage::Format_RGB32);
    img.fill(Qt::white);
    size_t i = 0;
    for (auto _ : st) {
        QPainter p(&img);
        p.setPen(roundPen(255, 19));
        for (const QLine& l : copies[i++ % copies.size()]) p.drawLine(l);
    }
    benchmark::DoNotOptimize(img.constBits());
    st.counters["copies"] = double(copies[0].size());
}
BENCHMARK(BM_MirrorPenMoveQPainter)->Unit(benchmark::kMicrosecond);

} // namespace
