/*
 * Encodes small generated pictures as GIF and WebP, reads the result back and compares pictures
 * and delays with what went in. An encoder is made for one picture size, takes frames with their
 * holds in milliseconds through addFrame, and is completed by finish; error() then tells why a
 * step failed. Checks that hold for both formats run once for each through the parameterized
 * fixture. The GIF tests look deeper, at the rectangles and transparent pixels stored in the file
 * and at the size of the output.
 */
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "export/animation_encoder.h"
#include "tests/export/animation_reading.h"

using namespace crayonix;
using namespace crayonix::test;

namespace {

// RGB32 matters where a picture is compared with one read back, because QImage equality also takes
// the format into account.
QImage blank(int w, int h, QRgb color = qRgb(255, 255, 255)) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(color);
    return img;
}

// QRect's right() and bottom() are the last column and row inside it, hence <=: QRect(10, 5, 3, 2)
// paints x 10 to 12 and y 5 to 6.
void fillRect(QImage& img, const QRect& r, QRgb color) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) img.setPixel(x, y, color);
}

// Every pixel a different colour: far more than a palette holds.
QImage gradient(int w, int h) {
    // The colours are distinct only up to 64 x 64, which gives 4096 of them: x * 4 and y * 4 then
    // stay at 252 or less, while larger values would wrap within their byte.
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x * 4, y * 4, (x * 7 + y * 3) % 256));
    return img;
}

class EncoderTest : public ::testing::TestWithParam<AnimationFormat> {
protected:
    // googletest builds a new fixture for each test, so each has its own directory and path() can
    // reuse one name.
    QTemporaryDir dir;
    QString path() const {
        return dir.filePath(GetParam() == AnimationFormat::Gif ? "a.gif" : "a.webp");
    }
    // Writes the frames with their holds and reads the file back.
    std::vector<ReadFrame> roundTrip(const std::vector<std::pair<QImage, double>>& frames,
                                     const EncoderOptions& options = {}) {
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The first frame sets the size, so frames must not be empty and all its pictures must
        // have that size; an encoder refuses any other.
        const auto encoder = makeEncoder(GetParam(), file, frames.front().first.size(), options);
        for (const auto& [image, hold] : frames) EXPECT_TRUE(encoder->addFrame(image, hold));
        EXPECT_TRUE(encoder->finish()) << qPrintable(encoder->error());
        // QFile buffers its writes, so it has to be closed before the file is read back by name.
        file.close();
        return readAnimation(path());
    }
    bool gif() const { return GetParam() == AnimationFormat::Gif; }
};

} // namespace

// Ten strokes of 172.8 ms: GIF ticks are 1/100 s, so each delay is 170 or 180 ms, and the
// rounding is carried so the whole lasts 1730 ms; WebP counts whole milliseconds.
TEST_P(EncoderTest, DelaysCarryTheRounding) {
    std::vector<std::pair<QImage, double>> frames;
    for (int i = 0; i < 10; ++i) {
        QImage img = blank(20, 10);
        // The red band moves two pixels each time, so no two neighbouring frames are equal and
        // none are merged.
        fillRect(img, QRect(i * 2, 0, 2, 10), qRgb(255, 0, 0));
        frames.push_back({img, 172.8});
    }
    const std::vector<ReadFrame> read = roundTrip(frames);
    ASSERT_EQ(read.size(), 10u);
    int total = 0;
    for (const ReadFrame& f : read) {
        total += f.delayMs;
        if (gif())
            EXPECT_TRUE(f.delayMs == 170 || f.delayMs == 180) << f.delayMs;
        else
            EXPECT_TRUE(f.delayMs == 172 || f.delayMs == 173) << f.delayMs;
    }
    // Each frame's end is rounded, not its length. In GIF ticks the ends 17.28 and 34.56 become 17
    // and 35, so the first delays are 170 and 180 ms, and the last end, 172.8, becomes 173.
    // Rounding each length alone would give 10 * 170 = 1700 ms.
    EXPECT_EQ(total, gif() ? 1730 : 1728);
}

TEST_P(EncoderTest, EqualFramesMerge) {
    QImage a = blank(16, 16), b = blank(16, 16);
    b.setPixel(3, 3, qRgb(0, 0, 255));
    // The two equal frames become one held for 100 + 250 = 350 ms, while a single differing pixel
    // is enough to start a new frame.
    const std::vector<ReadFrame> read = roundTrip({{a, 100}, {a, 250}, {b, 2000}});
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].delayMs, 350);
    EXPECT_EQ(read[1].delayMs, 2000);
    EXPECT_EQ(read[1].image, b);
}

// More colours than a palette: GIF comes back close. A later frame that paints a patch of
// many new colours and one far pixel leaves every pixel between them exactly as shown.
TEST_P(EncoderTest, ManyColours) {
    const QImage first = gradient(64, 64);
    QImage second = first;
    // The patch alone has 20 * 20 = 400 different colours, so it does not fit a single palette
    // either.
    const QRect patch(10, 20, 20, 20);
    for (int y = patch.top(); y <= patch.bottom(); ++y)
        for (int x = patch.left(); x <= patch.right(); ++x)
            second.setPixel(x, y, qRgb(255 - x * 5, y * 3, x * y % 256));
    // This far pixel stretches the changed area from (10, 20) to (60, 60), which takes in many
    // unchanged pixels that must not be given new colours.
    second.setPixel(60, 60, qRgb(1, 2, 3));
    const std::vector<ReadFrame> read = roundTrip({{first, 200}, {second, 200}});
    ASSERT_EQ(read.size(), 2u);
    if (!gif()) {
        EXPECT_EQ(read[0].image, first);
        EXPECT_EQ(read[1].image, second);
        return;
    }
    EXPECT_LE(maxChannelDifference(read[0].image, first), 24);
    EXPECT_LE(maxChannelDifference(read[1].image, second), 24);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            if (!patch.contains(x, y) && (x != 60 || y != 60)) {
                // The comparison is with the first frame as read back, not with the source, since
                // GIF has already approximated that one. ASSERT stops at the first wrong pixel
                // instead of reporting thousands.
                ASSERT_EQ(read[1].image.pixel(x, y), read[0].image.pixel(x, y)) << x << "," << y;
            }
        }
}

// A palette holds 256 colours: a frame with that many stays exact.
TEST_P(EncoderTest, ExactUpTo256Colours) {
    QImage first(16, 16, QImage::Format_RGB32);
    for (int i = 0; i < 256; ++i) first.setPixel(i % 16, i / 16, qRgb(i, 255 - i, i * 7 % 256));
    QImage second = first;
    // Row 3 is replaced whole, so the second frame again has 256 colours, but both frames together
    // have 272, more than one shared palette could hold.
    for (int i = 0; i < 16; ++i) second.setPixel(i, 3, qRgb(1, 2, i)); // 16 new colours
    const std::vector<ReadFrame> read = roundTrip({{first, 100}, {second, 100}});
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].image, first);
    EXPECT_EQ(read[1].image, second);
}

// The last argument names each run, so a failure shows as Gif or WebP instead of an index.
// googletest allows only letters, digits and underscores in these names.
INSTANTIATE_TEST_SUITE_P(Formats, EncoderTest,
                         ::testing::Values(AnimationFormat::Gif, AnimationFormat::WebP),
                         [](const auto& info) {
                             return info.param == AnimationFormat::Gif ? "Gif" : "WebP";
                         });

// The stored images: the first whole, then only what changed, unchanged pixels transparent.
TEST(GifEncoder, StoresChangedRectangles) {
    QTemporaryDir dir;
    const QString path = dir.filePath("r.gif");
    QImage a = blank(50, 40);
    QImage b = a;
    fillRect(b, QRect(10, 5, 3, 2), qRgb(255, 0, 0));
    b.setPixel(20, 30, qRgb(0, 0, 255));
    {
        // The inner block destroys the encoder and then the file, which closes it, so the bytes
        // are on disk before giflib opens the path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const auto encoder = makeGifEncoder(file, a.size());
        ASSERT_TRUE(encoder->addFrame(a, 100));
        ASSERT_TRUE(encoder->addFrame(b, 100));
        ASSERT_TRUE(encoder->finish());
    }
    int error = 0;
    GifFileType* gif = DGifOpenFileName(QFile::encodeName(path).constData(), &error);
    ASSERT_NE(gif, nullptr);
    // DGifSlurp reads the whole file into SavedImages; before it the image count and pixels below
    // are not filled in.
    ASSERT_EQ(DGifSlurp(gif), GIF_OK);
    ASSERT_EQ(gif->ImageCount, 2);
    const GifImageDesc& first = gif->SavedImages[0].ImageDesc;
    EXPECT_EQ(QRect(first.Left, first.Top, first.Width, first.Height), QRect(0, 0, 50, 40));
    const GifImageDesc& second = gif->SavedImages[1].ImageDesc;
    // One rectangle holds both changes: x from 10 to 20 is 11 wide, y from 5 to 30 is 26 high.
    EXPECT_EQ(QRect(second.Left, second.Top, second.Width, second.Height), QRect(10, 5, 11, 26));
    GraphicsControlBlock control;
    ASSERT_EQ(DGifSavedExtensionToGCB(gif, 1, &control), GIF_OK);
    ASSERT_NE(control.TransparentColor, NO_TRANSPARENT_COLOR);
    const GifByteType* raster = gif->SavedImages[1].RasterBits;
    // RasterBits has one palette index per pixel, row by row within the stored rectangle, so
    // positions are relative to (10, 5) and a row is 11 long: index 275 is (10, 30) and 285 is
    // (20, 30).
    EXPECT_EQ(raster[(30 - 5) * 11 + 0], control.TransparentColor);  // (10, 30): unchanged
    EXPECT_NE(raster[(30 - 5) * 11 + 10], control.TransparentColor); // (20, 30): blue
    DGifCloseFile(gif, &error);
}

TEST(GifEncoder, WholeFramesOnRequest) {
    QBuffer changed, whole;
    changed.open(QIODevice::WriteOnly);
    whole.open(QIODevice::WriteOnly);
    const QImage a = gradient(64, 64);
    QImage b = a;
    fillRect(b, QRect(1, 1, 3, 3), qRgb(0, 0, 0));
    // ASSERT macros need a function returning void, and inside this lambda they leave only the
    // lambda.
    const auto write = [&](QBuffer& out, bool rectangles) {
        EncoderOptions options;
        options.changedRectangles = rectangles;
        const auto encoder = makeGifEncoder(out, a.size(), options);
        // Alternating the pictures keeps neighbours different, so none of the five frames is
        // merged and only the way they are stored affects the size.
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(encoder->addFrame(i % 2 ? b : a, 100));
        ASSERT_TRUE(encoder->finish());
    };
    write(changed, true);
    write(whole, false);
    EXPECT_LT(changed.size() * 2, whole.size());
}

TEST(AnimationEncoder, ReportsFailures) {
    for (const AnimationFormat format : {AnimationFormat::Gif, AnimationFormat::WebP}) {
        SCOPED_TRACE(format == AnimationFormat::Gif ? "gif" : "webp");
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);

        const auto wrongSize = makeEncoder(format, buffer, QSize(10, 10));
        EXPECT_FALSE(wrongSize->addFrame(blank(11, 10), 100));
        EXPECT_FALSE(wrongSize->error().isEmpty());
        // A refused frame spoils the encoder for good: finish fails too.
        EXPECT_FALSE(wrongSize->finish());

        const auto empty = makeEncoder(format, buffer, QSize(10, 10));
        EXPECT_FALSE(empty->finish());
        EXPECT_FALSE(empty->error().isEmpty());

        QByteArray bytes;
        QBuffer readOnly(&bytes);
        readOnly.open(QIODevice::ReadOnly);
        const auto unwritable = makeEncoder(format, readOnly, QSize(10, 10));
        const bool added = unwritable->addFrame(blank(10, 10), 100);
        // An encoder may write during addFrame or only in finish, so a failure in either is
        // accepted, but one of them must fail and leave a reason.
        EXPECT_FALSE(added && unwritable->finish());
        EXPECT_FALSE(unwritable->error().isEmpty());
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // WebP allows at most 16383 pixels a side, and the message has to name that limit.
    const auto tooWide = makeWebPEncoder(buffer, QSize(20000, 2));
    EXPECT_FALSE(tooWide->addFrame(blank(20000, 2), 100));
    EXPECT_TRUE(tooWide->error().contains("16383"));
}

TEST(AnimationEncoder, FormatFromFileName) {
    const struct {
        const char* name;
        std::optional<AnimationFormat> format;
    } cases[] = {
        {"a.gif", AnimationFormat::Gif},   {"/x/B.GIF", AnimationFormat::Gif},
        {"c.webp", AnimationFormat::WebP}, {"d.WebP", AnimationFormat::WebP},
        {"e.png", std::nullopt},           {"gif", std::nullopt},
        {"f.gif.txt", std::nullopt},       {"", std::nullopt},
    };
    // Only the last extension counts, in any letter case; a bare "gif" without a dot is no
    // extension, and anything unknown gives nullopt.
    for (const auto& c : cases) EXPECT_EQ(animationFormatForFile(c.name), c.format) << c.name;
}
