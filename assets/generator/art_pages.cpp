/*
 * Paints a page from vector shapes, then cleans its pixels into a one-bit picture whose white
 * areas can be flood filled. renderPage runs a PageDrawing through a PageCanvas on a scaled
 * QPainter, and Ink repeats its clean-up passes until nothing changes or the round limit is
 * reached. The canvas also gathers region points while the page draws, so pageRegions has to run
 * the same drawing to get them. The path and ornament helpers work in page units with y downwards.
 */
#include "art.h"
#include "page_art.h"

#include <QPen>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace art {

PageCanvas::PageCanvas(QPainter& painter, QSizeF size, QPointF centre)
    : m_p(painter), m_size(size), m_centre(centre) {}

// The white fill hides what lies underneath, so a page is drawn from back to front and overlaps
// need no cutting.
void PageCanvas::shape(const QPainterPath& path, qreal width) {
    m_p.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_p.setBrush(Qt::white);
    m_p.drawPath(path);
}

void PageCanvas::line(const QPainterPath& path, qreal width) {
    m_p.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_p.setBrush(Qt::NoBrush);
    m_p.drawPath(path);
}

void PageCanvas::line(QPointF from, QPointF to, qreal width) {
    QPainterPath path(from);
    path.lineTo(to);
    line(path, width);
}

void PageCanvas::lineInside(const QPainterPath& path, const QPainterPath& inside, qreal width) {
    m_p.save();
    // The clip follows the edge of inside, the middle of that shape's own outline, so an overlong
    // line ends within the stroke. Without save and restore the clip would cut later drawing too.
    m_p.setClipPath(inside, Qt::IntersectClip);
    line(path, width);
    m_p.restore();
}

void PageCanvas::solid(const QPainterPath& path) {
    // Without a pen the blot keeps the exact size of the path; an outline would add half its width
    // all round.
    m_p.setPen(Qt::NoPen);
    m_p.setBrush(Qt::black);
    m_p.drawPath(path);
}

void PageCanvas::hole(const QPainterPath& path) {
    m_p.setPen(Qt::NoPen);
    m_p.setBrush(Qt::white);
    m_p.drawPath(path);
}

const std::vector<PageDrawing>& pageDrawings() {
    // Built on the first call and const from then on, so pointers into it, as findPageDrawing
    // returns, stay valid.
    static const std::vector<PageDrawing> all = [] {
        std::vector<PageDrawing> pages;
        for (const auto* group : {&animalPages(), &thingPages(), &mandalaPages()})
            pages.insert(pages.end(), group->begin(), group->end());
        return pages;
    }();
    return all;
}

// The match is exact and case-sensitive, and an unknown name gives null. The name must not be
// null, as strcmp reads it.
const PageDrawing* findPageDrawing(const char* name) {
    for (const PageDrawing& page : pageDrawings())
        if (std::strcmp(page.name, name) == 0) return &page;
    return nullptr;
}

namespace {

// The page as ink (1) and paper (0), for the clean-up.
class Ink {
public:
    Ink(const QImage& rgb) : m_w(rgb.width()), m_h(rgb.height()), m_ink(size_t(m_w) * m_h) {
        for (int y = 0; y < m_h; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = 0; x < m_w; ++x) m_ink[index(x, y)] = qGray(line[x]) < 128;
        }
    }

    // White pixels in no white 2 x 2 square: a channel or a spur too thin to fill.
    int blackenThinWhite() {
        // A pixel inked here was in no full white square, so inking it breaks none for its
        // neighbours and the scan order does not matter.
        int changed = 0;
        for (int y = 0; y < m_h; ++y)
            for (int x = 0; x < m_w; ++x)
                if (!at(x, y) && bestSquare(x, y, false).second < 4) {
                    set(x, y);
                    ++changed;
                }
        return changed;
    }

    // Black pixels in no black 2 x 2 square grow into the square around them that has the
    // most black already: every outline is at least two pixels wide.
    int widenThinBlack() {
        // A lone black pixel at (5, 5) counts 1 in each of its four squares; the first, with
        // corner (4, 4), wins and three pixels turn black.
        int changed = 0;
        for (int y = 0; y < m_h; ++y)
            for (int x = 0; x < m_w; ++x) {
                if (!at(x, y)) continue;
                const auto [corner, count] = bestSquare(x, y, true);
                if (count == 4) continue;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        if (!at(corner.x() + dx, corner.y() + dy)) {
                            set(corner.x() + dx, corner.y() + dy);
                            ++changed;
                        }
            }
        return changed;
    }

    // White regions (4-connected, as the fill spreads) smaller than minimum turn black.
    int blackenSmallRegions(int minimum) {
        int changed = 0;
        // The marks start afresh on each call, since the other passes may have split a region in
        // the meantime.
        m_seen.assign(m_ink.size(), 0);
        for (size_t start = 0; start < m_ink.size(); ++start) {
            if (m_ink[start] || m_seen[start]) continue;
            // The size is known only once the whole region has been walked, so a small region is
            // walked twice: to measure it, then to ink it.
            const int area = flood(start, m_seen, false);
            if (area >= minimum) continue;
            flood(start, m_ink, true); // the region is white still: ink it
            changed += area;
        }
        return changed;
    }

    QImage mono() const {
        QImage out(m_w, m_h, QImage::Format_Mono);
        out.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        for (int y = 0; y < m_h; ++y) {
            uchar* line = out.scanLine(y);
            // Index 0 is black, so a cleared row is all ink and only the white pixels need a bit.
            std::memset(line, 0, size_t(out.bytesPerLine()));
            // The leftmost pixel is the highest bit: x = 10 lands in byte 1 with 0x80 >> 2 = 0x20.
            for (int x = 0; x < m_w; ++x)
                if (!at(x, y)) line[x >> 3] |= uchar(0x80 >> (x & 7));
        }
        return out;
    }

private:
    // Marks the white region at start in marks (ink it when marks is the page itself) and
    // returns its area. Regions only ever shrink, so the search sees each white pixel once.
    int flood(size_t start, std::vector<uint8_t>& marks, bool onInk) {
        int area = 0;
        m_stack.assign(1, start);
        marks[start] = 1;
        while (!m_stack.empty()) {
            const size_t i = m_stack.back();
            m_stack.pop_back();
            ++area;
            const int x = int(i % size_t(m_w)), y = int(i / size_t(m_w));
            const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& n : next) {
                if (n[0] < 0 || n[1] < 0 || n[0] >= m_w || n[1] >= m_h) continue;
                const size_t j = index(n[0], n[1]);
                // When marks is the page itself, its first test stops at ink and at visited pixels
                // alike, so the second is needed only for separate marks.
                if (marks[j] || (!onInk && m_ink[j])) continue;
                // Marked when pushed, not when popped, so a pixel reached from two neighbours is
                // stacked and counted once.
                marks[j] = 1;
                m_stack.push_back(j);
            }
        }
        return area;
    }

    size_t index(int x, int y) const { return size_t(y) * size_t(m_w) + size_t(x); }
    bool at(int x, int y) const { return m_ink[index(x, y)]; }
    void set(int x, int y) { m_ink[index(x, y)] = 1; }

    // Of the 2 x 2 squares holding (x, y) inside the page, the top-left corner of the one with
    // the most pixels of that colour, and that count.
    std::pair<QPoint, int> bestSquare(int x, int y, bool black) const {
        // Starting at -1 lets the first square inside the page win; later ones need a higher
        // count, so a tie goes to the upper, then the left square.
        std::pair<QPoint, int> best{QPoint(x, y), -1};
        for (int cy = y - 1; cy <= y; ++cy)
            for (int cx = x - 1; cx <= x; ++cx) {
                if (cx < 0 || cy < 0 || cx + 1 >= m_w || cy + 1 >= m_h) continue;
                const int count = (at(cx, cy) == black) + (at(cx + 1, cy) == black) +
                                  (at(cx, cy + 1) == black) + (at(cx + 1, cy + 1) == black);
                if (count > best.second) best = {QPoint(cx, cy), count};
            }
        return best;
    }

    int m_w, m_h;
    std::vector<uint8_t> m_ink;
    std::vector<uint8_t> m_seen;
    std::vector<size_t> m_stack;
};

} // namespace

namespace {

// Draws the page scaled to the picture; returns its region points in pixels.
std::vector<QPoint> drawPage(QImage& picture, const PageDrawing& page, QSize logical,
                             QSize pixels) {
    const qreal sx = qreal(pixels.width()) / logical.width();
    const qreal sy = qreal(pixels.height()) / logical.height();
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The scale applies to pen widths as well, so outlines keep their proportion to the drawing.
    p.scale(sx, sy);
    // The mirror tools reflect about pixel (w / 2, h / 2); its middle in page units.
    const QPointF centre((pixels.width() / 2 + 0.5) / sx, (pixels.height() / 2 + 0.5) / sy);
    PageCanvas canvas(p, QSizeF(logical), centre);
    page.draw(canvas);
    std::vector<QPoint> regions;
    for (QPointF r : canvas.regions())
        regions.emplace_back(int(std::floor(r.x() * sx)), int(std::floor(r.y() * sy)));
    return regions;
}

} // namespace

RenderedPage renderPage(const PageDrawing& page, QSize logical, QSize pixels) {
    QImage rgb(pixels, QImage::Format_RGB32);
    rgb.fill(Qt::white);
    RenderedPage out;
    out.regions = drawPage(rgb, page, logical, pixels);
    Ink ink(rgb);
    // Converts an area in square page units to pixels: at double size both ways, one unit becomes
    // four pixels.
    const int minimum = int(std::ceil(PageMinRegion * qreal(pixels.width()) * pixels.height() /
                                      (qreal(logical.width()) * logical.height())));
    // One pass can make work for another, as a widened line may narrow the white beside it. Passes
    // only turn white to black, so the rounds cannot undo each other.
    for (int round = 0; round < 20; ++round) {
        const int changed =
            ink.blackenThinWhite() + ink.widenThinBlack() + ink.blackenSmallRegions(minimum);
        if (changed == 0) break;
        out.cleaned += changed;
    }
    out.image = ink.mono();
    return out;
}

// The points depend on the two sizes and not on the picture, so they match those of renderPage for
// the same sizes.
std::vector<QPoint> pageRegions(const PageDrawing& page, QSize logical, QSize pixels) {
    QImage scratch(1, 1, QImage::Format_RGB32); // only the points are wanted
    return drawPage(scratch, page, logical, pixels);
}

QPainterPath ellipsePath(QPointF centre, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath circlePath(QPointF centre, qreal r) {
    return ellipsePath(centre, r, r);
}

QPainterPath rectPath(QRectF rect, qreal radius) {
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(rect, radius, radius);
    else
        path.addRect(rect);
    return path;
}

QPainterPath polygonPath(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath turned(const QPainterPath& path, QPointF about, qreal degrees) {
    // Qt applies the last call first: the pivot moves to the origin, the path turns clockwise on
    // screen, and the pivot moves back.
    QTransform t;
    t.translate(about.x(), about.y());
    t.rotate(degrees);
    t.translate(-about.x(), -about.y());
    return t.map(path);
}

// Angles run clockwise from straight up: 0 is above the centre and 90 to its right.
QPointF polar(QPointF centre, qreal r, qreal angle) {
    const qreal a = angle * std::numbers::pi / 180;
    return centre + QPointF(r * std::sin(a), -r * std::cos(a));
}

QPainterPath starPath(QPointF centre, int n, qreal inner, qreal outer, qreal angle, bool round) {
    QPainterPath path;
    // Half the step between points: n = 5 gives 36, so outer corners fall at 0, 72 and so on, with
    // inner ones at 36, 108.
    const qreal half = 180.0 / n;
    if (!round) {
        for (int k = 0; k < 2 * n; ++k) {
            const QPointF q = polar(centre, k % 2 ? inner : outer, angle + k * half);
            if (k == 0)
                path.moveTo(q);
            else
                path.lineTo(q);
        }
        path.closeSubpath();
        return path;
    }
    // Petals: each a cubic from one gap to the next whose middle reaches the outer radius.
    const qreal a = half * std::numbers::pi / 180;
    // The middle of a cubic is (P0 + 3 P1 + 3 P2 + P3) / 8; solving that for the outer radius
    // gives the control distance. With n = 5, inner 14 and outer 32 it is about 43.
    const qreal reach = (8 * outer - 2 * inner * std::cos(a)) / (6 * std::cos(0.7 * a));
    path.moveTo(polar(centre, inner, angle - half));
    for (int k = 0; k < n; ++k) {
        const qreal mid = angle + 2 * k * half;
        path.cubicTo(polar(centre, reach, mid - 0.7 * half), polar(centre, reach, mid + 0.7 * half),
                     polar(centre, inner, mid + half));
    }
    path.closeSubpath();
    return path;
}

QPainterPath bandPath(const QPainterPath& spine, qreal width) {
    return strokeOf(spine, width, Qt::RoundCap);
}

QPainterPath cloudPath(QPointF centre, qreal width) {
    // The outer puffs end at -3.2 - 1.8 = -5 and 3.4 + 1.6 = 5 units, so ten units make up the
    // full width.
    const qreal u = width / 10;
    QPainterPath cloud;
    cloud.addRoundedRect(QRectF(centre.x() - 4.2 * u, centre.y() - 0.6 * u, 8.4 * u, 2.6 * u),
                         1.3 * u, 1.3 * u);
    const struct {
        qreal x, y, r;
    } puffs[] = {{-3.2, 0.4, 1.8}, {-1.2, -0.9, 2.4}, {1.4, -0.6, 2.1}, {3.4, 0.5, 1.6}};
    for (const auto& p : puffs) {
        QPainterPath puff;
        puff.addEllipse(centre + QPointF(p.x * u, p.y * u), p.r * u, p.r * u);
        // Uniting the puffs drops the edges inside the cloud, leaving one area to fill.
        cloud = cloud.united(puff);
    }
    return cloud.simplified();
}

// Needs at least one point. The path runs 20 units past the sides and the bottom, which keeps
// those edges of the outline off the page.
QPainterPath groundPath(const PageCanvas& c, std::initializer_list<QPointF> curve) {
    const std::vector<QPointF> pts(curve);
    QPainterPath path(QPointF(-20, pts.front().y()));
    path.lineTo(pts.front());
    for (size_t i = 1; i < pts.size(); ++i) {
        const QPointF a = pts[i - 1], b = pts[i];
        // Control points sit halfway across at the height of their own end, so the ground is level
        // at each given point and joins without a kink.
        const qreal dx = (b.x() - a.x()) / 2;
        path.cubicTo(QPointF(a.x() + dx, a.y()), QPointF(b.x() - dx, b.y()), b);
    }
    path.lineTo(c.width() + 20, pts.back().y());
    path.lineTo(c.width() + 20, c.height() + 20);
    path.lineTo(-20, c.height() + 20);
    path.closeSubpath();
    return path;
}

void eye(PageCanvas& c, QPointF centre, qreal r) {
    c.solid(ellipsePath(centre, r * 0.85, r));
    c.hole(circlePath(centre + QPointF(-0.3 * r, -0.38 * r), 0.36 * r));
}

void smile(PageCanvas& c, QPointF centre, qreal w, qreal width) {
    // The corners lie 0.22 w above centre and the control point as far below, which puts the
    // lowest point of the curve exactly at centre.
    QPainterPath path(centre + QPointF(-w / 2, -w * 0.22));
    path.quadTo(centre + QPointF(0, w * 0.22), centre + QPointF(w / 2, -w * 0.22));
    c.line(path, width);
}

void sun(PageCanvas& c, QPointF centre, qreal r) {
    // The valleys between the rays lie at 1.12 r, just outside the disc, so the disc drawn next
    // does not cut into the rays.
    c.shape(starPath(centre, 12, r * 1.12, r * 1.6, 0));
    c.shape(circlePath(centre, r));
    eye(c, centre + QPointF(-0.35 * r, -0.12 * r), 0.16 * r);
    eye(c, centre + QPointF(0.35 * r, -0.12 * r), 0.16 * r);
    smile(c, centre + QPointF(0, 0.42 * r), 0.7 * r);
}

void smallFlower(PageCanvas& c, QPointF foot, qreal height) {
    const QPointF head = foot - QPointF(0, height);
    QPainterPath stem(foot);
    stem.quadTo(foot + QPointF(height * 0.15, -height * 0.5), head);
    c.line(stem, PageDetail);
    c.shape(starPath(head, 5, height * 0.15, height * 0.34, 0, true));
    c.shape(circlePath(head, height * 0.1)); // inside the petals: they make one ring
}

void grassTuft(PageCanvas& c, QPointF foot, qreal size) {
    QPainterPath tuft;
    // The outer blades are three quarters as tall as the middle one: size 40 gives heights of 30,
    // 40 and 30.
    for (qreal dx : {-0.5, 0.0, 0.5}) {
        tuft.moveTo(foot + QPointF(dx * size * 0.4, 0));
        tuft.quadTo(foot + QPointF(dx * size * 0.5, -size * 0.5),
                    foot + QPointF(dx * size, -size * (dx == 0 ? 1.0 : 0.75)));
    }
    c.line(tuft, PageDetail);
}

} // namespace art
