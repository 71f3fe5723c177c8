// The recovery journal in the real window, on the offscreen platform.
// BM_WindowStroke: one pen stroke (press, moves, release) through the real overlay on a
// drawing of range(1) lines, with the journal (range(0) = 1) and without it (0, the baseline).
// BM_WindowStart: from a new window shown to its drawing on the canvas, for a 100,000-line
// drawing brought back from a journal (range(0) = 1), against an empty start (0) and, in
// BM_WindowOpen100k, opening the same drawing saved as a picture with its script.
// BM_OpenLongDrawing, BM_TransformLongDrawing: the longest the window stands still while a
// long drawing opens or moves, rendering in the background as the window does or on the
// interface thread (the baseline); BM_ReplayLongDrawing: one replay of the same lines, the
// floor they are held to.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "../bench_drawing.h"
#include "app/file_dialogs.h"
#include "app/file_ops.h"
#include "app/main_window.h"
#include "app/window_files.h"
#include "app/window_recovery.h"
#include "app/window_settings.h"
#include "engine/background_work.h"
#include "engine/command.h"
#include "engine/line_renderer.h"
#include "engine/picture_files.h"
#include "recovery/journal_writer.h"

namespace {

using namespace crayonix;
using Clock = std::chrono::steady_clock;

constexpr int W = 1000, H = 700;

// Answers every question with Yes and chooses no file.
class YesDialogs : public FileDialogs {
public:
    QString openName;
    Answer askSaveChanges() override { return Answer::No; }
    QString chooseOpenFile(const DialogPlace&, const QString&) override { return openName; }
    QString chooseSaveFile(const DialogPlace&, const QString&) override { return {}; }
    void showError(const QString&) override {}
    Answer askYesNo(const QString&) override { return Answer::Yes; }
    void showWarning(const QString&) override {}
};

// Pen strokes as the editor records them: "Break" and short segments; with framesEvery, a
// frame before about one stroke in that many.
Script drawingOf(int lines, int framesEvery = 0) {
    std::mt19937 rng(12345);
    const auto rnd = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    Script script;
    script.reserve(static_cast<size_t>(lines) + 64);
    while (script.count() < lines) {
        script.append("Break");
        if (framesEvery > 0 && rnd(1, framesEvery) == 1) script.append("Slide");
        int x = rnd(0, W - 1), y = rnd(0, H - 1);
        const int colour = rnd(0, 0xFFFFFF), width = rnd(1, 20);
        for (int k = rnd(10, 40); k > 0; --k) {
            const int nx = x + rnd(-6, 6), ny = y + rnd(-6, 6);
            script.append(lineText(x, y, nx, ny, colour, width));
            x = nx;
            y = ny;
        }
    }
    return script;
}

struct Window {
    YesDialogs dialogs;
    std::unique_ptr<MainWindow> window;

    // Shown with the journal in folder (none when empty), and its start-up done.
    explicit Window(const QString& folder, Script script = {}) {
        window = std::make_unique<MainWindow>();
        window->files().setDialogs(dialogs);
        window->settings().setLocation(std::nullopt);
        window->recovery().setFolder(folder);
        // Journaled as it is at the start.
        if (!script.empty())
            window->document().restore(std::move(script), 0, QSize(W, H), QImage(), QString());
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
        (void)QTest::qWaitFor(
            [&] {
                return (folder.isEmpty() || window->recovery().writer()) &&
                       !window->replay().isBusy();
            },
            60000);
    }
    ~Window() { window->recovery().finish(); }
};

// Waits until the window shows a drawing of that many lines: its script read and rendered.
bool waitForDrawing(MainWindow& window, int lines) {
    return QTest::qWaitFor(
        [&] { return window.document().lineCount() == lines && !window.replay().isBusy(); },
        120000);
}

void send(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(pos), target->mapToGlobal(QPointF(pos)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void BM_WindowStroke(benchmark::State& state) {
    const bool journal = state.range(0) != 0;
    QTemporaryDir dir;
    Window w(journal ? dir.filePath("journals") : QString(), drawingOf(int(state.range(1))));
    w.window->tools().noise = 0;
    QWidget* overlay = w.window->findChild<QWidget*>(QStringLiteral("canvasOverlay"));
    std::vector<double> times;
    int i = 0;
    for (auto _ : state) {
        const QPoint p(40 + (i * 37) % 300, 40 + (i * 53) % 300);
        ++i;
        const auto start = Clock::now();
        send(overlay, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        for (int k = 1; k <= 4; ++k)
            send(overlay, QEvent::MouseMove, p + QPoint(k * 9, k * 5), Qt::NoButton,
                 Qt::LeftButton);
        send(overlay, QEvent::MouseButtonRelease, p + QPoint(36, 20), Qt::LeftButton, Qt::NoButton);
        times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        state.SetIterationTime(times.back());
    }
    if (journal && (!w.window->recovery().writer() || w.window->recovery().writer()->failed()))
        state.SkipWithError("the journal could not be written");
    std::sort(times.begin(), times.end());
    state.counters["p50_us"] = times[times.size() / 2] * 1e6;
    state.counters["p99_us"] = times[times.size() * 99 / 100] * 1e6;
    state.counters["lines"] = w.window->document().script().count();
}
BENCHMARK(BM_WindowStroke)
    ->ArgsProduct({{0, 1}, {1000, 100000, 1000000}})
    ->UseManualTime()
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);

// A journal of a 100,000-line drawing left as by a copy that was killed.
QString lostJournal(const QString& folder) {
    recovery::JournalWriter writer(folder);
    writer.start(drawingOf(100000), recovery::DrawingInfo{0, QSize(W, H), {}, {}, true});
    return writer.path();
}

void BM_WindowStart(benchmark::State& state) {
    const bool restore = state.range(0) != 0;
    QTemporaryDir dir;
    const QString folder = dir.filePath("journals");
    const QString kept = dir.filePath("kept.journal");
    QFile::rename(lostJournal(folder), kept);
    const int lines = drawingOf(100000).count();
    for (auto _ : state) {
        if (restore) QFile::copy(kept, QDir(folder).filePath("1-lost.journal"));
        const auto start = Clock::now();
        Window w(folder);
        if (!waitForDrawing(*w.window, restore ? lines : 0))
            state.SkipWithError("the drawing did not come back");
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(BM_WindowStart)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

// Baseline: the same drawing opened in a started window as a saved picture with its script.
void BM_WindowOpen100k(benchmark::State& state) {
    QTemporaryDir dir;
    const QString picture = dir.filePath("drawing.png");
    QImage white(W, H, QImage::Format_RGB32);
    white.fill(Qt::white);
    QString error;
    const Script drawing = drawingOf(100000);
    if (!savePictureWithScript(picture, white, drawing, error))
        state.SkipWithError("the drawing could not be saved");
    Window w{QString()};
    for (auto _ : state) {
        const auto start = Clock::now();
        w.window->files().fileOps().open(picture);
        if (!waitForDrawing(*w.window, drawing.count()))
            state.SkipWithError("the drawing was not opened");
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(BM_WindowOpen100k)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// ---- The interface thread during long work -----------------------------------------------

// The picture and script files of a drawing of that many lines with frames, written once.
QString drawingFile(int lines) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long%1.png").arg(lines));
    if (!QFileInfo::exists(path)) {
        QImage white(W, H, QImage::Format_RGB32);
        white.fill(Qt::white);
        QString error;
        if (!savePictureWithScript(path, white, drawingOf(lines, 300), error))
            qFatal("%s", qPrintable(error));
    }
    return path;
}

// The process's resident memory now and at its highest since resetPeakMemory, in MB.
double residentMB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ')[0].toDouble() / 1024;
    return 0;
}
void resetPeakMemory() {
    malloc_trim(0); // what the setup freed goes back first
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly)) refs.write("5");
}

// Runs `operation` from the event loop with a 1 ms heartbeat beside it until the window shows
// its result (`shown`); the longest gap between two beats is the longest the window stood still.
void measureBlocks(
    benchmark::State& state, const std::function<void()>& operation,
    const std::function<bool()>& shown, const std::function<void()>& prepare = [] {}) {
    QElapsedTimer clock;
    qint64 last = 0, longest = 0, total = 0;
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        resetPeakMemory();
        state.ResumeTiming();
        const double cpuStart = bench::processCpuMs();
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
        const auto turn = [] {
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        };
        while (!started || !shown()) turn();
        // What the end of the render posted, with the beat on: QTest::qWait would sleep
        // 10 ms at a time between its turns, and that would count as standing still.
        const qint64 shownAt = clock.elapsed();
        while (clock.elapsed() < shownAt + 20) turn();
        total = clock.elapsed();
        cpu += bench::processCpuMs() - cpuStart;
        state.SetIterationTime(double(total) / 1000);
    }
    state.counters["processCpuMs"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    state.counters["longestBlockMs"] = double(longest);
    state.counters["resultMs"] = double(total);
    // Settled: what the work left behind was freed on the serial queue.
    SerialQueue::instance().waitForIdle();
    QTest::qWait(200);
    state.counters["peakMB"] = residentMB("VmHWM:");
    state.counters["residentMB"] = residentMB("VmRSS:");
}

// Arg 0: the drawing's lines; arg 1: 1 renders in the background as the window does, 0 on
// the interface thread.
void BM_OpenLongDrawing(benchmark::State& state) {
    const QString file = drawingFile(int(state.range(0)));
    QTemporaryDir dir;
    Window w(dir.filePath("journals"));
    MainWindow& window = *w.window;
    window.setBackgroundLines(state.range(1) ? MainWindow::BackgroundLines : -1);
    const double empty = residentMB("VmRSS:");
    measureBlocks(
        state, [&] { window.files().filesDropped({file}); },
        [&] { return !window.document().script().empty() && !window.replay().isBusy(); },
        [&] { window.document().clear(window.canvas().size()); }); // as a new window has it
    // What the resident memory after the open is made of.
    state.counters["emptyWindowMB"] = empty;
    state.counters["scriptMB"] = double(window.document().script().memoryBytes()) / (1 << 20);
    state.counters["snapshotsMB"] = double(window.replay().checkpoints().bytes()) / (1 << 20);
}

void BM_TransformLongDrawing(benchmark::State& state) {
    const QString file = drawingFile(int(state.range(0)));
    QTemporaryDir dir;
    Window w(dir.filePath("journals"));
    MainWindow& window = *w.window;
    window.setBackgroundLines(state.range(1) ? MainWindow::BackgroundLines : -1);
    window.files().fileOps().open(file);
    if (!waitForDrawing(window, drawingOf(int(state.range(0)), 300).count()))
        state.SkipWithError("the drawing was not opened");
    QAction* move = window.findChild<QAction*>(QStringLiteral("actMoveRight"));
    measureBlocks(
        state,
        [&] {
            if (!move->isEnabled()) qFatal("Move Right is held back");
            move->trigger();
        },
        [&] { return !window.replay().isBusy(); });
}

// The floor beside them: one replay of the same lines from white, on this thread.
void BM_ReplayLongDrawing(benchmark::State& state) {
    const Script script = drawingOf(int(state.range(0)), 300);
    bench::NoStamps source;
    StampCache stamps(source);
    QImage image(W, H, QImage::Format_RGB32);
    double cpu = 0;
    for (auto _ : state) {
        const double cpuStart = bench::processCpuMs();
        image.fill(Qt::white);
        CanvasState pen;
        renderLines(script, 0, script.count(), image, pen, stamps);
        benchmark::DoNotOptimize(image.constBits());
        cpu += bench::processCpuMs() - cpuStart;
    }
    state.counters["processCpuMs"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ReplayLongDrawing)
    ->ArgName("lines")
    ->Arg(1000000)
    ->Arg(100000)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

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

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
