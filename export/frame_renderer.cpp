#include "export/frame_renderer.h"

#include <algorithm>

#include "engine/drawing.h"

namespace crayonix {

// Playback's own step with the seek flag: it renders one line, never pauses and treats a
// Slide as nothing, on a canvas that is never cleared between frames.
struct FrameRenderer::Impl {
    EditorState state;
    ReplayHost host; // no views, no thumbnails, no pauses
    RandomSource random;
    Drawing drawing;
    int rendered = 0;

    Impl(Script lines, const StampSource& stamps) : drawing(state, stamps, host, random) {
        state.FScript = std::move(lines);
    }
};

FrameRenderer::FrameRenderer(Script lines, QSize size, const QImage& background,
                             const StampSource& stamps)
    : d(std::make_unique<Impl>(std::move(lines), stamps)) {
    if (background.isNull()) {
        d->drawing.resetCanvas(size.width(), size.height());
    } else {
        d->drawing.setImage(background);
        size = background.size();
    }
    d->drawing.setOverlaySize(size.width(), size.height());
    if (d->drawing.image().size() != size) d->drawing.image() = QImage();
}

FrameRenderer::~FrameRenderer() = default;

bool FrameRenderer::isValid() const {
    return !d->drawing.image().isNull();
}

QSize FrameRenderer::size() const {
    return d->drawing.image().size();
}

const QImage& FrameRenderer::renderTo(int lines) {
    lines = std::min(lines, d->state.FScript.count());
    for (; d->rendered < lines; ++d->rendered) d->drawing.Draw_(d->rendered, true, false);
    return d->drawing.image();
}

const QImage& FrameRenderer::image() const {
    return d->drawing.image();
}

} // namespace crayonix
