/*
 * Tests the PDF output of the renderer and the options around it. The first test renders one
 * script to a PDF and to a PNG, feeds the PNG to the engine's own PDF writer and compares the
 * facts read from both documents. The second checks exit codes and messages for page options, a
 * failed write and the version.
 */
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "engine/print_page.h"
#include "engine/version.h"
#include "tests/cli/render_process.h"
#include "tests/support/pdf_facts.h"

using crayonix::test::RenderRun;
using crayonix::test::runRenderer;

// The renderer's page is the window's: the same paper, orientation and picture.
TEST(RenderPdf, OnePageAsTheEditorPrintsIt) {
    QTemporaryDir dir;
    const QByteArray script = "Fill(0,0:255);\nLine(5,5,60,40:16711680:3);\n";
    struct Case {
        QStringList args;
        QSize canvas;
        QPageSize::PageSizeId paper;
        QSizeF points;
    };
    // Without --page the paper is A4. The canvas decides the orientation: 80x50 is wider than high
    // and gives 842 by 595 points, 50x80 gives 595 by 842.
    const Case cases[] = {
        {{}, {80, 50}, QPageSize::A4, {842, 595}},
        {{"--page", "a4"}, {50, 80}, QPageSize::A4, {595, 842}},
        {{"--page", "Letter"}, {80, 50}, QPageSize::Letter, {792, 612}},
    };
    for (const Case& c : cases) {
        const QString size = QStringLiteral("%1x%2").arg(c.canvas.width()).arg(c.canvas.height());
        const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
        const QString png = dir.filePath(QStringLiteral("page.png"));
        RenderRun r = runRenderer(QStringList{"--size", size, "-o", pdf, "-"} + c.args, script);
        ASSERT_EQ(r.exitCode, 0) << r.err.constData();
        ASSERT_EQ(runRenderer({"--size", size, "-o", png, "-"}, script).exitCode, 0);

        const QString same = dir.filePath(QStringLiteral("same.pdf"));
        QString reason;
        ASSERT_TRUE(crayonix::writePicturePdf(same, QImage(png), c.paper, reason));
        const auto facts = crayonix::testing::readPdf(pdf);
        const auto expected = crayonix::testing::readPdf(same);
        EXPECT_EQ(facts.pages, 1);
        // The table holds whole points, while A4 is about 595.28 by 841.89, so a difference of up
        // to one point passes here. The comparison with the engine's document below is exact.
        EXPECT_NEAR(facts.mediaBox.width(), c.points.width(), 1.0);
        EXPECT_NEAR(facts.mediaBox.height(), c.points.height(), 1.0);
        EXPECT_EQ(facts.mediaBox, expected.mediaBox);
        EXPECT_EQ(facts.imageSize, expected.imageSize);
        // Two documents without an image could agree on an invalid size, so equality alone proves
        // too little.
        EXPECT_TRUE(facts.imageSize.isValid());
    }
}

// Exit code 2 stands for a wrong command line and 1 for a file that cannot be written, here
// because its folder does not exist.
TEST(RenderPdf, PageAndVersionOptions) {
    QTemporaryDir dir;
    struct Case {
        QStringList args;
        int code;
        QByteArray said;
    } cases[] = {
        {{"--page", "a5", "-o", dir.filePath("x.pdf"), "-"}, 2, "--page wants a4 or letter"},
        {{"--page", "letter", "-o", dir.filePath("x.png"), "-"}, 2, "--page needs -o FILE.pdf"},
        {{"-o", dir.filePath("no/such/x.pdf"), "-"}, 1, "x.pdf"},
        {{"--version"}, 0, QByteArray("crayonix-render ") + crayonix::Version},
    };
    for (const Case& c : cases) {
        const RenderRun r = runRenderer(c.args, "Fill(0,0:255);\n");
        EXPECT_EQ(r.exitCode, c.code) << qPrintable(c.args.join(' '));
        // Both streams are searched, so the row does not say which one carries the text.
        EXPECT_TRUE((r.err + r.out).contains(c.said)) << r.err.constData() << r.out.constData();
    }
}
