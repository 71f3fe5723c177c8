#pragma once

// Colouring pages: bold black outlines on white, drawn as vectors in page units (pixels of
// the default page size) and rendered without anti-aliasing at every size, so the flood
// fill, which spreads over one exact colour, fills each region whole.

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPoint>
#include <QSize>
#include <vector>

namespace art {

// Line widths in page units.
inline constexpr qreal PageOutline = 6.0; // the outline of a shape
inline constexpr qreal PageDetail = 4.5;  // lines inside a shape
/// The smallest white region a page keeps, in pixels of the default size: anything smaller
/// is too small to fill and turns black.
inline constexpr int PageMinRegion = 40;

/// What a page draws with. Shapes are white inside a black outline and cover what was
/// drawn before them, so every region they make is closed by construction.
class PageCanvas {
public:
    /// size: the page in page units; centre: the program's mirror centre in page units.
    PageCanvas(QPainter& painter, QSizeF size, QPointF centre);

    qreal width() const { return m_size.width(); }
    qreal height() const { return m_size.height(); }
    /// Where the mirror tools reflect: mandalas are centred here.
    QPointF centre() const { return m_centre; }

    /// A closed shape: white inside, black outline.
    void shape(const QPainterPath& path, qreal width = PageOutline);
    /// A line that fills nothing (open, or closed and left transparent).
    void line(const QPainterPath& path, qreal width = PageDetail);
    void line(QPointF from, QPointF to, qreal width = PageDetail);
    /// A line kept inside a shape drawn before: it ends on that shape's outline.
    void lineInside(const QPainterPath& path, const QPainterPath& inside, qreal width = PageDetail);
    /// Solid black (pupils, noses).
    void solid(const QPainterPath& path);
    /// White without an outline (a shine in an eye).
    void hole(const QPainterPath& path);
    /// A point inside a region a child would fill. The points of a page must each lie in a
    /// region of their own: a gap in an outline would join two of them.
    void region(QPointF point) { m_regions.push_back(point); }
    const std::vector<QPointF>& regions() const { return m_regions; }

private:
    QPainter& m_p;
    QSizeF m_size;
    QPointF m_centre;
    std::vector<QPointF> m_regions;
};

struct PageDrawing {
    const char* name; // as in the page table
    void (*draw)(PageCanvas&);
};
/// Every page drawing, by name.
const std::vector<PageDrawing>& pageDrawings();
const std::vector<PageDrawing>& animalPages();
const std::vector<PageDrawing>& thingPages();
const std::vector<PageDrawing>& mandalaPages();
/// The drawing of a page, or null.
const PageDrawing* findPageDrawing(const char* name);

struct RenderedPage {
    QImage image;                // Format_Mono: index 0 black, 1 white
    std::vector<QPoint> regions; // the page's region points in pixels
    int cleaned = 0;             // pixels the clean-up turned black
};
/// Renders a page at a size in pixels (the page units scaled to it), then blackens what is
/// too small or too thin to fill or to see: white regions under PageMinRegion (scaled),
/// white pixels in no 2 x 2 white square, and around black pixels in no 2 x 2 black square.
RenderedPage renderPage(const PageDrawing& page, QSize logical, QSize pixels);
/// The region points of a page at a size in pixels, without rendering it.
std::vector<QPoint> pageRegions(const PageDrawing& page, QSize logical, QSize pixels);

// Shape helpers in page units.
QPainterPath ellipsePath(QPointF centre, qreal rx, qreal ry);
QPainterPath circlePath(QPointF centre, qreal r);
QPainterPath rectPath(QRectF rect, qreal radius = 0);
QPainterPath polygonPath(std::initializer_list<QPointF> points);
/// A star or a flower of n points between radii inner and outer, the first point at angle
/// degrees (0: straight up, clockwise); round makes the points petals.
QPainterPath starPath(QPointF centre, int n, qreal inner, qreal outer, qreal angle = 0,
                      bool round = false);
/// A thick line as one closed shape (a tail, a stem, a trunk).
QPainterPath bandPath(const QPainterPath& spine, qreal width);
/// A cloud of round puffs, width across.
QPainterPath cloudPath(QPointF centre, qreal width);
/// The ground: everything below a gentle curve through the points, to the page's edges.
QPainterPath groundPath(const PageCanvas& c, std::initializer_list<QPointF> curve);

// Things many pages share.
/// A friendly eye: black with a shine, r across.
void eye(PageCanvas& c, QPointF centre, qreal r);
/// A smile of width w, its lowest point at centre.
void smile(PageCanvas& c, QPointF centre, qreal w, qreal width = PageDetail);
/// A round sun with rays and a face.
void sun(PageCanvas& c, QPointF centre, qreal r);
/// A small flower on a stem standing at foot.
void smallFlower(PageCanvas& c, QPointF foot, qreal height);
/// A tuft of grass at foot.
void grassTuft(PageCanvas& c, QPointF foot, qreal size);

/// The path turned by degrees (clockwise) about a point.
QPainterPath turned(const QPainterPath& path, QPointF about, qreal degrees);
/// The point at radius r and angle degrees (0: straight up, clockwise) from centre.
QPointF polar(QPointF centre, qreal r, qreal angle);

} // namespace art
