#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <vector>

#include "engine/command.h"
#include "engine/script.h"

using namespace crayonix;

namespace {

// 1,000,000 lines of the kinds the editor writes, with some fractions as transforms leave.
const Script& millionLines() {
    static Script script = [] {
        Script s;
        s.reserve(1000000);
        for (int i = 0; i < 1000000; ++i) {
            switch (i % 4) {
            case 0:
                s.append(lineText(i % 997, i % 701, (i * 7) % 997, (i * 3) % 701, i, 5));
                break;
            case 1:
                s.append("Line(132,49.5,144.1,57.2:255:5.5);");
                break;
            case 2:
                s.append(stampText(i % 800, i % 600, i % 20, 15));
                break;
            default:
                s.append(ellipseText(i % 800, i % 600, 40, 25, 0, 16711680, 3));
                break;
            }
        }
        return s;
    }();
    return script;
}

// Reading every number field exactly as replay does: kind, words, the reading rules.
void BM_ReadScriptNumbers(benchmark::State& st) {
    const Script& s = millionLines();
    for (auto _ : st) {
        long long sum = 0;
        for (const std::string_view line : s) {
            const Command c = readCommand(line);
            sum += c.kind + c.x + c.y + c.x2 + c.y2 + c.rx + c.ry + c.angle + c.index + c.halfSize +
                   c.color + c.width;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadScriptNumbers)->Unit(benchmark::kMillisecond);

// Baseline: a plain from_chars loop over the same number texts (the same digits, parsed as
// doubles), without the kinds, the words, the trimming or the rounding that replay needs.
void BM_FromCharsBaseline(benchmark::State& st) {
    const Script& s = millionLines();
    for (auto _ : st) {
        long long sum = 0;
        for (const std::string_view line : s) {
            const char* p = line.data();
            const char* end = p + line.size();
            while (p < end) {
                while (p < end && !((*p >= '0' && *p <= '9') || *p == '-')) ++p;
                if (p >= end) break;
                double v = 0;
                auto r = std::from_chars(p, end, v);
                sum += static_cast<long long>(v);
                p = r.ptr == p ? p + 1 : r.ptr;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FromCharsBaseline)->Unit(benchmark::kMillisecond);

} // namespace
