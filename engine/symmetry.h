#pragma once

#include "engine/document.h"
#include "engine/random_source.h"
#include "engine/raster.h"
#include "engine/tool_settings.h"

namespace crayonix {

/// The symmetric drawing of a stroke: line, ellipse, stamp and fill take one element of a
/// gesture, apply the noise where it applies, expand it into its mirror copies about the
/// overlay's centre, draw each copy with the raster primitives and record its line into the
/// document (also a copy that lies off the canvas). They draw with the canvas pen their
/// callers set.
class Symmetry {
public:
    /// Reads the mirror, noise and pen-width settings; draws with pen through raster.
    Symmetry(const ToolSettings& settings, Raster& raster, const CanvasState& pen,
             Document& document, RandomSource& random);

    /// Size of the overlay: its centre is the mirror centre (Wp div 2, Hp div 2).
    void setOverlaySize(int width, int height) {
        m_overlayWidth = width;
        m_overlayHeight = height;
    }
    int overlayWidth() const { return m_overlayWidth; }
    int overlayHeight() const { return m_overlayHeight; }

    /// Lines with the canvas pen; with noise the end points jitter.
    void line(double x1, double y1, double x2, double y2, bool noise);
    /// The ellipse in the box with corners (x1, y1) and (x2, y2), with the canvas pen.
    void ellipse(double x1, double y1, double x2, double y2);
    /// Stamps sized from the pen width; with noise the place and size jitter.
    void stamp(double x, double y, int index, bool noise);
    /// Fills in the canvas pen colour.
    void fill(double x, double y);
    /// Reflects (px, py) across the line through (ax, ay) and (bx, by).
    static void reflectPoint(long double& px, long double& py, long double ax, long double ay,
                             long double bx, long double by);

private:
    template <class DrawCopy>
    void mirrorCopies(long double* points, int pointCount, DrawCopy drawCopy);

    const ToolSettings& m_settings;
    Raster& m_raster;
    const CanvasState& m_pen;
    Document& m_document;
    RandomSource& m_random;
    int m_overlayWidth = 0;
    int m_overlayHeight = 0;
};

} // namespace crayonix
