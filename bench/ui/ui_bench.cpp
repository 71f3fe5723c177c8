// One mouse move of a Normal Pen stroke with 20 mirror copies and pen width 19, through the
// real overlay, canvas input, drawing and synchronous repaint, against baselines of the
// same size: a bare repaint of the canvas view and a memset of the canvas buffer.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "app/main_window.h"
#include "app/window_files.h"
#include "app/window_recovery.h"
#include "engine/command.h"
#include "engine/picture_files.h"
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
    auto* view = window->findChild<crayonix::CanvasView*>(QStringLiteral("imgMain"));
    for (auto _ : state) view->repaint();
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

// A drawing as a pen makes it: strokes of short segments, 5 pixels wide, spread over the
// canvas.
void fillWithStrokes(crayonix::EditorState& s, int width, int height) {
    s.FScript.clear();
    uint32_t seed = 12345;
    const auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % uint32_t(n));
    };
    for (int stroke = 0; stroke < 200; ++stroke) {
        s.FScript.append("Break");
        int x = next(width), y = next(height);
        for (int i = 0; i < 19; ++i) {
            const int nx = std::clamp(x + next(25) - 12, 0, width - 1);
            const int ny = std::clamp(y + next(25) - 12, 0, height - 1);
            s.FScript.append(crayonix::lineText(x, y, nx, ny, next(0xFFFFFF), 5));
            x = nx;
            y = ny;
        }
    }
}

// One playback step: ten lines rendered, then the canvas view brought up to date. Arg 0
// repaints the part the lines changed, arg 1 the whole canvas, arg 2 nothing (the lines
// alone, for scale).
void BM_PlaybackStep(benchmark::State& state) {
    auto window = openWindow();
    auto* view = window->findChild<crayonix::CanvasView*>(QStringLiteral("imgMain"));
    crayonix::Drawing& d = window->drawing();
    crayonix::EditorState& s = window->state();
    fillWithStrokes(s, d.width(), d.height());
    s.FPlayIndex = 0;
    (void)d.takeChanged();
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            if (s.FPlayIndex >= s.FScript.count()) s.FPlayIndex = 0;
            d.replay().Draw_(s.FPlayIndex, true, false);
        }
        switch (state.range(0)) {
        case 0:
            window->repaintCanvas();
            break;
        case 1:
            (void)d.takeChanged();
            view->repaint();
            break;
        default:
            (void)d.takeChanged();
            break;
        }
    }
    const char* labels[] = {"changed part", "whole canvas", "none"};
    state.SetLabel(labels[std::clamp<int64_t>(state.range(0), 0, 2)]);
}

// ---- The interface thread during long renders ------------------------------------------

// A drawing of `lines` lines of pen strokes with a frame now and then.
crayonix::Script longDrawing(int lines, int width, int height) {
    crayonix::Script s;
    s.reserve(size_t(lines) + 64);
    uint32_t seed = 777;
    const auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % uint32_t(n));
    };
    while (s.count() < lines) {
        s.append("Break");
        if (next(300) == 0) s.append("Slide");
        int x = next(width), y = next(height);
        const int color = next(0x1000000), width5 = 1 + next(12);
        for (int i = 0; i < 30; ++i) {
            const int nx = x + next(41) - 20, ny = y + next(41) - 20;
            s.append(crayonix::lineText(x, y, nx, ny, color, width5));
            x = nx;
            y = ny;
        }
    }
    return s;
}

// The picture and script files of a drawing of that many lines, written once.
QString drawingFile(int lines) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long%1.png").arg(lines));
    if (!QFileInfo::exists(path)) {
        QImage white(1000, 700, QImage::Format_RGB32);
        white.fill(Qt::white);
        QString error;
        if (!crayonix::savePictureWithScript(path, white, longDrawing(lines, 1000, 700), error))
            qFatal("%s", qPrintable(error));
    }
    return path;
}

// Runs `operation` from the event loop with a 1 ms heartbeat beside it until the window shows
// its result (`shown`); the longest gap between two beats is the longest the window stood still.
void measureBlocks(
    benchmark::State& state, const std::function<void()>& operation,
    const std::function<bool()>& shown, const std::function<void()>& prepare = [] {}) {
    QElapsedTimer clock;
    qint64 last = 0, longest = 0, total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        bool started = false;
        QTimer beat;
        beat.setInterval(1);
        QObject::connect(&beat, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
        clock.start();
        last = 0;
        longest = 0;
        beat.start();
        QTimer::singleShot(0, [&] {
            operation();
            started = true;
        });
        while (!started || !shown())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QTest::qWait(20); // what the end of the render posted
        total = clock.elapsed();
        state.SetIterationTime(double(total) / 1000);
    }
    state.counters["longestBlockMs"] = double(longest);
    state.counters["resultMs"] = double(total);
}

// Arg 0: the drawing's lines; arg 1: 1 renders in the background as the window does, 0 on
// the interface thread (the baseline).
// The window as the program starts it: with its recovery journal, in a folder of its own
// (a journal left behind would bring up the question at the next start).
std::unique_ptr<MainWindow> openJournaledWindow() {
    static std::vector<std::unique_ptr<QTemporaryDir>> journals;
    journals.push_back(std::make_unique<QTemporaryDir>());
    auto window = std::make_unique<MainWindow>();
    window->recovery().setFolder(journals.back()->path());
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
    QTest::qWait(30);
    return window;
}

void BM_OpenLongDrawing(benchmark::State& state) {
    const QString file = drawingFile(int(state.range(0)));
    auto window = openJournaledWindow();
    window->setBackgroundLines(state.range(1) ? crayonix::MainWindow::BackgroundLines : -1);
    crayonix::MainWindow& w = *window;
    measureBlocks(
        state, [&] { w.files().filesDropped({file}); },
        [&] { return !w.state().FScript.empty() && !w.drawing().replay().rendering(); },
        [&] { w.state().FScript.clear(); }); // as a new window has it
}

void BM_TransformLongDrawing(benchmark::State& state) {
    auto window = openJournaledWindow();
    window->setBackgroundLines(state.range(1) ? crayonix::MainWindow::BackgroundLines : -1);
    window->files().filesDropped({drawingFile(int(state.range(0)))}); // opens when queued
    while (window->state().FScript.empty() || window->drawing().replay().rendering())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QAction* move = window->findChild<QAction*>(QStringLiteral("actMoveRight"));
    measureBlocks(
        state,
        [&] {
            if (!move->isEnabled()) qFatal("Move Right is held back");
            move->trigger();
        },
        [&] { return !window->drawing().replay().rendering(); });
}

void longDrawings(benchmark::internal::Benchmark* b) {
    b->ArgNames({"lines", "background"})
        ->Args({1000000, 1})
        ->Args({1000000, 0})
        ->Args({100000, 1})
        ->Args({100000, 0})
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(3)
        ->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_OpenLongDrawing)->Apply(longDrawings);
BENCHMARK(BM_TransformLongDrawing)->Apply(longDrawings);

BENCHMARK(BM_MirroredPenMove)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_CanvasRepaintBaseline)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_CanvasMemsetBaseline)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_PlaybackStep)
    ->ArgName("repaint")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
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
