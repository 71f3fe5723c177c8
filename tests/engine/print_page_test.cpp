/*
 * Checks how a picture is placed and drawn on a printed page and how it is written as a PDF.
 * placePicture gives the rectangle that the painting and PDF tests measure against, so it is first
 * checked alone with plain numbers. Painting goes to an ordinary image whose pixels can be
 * compared, while the PDF goes to a temporary folder and its page size and embedded image are read
 * back.
 */
#include "engine/print_page.h"

#include <QFile>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/pdf_facts.h"

namespace crayonix {
namespace {

// The picture takes the largest size that keeps its proportions, and the spare room is split
// evenly. For 3000 x 100 on 300 x 300 the scale is 1/10, giving 300 x 10 at y = (300 - 10) / 2 =
// 145. A picture without width gives an empty rectangle.
TEST(PrintPage, PicturePlacementAndOrientation) {
    struct Case {
        QSize picture, printable;
        QRect expected;
    };
    const Case cases[] = {
        {{4, 3}, {400, 300}, {0, 0, 400, 300}},       // fits exactly
        {{4, 3}, {410, 300}, {5, 0, 400, 300}},       // centred across
        {{4, 3}, {400, 400}, {0, 50, 400, 300}},      // centred down
        {{3000, 100}, {300, 300}, {0, 145, 300, 10}}, // larger than the page: shrinks
        {{0, 10}, {300, 300}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placePicture(c.picture, c.printable), c.expected) << c.picture.width();

    EXPECT_EQ(pageOrientationFor({800, 600}), QPageLayout::Landscape);
    EXPECT_EQ(pageOrientationFor({600, 800}), QPageLayout::Portrait);
    // A square is not wider than high, so it stays upright.
    EXPECT_EQ(pageOrientationFor({600, 600}), QPageLayout::Portrait);
}

// A small picture of distinct pixels.
QImage checkerPicture() {
    // All 12 colours differ, and none is white, so a picture pixel cannot be mistaken for empty
    // page.
    QImage picture(4, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) picture.setPixel(x, y, qRgb(60 * x, 80 * y, 200));
    return picture;
}

TEST(PrintPage, PixelsStaySharpAtAnyScale) {
    const QImage picture = checkerPicture();
    struct Case {
        QSize printable;
        int resolution;
    };
    // Whole and uneven multiples of the picture, below and above the print detail.
    const Case cases[] = {{{400, 300}, 300}, {{410, 320}, 300}, {{257, 181}, 600}, {{37, 29}, 72}};
    for (const Case& c : cases) {
        QImage page(c.printable, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            paintPicturePage(painter, picture, c.printable, c.resolution);
        }
        const QRect target = placePicture(picture.size(), c.printable);
        QSet<QRgb> colours;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QRgb p = page.pixel(x, y);
                if (!target.contains(x, y)) {
                    ASSERT_EQ(p, qRgb(255, 255, 255)) << x << "," << y;
                    continue;
                }
                colours.insert(p);
            }
        // No blend of neighbours anywhere: only the picture's own colours.
        EXPECT_EQ(colours.size(), 12) << c.printable.width();
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                // The middle of the area that pixel (x, y) covers: with a target 400 wide, the
                // four columns have their centres at 50, 150, 250 and 350.
                const QPoint centre(target.x() + (2 * x + 1) * target.width() / 8,
                                    target.y() + (2 * y + 1) * target.height() / 6);
                EXPECT_EQ(page.pixel(centre), picture.pixel(x, y)) << c.printable.width();
            }
    }
    // Pixels are repeated whole until the detail is reached, and no further than memory allows.
    EXPECT_EQ(sharpenedForPrint(picture, {400, 300}, 300).size(), QSize(400, 300));
    // At 600 dots an inch the 400 dots span 2/3 inch, and 200 pixels across that make 300 an inch,
    // so each pixel is repeated 50 times each way and not 100.
    EXPECT_EQ(sharpenedForPrint(picture, {400, 300}, 600).size(), QSize(200, 150));
    // Here the target is too small to need repeats, and the picture keeps its size instead of
    // losing pixels.
    EXPECT_EQ(sharpenedForPrint(picture, {8, 6}, 1200).size(), picture.size());
    // Repeating each pixel 4 times each way would take 16000 x 12000 x 4 = 768,000,000 bytes, so
    // the picture is passed on as it is.
    const QImage large(4000, 3000, QImage::Format_RGB32);
    EXPECT_EQ(sharpenedForPrint(large, {16000, 12000}, 300).size(), large.size());
}

TEST(PrintPage, PdfHasOnePageOfTheRightPaperAndOrientation) {
    QTemporaryDir dir;
    struct Case {
        QSize picture;
        QPageSize::PageSizeId paper;
        QSizeF points; // the page as it lies
    };
    const Case cases[] = {
        {{800, 600}, QPageSize::A4, {842, 595}},
        {{600, 800}, QPageSize::A4, {595, 842}},
        {{800, 600}, QPageSize::Letter, {792, 612}},
        {{30, 90}, QPageSize::Letter, {612, 792}},
    };
    for (const Case& c : cases) {
        QImage picture(c.picture, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString path = dir.filePath(QStringLiteral("page.pdf"));
        QString reason;
        ASSERT_TRUE(writePicturePdf(path, picture, c.paper, reason)) << qPrintable(reason);
        const testing::PdfFacts pdf = testing::readPdf(path);
        EXPECT_EQ(pdf.pages, 1);
        // Paper sizes in points are not whole numbers, A4 being about 595.3 x 841.9, hence the
        // tolerance of one point.
        EXPECT_NEAR(pdf.mediaBox.width(), c.points.width(), 1.0) << c.picture.width();
        EXPECT_NEAR(pdf.mediaBox.height(), c.points.height(), 1.0) << c.picture.width();
        // The picture inside the margins, its pixels repeated whole.
        const QSize printable =
            pictureLayout(c.picture, c.paper).paintRectPixels(PrintDetailDpi).size();
        const QRect target = placePicture(c.picture, printable);
        // The picture has to fill the printable area in at least one direction.
        EXPECT_TRUE(target.width() == printable.width() || target.height() == printable.height());
        EXPECT_EQ(pdf.imageSize, sharpenedForPrint(picture, target.size(), PrintDetailDpi).size());
        EXPECT_EQ(pdf.imageSize.width() % c.picture.width(), 0);
    }

    // A folder that is not there: the reason, and no file.
    QString reason;
    EXPECT_FALSE(writePicturePdf(dir.filePath(QStringLiteral("no/page.pdf")), checkerPicture(),
                                 QPageSize::A4, reason));
    EXPECT_FALSE(reason.isEmpty());
}

} // namespace
} // namespace crayonix
