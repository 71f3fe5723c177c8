// From a press on the canvas to its sound starting, in its two parts.
//
// The window's part: a stamp press through the real overlay and canvas input until the
// output is asked to play (the request waits for the event loop's next turn, so drawing
// goes first), against a floor of one call posted through the event loop.
//
// The audio backend's part, by the backend's own clock: QSoundEffect plays its sample through
// a QAudioSink pulling from memory. A sink of the same format is started on the default
// device with the stamp's sound, and timed until the backend's own playback clock
// (QAudioSink::processedUSecs) has moved: the sound has started. Its buffer (how much it
// takes ahead) is reported beside. Without an audio device this part is skipped: the program
// is silent there.
#include <QAction>
#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QMouseEvent>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>

#include "app/data_folders.h"
#include "app/main_window.h"
#include "app/sounds.h"

namespace {

using crayonix::MainWindow;
using crayonix::sounds::Sound;

// Notes the time it was asked to play.
class StopwatchOutput : public crayonix::SoundOutput {
public:
    explicit StopwatchOutput(qint64& askedAt) : m_askedAt(askedAt) {}
    void play(Sound) override { m_askedAt = s_clock.nsecsElapsed(); }
    static QElapsedTimer s_clock;

private:
    qint64& m_askedAt;
};
QElapsedTimer StopwatchOutput::s_clock;

void send(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(pos), target->mapToGlobal(QPointF(pos)), Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void BM_PressToSoundRequest(benchmark::State& state) {
    MainWindow window;
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    qint64 askedAt = -1;
    StopwatchOutput::s_clock.start();
    window.sounds().setOutput(std::make_unique<StopwatchOutput>(askedAt));
    window.findChild<QAction*>(QStringLiteral("actPenStamp01"))->trigger();
    QWidget* overlay = window.findChild<QWidget*>(QStringLiteral("canvasOverlay"));
    double worst = 0;
    int i = 0;
    for (auto _ : state) {
        const QPoint at(100 + (i * 37) % 600, 100 + (i * 53) % 500);
        askedAt = -1;
        const qint64 pressed = StopwatchOutput::s_clock.nsecsElapsed();
        send(overlay, QEvent::MouseButtonPress, at, Qt::LeftButton);
        while (askedAt < 0) QCoreApplication::processEvents();
        worst = std::max(worst, double(askedAt - pressed) / 1e6);
        state.PauseTiming();
        send(overlay, QEvent::MouseButtonRelease, at, Qt::NoButton);
        if (++i % 500 == 0) window.document().clear(window.canvas().size());
        state.ResumeTiming();
    }
    state.counters["worst_ms"] = worst;
}

// The floor: one call posted to the event loop and served.
void BM_PostedCallFloor(benchmark::State& state) {
    QObject context;
    for (auto _ : state) {
        bool served = false;
        QMetaObject::invokeMethod(
            &context, [&] { served = true; }, Qt::QueuedConnection);
        while (!served) QCoreApplication::processEvents();
    }
}

void BM_BackendStart(benchmark::State& state) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        state.SkipWithError("no audio output device: the program is silent here");
        return;
    }
    const QString folder = crayonix::dataFolder(QLatin1String(crayonix::sounds::SoundsFolder));
    QFile wav(folder + QLatin1String("/") +
              QLatin1String(crayonix::sounds::soundFile(Sound::Stamp)));
    if (!wav.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no sounds folder");
        return;
    }
    QByteArray pcm = wav.readAll().mid(44); // our files: a plain 44-byte header
    QAudioFormat format;
    format.setSampleRate(crayonix::sounds::SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    double worst = 0, buffered = 0;
    for (auto _ : state) {
        QBuffer source(&pcm);
        source.open(QIODevice::ReadOnly);
        QAudioSink sink(device, format);
        QElapsedTimer clock;
        clock.start();
        sink.start(&source);
        while (sink.processedUSecs() == 0 && sink.error() == QAudio::NoError &&
               clock.elapsed() < 2000)
            QCoreApplication::processEvents();
        const double startMs = clock.nsecsElapsed() / 1e6;
        state.SetIterationTime(startMs / 1e3);
        buffered = format.durationForBytes(sink.bufferSize()) / 1e3;
        worst = std::max(worst, startMs);
        sink.stop();
    }
    state.counters["buffer_ms"] = buffered;
    state.counters["worst_ms"] = worst;
}

BENCHMARK(BM_PressToSoundRequest)->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(BM_PostedCallFloor)->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(BM_BackendStart)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
