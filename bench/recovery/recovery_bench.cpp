// The recovery journal: what one stroke costs the editor, and what bringing a drawing back
// costs at the next start. Baselines in the same run: a bare write() of the same bytes, and
// reading the drawing's script file as opening a saved picture does.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <random>
#include <unistd.h>

#include "engine/canvas.h"
#include "engine/command.h"
#include "engine/document.h"
#include "engine/frame_list.h"
#include "engine/replay.h"
#include "recovery/journal_format.h"
#include "recovery/journal_writer.h"
#include "recovery/restore.h"
#include "transforms/transform_ops.h"

using namespace crayonix;
using namespace crayonix::recovery;

namespace {

constexpr int W = 1000, H = 700;
constexpr int StrokeSegments = 20;

// Pen strokes as the editor records them: "Break" and short segments.
class StrokeMaker {
public:
    void append(Script& script, int segments) {
        script.append("Break");
        lines(segments, [&script](std::string line) { script.append(std::move(line)); });
    }
    template <class Add> void lines(int segments, Add add) {
        int x = rnd(0, W - 1), y = rnd(0, H - 1);
        const int colour = rnd(0, 0xFFFFFF), width = rnd(1, 20);
        for (int k = 0; k < segments; ++k) {
            const int nx = x + rnd(-6, 6), ny = y + rnd(-6, 6);
            add(lineText(x, y, nx, ny, colour, width));
            x = nx;
            y = ny;
        }
    }
    Script drawing(int lines) {
        Script script;
        script.reserve(static_cast<size_t>(lines) + 64);
        while (script.count() < lines) append(script, rnd(10, 40));
        return script;
    }

private:
    int rnd(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    std::mt19937 m_rng{12345};
};

// A document whose journal follows it, as the window's does.
struct Journaled {
    Document document;
    JournalWriter writer;
    double writerSeconds = 0; // spent in the writer alone, beside the document's own work
    Journaled(const QString& folder, const Script& script, bool modified) : writer(folder) {
        document.restore(script, 0, QSize(W, H), QImage(), QString());
        writer.start(script, DrawingInfo{0, QSize(W, H), {}, {}, modified});
        QObject::connect(&document, &Document::changed, [this](const DocumentChange& change) {
            const auto start = std::chrono::steady_clock::now();
            writer.follow(document, change);
            writerSeconds +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        });
    }
};

class BlankStamps : public StampSource {
public:
    QImage stamp(int) const override {
        QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        return img;
    }
};

// One stroke on a drawing of state.range(0) lines: its press drops the undone stroke and its
// release journals its lines (timed: the document's changes and the writer's records).
// Untimed, the stroke is then undone, so the next stroke drops it again and the drawing keeps
// its size, as when a child draws and undoes.
void BM_JournalStroke(benchmark::State& state) {
    QTemporaryDir dir;
    StrokeMaker maker;
    Journaled j(dir.filePath("journals"), maker.drawing(static_cast<int>(state.range(0))), true);
    JournalWriter& writer = j.writer;
    int64_t bytes = 0;
    std::vector<double> times, writerTimes;
    times.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        const int64_t before = writer.journalBytes();
        j.writerSeconds = 0;
        auto start = std::chrono::steady_clock::now();
        j.document.beginStroke();
        double spent =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        maker.lines(StrokeSegments,
                    [&j](std::string line) { j.document.recordLine(std::move(line)); });
        start = std::chrono::steady_clock::now();
        j.document.endStroke();
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        times.push_back(spent);
        writerTimes.push_back(j.writerSeconds);
        state.SetIterationTime(times.back());
        bytes += writer.journalBytes() - before;
        j.document.undo();
    }
    if (writer.failed()) state.SkipWithError("the journal could not be written");
    state.counters["bytes/stroke"] = double(bytes) / double(state.iterations());
    std::sort(times.begin(), times.end());
    state.counters["p50_us"] = times[times.size() / 2] * 1e6;
    state.counters["p99_us"] = times[times.size() * 99 / 100] * 1e6;
    state.counters["max_us"] = times.back() * 1e6;
    std::sort(writerTimes.begin(), writerTimes.end());
    state.counters["writer_p50_us"] = writerTimes[writerTimes.size() / 2] * 1e6;
}
BENCHMARK(BM_JournalStroke)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

// A transform on a 100,000-line drawing: journaling it (timed) writes a record and, since the
// replay would spend longer on it than a rewrite takes, a fresh snapshot. The transform itself
// (untimed here) is the baseline below.
void BM_JournalTransform100k(benchmark::State& state) {
    QTemporaryDir dir;
    StrokeMaker maker;
    Script script = maker.drawing(100000);
    Document document;
    document.restore(script, 0, QSize(W, H), QImage(), QString());
    JournalWriter writer(dir.filePath("journals"));
    writer.start(script, DrawingInfo{0, QSize(W, H), {}, {}, true});
    bool left = true;
    for (auto _ : state) {
        const char* op = left ? "move:-10,0" : "move:10,0";
        left = !left;
        std::string error;
        applyTransformOpToScript(script, 0, W, H, op, error);
        document.applyTransform(script, {op});
        DocumentChange change;
        change.kind = DocumentChange::Kind::Transform;
        change.ops = {op};
        const auto start = std::chrono::steady_clock::now();
        writer.follow(document, change);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["compactions"] = writer.compactions();
}
BENCHMARK(BM_JournalTransform100k)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_TransformScript100k(benchmark::State& state) {
    StrokeMaker maker;
    Script script = maker.drawing(100000);
    bool left = true;
    for (auto _ : state) {
        std::string error;
        applyTransformOpToScript(script, 0, W, H, left ? "move:-10,0" : "move:10,0", error);
        left = !left;
    }
}
BENCHMARK(BM_TransformScript100k)->Iterations(10)->Unit(benchmark::kMillisecond);

// Baseline: write() of as many bytes as a stroke record takes, appended to a file.
void BM_BareWriteOfAStroke(benchmark::State& state) {
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("bare"));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    StrokeMaker maker;
    Script stroke;
    maker.append(stroke, StrokeSegments);
    RecordEncoder enc;
    enc.append(0, stroke, 0);
    const QByteArray bytes = enc.bytes();
    for (auto _ : state) {
        if (::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) != bytes.size())
            state.SkipWithError("write failed");
    }
    ::close(fd);
    state.counters["bytes/stroke"] = double(bytes.size());
}
BENCHMARK(BM_BareWriteOfAStroke)->Unit(benchmark::kMicrosecond);

// A journal of a 100,000-line drawing as it grows: a record per stroke, with some strokes
// undone and dropped, and the given number of transforms among the last strokes.
QString journalOf100k(QTemporaryDir& dir, int transforms, Script* drawing = nullptr) {
    StrokeMaker maker;
    Journaled j(dir.filePath("journals"), Script(), false);
    Document& document = j.document;
    int strokes = 0;
    while (document.lineCount() < 100000) {
        document.beginStroke();
        maker.lines(10 + strokes % 31,
                    [&document](std::string line) { document.recordLine(std::move(line)); });
        document.endStroke();
        if (++strokes % 50 == 0) document.undo();
        if (document.lineCount() > 100000 - transforms * 500 && transforms > 0) {
            const std::string op = transforms % 2 ? "rotate:2" : "move:10,0";
            const int undo = document.undoCount();
            document.transform(
                [&](Script& s) {
                    std::string error;
                    applyTransformOpToScript(s, undo, W, H, op, error);
                },
                {op});
            --transforms;
        }
    }
    if (drawing) *drawing = document.script();
    return j.writer.path(); // left behind, as by a crash
}

void BM_ReadAndReplay100k(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = journalOf100k(dir, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const JournalReplay r = readJournalFile(path);
        if (r.state.script.count() < 100000) state.SkipWithError("short replay");
        benchmark::DoNotOptimize(r.state.script.count());
    }
    state.counters["MB"] = double(QFile(path).size()) / 1e6;
}
BENCHMARK(BM_ReadAndReplay100k)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

// Baseline: reading the same drawing's script file, as opening a saved picture does.
void BM_ReadScriptFile100k(benchmark::State& state) {
    QTemporaryDir dir;
    Script drawing;
    journalOf100k(dir, 0, &drawing);
    const QString path = dir.filePath("drawing.png.txt");
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(QByteArray::fromStdString(drawing.toText()));
    out.close();
    for (auto _ : state) {
        QFile in(path);
        in.open(QIODevice::ReadOnly);
        const QByteArray text = in.readAll();
        Script script;
        script.loadText(std::string_view(text.constData(), static_cast<size_t>(text.size())));
        benchmark::DoNotOptimize(script.count());
    }
    state.counters["MB"] = double(QFile(path).size()) / 1e6;
}
BENCHMARK(BM_ReadScriptFile100k)->Unit(benchmark::kMillisecond);

// From the journal on disk to the drawing on the canvas: read, replay, restore and render.
void BM_RestoreDrawing100k(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = journalOf100k(dir, 0);
    Document document;
    ToolSettings tools;
    BlankStamps stamps;
    RandomSource random;
    Canvas canvas(document, tools, stamps, random);
    FrameList frames;
    Replay replay(document, canvas, frames);
    for (auto _ : state) {
        const RecoveredDrawing r = recover(readJournalFile(path).state, {});
        restoreDrawing(document, r);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(BM_RestoreDrawing100k)->Unit(benchmark::kMillisecond);

// Baseline: rendering the same drawing alone, as undo or opening it does.
void BM_RenderDrawing100k(benchmark::State& state) {
    QTemporaryDir dir;
    Script drawing;
    journalOf100k(dir, 0, &drawing);
    Document document;
    ToolSettings tools;
    BlankStamps stamps;
    RandomSource random;
    Canvas canvas(document, tools, stamps, random);
    FrameList frames;
    Replay replay(document, canvas, frames);
    document.restore(drawing, 0, QSize(W, H), QImage(), QString());
    for (auto _ : state) {
        replay.render(0, true);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(BM_RenderDrawing100k)->Unit(benchmark::kMillisecond);

} // namespace
