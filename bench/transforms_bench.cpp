#include <benchmark/benchmark.h>

#include <QImage>
#include <charconv>
#include <string>
#include <vector>

#include "bench_drawing.h"
#include "transforms/transforms.h"

using namespace crayonix;

namespace {

constexpr int Lines = 100000;
constexpr int Width = 800, Height = 600;

class BenchStamps : public StampSource {
public:
    QImage stamp(int) const override {
        QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
        img.fill(qRgba(180, 40, 40, 255));
        return img;
    }
};

// 100,000 lines as strokes leave them: gestures of Break plus segments, some stamps,
// ellipses and fills, a few lines already holding fractions from earlier transforms.
const Script& strokes() {
    static const Script script = [] {
        Script s;
        s.reserve(Lines);
        for (int i = 0; s.count() < Lines; ++i) {
            if (i % 20 == 0) {
                s.append("Break");
            } else if (i % 20 == 7) {
                s.append(stampText(i % Width, i % Height, i % 20, 16));
            } else if (i % 20 == 13) {
                s.append(ellipseText(i % Width, i % Height, 40, 25, 0, 16711680, 3));
            } else if (i % 97 == 0) {
                s.append(fillText(i % Width, i % Height, 65280));
            } else if (i % 5 == 0) {
                s.append("Line(132,49.5,144.1,57.2:255:5.5);");
            } else {
                s.append(lineText(i % 797, i % 593, (i + 3) % 797, (i + 2) % 593, i & 0xFFFFFF, 5));
            }
        }
        return s;
    }();
    return script;
}

// The number words Zoom converts, once per conversion: coordinates twice (scale, then the
// pivot shift), sizes and widths once.
std::vector<std::string> zoomedNumbers(const Script& s) {
    std::vector<std::string> out;
    for (const std::string_view line : s) {
        forEachField(transformKind(line), [&](int word, const Field& f) {
            const bool point = f.role == FieldRole::X || f.role == FieldRole::Y;
            const bool length = f.role == FieldRole::RadiusX || f.role == FieldRole::RadiusY ||
                                f.role == FieldRole::Width || f.role == FieldRole::HalfSize;
            for (int pass = 0; pass < (point ? 2 : length ? 1 : 0); ++pass)
                out.emplace_back(extractWord(line, word, ScriptSeparators, true));
        });
    }
    return out;
}

struct Canvas : bench::BenchDrawing<BenchStamps> {
    Canvas() : BenchDrawing(Width, Height) {}
};

// Zoom In on the whole script: parse, compute, format, store, then replay.
void BM_ZoomScript(benchmark::State& st) {
    Canvas c;
    for (auto _ : st) {
        st.PauseTiming();
        c.load(strokes());
        st.ResumeTiming();
        c.replay.transform([](Script& s) { zoomLines(s, 11, 11, Width * 0.5L, Height * 0.5L); },
                           "zoom:11");
        benchmark::DoNotOptimize(c.script().line(1).data());
    }
    st.SetItemsProcessed(st.iterations() * Lines);
}
BENCHMARK(BM_ZoomScript)->Unit(benchmark::kMillisecond);

// Baseline: a plain from_chars + to_chars loop over the same numbers, plus the same replay.
void BM_ZoomBaseline(benchmark::State& st) {
    Canvas c;
    c.load(strokes());
    const std::vector<std::string> numbers = zoomedNumbers(strokes());
    for (auto _ : st) {
        size_t total = 0;
        char buf[64];
        for (const std::string& text : numbers) {
            long double v = 0;
            std::from_chars(text.data(), text.data() + text.size(), v);
            v = (v * 11) / 10;
            auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
            total += static_cast<size_t>(r.ptr - buf);
        }
        benchmark::DoNotOptimize(total);
        c.replay.render(0, true);
    }
    st.SetItemsProcessed(st.iterations() * Lines);
    st.counters["numbers"] = static_cast<double>(numbers.size());
}
BENCHMARK(BM_ZoomBaseline)->Unit(benchmark::kMillisecond);

// The replay alone, to tell the transform's share from the render's.
void BM_ReplayOnly(benchmark::State& st) {
    Canvas c;
    c.load(strokes());
    for (auto _ : st) c.replay.render(0, true);
}
BENCHMARK(BM_ReplayOnly)->Unit(benchmark::kMillisecond);

} // namespace
