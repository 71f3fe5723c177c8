#pragma once

#include <QImage>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>
#endif

#include "engine/canvas.h"
#include "engine/document.h"
#include "engine/frame_list.h"
#include "engine/replay.h"

namespace crayonix::bench {

/// Stamps of nothing: the benchmarks that draw stamps bring their own.
class NoStamps : public StampSource {
public:
    QImage stamp(int) const override {
        QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        return img;
    }
};

/// The processor time of the whole process, every thread, in ms: what a run costs whatever
/// else the shared machine runs meanwhile.
inline double processCpuMs() {
#if defined(__unix__) || defined(__APPLE__)
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto at = [](timeval t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return at(usage.ru_utime) + at(usage.ru_stime);
#else
    return 0;
#endif
}

/// The drawing as the window keeps it, without the window, on a W x H canvas.
template <class Stamps = NoStamps> struct BenchDrawing {
    Document document;
    ToolSettings tools;
    Stamps stamps;
    RandomSource random;
    Canvas canvas{document, tools, stamps, random};
    FrameList frames;
    Replay replay{document, canvas, frames};

    BenchDrawing(int w, int h) {
        document.clear(QSize(w, h));
        canvas.symmetry().setOverlaySize(w, h);
        tools.noise = 0;
    }
    /// These lines become the drawing, rendered.
    void load(const Script& script, int undoCount = 0) {
        document.restore(script, undoCount, canvas.size(), QImage(), QString());
    }
    const Script& script() const { return document.script(); }
};

} // namespace crayonix::bench
