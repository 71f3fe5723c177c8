/*
 * Runs the command-line renderer as a separate process and checks the GIF and WebP animations it
 * writes, its exit codes and its messages. Most tests feed a script through stdin, read the
 * animation back with readAnimation and compare it with planFrames, with a still picture or with a
 * time limit. The engine and the planner are linked in as well, so the expected frame count and
 * hold times are computed here, while the pixels come from further runs of the renderer.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <csignal>
#include <sys/resource.h>

#include "engine/script.h"
#include "export/frame_plan.h"
#include "tests/cli/render_process.h"
#include "tests/export/animation_reading.h"

using crayonix::test::readAnimation;
using crayonix::test::ReadFrame;

using crayonix::test::RenderRun;
using crayonix::test::runRenderer;

namespace {

// Three strokes, a frame marker, a frame of two strokes, another marker, a last stroke.
const QByteArray Drawing = "Break\n"
                           "Line(10,10,110,10:255:5);\n"
                           "Line(110,10,110,60:255:5);\n"
                           "Break\n"
                           "Ellipse(60,45,30,20:0:65280:3);\n"
                           "Break\n"
                           "Fill(5,75:16776960);\n"
                           "Break\n"
                           "Slide\n"
                           "Break\n"
                           "Line(10,70,110,70:16711680:4);\n"
                           "Break\n"
                           "Line(10,78,110,78:0:2);\n"
                           "Break\n"
                           "Slide\n"
                           "Break\n"
                           "Ellipse(30,30,10,10:0:8421504:6);\n";

// Keeps each line, Break included, as one script line, so that line counts from a FramePlan fit
// the text. The empty piece after the last newline is left out.
crayonix::Script scriptOf(const QByteArray& text) {
    crayonix::Script script;
    for (const QByteArray& line : text.split('\n'))
        if (!line.isEmpty()) script.append(line.toStdString());
    return script;
}

// The first lines lines rendered by the renderer itself, as a picture.
QImage renderPrefix(const crayonix::Script& script, int lines, const QString& file) {
    // The script goes in through stdin, which the final "-" stands for. The size must be that of
    // the animation under test, or no frame could match. Calls may share one file, as each run
    // writes it anew before it is read.
    QByteArray text;
    for (int i = 0; i < lines; ++i)
        text += QByteArray(script.line(i).data(), qsizetype(script.line(i).size())) + '\n';
    const RenderRun r = runRenderer({"--size", "120x90", "-o", file, "-"}, text);
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

int totalDelay(const std::vector<ReadFrame>& frames) {
    int total = 0;
    for (const ReadFrame& f : frames) total += f.delayMs;
    return total;
}

} // namespace

// Each frame is the render of its prefix, held as playback holds it; the picture written
// in the same run is the last frame. No progress on stderr when it is no terminal.
TEST(AnimateCli, FramesAndDelaysFollowPlayback) {
    QTemporaryDir dir;
    const crayonix::Script script = scriptOf(Drawing);
    const crayonix::FramePlan plan = crayonix::planFrames(script, 0);
    ASSERT_GE(plan.frames.size(), 5u);
    for (const char* name : {"a.gif", "a.WebP"}) {
        SCOPED_TRACE(name);
        const bool gif = QString(name).endsWith("gif");
        const QString out = dir.filePath(name);
        const RenderRun r = runRenderer(
            {"--size", "120x90", "--animate", out, "-o", dir.filePath("last.png"), "-"}, Drawing);
        ASSERT_EQ(r.exitCode, 0) << r.err.constData();
        EXPECT_FALSE(r.err.contains("frame")) << r.err.constData();
        const std::vector<ReadFrame> read = readAnimation(out);
        ASSERT_EQ(read.size(), plan.frames.size());
        double planned = 0;
        long long written = 0;
        for (size_t i = 0; i < read.size(); ++i) {
            // Running totals are compared, not single delays, so rounding must not add up over the
            // frames. GIF counts in steps of 10 ms: three holds of 33 ms reach 33, 66 and 99,
            // written as 30, 70 and 100, thus delays of 30, 40 and 30. Rounding each alone would
            // end at 90.
            planned += plan.frames[i].holdMs;
            written += read[i].delayMs;
            EXPECT_EQ(written, gif ? std::llround(planned / 10) * 10 : std::llround(planned))
                << "frame " << i;
            // Few colours: GIF keeps them exactly too.
            EXPECT_EQ(read[i].image,
                      renderPrefix(script, plan.frames[i].lines, dir.filePath("prefix.png")))
                << "frame " << i;
        }
        EXPECT_EQ(read.back().image,
                  QImage(dir.filePath("last.png")).convertToFormat(QImage::Format_RGB32));
    }
}

// --undo leaves the undone lines out; --transform rewrites the script first.
TEST(AnimateCli, UndoAndTransformsAsForPictures) {
    QTemporaryDir dir;
    const QString out = dir.filePath("t.webp");
    const QString picture = dir.filePath("t.png");
    for (const char* undo : {"0", "2"}) { // 2: the last stroke (its Break and its ellipse)
        SCOPED_TRACE(undo);
        const RenderRun r = runRenderer({"--size=120x90", "--undo", undo, "--transform", "flip-h",
                                         "--animate", out, "-o", picture, "-"},
                                        Drawing);
        ASSERT_EQ(r.exitCode, 0) << r.err.constData();
        const std::vector<ReadFrame> read = readAnimation(out);
        ASSERT_EQ(read.size(),
                  crayonix::planFrames(scriptOf(Drawing), QString(undo).toInt()).frames.size());
        // Script colours hold red in the lowest byte: 255 is pure red, and the fill's 16776960,
        // 0xFFFF00, has green and blue at 255 and no red. The ellipse around 30,30 with radius 10
        // has its top at 30,20, which the flip moves to x = 120 - 30 = 90.
        const QImage last = read.back().image;
        EXPECT_EQ(last, QImage(picture).convertToFormat(QImage::Format_RGB32));
        // The top of the last ellipse, flipped; undone, the fill under it.
        EXPECT_EQ(last.pixel(120 - 30, 20),
                  QString(undo) == "0" ? qRgb(128, 128, 128) : qRgb(0, 255, 255));
        EXPECT_EQ(last.pixel(120 - 20, 10), qRgb(255, 0, 0)); // the first line, flipped
    }
}

// 300 strokes: at most 30 s by default, S seconds with --max-seconds, all with 0.
TEST(AnimateCli, MaxSeconds) {
    QTemporaryDir dir;
    QByteArray text;
    // Neighbouring strokes differ in colour and column, which makes each one a visible change. All
    // 300 give 301 pictures when nothing limits them.
    for (int i = 0; i < 300; ++i)
        text += "Break\nLine(" + QByteArray::number(i % 40) + ",1," + QByteArray::number(i % 40) +
                ",20:" + QByteArray::number(255 * (i % 3)) + ":1);\n";
    struct Case {
        QStringList args;
        int atMostMs;
        size_t frames; // 0: fewer than all
    } cases[] = {
        {{}, 30000, 0},
        {{"--max-seconds", "5"}, 5000, 0},
        {{"--max-seconds=2.5"}, 2500, 0},
        {{"--max-seconds", "0"}, 60000, 301},
    };
    // Starts above any possible count, so the first case only sets the mark. The cases without an
    // exact count must stay in order of falling limits, 30, 5 and 2.5 s, because each has to keep
    // strictly fewer pictures than the one before.
    size_t previous = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.args.join(' ')));
        const QString out = dir.filePath("long.webp");
        const RenderRun r = runRenderer(
            QStringList{"--size", "40x22", "--animate", out} + c.args + QStringList{"-"}, text);
        ASSERT_EQ(r.exitCode, 0) << r.err.constData();
        const std::vector<ReadFrame> read = readAnimation(out);
        EXPECT_LE(totalDelay(read), c.atMostMs);
        if (c.frames) {
            EXPECT_EQ(read.size(), c.frames);
        } else {
            EXPECT_LT(read.size(), previous); // a shorter limit keeps fewer pictures
            previous = read.size();
        }
    }
}

TEST(AnimateCli, ExitCodesAndMessages) {
    QTemporaryDir dir;
    const QString gif = dir.filePath("x.gif");
    // Code 2 stands for a command line that cannot be used and comes with the usage text; code 1
    // is for files that cannot be read or written. Each word in inMessage must appear on stderr.
    struct Case {
        QStringList args;
        int code;
        QStringList inMessage;
    } cases[] = {
        {{"--animate", dir.filePath("x.png"), "-"}, 2, {"x.png", ".gif", ".webp"}},
        {{"--animate", dir.filePath("noext"), "-"}, 2, {"noext", "animation format"}},
        {{"--animate=", "-"}, 2, {"animation format"}},
        {{"-", "--animate"}, 2, {"--animate needs a value"}},
        {{"--max-seconds", "-1", "--animate", gif, "-"}, 2, {"--max-seconds", "-1"}},
        {{"--max-seconds", "soon", "--animate", gif, "-"}, 2, {"--max-seconds", "soon"}},
        {{"--max-seconds", "inf", "--animate", gif, "-"}, 2, {"--max-seconds"}},
        {{"--max-seconds", "5", "-"}, 2, {"--max-seconds needs --animate"}},
        {{"--animate", dir.filePath("no/such/dir/x.gif"), "-"}, 1, {"cannot write", "x.gif"}},
        {{"--animate", gif, dir.filePath("missing.txt")}, 1, {"missing.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.args.join(' ')));
        const RenderRun r = runRenderer(c.args, Drawing);
        EXPECT_EQ(r.exitCode, c.code);
        for (const QString& word : c.inMessage)
            EXPECT_TRUE(r.err.contains(word.toUtf8())) << r.err.constData();
        if (c.code == 2) {
            EXPECT_TRUE(r.err.contains("usage:")) << r.err.constData();
        }
    }
    EXPECT_FALSE(QFile::exists(gif));
    EXPECT_FALSE(QFile::exists(dir.filePath("x.png")));
}

// A write that fails half-way (the file-size limit stands in for a full disk) leaves the
// older animation whole.
TEST(AnimateCli, FailedWriteKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString out = dir.filePath("keep.gif");
    ASSERT_EQ(runRenderer({"--size", "20x10", "--animate", out, "-"}, "Fill(0,0:255);\n").exitCode,
              0);
    QFile old(out);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray before = old.readAll();
    old.close();
    // Fifty fills in different colours, the largest 49 * 300000 = 14700000 and so still within 24
    // bits. The animation has to come to more than 4096 bytes, or the limit below would never be
    // reached.
    QByteArray text;
    for (int i = 0; i < 50; ++i)
        text += "Break\nFill(0,0:" + QByteArray::number(i * 300000) + ");\n";
    QProcess p;
    p.setChildProcessModifier([] {
        // Runs in the child between fork and exec, so the test process keeps its own limits. By
        // default SIGXFSZ kills the process; ignored, which lasts through exec, it lets the write
        // fail with an error that the renderer can report.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        // Reads the present limits first so that only the soft one changes and the hard one is
        // passed back as it was.
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    p.start(QStringLiteral(CRAYONIX_RENDER), {"--size", "300x300", "--animate", out, "-"});
    p.write(text);
    // Ends the renderer's input. Without it a read from stdin would wait for more until the
    // timeout.
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(p.readAllStandardError().contains("keep.gif"));
    // Opens the path afresh, so this reads whatever file now bears the name, even if the old one
    // was replaced.
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), before);
}

// On a terminal, stderr shows the frames written on one line.
TEST(AnimateCli, ProgressOnATerminalOnly) {
    const QString script = QStandardPaths::findExecutable("script");
    if (script.isEmpty()) GTEST_SKIP() << "no script(1) to give the renderer a terminal";
    QTemporaryDir dir;
    QFile input(dir.filePath("drawing.txt"));
    ASSERT_TRUE(input.open(QIODevice::WriteOnly));
    input.write(Drawing);
    input.close();
    const QString out = dir.filePath("t.gif");
    // script passes the command to a shell, hence the quotes around the paths. The drawing comes
    // from a file, closed beforehand so that it is fully written, because stdin is not used to
    // feed it here.
    const QString command = QStringLiteral("'%1' --size 120x90 --animate '%2' '%3'")
                                .arg(QStringLiteral(CRAYONIX_RENDER), out, input.fileName());
    QProcess p;
    p.start(script, {"-qec", command, "/dev/null"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    const QByteArray shown = p.readAllStandardOutput(); // the terminal's output
    const int frames = int(crayonix::planFrames(scriptOf(Drawing), 0).frames.size());
    EXPECT_TRUE(shown.contains("animation frame " + QByteArray::number(frames) + " of " +
                               QByteArray::number(frames)))
        << shown.constData();
    EXPECT_TRUE(shown.contains('\r'));
    EXPECT_EQ(readAnimation(out).size(), size_t(frames));
}

TEST(AnimateCli, HelpDescribesTheAnimation) {
    // Help that was asked for goes to stdout with code 0, unlike the usage text after a bad
    // command line.
    const RenderRun r = runRenderer({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* word : {"--animate FILE", "--max-seconds S", ".gif", ".webp", "30", "2 s"})
        EXPECT_TRUE(r.out.contains(word)) << word;
}
