#pragma once

#include "engine/editor_state.h"
#include "engine/random_source.h"
#include "engine/raster.h"
#include "engine/replay_host.h"

namespace crayonix {

/// The symmetric drawing operations: Line, Ellipse, Stamp and Fill take one element of a
/// gesture, apply the noise where it applies, expand it into its mirror copies about the
/// overlay's centre, and draw and record each copy through the raster primitives. Keeps the
/// canvas pen and brush that its callers set before drawing.
class Symmetry {
public:
    /// Reads the mirror, noise and pen-width settings of state; draws through raster, which
    /// records into the script.
    Symmetry(const EditorState& state, Raster& raster, ReplayHost& host, RandomSource& random);

    /// The canvas pen and brush (replay leaves them as its last lines set them).
    CanvasState& canvas() { return m_canvas; }
    const CanvasState& canvas() const { return m_canvas; }
    int penColor() const { return m_canvas.penColor; }
    int penWidth() const { return m_canvas.penWidth; }
    int brushColor() const { return m_canvas.brushColor; }
    void setPenColor(int color) { m_canvas.penColor = color; }
    void setPenWidth(int width) { m_canvas.penWidth = width; }
    void setBrushColor(int color) { m_canvas.brushColor = color; }

    /// Size of the overlay: its centre is the mirror centre (Wp div 2, Hp div 2).
    void setOverlaySize(int width, int height) {
        m_overlayWidth = width;
        m_overlayHeight = height;
    }
    int overlayWidth() const { return m_overlayWidth; }
    int overlayHeight() const { return m_overlayHeight; }

    /// Lines with the canvas pen; with noise the end points jitter.
    void Line(double x1, double y1, double x2, double y2, bool noise);
    /// The ellipse in the box with corners (x1, y1) and (x2, y2), with the canvas pen.
    void Ellipse(double x1, double y1, double x2, double y2);
    /// Stamps sized from the pen width; with noise the place and size jitter.
    void Stamp(double x, double y, int index, bool noise);
    /// Fills in the canvas pen colour.
    void Fill(double x, double y);
    /// Reflects (px, py) across the line through (ax, ay) and (bx, by).
    static void ReflectPoint(long double& px, long double& py, long double ax, long double ay,
                             long double bx, long double by);

private:
    template <class DrawCopy>
    void mirrorCopies(long double* points, int pointCount, DrawCopy drawCopy);

    const EditorState& m_state;
    Raster& m_raster;
    ReplayHost& m_host;
    RandomSource& m_random;
    CanvasState m_canvas;
    int m_overlayWidth = 0;
    int m_overlayHeight = 0;
};

} // namespace crayonix
