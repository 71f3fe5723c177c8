/*
 * Checks the SCRIPT LANGUAGE section of the renderer's manual page against the engine's line
 * layouts and against the renderer itself. The page is parsed into one entry for each .TP
 * paragraph, and both tests walk these entries. The first compares the forms and examples with the
 * layouts and then looks for commands the page leaves out. The second pipes each example into the
 * renderer, with and without the documented command, and expects different results.
 */
#include <gtest/gtest.h>

#include "tests/cli/render_process.h"
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>

#include "engine/command.h"

using crayonix::test::RenderRun;
using crayonix::test::runRenderer;
using namespace crayonix;

namespace {

// One command of the manual page's SCRIPT LANGUAGE section: its form and its example.
struct Entry {
    QString form;
    QStringList example;
};

// Text as man shows it: font changes dropped, escaped characters plain.
QString plain(QString roff) {
    static const QRegularExpression font(QStringLiteral(R"(\\f[BIRP])"));
    roff.remove(font);
    roff.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    roff.replace(QStringLiteral("\\~"), QStringLiteral(" "));
    // This replacement comes last: if \e went first, \e- would turn into \- and then lose its
    // backslash to the hyphen rule.
    roff.replace(QStringLiteral("\\e"), QStringLiteral("\\"));
    return roff;
}

// Walks the lines as a small state machine: .TP opens an entry, the line after it is the form, and
// the lines between .EX and .EE are the example. Other text is ignored. A page that cannot be
// opened gives an empty list, so the first test goes on to report the commands as undocumented.
std::vector<Entry> scriptLanguageSection() {
    QFile page(QStringLiteral(CRAYONIX_RENDER_MANUAL));
    EXPECT_TRUE(page.open(QIODevice::ReadOnly)) << CRAYONIX_RENDER_MANUAL;
    const QStringList lines = QString::fromUtf8(page.readAll()).split(u'\n');
    std::vector<Entry> entries;
    bool inSection = false, tag = false, example = false;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String(".SH "))) {
            // Any other section heading ends the section.
            inSection = line == QLatin1String(".SH SCRIPT LANGUAGE");
            continue;
        }
        if (!inSection) continue;
        if (line == QLatin1String(".TP")) {
            entries.emplace_back();
            tag = true;
        } else if (tag) {
            // For example, .B Fill(\fIx\fR,\fIy\fR:\fIcolour\fR); becomes Fill(x,y:colour);
            entries.back().form = plain(line).remove(QRegularExpression(QStringLiteral("^\\.B ")));
            tag = false;
        } else if (line == QLatin1String(".EX")) {
            example = true;
        } else if (line == QLatin1String(".EE")) {
            example = false;
        } else if (example && !entries.empty()) {
            // Text of an example ahead of the first .TP has no entry to go to, hence the check for
            // an empty list.
            entries.back().example << plain(line);
        }
    }
    return entries;
}

std::string words(const QStringList& lines) {
    return lines.join(u'\n').toStdString() + "\n";
}

QString renderTo(const QString& file, const QStringList& script) {
    const RenderRun r = runRenderer({"--size", "200x150", "-o", file, "-"},
                                    QByteArray::fromStdString(words(script)));
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    return file;
}

// Counts frames by reading until a null image comes back, so a file that cannot be read counts as
// 0.
int animationPictures(const QString& file, const QStringList& script) {
    const RenderRun r = runRenderer({"--size", "200x150", "--animate", file, "-"},
                                    QByteArray::fromStdString(words(script)));
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    QImageReader reader(file);
    int pictures = 0;
    while (!reader.read().isNull()) ++pictures;
    return pictures;
}

} // namespace

// Every kind of line the renderer reads is in the section, written with the separators and
// number of words the renderer reads it with; every example is in the form Crayonix writes.
TEST(ScriptLanguage, TheManualPageDescribesEveryKindOfLine) {
    const std::vector<Entry> entries = scriptLanguageSection();
    std::map<int, QString> documented;
    for (const Entry& e : entries) {
        const int kind = commandKind(e.form.toStdString());
        // A form that is no command ends the test here, before its kind is used to look up a
        // layout.
        ASSERT_NE(kind, KindNone) << "not a command: " << e.form.toStdString();
        EXPECT_FALSE(documented.count(kind)) << "twice: " << e.form.toStdString();
        documented[kind] = e.form;
        const LineLayout& layout = layoutOf(kind);
        QString separators;
        for (QChar c : e.form)
            if (QStringLiteral("(),:").contains(c)) separators += c;
        if (layout.fieldCount == 0) {
            EXPECT_EQ(e.form.toStdString(), std::string(layout.word));
        } else {
            EXPECT_TRUE(e.form.startsWith(QLatin1String(layout.word.data(), layout.word.size())));
            // Fill(x,y:colour); yields "(,:)". The layout's own list lacks the closing
            // parenthesis, so it is added for the comparison.
            EXPECT_EQ(separators.toStdString(), std::string(layout.separators) + ")")
                << e.form.toStdString();
            EXPECT_TRUE(e.form.endsWith(QLatin1String(");"))) << e.form.toStdString();
        }

        ASSERT_FALSE(e.example.isEmpty()) << "no example: " << e.form.toStdString();
        // An example may include other commands to set the scene, but the render test needs at
        // least one line of the entry's own kind to take away.
        bool hasOwnKind = false;
        for (const QString& line : e.example) {
            const std::string text = line.toStdString();
            const int lineKind = commandKind(text);
            EXPECT_NE(lineKind, KindNone) << text;
            hasOwnKind = hasOwnKind || lineKind == kind;
            if (layoutOf(lineKind).fieldCount > 0) {
                // Reading the line and writing it back must give the same text, so a spelling the
                // writer would not produce fails.
                EXPECT_EQ(commandText(readCommand(text)), text);
            }
        }
        EXPECT_TRUE(hasOwnKind) << e.form.toStdString();
    }
    // Relies on the kinds being consecutive numbers from KindBreak to KindSlide.
    for (int kind = KindBreak; kind <= KindSlide; ++kind)
        EXPECT_TRUE(documented.count(kind)) << layoutOf(kind).word;
}

// The renderer draws each example, and its command is what makes the difference: the drawing
// commands change the picture, Break and Slide the pictures of the animation.
TEST(ScriptLanguage, EveryExampleOfTheManualPageRenders) {
    QTemporaryDir dir;
    for (const Entry& e : scriptLanguageSection()) {
        SCOPED_TRACE(e.form.toStdString());
        const int kind = commandKind(e.form.toStdString());
        // May end up empty when the example has only lines of its own kind; words() then still
        // sends one line end.
        QStringList without;
        for (const QString& line : e.example)
            if (commandKind(line.toStdString()) != kind) without << line;

        const QImage with(renderTo(dir.filePath("with.png"), e.example));
        ASSERT_FALSE(with.isNull());
        // Same size and format as the rendered picture, because images that differ in either
        // compare as unequal whatever they show.
        QImage white(with.size(), with.format());
        white.fill(Qt::white);
        EXPECT_NE(with, white);
        if (layoutOf(kind).fieldCount > 0) {
            EXPECT_NE(with, QImage(renderTo(dir.filePath("without.png"), without)));
        } else {
            EXPECT_NE(animationPictures(dir.filePath("with.gif"), e.example),
                      animationPictures(dir.filePath("without.gif"), without));
        }
    }
}
