/*
 * Exercises the thumbnail strip through the frame list it is built on: the tests change the list
 * and read back the count, place, tags and pixels of the widgets, which shows that the strip
 * follows the list by itself. Mouse events on a thumbnail and on the viewport beside it are
 * checked by the signals the strip emits. The last test clicks the handle that shows and hides the
 * strip, then reads the pixels it paints.
 */
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "history/frame_strip.h"

namespace crayonix {
namespace {

const QRgb Silver = qRgb(0xC0, 0xC0, 0xC0);

// One flat colour, so stretching 400 x 300 into a thumbnail blends nothing and single pixels can
// be compared exactly.
QImage canvas(QRgb color) {
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

TEST(FrameStrip, ThumbnailsLineUpOnePixelApartWithTheirTags) {
    FrameList frames;
    FrameStrip strip(frames);
    EXPECT_EQ(strip.height(), 81);
    EXPECT_TRUE(strip.isHidden());
    for (int i = 0; i < 12; ++i) frames.append(FrameList::pictureOf(canvas(qRgb(255, 0, 0))));
    ASSERT_EQ(strip.count(), 12);
    for (int i = 0; i < 12; ++i) {
        // A thumbnail is 130 wide and the gap 1, so thumbnail 2 starts at x = 262.
        EXPECT_EQ(strip.thumbnail(i)->geometry(), QRect(i * 131, 0, 130, 75));
        EXPECT_EQ(strip.thumbnail(i)->tag(), i);
    }
    EXPECT_TRUE(strip.isHidden()); // adding leaves the visibility alone
    // Twelve thumbnails end at 11 * 131 + 130 = 1571, far past a width of 500, so there must be
    // something to scroll.
    strip.resize(500, 81);
    strip.show();
    // Many thumbnails scroll, once the shown strip has laid itself out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return strip.horizontalScrollBar()->maximum() > 0; }, 5000));
}

TEST(FrameStrip, PictureIsSilverWithTheCanvasStretchedInside) {
    FrameList frames;
    FrameStrip strip(frames);
    frames.refreshLast(canvas(qRgb(255, 0, 0)));
    const QImage& p = strip.thumbnail(0)->picture();
    ASSERT_EQ(p.size(), QSize(130, 75));
    // The canvas fills (2, 4) - (128, 71), right and bottom edges excluded.
    EXPECT_EQ(p.pixel(1, 40), Silver);
    EXPECT_EQ(p.pixel(60, 3), Silver);
    EXPECT_EQ(p.pixel(128, 40), Silver);
    EXPECT_EQ(p.pixel(60, 71), Silver);
    // The first and last canvas pixels, each next to a silver one tested above: the picture inside
    // is 126 x 67.
    EXPECT_EQ(p.pixel(2, 4), qRgb(255, 0, 0));
    EXPECT_EQ(p.pixel(127, 70), qRgb(255, 0, 0));
}

TEST(FrameStrip, RefreshFollowsTheLastThumbnailOnly) {
    FrameList frames;
    FrameStrip strip(frames);
    frames.refreshLast(canvas(qRgb(255, 0, 0))); // creates the first
    ASSERT_EQ(strip.count(), 1);
    frames.append(FrameList::pictureOf(canvas(qRgb(0, 255, 0))));
    frames.refreshLast(canvas(qRgb(0, 0, 255)));
    ASSERT_EQ(strip.count(), 2);
    EXPECT_EQ(strip.thumbnail(0)->picture().pixel(60, 40), qRgb(255, 0, 0));
    EXPECT_EQ(strip.thumbnail(1)->picture().pixel(60, 40), qRgb(0, 0, 255));
    // Emptying the list must also reset the numbering: the next thumbnail is again at x = 0 with
    // tag 0.
    frames.truncate(0);
    EXPECT_EQ(strip.count(), 0);
    frames.append(FrameList::pictureOf(canvas(qRgb(0, 255, 0))));
    EXPECT_EQ(strip.thumbnail(0)->pos(), QPoint(0, 0));
    EXPECT_EQ(strip.thumbnail(0)->tag(), 0);

    // A list made anew repaints the widgets there are and adds or drops the rest.
    Thumbnail* first = strip.thumbnail(0);
    frames.replace(
        {FrameList::pictureOf(canvas(qRgb(9, 9, 9))), QImage(130, 75, QImage::Format_RGB32)},
        {3, 7});
    ASSERT_EQ(strip.count(), 2);
    // Comparing pointers tells a repainted widget from a new one that merely looks the same.
    EXPECT_EQ(strip.thumbnail(0), first);
    EXPECT_EQ(first->picture().pixel(60, 40), qRgb(9, 9, 9));
}

TEST(FrameStrip, ThumbnailPressAndReleaseCarryTheTag) {
    FrameList frames;
    FrameStrip strip(frames);
    frames.append(FrameList::pictureOf(canvas(qRgb(1, 2, 3))));
    frames.append(FrameList::pictureOf(canvas(qRgb(1, 2, 3))));
    strip.resize(400, 81);
    strip.show();
    QSignalSpy downs(&strip, &FrameStrip::thumbnailPressed);
    QSignalSpy ups(&strip, &FrameStrip::thumbnailReleased);
    QTest::mouseClick(strip.thumbnail(1), Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    ASSERT_EQ(downs.size(), 1);
    ASSERT_EQ(ups.size(), 1);
    EXPECT_EQ(downs[0][0].toInt(), 1);
    EXPECT_EQ(downs[0][1].toInt(), 0);
    EXPECT_EQ(ups[0][0].toInt(), 1);
    // A press beside the thumbnails is the strip's own.
    QSignalSpy area(&strip, &FrameStrip::areaPressed);
    // The two thumbnails end at x = 261, so 350 lies on the bare viewport.
    QTest::mousePress(strip.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(350, 30));
    // QTest remembers held buttons across tests: let go of it before anything can fail.
    QTest::mouseRelease(strip.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(350, 30));
    ASSERT_EQ(area.size(), 1);
    EXPECT_EQ(area[0][0].toInt(), 1);
    // Still the one press from the click before: the strip did not report this one as a
    // thumbnail's.
    EXPECT_EQ(downs.size(), 1);
}

TEST(SlideHandle, ClickTogglesTheStripAndPaintsTheGrip) {
    QWidget host;
    FrameList frames;
    // The host is the parent of the strip and the handle and deletes both.
    FrameStrip* strip = new FrameStrip(frames, &host);
    SlideHandle* handle = new SlideHandle(*strip, &host);
    handle->resize(100, 10);
    host.show();
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(strip->isHidden());
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(strip->isHidden());

    const QImage grip = handle->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(grip.pixel(2, 2), Silver);
    EXPECT_EQ(grip.pixel(3, 3), qRgb(255, 255, 255));
    // A dot covers 3 to 6 both ways, 4 px wide, which leaves 6 px of silver before the next at 13.
    EXPECT_EQ(grip.pixel(6, 6), qRgb(255, 255, 255));
    EXPECT_EQ(grip.pixel(7, 6), Silver);
    EXPECT_EQ(grip.pixel(13, 3), qRgb(255, 255, 255)); // the next dot, 10 px on
    EXPECT_EQ(grip.pixel(12, 5), Silver);
}

} // namespace
} // namespace crayonix
