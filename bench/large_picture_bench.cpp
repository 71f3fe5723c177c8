// A phone photo as the canvas: opening an 8000 x 6000 picture, one segment of a stroke and
// one undo on it, each beside the same work on a 1000 x 700 canvas and a memset of the
// canvas buffer (the least any full re-render costs).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstring>
#include <map>
#include <memory>

#include "bench_drawing.h"
#include "engine/picture_files.h"

using namespace crayonix;

namespace {

struct SquareStamps : StampSource {
    QImage stamp(int index) const override {
        QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor::fromHsv(index * 18 % 360, 200, 200));
        return img;
    }
};

// A photo-like picture: gradients, so the PNG is neither tiny nor all noise.
QImage photo(int width, int height) {
    QImage img(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < width; ++x) line[x] = qRgb(x * 255 / width, y * 255 / height, 128);
    }
    return img;
}

struct Canvas {
    int width, height;
};
Canvas canvasOf(const benchmark::State& st) {
    return st.range(0) ? Canvas{8000, 6000} : Canvas{1000, 700};
}

// The drawing after the picture was opened (no script) and 200 strokes were drawn on it.
struct Rig : bench::BenchDrawing<SquareStamps> {
    explicit Rig(Canvas c) : BenchDrawing(c.width, c.height) {
        document.open(photo(c.width, c.height), QStringLiteral("photo.png"));
        tools.penWidth = 9;
        canvas.pen().penWidth = 9;
        for (int s = 0; s < 200; ++s) {
            document.beginStroke();
            for (int i = 0; i < 20; ++i) {
                const double x = 50 + (s * 37 + i * 5) % (c.width - 100);
                const double y = 50 + (s * 53 + i * 3) % (c.height - 100);
                canvas.symmetry().line(x, y, x + 5, y + 3, false);
            }
            document.endStroke();
        }
        drawn = document.script();
    }
    Script drawn; // the 200 strokes
};

Rig& rigFor(const benchmark::State& st) {
    static std::map<int64_t, std::unique_ptr<Rig>> rigs;
    auto& rig = rigs[st.range(0)];
    if (!rig) rig = std::make_unique<Rig>(canvasOf(st));
    return *rig;
}

void BM_OpenPicture(benchmark::State& st) {
    const Canvas c = canvasOf(st);
    QTemporaryDir dir;
    const QString path = dir.filePath("photo.png");
    photo(c.width, c.height).save(path, "PNG", 90);
    for (auto _ : st) {
        QImage image;
        QString error;
        if (!readPicture(path, image, error)) st.SkipWithError(qPrintable(error));
        benchmark::DoNotOptimize(image.constBits());
    }
}

// One mouse move of a stroke: a segment 9 pixels wide, recorded.
void BM_StrokeSegment(benchmark::State& st) {
    Rig& rig = rigFor(st);
    int i = 0;
    rig.document.beginStroke();
    for (auto _ : st) {
        const double x = 100 + (i * 7) % 600, y = 100 + (i * 13) % 500;
        rig.canvas.symmetry().line(x, y, x + 4, y + 6, false);
        ++i;
    }
    rig.document.endStroke();
    // The next run starts from the 200 strokes again.
    rig.document.restore(rig.drawn, 0, rig.canvas.size(), QImage(), QString());
}

// Undo of the last stroke: the whole script re-rendered onto white.
void BM_Undo(benchmark::State& st) {
    Rig& rig = rigFor(st);
    for (auto _ : st) {
        rig.document.undo();
        benchmark::DoNotOptimize(rig.canvas.image().constBits());
        st.PauseTiming();
        rig.document.redo();
        st.ResumeTiming();
    }
}

void BM_CanvasMemsetBaseline(benchmark::State& st) {
    const Canvas c = canvasOf(st);
    QImage img(c.width, c.height, QImage::Format_RGB32);
    img.fill(0); // the pages are mapped before timing, as the canvas's are
    int value = 0;
    for (auto _ : st) {
        std::memset(img.bits(), value++ & 0xFF, size_t(img.sizeInBytes()));
        benchmark::ClobberMemory();
    }
}

// Argument 0: a 1000 x 700 canvas; 1: an 8000 x 6000 photo.
BENCHMARK(BM_OpenPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StrokeSegment)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Undo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasMemsetBaseline)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
