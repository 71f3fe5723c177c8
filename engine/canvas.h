#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>

#include "engine/document.h"
#include "engine/random_source.h"
#include "engine/raster.h"
#include "engine/stamp_cache.h"
#include "engine/stamp_source.h"
#include "engine/symmetry.h"
#include "engine/tool_settings.h"

namespace crayonix {

/// The canvas picture and what draws on it: the raster primitives, the symmetric drawing of
/// strokes (which records their lines into the document) and the pen and brush they carry.
///
/// The picture (a QImage in Format_RGB32) has exactly one owner: this object. The primitives,
/// the symmetric drawing and the replay draw into it by reference; views and thumbnails read
/// it or take copies between operations, never while one runs (a shared picture detaches when
/// drawn on, and the copy would go stale). Work on other threads renders into pictures of its
/// own.
class Canvas {
public:
    Canvas(Document& document, const ToolSettings& settings, const StampSource& stamps,
           RandomSource& random);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    QImage& image() { return m_image; }
    const QImage& image() const { return m_image; }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    QSize size() const { return m_image.size(); }
    /// A new white picture of that size (at least 1 x 1).
    void reset(QSize size);
    /// A new picture showing this one (converted to RGB32).
    void setPicture(const QImage& picture);
    void fillWhite();
    /// Marks the whole picture changed (a render replaced it).
    void touchAll();
    /// The part of the picture changed since the last call: what a view must repaint.
    QRect takeChanged();
    /// The same as a few rectangles: the copies of a mirrored stroke, far apart on a large
    /// canvas, are repainted without the space between them.
    QRegion takeChangedRegion();

    /// The pen and brush the next element is drawn with.
    CanvasState& pen() { return m_pen; }
    const CanvasState& pen() const { return m_pen; }
    /// The child's colour and width with a white brush: what a gesture starts from after a
    /// render left the pen as its last lines set it.
    void resetPen();

    Raster& raster() { return m_raster; }
    Symmetry& symmetry() { return m_symmetry; }
    const Symmetry& symmetry() const { return m_symmetry; }
    /// The scaled stamps of this thread.
    StampCache& stamps() { return m_stamps; }
    RandomSource& random() { return m_random; }
    const ToolSettings& settings() const { return m_settings; }

private:
    const ToolSettings& m_settings;
    RandomSource& m_random;
    QImage m_image;
    QRect m_changed; // by the calls that replace or fill the whole picture
    CanvasState m_pen;
    StampCache m_stamps;
    Raster m_raster;
    Symmetry m_symmetry;
};

} // namespace crayonix
