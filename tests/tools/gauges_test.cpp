/*
 * Paints the pen width and noise gauges into small images and probes single pixels, then checks
 * the reverse path from a pointer row to a setting. The painters take the size, setting,
 * foreground and random colour table as arguments, so equal arguments must give equal images. The
 * last test covers the mapping from a bar position to window opacity.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <vector>

#include "engine/colors.h"
#include "tools/gauges.h"
#include "tools/transparency.h"

using namespace crayonix;

namespace {

constexpr int Green = 0x00FF00; // $BBGGRR
constexpr int Red = 0x0000FF;

QImage paintWidth(double width, int colorF, const std::vector<int>& random, int h = 210) {
    QImage img(38, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    paintPenWidth(p, 38, h, width, colorF, random);
    return img;
}

QImage paintNoise(int noise, int colorF, const std::vector<int>& random) {
    QImage img(38, 100, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    paintPenNoise(p, 38, 100, noise, colorF, random);
    return img;
}

// Converts from Qt's pixel format to the $BBGGRR integers used by the colour constants, so that
// both sides of a comparison have the same byte order.
int at(const QImage& img, int x, int y) {
    return fromRgb(img.pixel(x, y));
}

// The first component differs for each i, so a dot painted with the wrong entry is noticed. The
// components stay within 50 to 249, so no entry equals White or the marker's Red.
std::vector<int> someRandomColors() {
    std::vector<int> colors;
    for (int i = 0; i < 128; ++i) colors.push_back(makeColor(50 + i, 249 - i, 60 + (i * 7) % 190));
    return colors;
}

} // namespace

TEST(WidthGauge, DotsSitAtTheirRowsInTheForegroundColour) {
    EXPECT_EQ(penWidthDotRows(38, 210), (std::vector<int>{19, 58, 101, 149, 201}));
    const QImage img = paintWidth(5.0, Green, {});
    for (int y : penWidthDotRows(38, 210)) EXPECT_EQ(at(img, 19, y), Green) << y;
    // The grey rim shows just outside the coloured dot of the widest row.
    int left = 0;
    while (at(img, left, 201) == White) ++left;
    EXPECT_EQ(at(img, left, 201), 0x808080);
    EXPECT_EQ(at(img, left + 1, 201), Green);
    EXPECT_EQ(left, 19 - 12);
    EXPECT_EQ(at(img, 19, 175), White); // between two dots
}

TEST(WidthGauge, MarkerPointsAtTheWidth) {
    // Width 4.5 (a press at row 55) puts the arrow's tip at row 55; s = 38 / 6 = 6.
    const QImage img = paintWidth(4.5, Green, {});
    EXPECT_EQ(penWidthMarkerRow(4.5), 55);
    // The tip lies at column 2 * s = 12. At column 3 the arms are s = 6 rows above and below it,
    // and the white pixel between them shows that the arrow is not filled.
    EXPECT_EQ(at(img, 12, 55), Red);
    EXPECT_EQ(at(img, 3, 49), Red);
    EXPECT_EQ(at(img, 3, 61), Red);
    EXPECT_EQ(at(img, 3, 55), White);
    EXPECT_EQ(penWidthMarkerRow(1.0), 20);
    EXPECT_EQ(penWidthMarkerRow(2.25), 32); // 22.5 rounds to even
}

TEST(NoiseGauge, BarsWidenDownwardsAndTheMarkerFollowsTheNoise) {
    const QImage img = paintNoise(40, Green, {});
    for (int y = 10; y <= 90; y += 10) {
        EXPECT_EQ(at(img, 19 - y / 10, y), Green) << y;
        EXPECT_EQ(at(img, 19 + y / 10, y), Green) << y;
    }
    EXPECT_EQ(at(img, 19 + 9 + 3, 90), White); // beyond the widest bar's grey edge
    EXPECT_EQ(at(img, 12, 50), Red);           // marker tip at noise + 10
}

TEST(Gauges, MultiColourUsesTheRandomTableInOrderAtEveryRepaint) {
    const auto random = someRandomColors();
    const QImage width = paintWidth(5.0, MultiColor, random);
    const QImage noise = paintNoise(10, MultiColor, random);
    const auto rows = penWidthDotRows(38, 210);
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(at(width, 19, rows[i]), random[i]);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(at(noise, 19, 10 + 10 * i), random[i]);
    EXPECT_EQ(paintWidth(5.0, MultiColor, random), width);
    EXPECT_EQ(paintNoise(10, MultiColor, random), noise);
    // A very tall gauge wraps round the table instead of reading past it.
    const QImage tall =
        paintWidth(5.0, MultiColor, std::vector<int>(random.begin(), random.begin() + 2), 400);
    // With two colours in the table, the dot at index 2 takes entry 2 % 2 = 0.
    EXPECT_EQ(at(tall, 19, penWidthDotRows(38, 400)[2]), random[0]);
}

TEST(Gauges, SettingRulesAtTheEdges) {
    struct Case {
        int y, h;
        double width;
    };
    // The width is (y - 10) / 10, kept between 1 and (h - 20) / 10. Row 55 gives 4.5, while row
    // 209 of 210 would give 19.9 and is held at 19.
    for (const Case& c : {Case{0, 210, 1.0}, Case{19, 210, 1.0}, Case{25, 210, 1.5},
                          Case{55, 210, 4.5}, Case{209, 210, 19.0}, Case{210, 210, 19.0},
                          Case{500, 210, 19.0}, Case{-40, 210, 1.0}, Case{300, 300, 28.0}})
        EXPECT_DOUBLE_EQ(penWidthFromY(c.y, c.h), c.width) << c.y << " in " << c.h;

    // Noise is the row less 10, kept within 0 to 80, so row 95 gives 80 and not 85.
    EXPECT_EQ(noiseFromY(5), 0);
    EXPECT_EQ(noiseFromY(10), 0);
    EXPECT_EQ(noiseFromY(47), 37);
    EXPECT_EQ(noiseFromY(95), 80);
    EXPECT_EQ(noiseFromY(-20), 0);
    EXPECT_EQ(noiseFromY(1000), 80);
}

TEST(Transparency, OpacityFollowsTheBar) {
    // Within 128 to 255 the opacity is 383 less the position: 129 gives 254 and 255 gives 128.
    // Positions outside are first moved to the nearer end.
    EXPECT_EQ(opacityFromBlend(128), 255);
    EXPECT_EQ(opacityFromBlend(129), 254);
    EXPECT_EQ(opacityFromBlend(255), 128);
    EXPECT_EQ(opacityFromBlend(0), 255); // out of range positions stay within the range
    EXPECT_EQ(opacityFromBlend(999), 128);

    QWidget window;
    applyBlend(&window, 255);
    EXPECT_NEAR(window.windowOpacity(), 128 / 255.0, 1e-9);
    EXPECT_TRUE(isTranslucent(&window));
    applyBlend(&window, 128);
    EXPECT_EQ(window.windowOpacity(), 1.0);
    EXPECT_FALSE(isTranslucent(&window));
}
