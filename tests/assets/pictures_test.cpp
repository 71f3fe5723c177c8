/*
 * Reads the program's built-in pictures back as pixels and checks their sizes, alpha and colours.
 * The tests get pictures from the crayonix::pictures functions and turn icons and pixmaps into a
 * QImage before they look at single pixels or compare whole images. Some references are made here
 * by another route: icons that QIcon::addFile builds from the same resource files, and palettes
 * from computePalette. Several tests also ask for an index just outside the range, which must give
 * a null picture.
 */
#include "assets/palette.h"
#include "assets/picture_data.h"
#include "assets/pictures.h"

#include <QDirIterator>
#include <QPainter>
#include <QSet>
#include <gtest/gtest.h>

using namespace crayonix::pictures;

namespace {

// Counts the pixels with an alpha from minAlpha to maxAlpha, both included. A picture without an
// alpha channel converts to 255 throughout; a null image gives 0, as neither loop runs.
int countPixels(const QImage& img, int minAlpha, int maxAlpha) {
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const int a = qAlpha(argb.pixel(x, y));
            if (a >= minAlpha && a <= maxAlpha) ++n;
        }
    return n;
}

// Mean difference per channel between a picture and its left-right mirror image.
double mirrorDifference(const QImage& img) {
    // The result is in levels of 0 to 255, averaged over four channels. An empty image would give
    // 0 / 0, a NaN, which fails EXPECT_LT and EXPECT_GT alike, so a picture that did not load
    // cannot pass as symmetric.
    const QImage a = img.convertToFormat(QImage::Format_ARGB32);
    const QImage b = a.mirrored(true, false);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * a.width() * a.height());
}

// The size is logical, so ratio 2 asks for 64x64 device pixels and ratio 3 for 96x96.
QImage iconImage(const QIcon& icon, qreal ratio) {
    return icon.pixmap(QSize(32, 32), ratio).toImage();
}

} // namespace

TEST(MainIcons, EveryIconHasA1xAnd2xPictureWithContentAndNoTwoAreAlike) {
    QSet<QByteArray> seen;
    for (int i = 0; i < MainCount; ++i) {
        SCOPED_TRACE(i);
        const QIcon icon = mainIcon(i);
        ASSERT_FALSE(icon.isNull());
        const QImage one = iconImage(icon, 1.0), two = iconImage(icon, 2.0);
        EXPECT_EQ(one.size(), QSize(32, 32));
        EXPECT_EQ(two.size(), QSize(64, 64));
        EXPECT_EQ(iconImage(icon, 3.0).size(), QSize(96, 96)); // drawn for 3x, not scaled up
        EXPECT_GT(countPixels(one, 200, 255), 60) << "icon too faint to read";
        EXPECT_GT(countPixels(one, 0, 0), 0) << "icon fills its whole square";
        // In one common format equal pictures have equal bytes, 32 * 32 * 4 = 4096 of them without
        // row padding. Two icons alike would share one entry and leave the set smaller than
        // MainCount.
        const QImage argb = one.convertToFormat(QImage::Format_ARGB32);
        seen.insert(
            QByteArray(reinterpret_cast<const char*>(argb.constBits()), int(argb.sizeInBytes())));
    }
    EXPECT_EQ(seen.size(), MainCount);
    EXPECT_TRUE(mainIcon(-1).isNull());
    EXPECT_TRUE(mainIcon(MainCount).isNull());
}

TEST(MainIcons, LookAsQtsOwnIconsOfTheSameFilesInEverySizeModeAndRatio) {
    // The icons decode a picture only when it is first wanted; what they give must be what an
    // icon of the same files made the usual way gives.
    const QString base = QStringLiteral(":/crayonix/png/main/%1");
    for (int index : {0, 4, 23, MainCount - 1}) {
        SCOPED_TRACE(index);
        QIcon eager;
        const QString name = base.arg(index, 2, 10, QChar('0'));
        eager.addFile(name + ".png", QSize(32, 32));
        eager.addFile(name + "@2x.png", QSize(64, 64));
        eager.addFile(name + "@3x.png", QSize(96, 96));
        EXPECT_EQ(mainIcon(index).availableSizes(), eager.availableSizes());
        EXPECT_EQ(mainIcon(index).availableSizes(QIcon::Disabled),
                  eager.availableSizes(QIcon::Disabled));
        // Many of these combinations fit no file exactly: 20 at ratio 1.5 wants 30 pixels, just
        // under the 32 of the smallest file, and 128 at 3.0 wants 384, far over the 96 of the
        // largest.
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
            for (int size : {16, 20, 32, 40, 64, 96, 128})
                for (qreal ratio : {1.0, 1.5, 2.0, 3.0}) {
                    SCOPED_TRACE(testing::Message() << mode << " " << size << " " << ratio);
                    const QSize logical(size, size);
                    // A new icon each time: what one asked for first decides what it decoded.
                    const QIcon lazy = mainIcon(index);
                    EXPECT_EQ(lazy.actualSize(logical, mode), eager.actualSize(logical, mode));
                    const QPixmap a = lazy.pixmap(logical, ratio, mode);
                    const QPixmap b = eager.pixmap(logical, ratio, mode);
                    EXPECT_EQ(a.size(), b.size());
                    EXPECT_EQ(a.devicePixelRatio(), b.devicePixelRatio());
                    EXPECT_EQ(a.toImage(), b.toImage());
                }
        // Drawn by a painter, as buttons draw them, on a 1x and a 2x surface.
        for (qreal ratio : {1.0, 2.0}) {
            const QIcon lazy = mainIcon(index);
            // The pixels of a new QImage are undefined, so it is filled before it is copied and
            // both surfaces start out equal. With the ratio set, painter coordinates are logical
            // and the same rectangles serve 40x40 and 80x80 pixels.
            QImage onLazy(QSize(40, 40) * ratio, QImage::Format_ARGB32_Premultiplied);
            onLazy.setDevicePixelRatio(ratio);
            onLazy.fill(Qt::white);
            QImage onEager = onLazy;
            for (auto [icon, image] :
                 {std::pair<const QIcon*, QImage*>{&lazy, &onLazy}, {&eager, &onEager}}) {
                // The painter ends with each pass, so the drawing is complete before the images
                // are compared. The first icon covers 4 to 35 and the second 0 to 19, so the
                // blending of one over the other is compared too.
                QPainter painter(image);
                icon->paint(&painter, QRect(4, 4, 32, 32));
                icon->paint(&painter, QRect(0, 0, 20, 20), Qt::AlignCenter, QIcon::Disabled);
            }
            EXPECT_EQ(onLazy, onEager) << "painted at " << ratio;
        }
    }
}

TEST(MainIcons, MirrorIconsShowTheirSymmetry) {
    // Flowers (with reflections) are symmetric about the vertical axis through the
    // centre, as the first mirror axis is vertical, up to anti-aliasing; swirls
    // (rotations only) are plainly not.
    const int flowers[] = {5, 7, 9, 11, 13, 15, 17, 19};
    const int swirls[] = {8, 10, 12, 14, 16, 18};
    // A difference from 3.5 to 10 passes neither limit, so a picture that is only roughly
    // symmetric fails in whichever list it stands.
    for (int i : flowers)
        EXPECT_LT(mirrorDifference(iconImage(mainIcon(i), 2.0)), 3.5) << "icon " << i;
    for (int i : swirls)
        EXPECT_GT(mirrorDifference(iconImage(mainIcon(i), 2.0)), 10.0) << "icon " << i;
    EXPECT_LT(mirrorDifference(iconImage(mainIcon(4), 2.0)), 1.0) << "Off";
}

TEST(Stamps, TwentyStampsOf32x32WithAlpha) {
    for (int i = 0; i < StampCount; ++i) {
        SCOPED_TRACE(i);
        const QImage s = stampImage(i);
        ASSERT_FALSE(s.isNull());
        EXPECT_EQ(s.size(), QSize(32, 32));
        EXPECT_EQ(s.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(qAlpha(s.pixel(0, 0)), 0) << "corner should show the canvas";
        // The three counts take separate alpha values, 0, 255 and those between, so no pixel of
        // the 1024 is counted twice.
        EXPECT_GT(countPixels(s, 0, 0), 100);
        EXPECT_GT(countPixels(s, 255, 255), 150);
        EXPECT_GT(countPixels(s, 1, 254), 10) << "edges should blend";
        EXPECT_EQ(stampIcon(i).pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
    }
    EXPECT_TRUE(stampImage(-1).isNull());
    EXPECT_TRUE(stampImage(StampCount).isNull());
    const ResourceStampSource source;
    EXPECT_EQ(source.count(), StampCount);
    EXPECT_EQ(source.stamp(7), stampImage(7));
}

TEST(Stamps, EachColourGroupIsOnePictureInFourColours) {
    // Multi-colour stamping picks any of a group of four: stars, balls, hearts.
    for (int group = 0; group < 3; ++group) {
        SCOPED_TRACE(group);
        // The groups are stamps 0 to 3, 4 to 7 and 8 to 11. The first of each gives the shape;
        // only alpha is compared with it, as the colours have to differ.
        const QImage first = stampImage(group * 4);
        QSet<QRgb> centres;
        for (int k = 0; k < 4; ++k) {
            const QImage s = stampImage(group * 4 + k);
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    ASSERT_EQ(qAlpha(s.pixel(x, y)), qAlpha(first.pixel(x, y)))
                        << "stamp " << group * 4 + k << " at " << x << "," << y;
            // The alpha is known to match by now, so different values in the set mean different
            // colours.
            centres.insert(s.pixel(16, 22));
        }
        EXPECT_EQ(centres.size(), 4) << "the four variants need four colours";
    }
}

TEST(Palettes, ThreePalettesOfExactReproduciblePixels) {
    for (int i = 0; i < PaletteCount; ++i) {
        SCOPED_TRACE(i);
        const QImage img = paletteImage(i);
        ASSERT_EQ(img.size(), QSize(256, 270));
        EXPECT_EQ(img.format(), QImage::Format_RGB32);
        EXPECT_EQ(img, computePalette(i)) << "resource differs from the integer computation";
    }
    EXPECT_TRUE(paletteImage(3).isNull());
}

TEST(Palettes, SteppedPaletteHasGreyStepsAndAHueField) {
    const QImage img = paletteImage(0);
    // Eight grey steps from black to white along the top.
    for (int k = 0; k < 8; ++k) {
        // Integer division rounds down: step 1 is 255 / 7 = 36, step 3 is 765 / 7 = 109, step 7
        // exactly 255.
        const int g = k * 255 / 7;
        EXPECT_EQ(img.pixel(32 * k + 16, 5), qRgb(g, g, g)) << "step " << k;
        EXPECT_EQ(img.pixel(32 * k, 11), img.pixel(32 * k + 31, 0));
    }
    // Red at the top left of the field (dark), pure red in the middle, white at the right.
    const QRgb topLeft = img.pixel(0, PaletteStripHeight);
    EXPECT_GT(qRed(topLeft), 0);
    EXPECT_LT(qRed(topLeft), 64);
    EXPECT_EQ(qGreen(topLeft), 0);
    EXPECT_EQ(qBlue(topLeft), 0);
    EXPECT_EQ(img.pixel(125, PaletteStripHeight), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(125, 269), qRgb(255, 0, 0));
    for (int y = PaletteStripHeight; y < 270; ++y)
        ASSERT_EQ(img.pixel(255, y), qRgb(255, 255, 255));
    // Hue from red through magenta, blue, cyan, green and yellow, down the middle band.
    const QRgb expected[] = {qRgb(255, 0, 255), qRgb(0, 0, 255), qRgb(0, 255, 255), qRgb(0, 255, 0),
                             qRgb(255, 255, 0)};
    for (int k = 1; k <= 5; ++k) {
        // Adding 3 before dividing by 6 rounds to the nearest row: k = 1 gives 260 / 6 = 43, and k
        // = 3 gives 129 for an exact 128.5. Half a row is about 3 levels where a channel runs
        // through 255 in some 43 rows, which the tolerance of 4 covers.
        const QRgb p = img.pixel(125, PaletteStripHeight + (257 * k + 3) / 6);
        const QRgb e = expected[k - 1];
        EXPECT_NEAR(qRed(p), qRed(e), 4) << k;
        EXPECT_NEAR(qGreen(p), qGreen(e), 4) << k;
        EXPECT_NEAR(qBlue(p), qBlue(e), 4) << k;
    }
    // Lightness in 18 vertical bands of about 14 pixels.
    QSet<QRgb> bands;
    // Counts the different colours along one row, so two bands of the same colour would count once
    // and fail. A band is 256 / 18 = 14.2 pixels wide, which puts columns 0 and 13 both in the
    // first.
    for (int x = 0; x < 256; ++x) bands.insert(img.pixel(x, 100));
    EXPECT_EQ(bands.size(), PaletteBands);
    EXPECT_EQ(img.pixel(0, 100), img.pixel(13, 100));
}

TEST(Palettes, SmoothPalettesAreRamps) {
    const QImage smooth = paletteImage(1);
    const QImage grey = paletteImage(2);
    for (int x = 0; x < 256; ++x) {
        EXPECT_EQ(smooth.pixel(x, 0), qRgb(x, x, x));
        EXPECT_EQ(grey.pixel(x, 0), qRgb(x, x, x));
        EXPECT_EQ(grey.pixel(x, 269), qRgb(x, x, x));
    }
    EXPECT_EQ(smooth.pixel(255, 100), qRgb(255, 255, 255));
    EXPECT_LT(qRed(smooth.pixel(0, PaletteStripHeight)), 40);
    // No steps: neighbours along a row differ by a little only.
    for (int x = 1; x < 256; ++x)
        ASSERT_LE(std::abs(qRed(smooth.pixel(x, 12)) - qRed(smooth.pixel(x - 1, 12))), 3) << x;
}

TEST(PictureData, TheProgramsCopiesHoldThePixelsOfThePngs) {
    // The build writes the first frame's pictures into the program; each must be its PNG.
    mainIcon(0); // registers the resources
    const QString root = QStringLiteral(":/crayonix/png/");
    QStringList written;
    // Walks the PNGs in the resources and skips those without a copy in the program. Were none
    // found, the loop would compare nothing and pass; the names looked up in the list afterwards
    // turn that into a failure.
    QDirIterator it(root, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QString name = path.mid(root.size());
        name.chop(4);
        const PictureData* data = findPictureData(name.toLatin1().constData());
        if (!data) continue;
        SCOPED_TRACE(name.toStdString());
        written << name;
        // This constructor wraps the bits without copying them. The PNG is then converted to the
        // format of the copy, so that only pixels can differ.
        const QImage copy(reinterpret_cast<const uchar*>(data->bits), data->width, data->height,
                          data->bytesPerLine, QImage::Format(data->format));
        const QImage png(path);
        EXPECT_EQ(copy.size(), png.size());
        EXPECT_EQ(copy, png.convertToFormat(copy.format()));
    }
    for (const char* name : {"main/00", "main/51", "stamps/19", "small/more", "palettes/2",
                             "app/crayonix-16", "app/crayonix-512"})
        EXPECT_TRUE(written.contains(QLatin1String(name))) << name;
    // Neither what a 2x screen wants nor what only the about window shows.
    EXPECT_FALSE(written.contains(QStringLiteral("main/00@2x")));
    EXPECT_FALSE(written.contains(QStringLiteral("small/about_background")));
    EXPECT_EQ(findPictureData("main/none"), nullptr);
}

TEST(SmallPictures, EachHasItsSizeAt1xAnd2x) {
    const struct {
        Small which;
        QSize size;
    } cases[] = {
        {Small::MultiColor, {50, 22}},
        {Small::MultiColorIndicator, {24, 24}},
        {Small::GrabColor, {22, 22}},
        {Small::ColorSwitch, {10, 10}},
        {Small::More, {22, 22}},
        {Small::Less, {22, 22}},
        {Small::AboutBackground, {500, 250}},
        {Small::AboutClose, {16, 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.which));
        const QPixmap one = smallPicture(c.which, 1.0), two = smallPicture(c.which, 2.0);
        EXPECT_EQ(one.size(), c.size);
        // size() counts device pixels, while deviceIndependentSize() divides them by the ratio: a
        // 2x picture of 100x44 must still take up 50x22 in a layout.
        EXPECT_EQ(two.size(), c.size * 2);
        EXPECT_EQ(two.deviceIndependentSize().toSize(), c.size);
        EXPECT_EQ(smallPicture(c.which, 3.0).size(), c.size * 3);
        EXPECT_GT(countPixels(one.toImage(), 200, 255), 8);
        EXPECT_EQ(smallPicture(c.which).deviceIndependentSize().toSize(), c.size);
    }
    EXPECT_NE(smallPicture(Small::More, 1.0).toImage(), smallPicture(Small::Less, 1.0).toImage());
    // The background fills the whole window, under its shaped outline.
    EXPECT_EQ(countPixels(smallPicture(Small::AboutBackground, 1.0).toImage(), 255, 255),
              500 * 250);
}

TEST(AppIcon, ComesInEverySizeFrom16To256) {
    const QIcon icon = appIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    QIcon eager; // the same files, decoded at once
    for (int s : AppIconSizes)
        eager.addFile(QStringLiteral(":/crayonix/png/app/crayonix-%1.png").arg(s), QSize(s, s));
    for (int s : {16, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(s, s))) << s;
        EXPECT_EQ(icon.pixmap(QSize(s, s), 1.0).size(), QSize(s, s));
    }
    // Each size is asked of a new icon, so none profits from an earlier decode. 20, 40 and 100 lie
    // between the sizes listed above.
    for (int s : {16, 20, 32, 40, 100, 256, 600})
        EXPECT_EQ(appIcon().pixmap(QSize(s, s), 1.0).toImage(),
                  eager.pixmap(QSize(s, s), 1.0).toImage())
            << s;
}
