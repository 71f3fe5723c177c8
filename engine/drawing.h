#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/colors.h"
#include "engine/editor_state.h"
#include "engine/pen_raster.h"
#include "engine/random_source.h"
#include "engine/replay_host.h"
#include "engine/stamp_source.h"

namespace crayonix {

/// The canvas picture with its pen and brush, and every operation that draws on it:
/// the raster primitives (recording into the script on request), the symmetric drawing
/// operations and the replay of the script.
class Drawing {
public:
    Drawing(EditorState& state, const StampSource& stamps, ReplayHost& host, RandomSource& random);

    EditorState& state() { return m_state; }
    const EditorState& state() const { return m_state; }
    ReplayHost& host() { return *m_host; }
    void setHost(ReplayHost& host) { m_host = &host; }
    RandomSource& random() { return *m_random; }

    // ---- Canvas ----------------------------------------------------------------
    /// The canvas picture (Format_RGB32). Its one owner is this object.
    QImage& image() { return m_image; }
    const QImage& image() const { return m_image; }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    /// A new white canvas of that size.
    void resetCanvas(int width, int height);
    /// A new canvas showing this picture (converted to RGB32).
    void setImage(const QImage& picture);

    /// Size of the overlay: its centre is the mirror centre (Wp div 2, Hp div 2).
    void setOverlaySize(int width, int height) {
        m_overlayWidth = width;
        m_overlayHeight = height;
    }
    int overlayWidth() const { return m_overlayWidth; }
    int overlayHeight() const { return m_overlayHeight; }

    // Canvas pen and brush, as callers set them before drawing.
    int penColor() const { return m_penColor; }
    int penWidth() const { return m_penWidth; }
    int brushColor() const { return m_brushColor; }
    void setPenColor(int color) { m_penColor = color; }
    void setPenWidth(int width) { m_penWidth = width; }
    void setBrushColor(int color) { m_brushColor = color; }

    // ---- Raster primitives -----------------------------------------------------
    bool InImage_(int x, int y) const;
    void Line_(int x1, int y1, int x2, int y2, bool record);
    void Fill_(int x, int y, bool record);
    void Ellipse_(int x, int y, int rx, int ry, int angle, bool record);
    void Stamp_(int x, int y, int index, int halfSize, bool record);

    // ---- Symmetric drawing (mirror copies, noise; always record) ---------------
    void Line(double x1, double y1, double x2, double y2, bool noise);
    void Ellipse(double x1, double y1, double x2, double y2);
    void Stamp(double x, double y, int index, bool noise);
    void Fill(double x, double y);
    /// Reflects (px, py) across the line through (ax, ay) and (bx, by).
    static void ReflectPoint(long double& px, long double& py, long double ax, long double ay,
                             long double bx, long double by);

    // ---- Replay ----------------------------------------------------------------
    /// Renders lines 0 .. Count - N onto white; with rebuild, remakes the frame strip.
    void Draw(int N, bool rebuild);
    /// Plays line index as one playback step; returns its kind (0 past the end).
    int Draw_(int index, bool seek, bool noPause);

    /// Deletes the undone tail of the script for good.
    void FixUndo() { crayonix::FixUndo(m_state.FScript, m_state.FUndoCount); }

    /// Forgets the scaled stamps (call when the stamp pictures change).
    void clearStampCache();

private:
    // One painter for a batch of primitives; nested batches share it. Never held while a
    // host callback runs, since the host may replace or copy the canvas.
    class PaintBatch {
    public:
        explicit PaintBatch(Drawing& d) : m_d(d) { m_d.beginPaint(); }
        ~PaintBatch() { m_d.endPaint(); }
        PaintBatch(const PaintBatch&) = delete;
        PaintBatch& operator=(const PaintBatch&) = delete;

    private:
        Drawing& m_d;
    };
    void beginPaint();
    void endPaint();
    void applyPen();
    int drawablePenWidth() const;
    PenTarget penTarget();
    bool anyVisible(int64_t x, int64_t y, int64_t rx, int64_t ry) const;
    void drawSegment(int x1, int y1, int x2, int y2);
    void drawEllipseOutline(int x, int y, int rx, int ry, int angle);
    void drawStamp(int x, int y, int index, int halfSize);
    const QImage* stampSource(int index);
    const QImage* scaledStamp(int index, int halfSize);
    void floodFill(int x, int y, QRgb color);
    void renderCommand(const Command& c);
    template <class DrawCopy>
    void mirrorCopies(long double* points, int pointCount, DrawCopy drawCopy);

    EditorState& m_state;
    const StampSource& m_stamps;
    ReplayHost* m_host;
    RandomSource* m_random;
    QImage m_image;
    int m_overlayWidth = 0;
    int m_overlayHeight = 0;
    int m_penColor = 0;
    int m_penWidth = 5;
    int m_brushColor = White;

    QPainter m_painter; // stamps
    int m_paintDepth = 0;
    PenRaster m_pen; // lines and ellipses
    std::vector<QImage> m_stampSources;
    std::unordered_map<uint64_t, QImage> m_stampCache; // (index, half size) -> scaled stamp
    size_t m_stampCacheBytes = 0;
};

} // namespace crayonix
