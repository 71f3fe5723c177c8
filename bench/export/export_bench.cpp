// The animation export: its time against rendering the same frames plus the encoder alone,
// the file sizes, and the peak memory of a long export (measured in a child process).
//
// Run: build/test/bench/export/crayonix_export_bench

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/command.h"
#include "export/animation_export.h"
#include "export/frame_renderer.h"

extern char** environ;

using namespace crayonix;

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// 32 x 32 stamps with a soft alpha edge, like the real pictures.
class BenchStamps : public StampSource {
public:
    QImage stamp(int index) const override {
        QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const int d = std::abs(x - 16) + std::abs(y - 16);
                const int a = d < 12 ? 255 : d < 20 ? 128 : 0;
                img.setPixel(x, y, qPremultiply(qRgba(12 * index, 200 - 9 * index, 90, a)));
            }
        return img;
    }
};

// Strokes as the editor writes them: gestures of short pen segments, ellipses, a few stamps
// at once, and now and then a fill. Scattered: any colour, anywhere (the worst case for the
// files: every frame changes colours all over). Local: 24 palette colours, each stroke
// beginning near the end of the one before, as a child draws one thing after another.
Script drawing(int strokes, int w, int h, bool local) {
    Script script;
    std::mt19937 rng(12345);
    auto rnd = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int palette[24];
    for (int& c : palette) c = rnd(0, 0xFFFFFF);
    const auto colour = [&] { return local ? palette[rnd(0, 23)] : rnd(0, 0xFFFFFF); };
    int cx = w / 2, cy = h / 2; // where the last stroke ended
    const auto place = [&](int& x, int& y) {
        x = local ? std::clamp(cx + rnd(-60, 60), 0, w - 1) : rnd(0, w - 1);
        y = local ? std::clamp(cy + rnd(-60, 60), 0, h - 1) : rnd(0, h - 1);
    };
    for (int s = 0; s < strokes; ++s) {
        script.append("Break");
        const int what = rnd(0, 99);
        int x = 0, y = 0;
        place(x, y);
        if (what < 70) {
            const int c = colour(), width = rnd(1, 20);
            for (int k = rnd(10, 40); k > 0; --k) {
                const int nx = x + rnd(-6, 6), ny = y + rnd(-6, 6);
                script.append(lineText(x, y, nx, ny, c, width));
                x = nx;
                y = ny;
            }
        } else if (what < 85) {
            script.append(ellipseText(x, y, rnd(5, local ? 60 : 150), rnd(5, local ? 60 : 150),
                                      rnd(0, 3) * 45, colour(), rnd(1, 10)));
        } else if (what < 99) {
            for (int k = rnd(1, local ? 3 : 8); k > 0; --k) {
                place(x, y);
                script.append(stampText(x, y, rnd(0, 19), rnd(5, local ? 30 : 50)));
            }
        } else {
            script.append(fillText(x, y, colour()));
        }
        // A new picture now and then.
        if (local && rnd(0, 49) == 0) {
            x = rnd(0, w - 1);
            y = rnd(0, h - 1);
        }
        cx = std::clamp(x, 0, w - 1);
        cy = std::clamp(y, 0, h - 1);
    }
    return script;
}

AnimationJob job(int strokes, int w, int h, AnimationFormat format, double maxSeconds,
                 bool local = true) {
    AnimationJob j;
    j.script = drawing(strokes, w, h, local);
    j.size = QSize(w, h);
    j.format = format;
    j.maxSeconds = maxSeconds;
    return j;
}

const char* formatName(AnimationFormat f) {
    return f == AnimationFormat::Gif ? "gif" : "webp";
}

// Wall time and the CPU time of every thread of the process (the quantiser runs its own);
// the machine is shared, so the CPU times compare better.
struct Times {
    double wall = 0, cpu = 0;
    Times& operator+=(const Times& t) {
        wall += t.wall;
        cpu += t.cpu;
        return *this;
    }
};
double cpuNow() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}
template <class F> Times timed(F&& f) {
    const auto wall = Clock::now();
    const double cpu = cpuNow();
    f();
    return {seconds(wall), cpuNow() - cpu};
}

// 2,000 strokes at 800 x 600. Args: format (0 GIF, 1 WebP, 2 GIF of whole frames), limit
// (0 none, else seconds), drawing (0 scattered, 1 local). Times the export to a file;
// counters: the same frames rendered alone, fed to the encoder alone (rendered outside the
// clock), the export's time over their sum (wall and CPU), and the file size.
void BM_Export2000Strokes(benchmark::State& state) {
    const int kind = int(state.range(0));
    AnimationJob j = job(2000, 800, 600, kind == 1 ? AnimationFormat::WebP : AnimationFormat::Gif,
                         double(state.range(1)), state.range(2) == 1);
    j.encoder.changedRectangles = kind != 2;
    const BenchStamps stamps;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.") + formatName(j.format));
    const FramePlan plan = planFrames(j.script, j.undoCount, j.maxSeconds);

    Times exported, rendered, encoded;
    for (auto _ : state) {
        // The baselines first, so that the export does not pay alone for what the first
        // run of a process pays (the quantiser's threads, first touches of the heap).
        rendered = timed([&] {
            FrameRenderer renderer(j.script, j.size, QImage(), stamps);
            for (const PlannedFrame& f : plan.frames)
                benchmark::DoNotOptimize(renderer.renderTo(f.lines).constBits());
        });

        {
            FrameRenderer renderer(j.script, j.size, QImage(), stamps);
            QFile file(dir.filePath(QStringLiteral("encoder-only")));
            file.open(QIODevice::WriteOnly);
            const auto encoder = makeEncoder(j.format, file, j.size, j.encoder);
            encoded = {};
            for (const PlannedFrame& f : plan.frames) {
                const QImage& frame = renderer.renderTo(f.lines);
                encoded += timed([&] { encoder->addFrame(frame, f.holdMs); });
            }
            encoded += timed([&] {
                encoder->finish();
                file.close();
            });
        }

        exported = timed([&] {
            const AnimationResult result = exportAnimation(j, stamps, path);
            if (!result.ok()) state.SkipWithError(qPrintable(result.reason));
        });
        state.SetIterationTime(exported.wall);
    }
    state.counters["frames"] = double(plan.frames.size());
    state.counters["render_s"] = rendered.wall;
    state.counters["encode_s"] = encoded.wall;
    state.counters["overhead_x"] = exported.wall / (rendered.wall + encoded.wall);
    state.counters["overhead_cpu_x"] = exported.cpu / (rendered.cpu + encoded.cpu);
    state.counters["file_KB"] = double(QFileInfo(path).size()) / 1024.0;
}
BENCHMARK(BM_Export2000Strokes)
    ->ArgsProduct({{0, 1}, {30, 0}, {1, 0}})
    ->Args({2, 30, 1}) // whole frames: 2,001 of them would take minutes
    ->Args({2, 30, 0})
    ->ArgNames({"format", "limit_s", "local"})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// The child's work for the peak-memory benchmark: local strokes at 1000 x 700 with no limit
// (a frame per stroke), exported ("gif", "webp") or only made ready ("idle").
int peakChild(const std::string& what, int strokes) {
    const AnimationFormat format = what == "webp" ? AnimationFormat::WebP : AnimationFormat::Gif;
    const AnimationJob j = job(strokes, 1000, 700, format, 0);
    const BenchStamps stamps;
    bool ok = true;
    if (what == "idle") {
        FrameRenderer renderer(j.script, j.size, QImage(), stamps);
        ok = renderer.isValid();
    } else {
        QTemporaryDir dir;
        const AnimationResult result =
            exportAnimation(j, stamps, dir.filePath(QStringLiteral("peak.") + formatName(format)));
        if (!result.ok()) std::fprintf(stderr, "%s\n", qPrintable(result.reason));
        ok = result.ok() && result.frames == strokes + 1;
    }
    // The peak resident set of this process image alone (ru_maxrss would also count the
    // parent's, which the spawn started from).
    QFile status(QStringLiteral("/proc/self/status"));
    if (!ok || !status.open(QIODevice::ReadOnly)) return 1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) std::printf("%s\n", line.mid(6).trimmed().constData());
    return 0;
}

// Runs this program again as a child doing one thing and returns its peak resident set in
// MB; negative when the child failed.
double childPeakMB(const std::string& what, int strokes) {
    std::string arg = "--peak-child=" + what;
    std::string count = std::to_string(strokes);
    char self[] = "/proc/self/exe";
    char* argv[] = {self, arg.data(), count.data(), nullptr};
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    close(out[0]);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::atof(text.c_str()) / 1024.0; // "123456 kB"
}

// Args: format (0 GIF, 1 WebP), strokes (frames - 1). Counters: the exporting child's peak
// and that of a child that only builds the script and the canvas (libraries, script, one
// canvas): the difference is what the export itself holds at its peak.
void BM_PeakMemory(benchmark::State& state) {
    const std::string what = state.range(0) == 0 ? "gif" : "webp";
    const int strokes = int(state.range(1));
    double peak = 0, idle = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        peak = childPeakMB(what, strokes);
        state.SetIterationTime(seconds(t0));
        idle = childPeakMB("idle", strokes);
        if (peak < 0 || idle < 0) state.SkipWithError("the child failed");
    }
    state.counters["peak_MB"] = peak;
    state.counters["idle_MB"] = idle;
    state.counters["export_MB"] = peak - idle;
}
BENCHMARK(BM_PeakMemory)
    ->ArgsProduct({{0, 1}, {1000, 5000}})
    ->ArgNames({"webp", "strokes"})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--peak-child=", 0) == 0 && i + 1 < argc)
            return peakChild(arg.substr(13), std::atoi(argv[i + 1]));
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
