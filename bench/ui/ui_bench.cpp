// One mouse move of a Normal Pen stroke with 20 mirror copies and pen width 19, through the
// real overlay, canvas input, drawing and synchronous repaint, against baselines of the
// same size: a bare repaint of the canvas view and a memset of the canvas buffer.
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <memory>

#include "app/main_window.h"
#include "engine/command.h"
#include "tools/canvas_view.h"
#include "tools/overlay_widget.h"

namespace {

using crayonix::MainWindow;

// The canvas of a new window (1000 x 700), or with uhd a classroom's 4K screen in full
// screen: the window grown until its blank canvas is 3840 x 2160.
std::unique_ptr<MainWindow> openWindow(bool uhd = false) {
    auto window = std::make_unique<MainWindow>();
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
    if (uhd) {
        const QSize canvas(3840, 2160);
        window->resize(window->size() + canvas - window->canvas().size());
        (void)QTest::qWaitFor([&] { return window->canvas().size() == canvas; }, 2000);
        if (window->canvas().size() != canvas) qFatal("no 4K canvas");
    }
    QTest::qWait(30);
    return window;
}

bool uhd(const benchmark::State& state, int arg) {
    return state.range(arg) != 0;
}

void send(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(pos), target->mapToGlobal(QPointF(pos)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

QPoint pathPoint(int i) {
    // A zig-zag around the upper left quarter, so the copies spread over the canvas.
    return QPoint(150 + (i * 7) % 200, 120 + (i * 13) % 150);
}

void BM_MirroredPenMove(benchmark::State& state) {
    auto window = openWindow(uhd(state, 0));
    window->findChild<QAction*>(QStringLiteral("actMirror101"))->trigger();
    window->tools().penWidth = 19;
    QWidget* overlay = window->findChild<QWidget*>(QStringLiteral("canvasOverlay"));
    send(overlay, QEvent::MouseButtonPress, pathPoint(0), Qt::LeftButton, Qt::LeftButton);
    int i = 1;
    for (auto _ : state) {
        send(overlay, QEvent::MouseMove, pathPoint(i), Qt::NoButton, Qt::LeftButton);
        if (++i % 2000 == 0) { // keep the script from growing without bound
            state.PauseTiming();
            send(overlay, QEvent::MouseButtonRelease, pathPoint(i), Qt::LeftButton, Qt::NoButton);
            window->document().clear(window->canvas().size());
            send(overlay, QEvent::MouseButtonPress, pathPoint(i), Qt::LeftButton, Qt::LeftButton);
            state.ResumeTiming();
        }
    }
    send(overlay, QEvent::MouseButtonRelease, pathPoint(i), Qt::LeftButton, Qt::NoButton);
    state.counters["lines"] = window->document().script().count();
}

void BM_CanvasRepaintBaseline(benchmark::State& state) {
    auto window = openWindow(uhd(state, 0));
    auto* view = window->findChild<crayonix::CanvasView*>(QStringLiteral("canvasView"));
    for (auto _ : state) view->repaint();
}

void BM_CanvasMemsetBaseline(benchmark::State& state) {
    auto window = openWindow(uhd(state, 0));
    QImage& image = window->canvas().image();
    int value = 0;
    for (auto _ : state) {
        std::memset(image.bits(), value++ & 0xFF, static_cast<size_t>(image.sizeInBytes()));
        benchmark::ClobberMemory();
    }
}

// A drawing as a pen makes it: strokes of short segments, 5 pixels wide, spread over the
// canvas.
crayonix::Script strokesOn(int width, int height) {
    crayonix::Script s;
    uint32_t seed = 12345;
    const auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % uint32_t(n));
    };
    for (int stroke = 0; stroke < 200; ++stroke) {
        s.append("Break");
        int x = next(width), y = next(height);
        for (int i = 0; i < 19; ++i) {
            const int nx = std::clamp(x + next(25) - 12, 0, width - 1);
            const int ny = std::clamp(y + next(25) - 12, 0, height - 1);
            s.append(crayonix::lineText(x, y, nx, ny, next(0xFFFFFF), 5));
            x = nx;
            y = ny;
        }
    }
    return s;
}

// One playback step: ten lines rendered, then the canvas view brought up to date. Arg 0
// repaints the part the lines changed, arg 1 the whole canvas, arg 2 nothing (the lines
// alone, for scale).
void BM_PlaybackStep(benchmark::State& state) {
    auto window = openWindow(uhd(state, 1));
    auto* view = window->findChild<crayonix::CanvasView*>(QStringLiteral("canvasView"));
    crayonix::Canvas& canvas = window->canvas();
    crayonix::Document& document = window->document();
    document.restore(strokesOn(canvas.width(), canvas.height()), 0, canvas.size(), QImage(),
                     QString());
    int position = 0;
    (void)canvas.takeChanged();
    for (auto _ : state) {
        if (position >= document.lineCount()) position = 0;
        window->replay().playLines(position, position + 10);
        position += 10;
        switch (state.range(0)) {
        case 0:
            window->repaintCanvas();
            break;
        case 1:
            (void)canvas.takeChanged();
            view->repaint();
            break;
        default:
            (void)canvas.takeChanged();
            break;
        }
    }
    const char* labels[] = {"changed part", "whole canvas", "none"};
    state.SetLabel(labels[std::clamp<int64_t>(state.range(0), 0, 2)]);
}

// 4k:1 runs on a 3840 x 2160 canvas.
BENCHMARK(BM_MirroredPenMove)
    ->ArgName("4k")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5);
BENCHMARK(BM_CanvasRepaintBaseline)
    ->ArgName("4k")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5);
BENCHMARK(BM_CanvasMemsetBaseline)
    ->ArgName("4k")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5);
BENCHMARK(BM_PlaybackStep)
    ->ArgNames({"repaint", "4k"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
