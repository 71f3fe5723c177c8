#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRgb>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace crayonix {

/// 32-bit pixels a pen draws into (RGB32, or ARGB32 premultiplied with an opaque colour),
/// and the drawing coordinates of their pixel (0, 0).
struct PenTarget {
    uchar* bits = nullptr;
    qsizetype bytesPerLine = 0;
    int width = 0;
    int height = 0;
    int64_t left = 0;
    int64_t top = 0;

    /// The pixels of image (detaching it), with its pixel (0, 0) at origin.
    static PenTarget of(QImage& image, QPoint origin = QPoint());
};

/// A corner of a polyline. Wider than int: ellipse corners may lie beyond the int range.
struct PenPoint {
    int64_t x = 0;
    int64_t y = 0;
    friend bool operator==(const PenPoint&, const PenPoint&) = default;
};

/// The width a pen is drawn with on a canvas of that size: below 0 counts as 0; a round pen
/// wider than twice the canvas diagonal covers the whole canvas from any point on it, so
/// wider pens draw the same clamped (and never wider than 2^24).
int drawablePenWidth(int64_t width, int canvasWidth, int canvasHeight);

/// The canvas pen: solid, one colour, plain copy, round ends and round joins, whole-pixel
/// ends. Pixel (x, y) is the unit square centred on the point (x, y).
///
/// Pixel rule:
/// - Width w >= 2: a pixel is inked when its sample point lies within w / 2 of the segment
///   (distance <= w / 2, decided exactly in integers). The sample point is the pixel's centre
///   for odd w and the point (x + 1/2, y + 1/2) for even w, so a straight pen covers exactly w
///   rows of a horizontal line and w columns of a vertical one; an even pen reaches one pixel
///   farther up and left than down and right. A segment of no length inks a round dot.
/// - Width 0 and 1: a one-pixel line. Along the major axis (x when |dx| >= |dy|) every column
///   (row) from end to end inks the one pixel nearest the segment, ties toward the smaller
///   coordinate; both ends are inked. A segment of no length inks its pixel.
/// A polyline inks the union of its segments (round joins).
///
/// Pixels are copied, never blended, so a pixel inked twice stays the same: a segment is
/// drawn as spans of rows straight into the pixel memory, clipped to the target, and a thick
/// polyline gathers its spans per row first, so that each pixel is written about once however
/// much its segments overlap. Ends may lie anywhere within +-2^34 of the target (far ends are
/// drawn exactly, on 128-bit numbers); widths are those of drawablePenWidth.
class PenRaster {
public:
    /// The pen's width in pixels (see drawablePenWidth) and its pixel value.
    void setPen(int width, QRgb pixel);
    int width() const { return m_width; }
    QRgb pixel() const { return m_pixel; }

    /// The segment from (x1, y1) to (x2, y2), in drawing coordinates.
    void line(const PenTarget& target, int64_t x1, int64_t y1, int64_t x2, int64_t y2);
    /// The segments between consecutive points (one point: its dot).
    void polyline(const PenTarget& target, const PenPoint* points, size_t count);
    /// The outline of the ellipse primitive: the closed polygon of N corners centred on (x, y)
    /// with radii rx, ry, turned by angle degrees. Only the corners that can ink the target
    /// are computed, so an ellipse of any size costs about the corners that show.
    void ellipse(const PenTarget& target, int x, int y, int rx, int ry, int angle);

    /// Tests: false draws with the 16-byte vector kernels even where AVX2 is there.
    static void allowWideVectors(bool allow);

    /// Spans of one polyline gathered per row (none yet: left = 2^30, right = -2^30), the
    /// rows that may have one, and the rows of a run of its edges.
    struct RowSpans {
        std::vector<int32_t> left, right;
        int64_t top = INT64_MAX, bottom = INT64_MIN;
        std::vector<int32_t> runLeft, runRight;
    };

    /// The pen's disc as tables, made when its width changes.
    struct Tables {
        int radius = -1;                     // R: the width, in half pixels
        std::vector<int32_t> chord;          // half chord at each row offset 0..R, in half pixels
        std::vector<int32_t> lo, hi;         // per pixel row j from the centre: the chord's pixels
                                             // run from centre x - lo to centre x + hi
        std::vector<int64_t> pastLo, pastHi; // squared distance of the sample just past them
        int64_t slack = 0;                   // the least of those minus R^2
    };

private:
    int m_width = 1;
    QRgb m_pixel = 0xFF000000u;
    Tables m_tables;
    std::vector<PenPoint> m_corners;
    std::vector<PenPoint> m_relative; // a polyline's corners on its target
    RowSpans m_spans;                 // reused by polylines
};

/// Pen strokes on a transparent picture over the part of a canvas (canvasWidth x canvasHeight)
/// that they ink. The shape preview draws with it, so it shows the very pixels the canvas
/// primitives draw: the same pen, and the same visibility tests (a line shows when one of its
/// ends lies on the canvas; an ellipse when one of its eight points does).
class PenLayer {
public:
    PenLayer(int canvasWidth, int canvasHeight, int penWidth, QRgb color);

    void line(int x1, int y1, int x2, int y2);
    void ellipse(int x, int y, int rx, int ry, int angle);
    /// Draws the strokes with painter, as one picture at its place on the canvas.
    void paint(QPainter& painter);
    /// The strokes as a picture (ARGB32 premultiplied) and its top left corner on the canvas.
    QImage render(QPoint& topLeft);

private:
    struct Stroke {
        bool ellipse;
        int f[5];
    };
    void grow(int64_t x1, int64_t y1, int64_t x2, int64_t y2);

    int m_canvasWidth;
    int m_canvasHeight;
    PenRaster m_pen;
    std::vector<Stroke> m_strokes;
    int64_t m_left = 0, m_top = 0, m_right = -1, m_bottom = -1; // ink box, inclusive
};

} // namespace crayonix
