#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <cmath>
#include <thread>

#include "engine/playback_schedule.h"
#include "export/animation_export.h"
#include "tests/engine/drawing_fixture.h"
#include "tests/export/animation_reading.h"

using namespace crayonix;
using namespace crayonix::test;

namespace {

constexpr int W = 120, H = 90;

// Four strokes (line, stamp, ellipse, fill), a frame marker, a frame of two strokes, another
// marker, a last stroke, then an undone stroke across the whole canvas.
AnimationJob drawingJob(AnimationFormat format) {
    AnimationJob job;
    const std::vector<std::string> lines = {
        "Break",
        lineText(10, 10, 100, 10, 255, 5),
        lineText(100, 10, 100, 60, 255, 5),
        "Break",
        stampText(40, 40, 2, 16),
        "Break",
        ellipseText(60, 45, 30, 20, 0, 65280, 3),
        "Break",
        fillText(5, 85, 16776960),
        "Break",
        "Slide",
        "Break",
        lineText(10, 70, 110, 70, 16711680, 4),
        "Break",
        lineText(10, 80, 110, 80, 0, 2),
        "Break",
        "Slide",
        "Break",
        ellipseText(30, 30, 10, 10, 0, 8421504, 6),
        "Break",
        lineText(0, 0, W - 1, H - 1, 0, 9),
    };
    for (const std::string& l : lines) job.script.append(l);
    job.undoCount = 2;
    job.size = QSize(W, H);
    job.format = format;
    return job;
}

// The first lines lines of the script rendered headlessly onto white.
QImage renderPrefix(const Script& script, int lines, QSize size) {
    test::Drawing c(size.width(), size.height());
    c.load(script);
    c.replay.render(script.count() - lines + 1, false);
    return c.canvas.image().convertToFormat(QImage::Format_RGB32);
}

QImage pattern(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x * 2, 255 - y * 2, (x + y) % 256));
    return img;
}

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ExportTest : public ::testing::TestWithParam<AnimationFormat> {
protected:
    QTemporaryDir dir;
    FakeStamps stamps;
    bool gif() const { return GetParam() == AnimationFormat::Gif; }
    QString path(const char* base = "drawing") const {
        return dir.filePath(QString::fromUtf8(base) + (gif() ? ".gif" : ".webp"));
    }
    // The delays read back against the plan: each frame ends at its planned end time,
    // rounded to the format's tick.
    void expectDelays(const std::vector<ReadFrame>& read, const FramePlan& plan) {
        ASSERT_EQ(read.size(), plan.frames.size());
        double planned = 0;
        long long written = 0;
        for (size_t i = 0; i < read.size(); ++i) {
            planned += plan.frames[i].holdMs;
            written += read[i].delayMs;
            const long long expected =
                gif() ? std::llround(planned / 10) * 10 : std::llround(planned);
            EXPECT_EQ(written, expected) << "frame " << i;
        }
    }
    // These drawings change fewer than 256 colours a frame: GIF keeps them exactly too.
    void expectPicture(const QImage& read, const QImage& expected, size_t frame) {
        ASSERT_EQ(read.size(), expected.size());
        EXPECT_EQ(read, expected.convertToFormat(QImage::Format_RGB32)) << "frame " << frame;
    }
};

} // namespace

// Every frame is the render of its prefix, held as playback holds it; the undone stroke
// never shows.
TEST_P(ExportTest, FramesFollowPlayback) {
    const AnimationJob job = drawingJob(GetParam());
    std::vector<std::pair<int, int>> progress;
    const AnimationResult result = exportAnimation(job, stamps, path(), [&](int done, int total) {
        progress.push_back({done, total});
    });
    ASSERT_TRUE(result.ok()) << qPrintable(result.reason);

    const FramePlan plan = planFrames(job.script, job.undoCount);
    ASSERT_EQ(plan.frames.size(), 7u); // white, three strokes, frame 1, frame 2, frame 3
    EXPECT_EQ(result.frames, 7);
    ASSERT_EQ(progress.size(), 7u);
    EXPECT_EQ(progress.back(), std::make_pair(7, 7));

    const std::vector<ReadFrame> read = readAnimation(path());
    expectDelays(read, plan);
    ASSERT_EQ(read.size(), plan.frames.size());
    for (size_t i = 0; i < read.size(); ++i)
        expectPicture(read[i].image, renderPrefix(job.script, plan.frames[i].lines, job.size), i);

    // The last picture is the canvas as the editor shows it with the stroke undone.
    test::Drawing editor(W, H);
    editor.load(job.script, job.undoCount);
    expectPicture(read.back().image, editor.canvas.image(), read.size() - 1);
    EXPECT_NEAR(read.back().delayMs, FinalHoldMs + playback::FramePauseMs,
                10); // held 2 s at the end
}

// Over an opened picture: it is the first frame and shows wherever nothing was drawn.
TEST_P(ExportTest, StartsFromTheBackground) {
    AnimationJob job;
    job.script.append("Break");
    job.script.append(lineText(10, 10, 100, 20, 255, 5));
    job.script.append("Break");
    job.script.append(lineText(20, 80, 60, 30, 16711680, 3));
    job.background = pattern(W, H);
    job.size = QSize(800, 600); // the picture's size wins
    job.format = GetParam();
    ASSERT_TRUE(exportAnimation(job, stamps, path()).ok());

    const std::vector<ReadFrame> read = readAnimation(path());
    ASSERT_EQ(read.size(), 3u);
    const auto tolerance = [&] { return gif() ? 24 : 0; }; // the pattern has many colours
    EXPECT_LE(maxChannelDifference(read[0].image, job.background), tolerance());
    const QImage strokes = renderPrefix(job.script, job.script.count(), QSize(W, H));
    QImage expected = job.background;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (strokes.pixel(x, y) != qRgb(255, 255, 255))
                expected.setPixel(x, y, strokes.pixel(x, y));
    EXPECT_LE(maxChannelDifference(read[2].image, expected), tolerance());
    // The strokes themselves are exact: their colours are few.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (strokes.pixel(x, y) != qRgb(255, 255, 255)) {
                ASSERT_EQ(read[2].image.pixel(x, y), strokes.pixel(x, y)) << x << "," << y;
            }
        }
}

// 300 strokes: the file lasts at most 30 s by default, all of it with no limit.
TEST_P(ExportTest, LongDrawingKeepsTheLimit) {
    AnimationJob job;
    for (int i = 0; i < 300; ++i) {
        job.script.append("Break");
        job.script.append(lineText(i % 40, i / 40 * 3, i % 40, i / 40 * 3 + 1, 255 * (i % 7), 1));
    }
    job.size = QSize(40, 30);
    job.format = GetParam();
    ASSERT_TRUE(exportAnimation(job, stamps, path()).ok());
    const FramePlan plan = planFrames(job.script, 0);
    const std::vector<ReadFrame> read = readAnimation(path());
    expectDelays(read, plan);
    int total = 0;
    for (const ReadFrame& f : read) total += f.delayMs;
    EXPECT_LE(total, 30000);
    EXPECT_LT(read.size(), 300u);
    for (size_t i = 0; i < read.size(); i += 37)
        expectPicture(read[i].image, renderPrefix(job.script, plan.frames[i].lines, job.size), i);

    job.maxSeconds = 0;
    ASSERT_TRUE(exportAnimation(job, stamps, path("all")).ok());
    EXPECT_EQ(readAnimation(path("all")).size(), 301u);
}

TEST_P(ExportTest, CancelLeavesNoFile) {
    const AnimationJob job = drawingJob(GetParam());
    for (const bool older : {false, true}) {
        SCOPED_TRACE(older ? "over an older file" : "new file");
        QFile::remove(path());
        if (older) {
            QFile f(path());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("older");
        }
        const CancelToken cancel;
        const AnimationResult result = exportAnimation(
            job, stamps, path(),
            [&](int done, int) {
                if (done == 2) cancel.cancel();
            },
            cancel);
        EXPECT_EQ(result.status, AnimationResult::Cancelled);
        EXPECT_EQ(result.frames, 2);
        EXPECT_EQ(QFile::exists(path()), older);
        if (older) {
            EXPECT_EQ(contents(path()), "older");
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), older ? 1 : 0);
    }
}

TEST_P(ExportTest, FailureGivesTheReason) {
    AnimationJob job = drawingJob(GetParam());
    const AnimationResult noFolder = exportAnimation(job, stamps, dir.filePath("no/such.gif"));
    EXPECT_EQ(noFolder.status, AnimationResult::Failed);
    EXPECT_FALSE(noFolder.reason.isEmpty());

    // Fails once writing has begun: too wide for WebP, too tall for GIF.
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("older");
    }
    job.size = gif() ? QSize(2, 70000) : QSize(20000, 2);
    const AnimationResult tooLarge = exportAnimation(job, stamps, path());
    EXPECT_EQ(tooLarge.status, AnimationResult::Failed);
    EXPECT_TRUE(tooLarge.reason.contains(gif() ? "65535" : "16383")) << qPrintable(tooLarge.reason);
    EXPECT_EQ(contents(path()), "older");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

// Off the interface thread it writes the same file.
TEST_P(ExportTest, RunsOnAnotherThread) {
    const AnimationJob job = drawingJob(GetParam());
    ASSERT_TRUE(exportAnimation(job, stamps, path("here")).ok());
    AnimationResult result;
    std::thread worker([&] { result = exportAnimation(job, stamps, path("there")); });
    worker.join();
    ASSERT_TRUE(result.ok()) << qPrintable(result.reason);
    EXPECT_EQ(contents(path("there")), contents(path("here")));
}

INSTANTIATE_TEST_SUITE_P(Formats, ExportTest,
                         ::testing::Values(AnimationFormat::Gif, AnimationFormat::WebP),
                         [](const auto& info) {
                             return info.param == AnimationFormat::Gif ? "Gif" : "WebP";
                         });
