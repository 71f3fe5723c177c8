// One mouse move of a Normal Pen stroke with 20 mirror copies and pen width 19, through the
// real overlay, canvas input, drawing and synchronous repaint, against baselines of the
// same size: a bare repaint of the canvas view and a memset of the canvas buffer.
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>

#include "app/main_window.h"
#include "tools/canvas_view.h"
#include "tools/overlay_widget.h"

namespace {

using crayonix::MainWindow;

std::unique_ptr<MainWindow> openWindow() {
    auto window = std::make_unique<MainWindow>();
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
    QTest::qWait(30);
    return window;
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
    auto window = openWindow();
    window->findChild<QAction*>(QStringLiteral("actMirror101"))->trigger();
    window->state().FPenWidth = 19;
    QWidget* overlay = window->findChild<QWidget*>(QStringLiteral("pnbMain"));
    send(overlay, QEvent::MouseButtonPress, pathPoint(0), Qt::LeftButton, Qt::LeftButton);
    int i = 1;
    for (auto _ : state) {
        send(overlay, QEvent::MouseMove, pathPoint(i), Qt::NoButton, Qt::LeftButton);
        if (++i % 2000 == 0) { // keep the script from growing without bound
            state.PauseTiming();
            send(overlay, QEvent::MouseButtonRelease, pathPoint(i), Qt::LeftButton, Qt::NoButton);
            window->state().FScript.clear();
            send(overlay, QEvent::MouseButtonPress, pathPoint(i), Qt::LeftButton, Qt::LeftButton);
            state.ResumeTiming();
        }
    }
    send(overlay, QEvent::MouseButtonRelease, pathPoint(i), Qt::LeftButton, Qt::NoButton);
    state.counters["lines"] = window->state().FScript.count();
}

void BM_CanvasRepaintBaseline(benchmark::State& state) {
    auto window = openWindow();
    for (auto _ : state) window->repaintCanvas();
}

void BM_CanvasMemsetBaseline(benchmark::State& state) {
    auto window = openWindow();
    QImage& image = window->drawing().image();
    int value = 0;
    for (auto _ : state) {
        std::memset(image.bits(), value++ & 0xFF, static_cast<size_t>(image.sizeInBytes()));
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_MirroredPenMove)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_CanvasRepaintBaseline)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_CanvasMemsetBaseline)->Unit(benchmark::kMicrosecond)->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
