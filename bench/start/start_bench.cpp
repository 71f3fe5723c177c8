// BM_StartToFirstPaint: from launching the program to its first painted window, against an
// empty Qt Widgets window of the same size launched just before or after it (the floor), each
// a new process on the same platform (offscreen unless QT_QPA_PLATFORM says otherwise). Both
// start with no settings and an empty recovery folder, as on first use. Reported as medians:
// the two times, their ratio, and how long the program's start-up steps took.
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

struct Launch {
    double ms = -1;                      // to the first paint, seen from here
    std::map<std::string, double> steps; // ms since the child's main began
};

Launch launch(const QString& program, const QProcessEnvironment& env) {
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(program, {});
    Launch result;
    QByteArray out;
    while (child.waitForReadyRead(10000) || child.bytesAvailable() > 0) {
        out += child.readAll();
        if (out.contains("painted ")) {
            result.ms = double(clock.nsecsElapsed()) / 1e6;
            break;
        }
    }
    child.waitForFinished(10000);
    out += child.readAll();
    for (const QByteArray& line : out.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 2) result.steps[words[0].toStdString()] = words[1].toDouble();
    }
    return result;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_StartToFirstPaint(benchmark::State& state) {
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A first start: no settings, no journals, nothing of the user's read or written.
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        env.insert(QString::fromLatin1(name), home.filePath(QString::fromLatin1(name)));
    std::vector<double> program, empty, ratio;
    std::map<std::string, std::vector<double>> steps;
    int i = 0;
    for (auto _ : state) {
        // Alternating which goes first spreads a busy moment of the machine over both.
        Launch floor, ours;
        if (i++ % 2) {
            floor = launch(QStringLiteral(EMPTY_WINDOW), env);
            ours = launch(QStringLiteral(START_PROBE), env);
        } else {
            ours = launch(QStringLiteral(START_PROBE), env);
            floor = launch(QStringLiteral(EMPTY_WINDOW), env);
        }
        if (ours.ms < 0 || floor.ms < 0) {
            state.SkipWithError("a window did not paint");
            return;
        }
        state.SetIterationTime(ours.ms / 1000);
        program.push_back(ours.ms);
        empty.push_back(floor.ms);
        ratio.push_back(ours.ms / floor.ms);
        // Each step's own time: from the step before it; the first from the launch (loading
        // the program and its libraries).
        double before = 0;
        steps["loading"].push_back(ours.ms - ours.steps["painted"]);
        steps["floor.loading"].push_back(floor.ms - floor.steps["painted"]);
        for (const char* step :
             {"application", "translations", "window", "settings", "recovery", "show", "painted"}) {
            const auto it = ours.steps.find(step);
            if (it == ours.steps.end()) continue;
            steps[step].push_back(it->second - before);
            before = it->second;
        }
        steps["floor.application"].push_back(floor.steps["application"]);
        steps["floor.painted"].push_back(floor.steps["painted"] - floor.steps["show"]);
    }
    state.counters["programMs"] = median(program);
    state.counters["emptyWindowMs"] = median(empty);
    state.counters["ratio"] = median(ratio);
    state.counters["programMinMs"] = *std::min_element(program.begin(), program.end());
    state.counters["programMaxMs"] = *std::max_element(program.begin(), program.end());
    state.counters["emptyMinMs"] = *std::min_element(empty.begin(), empty.end());
    state.counters["emptyMaxMs"] = *std::max_element(empty.begin(), empty.end());
    for (const auto& [step, times] : steps) state.counters["step." + step] = median(times);
}
BENCHMARK(BM_StartToFirstPaint)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
