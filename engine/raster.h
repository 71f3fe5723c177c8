#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRegion>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/colors.h"
#include "engine/pen_raster.h"
#include "engine/stamp_cache.h"

namespace crayonix {

/// A solid pen with round ends and joins that draws by plain copy.
struct Pen {
    int color = 0;
    int width = 0;
};

/// The canvas pen and brush. Symmetric drawing draws with them as its callers set them;
/// replay carries them from one line to the next (a Line or Ellipse line sets the pen, a
/// Fill line the brush), so a copy of them with the picture is all a replay resumes from.
struct CanvasState {
    int penColor = 0;
    int penWidth = 5;
    int brushColor = White;

    Pen pen() const { return {penColor, penWidth}; }
    bool operator==(const CanvasState&) const = default;
};

/// The raster primitives on a picture the caller owns (Format_RGB32): the visibility test
/// and the line, fill, ellipse outline and stamp at whole pixels, without anti-aliasing.
/// Each takes its pen or colour explicitly and only draws: what a stroke records is the
/// symmetric drawing's business. No state is shared between instances: one per thread, each
/// with its own stamp cache.
class Raster {
public:
    Raster(QImage& image, StampCache& stamps);
    /// The stamp cache it draws with (this thread's).
    StampCache& stamps() { return m_stamps; }
    ~Raster();
    Raster(const Raster&) = delete;
    Raster& operator=(const Raster&) = delete;

    /// Whether (x, y) is a pixel of the picture.
    bool contains(int x, int y) const;
    /// A line with round ends, drawn when either end is on the picture.
    void drawLine(int x1, int y1, int x2, int y2, Pen pen);
    /// Floods the 4-connected region of the seed's colour with color.
    void fill(int x, int y, int color);
    /// An ellipse outline turned by angle degrees (counter-clockwise on the screen).
    void drawEllipse(int x, int y, int rx, int ry, int angle, Pen pen);
    /// Stamp picture index scaled to the square of half size halfSize about (x, y).
    void drawStamp(int x, int y, int index, int halfSize);

    /// The part of the picture the primitives changed since the last takeTouched, clipped to
    /// the picture: views repaint only that. It may be a little larger than the pixels drawn,
    /// never smaller.
    QRect touched() const { return m_touched; }
    QRect takeTouched() {
        m_parts.clear();
        return std::exchange(m_touched, QRect());
    }
    /// The same as the few rectangles the primitives touched (the copies of a mirrored
    /// stroke lie far apart), or the one rectangle after many; taken as takeTouched.
    QRegion takeTouchedRegion();
    /// Adds a part the caller changed itself (a white fill, a new picture).
    void touch(const QRect& rect) { addTouched(rect & m_image.rect()); }

    /// Primitives between beginBatch and endBatch share one painter; batches nest. Outside
    /// a batch nobody else may read, copy or replace the picture (it would detach under the
    /// painter), so a batch is ended around any call that hands the picture out.
    void beginBatch();
    void endBatch();
    class Batch {
    public:
        explicit Batch(Raster& raster) : m_raster(raster) { m_raster.beginBatch(); }
        ~Batch() { m_raster.endBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Raster& m_raster;
    };

private:
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    bool anyVisible(int64_t x, int64_t y, int64_t rx, int64_t ry) const;
    /// Adds the box from (left, top) to (right, bottom), inclusive, clipped to the picture.
    void touchBox(int64_t left, int64_t top, int64_t right, int64_t bottom);

    // The pen: the one place that strokes lines and ellipse outlines.
    int drawableWidth(int width) const;
    void applyPen(Pen pen);
    PenTarget penTarget();
    void strokeSegment(int x1, int y1, int x2, int y2, Pen pen);
    void strokeEllipse(int x, int y, int rx, int ry, int angle, Pen pen);

    void paintStamp(int x, int y, int index, int halfSize);
    void floodFill(int x, int y, QRgb color);

    QImage& m_image;
    StampCache& m_stamps;

    void addTouched(const QRect& rect);

    QRect m_touched;
    // The touched parts one by one, up to MaxParts; past that only m_touched counts.
    static constexpr size_t MaxParts = 64;
    std::vector<QRect> m_parts;
    bool m_partsOverflow = false;
    QPainter m_painter; // stamps
    int m_batchDepth = 0;
    PenRaster m_pen; // lines and ellipse outlines
};

} // namespace crayonix
