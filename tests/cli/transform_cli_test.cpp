/*
 * Tests the --transform option by piping small scripts into the renderer and comparing the script
 * it prints with one worked out by hand. One test covers the transforms alone and chained, one
 * their interplay with --undo and the picture, and one the refusal of malformed transforms.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/cli/render_process.h"

using crayonix::test::RenderRun;
using crayonix::test::runRenderer;

// One run per transform on an 800 x 595 canvas, the script read back with --print-script.
TEST(TransformCli, EachTransformRewritesTheScript) {
    const QByteArray line = "Line(100,100,300,200:255:5);\n";
    // The canvas centre is (400, 297.5). Zoom counts in tenths: zoom:11 takes x from 100 to 400 -
    // 300 * 1.1 = 70, y from 100 to 297.5 - 197.5 * 1.1 = 80.25 and the width from 5 to 5.5.
    // Center shifts by whole numbers, here 200 and 146, although the exact distance down is 146.5.
    // Invert subtracts the colour from 16777215.
    struct Case {
        QStringList ops;
        QByteArray in, out;
    } cases[] = {
        {{"move:10,0"}, "Line(10,20,30,40:255:5);\n", "Line(20,20,40,40:255:5);\n"},
        {{"move:0,-100"}, "Stamp(12,30:4:16);\n", "Stamp(12,-70:4:16);\n"},
        {{"center"}, "Line(100,100,300,202:0:5);\n", "Line(300,246,500,348:0:5);\n"},
        {{"zoom:11"}, line, "Line(70,80.25,290,190.25:255:5.5);\n"},
        {{"zoom:20", "zoom:5"}, line, line},
        {{"zoom:20,10"}, line, "Line(-200,100,200,200:255:10);\n"},
        {{"flip-h"}, line, "Line(700,100,500,200:255:5);\n"},
        {{"flip-v"}, line, "Line(100,495,300,395:255:5);\n"},
        {{"rotate:90"}, "Fill(500,297.5:0);\n", "Fill(400,397.5:0);\n"},
        {{"invert"}, "Fill(100,100:255);\n", "Fill(100,100:16776960);\n"},
        {{"flip-h", "invert", "move:-10,0"},
         "Ellipse(200,300,100,50:30:255:5);\nBreak\nSlide\n",
         "Ellipse(590,300,100,50:-30:16776960:5);\nBreak\nSlide\n"},
    };
    for (const Case& c : cases) {
        QStringList args{"--size", "800x595", "--print-script"};
        // Each operation gets its own --transform, in the order of the table.
        for (const QString& op : c.ops) args << "--transform" << op;
        args << "-";
        const RenderRun r = runRenderer(args, c.in);
        EXPECT_EQ(r.exitCode, 0) << c.ops.join(' ').toStdString() << ": " << r.err.constData();
        EXPECT_EQ(r.out, c.out) << c.ops.join(' ').toStdString();
    }
}

// --undo reaches the transforms: center looks at the visible lines only, moves all of them,
// and the picture shows the rewritten visible lines.
TEST(TransformCli, UndoCountAndPicture) {
    QTemporaryDir dir;
    const QString out = dir.filePath("t.png");
    // Undoing 2 of 4 lines leaves three visible. The visible Line spans x 10 to 20 at y 10, so its
    // middle (15,10) moves to (50,40), a shift of 35 and 30 that the hidden last line receives
    // too.
    const RenderRun r = runRenderer({"--size", "100x80", "--undo", "2", "--transform", "center",
                                     "--transform", "invert", "--print-script", "-o", out, "-"},
                                    "Fill(0,0:16777215);\nLine(10,10,20,10:16777215:3);\nBreak\n"
                                    "Line(0,0,0,0:0:1);\n");
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_EQ(r.out,
              "Fill(35,30:0);\nLine(45,40,55,40:0:3);\nBreak\nLine(35,30,35,30:16777215:1);\n");
    const QImage img(out);
    ASSERT_EQ(img.size(), QSize(100, 80));
    EXPECT_EQ(img.pixel(50, 40), qRgb(0, 0, 0));
}

TEST(TransformCli, BadTransformExitsTwo) {
    // An unknown name, a missing number, a fraction where a whole number is wanted, and one number
    // instead of two.
    for (const char* op : {"spin", "zoom:", "rotate:1.5", "move:1"}) {
        const RenderRun r =
            runRenderer({"--print-script", "--transform", op, "-"}, "Fill(1,1:0);\n");
        EXPECT_EQ(r.exitCode, 2) << op;
        EXPECT_TRUE(r.out.isEmpty()) << op;
        EXPECT_TRUE(r.err.contains(op)) << op << ": " << r.err.constData();
    }
}
