/*
 * Runs the renderer as a separate process and checks what a caller can see: pictures, standard
 * output, messages and exit codes. Scripts come from a fixture file or through standard input, and
 * pictures go to a temporary folder, where they are loaded again to look at single pixels. The
 * tests share no state, so they can run in any order. The last one starts the process itself,
 * because it has to change the child's limits before the renderer begins.
 */
#include <gtest/gtest.h>

#include "tests/cli/render_process.h"
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

using namespace std::chrono_literals;

using crayonix::test::RenderRun;
using crayonix::test::runRenderer;

namespace {

QString data(const char* name) {
    return QStringLiteral(CRAYONIX_TEST_DATA "/") + QString::fromLatin1(name);
}

// Scripts write these colours as numbers with red in the lowest byte: 255 is red, 65280 green and
// 16711680 blue.
const QRgb Red = qRgb(255, 0, 0), Blue = qRgb(0, 0, 255), Green = qRgb(0, 255, 0),
           White = qRgb(255, 255, 255);

} // namespace

// The fixture mixes LF, CR and CR LF line ends.
TEST(Render, ScriptFileToPng) {
    QTemporaryDir dir;
    const QString out = dir.filePath("out.png");
    const RenderRun r = runRenderer({"--size", "100x80", "-o", out, data("cli_script.txt")});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    const QImage img(out);
    ASSERT_EQ(img.size(), QSize(100, 80));
    EXPECT_EQ(img.pixel(50, 20), Red);
    EXPECT_EQ(img.pixel(50, 50), Blue); // the fill stops at the red line
    EXPECT_EQ(img.pixel(50, 10), White);
    EXPECT_EQ(img.pixel(80, 50), Green); // the ellipse's right end
    EXPECT_EQ(img.pixel(99, 79), Blue);

    // Without --size the canvas is 800x600.
    const RenderRun d = runRenderer({"-o", out, data("cli_script.txt")});
    ASSERT_EQ(d.exitCode, 0);
    EXPECT_EQ(QImage(out).size(), QSize(800, 600));
}

// The stamps come from the program's pictures, drawn inside their square only.
TEST(Render, StampsFromThePictures) {
    QTemporaryDir dir;
    const QString out = dir.filePath("s.png");
    const RenderRun r = runRenderer({"--size", "100x100", "-o", out, "-"}, "Stamp(50,50:7);\n");
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    const QImage img(out);
    int inside = 0, outside = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            // The square is 32 pixels wide around the stamp's point: 50 - 16 = 34 is the first
            // column and row inside, 50 + 16 = 66 the first beyond.
            const bool in = x >= 34 && x < 66 && y >= 34 && y < 66;
            (in ? inside : outside) += img.pixel(x, y) != White;
        }
    // Only a rough lower bound, so the test does not depend on the exact drawing of the stamp.
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
}

// With three lines, an undo count n of 1 or more draws the first 3 - n + 1 of them. Count 1 still
// draws the green fill, 2 stops after Break and 3 after the red fill. A count beyond the script,
// 99, acts like 3, and a negative one like 0.
TEST(Render, UndoRendersTheFirstUndoneLineToo) {
    const QByteArray script = "Fill(0,0:255);\nBreak\nFill(0,0:65280);\n";
    struct Case {
        const char* undo;
        QRgb colour;
    } cases[] = {{"0", Green}, {"1", Green}, {"2", Red}, {"3", Red}, {"99", Red}, {"-5", Green}};
    QTemporaryDir dir;
    const QString out = dir.filePath("u.bmp");
    for (const auto& k : cases) {
        // The -5 follows --undo as a separate word and must be taken as its value, not as an
        // option.
        const RenderRun r = runRenderer({"--size=20x10", "--undo", k.undo, "-o", out, "-"}, script);
        ASSERT_EQ(r.exitCode, 0) << k.undo << r.err.constData();
        EXPECT_EQ(QImage(out).pixel(5, 5), k.colour) << k.undo;
    }
}

// The input has a CR LF, a lone CR and a last line without an end; each comes back ending in a
// single LF.
TEST(Render, PrintScriptFromStdin) {
    const RenderRun r = runRenderer({"--print-script", "-"}, "Break\r\nLine(1,2,3,4:0:5);\rSlide");
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "Break\nLine(1,2,3,4:0:5);\nSlide\n");
}

// Transforms apply in order before the render, and --print-script shows their result.
TEST(Render, TransformsInOrder) {
    QTemporaryDir dir;
    const QString out = dir.filePath("t.png");
    // Moving first takes x from 10 and 20 to 40 and 50, and the flip on a canvas 100 wide makes
    // them 60 and 50. Flipping first gives 90 and 80, and the move then 120 and 110, so the two
    // orders cannot be confused.
    const QByteArray script = "Line(10,5,20,5:255:1);\n";
    const RenderRun moved = runRenderer({"--size", "100x10", "--transform", "move:30,0",
                                         "--transform", "flip-h", "--print-script", "-o", out, "-"},
                                        script);
    ASSERT_EQ(moved.exitCode, 0) << moved.err.constData();
    EXPECT_EQ(moved.out, "Line(60,5,50,5:255:1);\n");
    EXPECT_EQ(QImage(out).pixel(55, 5), Red);
    // This point was on the line before the transforms.
    EXPECT_EQ(QImage(out).pixel(15, 5), White);
    const RenderRun other = runRenderer(
        {"--size=100x10", "--transform=flip-h", "--transform=move:30,0", "--print-script", "-"},
        script);
    EXPECT_EQ(other.out, "Line(120,5,110,5:255:1);\n");
}

// The capital letters in b.BMP check that the case of the extension does not matter.
TEST(Render, EveryFormatByExtension) {
    QTemporaryDir dir;
    for (const char* name : {"a.png", "b.BMP", "c.jpg", "d.jpeg", "e.xpm"}) {
        const QString out = dir.filePath(name);
        const RenderRun r = runRenderer({"--size", "30x20", "-o", out, "-"}, "Fill(0,0:255);\n");
        ASSERT_EQ(r.exitCode, 0) << name << r.err.constData();
        const QImage img(out);
        ASSERT_EQ(img.size(), QSize(30, 20)) << name;
        // JPEG is lossy, so the red is checked within bounds instead of exactly.
        EXPECT_GT(qRed(img.pixel(10, 10)), 240) << name;
        EXPECT_LT(qBlue(img.pixel(10, 10)), 15) << name;
    }
}

// Code 2 means that the command line is wrong, including an output name whose format is not
// supported. Code 1 means that the command line is fine but a file cannot be read or written; a
// folder given as the script counts as unreadable.
TEST(Render, ExitCodes) {
    QTemporaryDir dir;
    const QString script = data("cli_script.txt");
    struct Case {
        QStringList args;
        int code;
        QByteArray inMessage; // owns its text: some are made from the folder's path
    } cases[] = {
        {{}, 2, "usage:"},
        {{"--bogus", script}, 2, "--bogus"},
        {{"--size", "0x5", script}, 2, "--size"},
        {{"--size", "80", script}, 2, "--size"},
        {{"--size", "99999x20", script}, 2, "--size"},
        {{"--size"}, 2, "needs a value"},
        {{script, "-o"}, 2, "-o needs a value"},
        {{"-size", "10x10", script}, 2, "unknown option -size"},
        {{"--help=yes"}, 2, "--help takes no value"},
        {{"--undo", "two", script}, 2, "--undo"},
        {{"-o", dir.filePath("x.gif"), script}, 2, "x.gif"},
        {{"-o", dir.filePath("noext"), script}, 2, "noext"},
        {{script, script}, 2, "more than one"},
        {{"--transform", "no-such-op", script}, 2, "no-such-op"},
        {{dir.filePath("missing.txt")}, 1, "missing.txt"},
        {{dir.path()}, 1, dir.path().toUtf8()},
        {{"-o", dir.filePath("no/such/dir/out.png"), script}, 1, "out.png"},
    };
    for (const auto& k : cases) {
        const RenderRun r = runRenderer(k.args);
        EXPECT_EQ(r.exitCode, k.code) << qPrintable(k.args.join(' '));
        EXPECT_TRUE(r.err.contains(k.inMessage)) << r.err.constData();
    }
    // A refused output name must not leave an empty file behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("x.gif")));
}

TEST(Render, OutputSpellings) {
    QTemporaryDir dir;
    const QString out = dir.filePath("o.png");
    for (const QStringList& spelling : {QStringList{"-o", out}, QStringList{"--output", out},
                                        QStringList{"--output=" + out}, QStringList{"-o" + out}}) {
        // Each spelling has to create the file anew, or the picture of the previous one would pass
        // for its own.
        QFile::remove(out);
        const RenderRun r =
            runRenderer(spelling + QStringList{"--size", "4x3", "-"}, "Fill(0,0:255);\n");
        ASSERT_EQ(r.exitCode, 0) << qPrintable(spelling.join(' ')) << r.err.constData();
        EXPECT_EQ(QImage(out).size(), QSize(4, 3)) << qPrintable(spelling.join(' '));
    }
}

// After "--" everything is a script name, and "-" alone is stdin.
TEST(Render, DoubleDashEndsTheOptions) {
    const RenderRun r = runRenderer({"--print-script", "--", "-"}, "Break\n");
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_EQ(r.out, "Break\n");
    // Here --size is a script's name. The run fails with 1, for an unreadable file, and not with
    // 2, for an option that lacks its value.
    const RenderRun named = runRenderer({"--", "--size"});
    EXPECT_EQ(named.exitCode, 1);
    EXPECT_TRUE(named.err.contains("cannot read --size")) << named.err.constData();
}

TEST(Render, HelpDescribesEverything) {
    const RenderRun r = runRenderer({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* word : {"--size", "--undo", "--transform", "--print-script", "-o FILE",
                             "stdin", "png", "jpeg", "xpm", "Exit status"})
        EXPECT_TRUE(r.out.contains(word)) << word;
}

// A failed write leaves the previous picture whole.
// A write that fails half-way (the file-size limit stands in for a full disk) leaves the
// old picture whole.
TEST(Render, FailedWriteKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString out = dir.filePath("keep.bmp");
    ASSERT_EQ(runRenderer({"--size", "10x10", "-o", out, "-"}, "Fill(0,0:255);\n").exitCode, 0);
    // The lambda's file object closes the file on return, before the second run tries to replace
    // it.
    const QByteArray before = [&] {
        QFile f(out);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    QProcess p;
    // Runs in the child between fork and exec, so the test's own process keeps its limits. Both
    // the ignored signal and the limit survive exec and reach the renderer.
    p.setChildProcessModifier([] {
        // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error the
        // renderer can report.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Far too little for the new picture: 400x400 pixels take 160,000 bytes even at one byte
        // each. Only the soft limit is changed; the hard one keeps the value just read.
        limit.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    p.start(QStringLiteral(CRAYONIX_RENDER), {"--size", "400x400", "-o", out, "-"});
    p.write("Fill(0,0:65280);\n");
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(p.readAllStandardError().contains("keep.bmp"));
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compares bytes, not pixels, so even a rewrite of the same picture in another form would
    // fail.
    EXPECT_EQ(f.readAll(), before);
}
