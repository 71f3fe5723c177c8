#pragma once

#include <QImage>
#include <QSize>

#include <memory>

#include "engine/script.h"
#include "engine/stamp_source.h"

namespace crayonix {

/// Renders the growing prefixes of a script onto one canvas, as playback does: each call
/// draws only the lines since the last one. The one place the exporter replays a script.
class FrameRenderer {
public:
    /// Lines are the played lines (no undone tail). The canvas starts as background, or white
    /// of size when it is null. Stamps must outlive the renderer.
    FrameRenderer(Script lines, QSize size, const QImage& background, const StampSource& stamps);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    /// False when the canvas could not be made (not enough memory).
    bool isValid() const;
    QSize size() const;
    /// Renders up to the first lines lines (never back) and returns the canvas (RGB32).
    const QImage& renderTo(int lines);
    const QImage& image() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace crayonix
