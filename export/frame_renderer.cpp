#include "export/frame_renderer.h"

#include <algorithm>

#include "engine/colors.h"
#include "engine/line_renderer.h"

namespace crayonix {

// The replay's line renderer on a canvas that is never cleared between frames: as playback
// with the seek flag, every line is drawn once and a Slide draws nothing.
struct FrameRenderer::Impl {
    Script script;
    StampCache stamps;
    QImage image;
    CanvasState canvas;
    int rendered = 0;

    Impl(Script lines, const StampSource& source) : script(std::move(lines)), stamps(source) {}
};

FrameRenderer::FrameRenderer(Script lines, QSize size, const QImage& background,
                             const StampSource& stamps)
    : d(std::make_unique<Impl>(std::move(lines), stamps)) {
    if (background.isNull()) {
        d->image =
            QImage(std::max(1, size.width()), std::max(1, size.height()), QImage::Format_RGB32);
        if (!d->image.isNull()) d->image.fill(toRgb(White));
    } else {
        d->image = background.convertToFormat(QImage::Format_RGB32);
    }
}

FrameRenderer::~FrameRenderer() = default;

bool FrameRenderer::isValid() const {
    return !d->image.isNull();
}

QSize FrameRenderer::size() const {
    return d->image.size();
}

const QImage& FrameRenderer::renderTo(int lines) {
    lines = std::min(lines, d->script.count());
    if (lines > d->rendered) {
        renderLines(d->script, d->rendered, lines, d->image, d->canvas, d->stamps);
        d->rendered = lines;
    }
    return d->image;
}

const QImage& FrameRenderer::image() const {
    return d->image;
}

} // namespace crayonix
