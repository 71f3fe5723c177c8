/*
 * Paints the width and noise gauges and turns a press on them back into a value. Both paint
 * functions draw a grey shape with a narrower coloured one on top, row by row, and then the
 * marker. The marker rows and the FromY functions are inverses within the allowed range, so a
 * change to one scale or offset needs the same change in the other.
 */
#include "tools/gauges.h"

#include <QPen>
#include <algorithm>

#include "engine/colors.h"
#include "engine/rounding.h"

namespace crayonix {

namespace {

constexpr int Gray = 0x808080;
// Colours are stored as $BBGGRR, so red is the low byte.
constexpr int Red = 0x0000FF;

// Colour of the i-th dot or bar; the random table wraps so a tall gauge never reads past it.
QColor itemColor(int colorF, std::span<const int> randomColors, int i) {
    if (colorF != MultiColor) return toQColor(colorF);
    if (randomColors.empty()) return Qt::black;
    return toQColor(randomColors[static_cast<size_t>(i) % randomColors.size()]);
}

void drawDot(QPainter& painter, int x, int y, int diameter, const QColor& color) {
    painter.setPen(QPen(color, diameter, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A line one pixel long with round caps as wide as the pen makes the dot.
    painter.drawLine(x, y, x, y + 1);
}

} // namespace

std::vector<int> penWidthDotRows(int w, int h) {
    std::vector<int> rows;
    if (w <= 0) return rows;
    // The step grows with y because the dots do. For 38 x 210 the row after 201 would be 259, past
    // the limit 210 + 25 + 4 = 239. A width of 0 would never advance, hence the check above.
    for (int y = w / 2; y < h + y / 10 + 4; y += w + y / 10) rows.push_back(y);
    return rows;
}

void paintGaugeMarker(QPainter& painter, int w, int m) {
    const int s = w / 6;
    painter.setPen(QPen(toQColor(Red), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // For w = 38, s is 6: the tip lies at x = 12 and the arms span 6 rows either way.
    const QPoint arrow[] = {{0, m - s}, {s, m - s}, {2 * s, m}, {s, m + s}, {0, m + s}};
    painter.drawPolyline(arrow, 5);
}

int penWidthMarkerRow(double penWidth) {
    // Width 5 gives row 60, and penWidthFromY(60, 210) gives 5 again.
    return roundHalfEven(10.0L * penWidth) + 10;
}

void paintPenWidth(QPainter& painter, int w, int h, double penWidth, int colorF,
                   std::span<const int> randomColors) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    int i = 0;
    for (int y : penWidthDotRows(w, h)) {
        drawDot(painter, w / 2, y, y / 10 + 4, toQColor(Gray));
        drawDot(painter, w / 2, y, y / 10 + 2, itemColor(colorF, randomColors, i++));
    }
    paintGaugeMarker(painter, w, penWidthMarkerRow(penWidth));
    painter.restore();
}

void paintPenNoise(QPainter& painter, int w, int h, int noise, int colorF,
                   std::span<const int> randomColors) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    int i = 0;
    // A height of 210 gives 20 bars, at rows 10 to 200, reaching 1 to 20 pixels either side of the
    // centre.
    for (int y = 10; y <= h - 5; y += 10) {
        const int x1 = w / 2 - y / 10, x2 = w / 2 + y / 10;
        painter.setPen(QPen(toQColor(Gray), 5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(x1, y, x2, y);
        painter.setPen(QPen(itemColor(colorF, randomColors, i++), 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(x1, y, x2, y);
    }
    paintGaugeMarker(painter, w, noise + 10);
    painter.restore();
}

double penWidthFromY(int y, int h) {
    double width = y / 10.0 - 1.0;
    width = std::max(width, 1.0);
    return std::min(width, h / 10.0 - 2.0);
}

int noiseFromY(int y) {
    return std::clamp(y - 10, 0, 80);
}

} // namespace crayonix
