#pragma once

#include <QImage>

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
