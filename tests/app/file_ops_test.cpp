/*
 * Runs FileOps against a real document and canvas, with a fake window and scripted dialogs in
 * place of the user. Each test puts a known drawing in place, queues the answers the dialogs will
 * give, calls one operation, and then looks at the script, the picture, the files in a temporary
 * folder and what the host was told. Colours in scripts and tools keep red in the lowest byte, so
 * 255 is red and 16777215 is white, while the image is checked with qRgb values.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/engine/drawing_fixture.h"

#include "tests/app/file_helpers.h"

#include "app/file_ops.h"
#include "engine/picture_files.h"
#include "tests/app/scripted_dialogs.h"

using namespace crayonix;

namespace {

using test::FakeStamps;

using crayonix::testing::readAll;
using crayonix::testing::writeBytes;

// Stands in for the window: it keeps the last state set for each switch and logs the calls whose
// order or absence the tests check. Mouse, resize and strip changes are not logged, so they can
// only be checked by their final value.
class FakeHost : public FileOpsHost {
public:
    QSize visible{120, 90};
    bool paintTimer = true, resizeAttached = true, strip = false, ignoreMouse = false;
    QStringList log;
    QSize visibleCanvasSize() const override { return visible; }
    void setPaintTimerRunning(bool on) override {
        paintTimer = on;
        log << (on ? "paintOn" : "paintOff");
    }
    void setIgnoreMouse(bool ignore) override { ignoreMouse = ignore; }
    void stopPlayback() override { log << "stop"; }
    void setResizeHandlerAttached(bool a) override { resizeAttached = a; }
    void setFrameStripVisible(bool v) override { strip = v; }
    void colorsChanged() override { log << "colors"; }
};

// Gives each test its own drawing, host, dialogs and folder. ops is built from the members
// declared above it, so it has to stay below them.
class FileOpsTest : public ::testing::Test {
protected:
    test::Drawing d{50, 40};
    Document& document = d.document;
    ToolSettings& tools = d.tools;
    Canvas& canvas = d.canvas;
    FakeHost host;
    ScriptedDialogs dialogs;
    FileOps ops{document, canvas, d.replay, tools, host, dialogs};
    QTemporaryDir dir;

    QString path(const char* name) const { return dir.filePath(name); }

    // A drawing of a red dot at (3, 4) on 50 x 40, modified; undone lines at its end.
    void drawSomething(std::initializer_list<const char*> undone = {}) {
        // Two lines stay in force, so a script count of 2 in the tests means that the drawing was
        // left alone.
        Script s;
        s.append("Break");
        s.append("Line(3,4,3,4,255,1)");
        for (const char* l : undone) s.append(l);
        // The undone lines are the last ones of the script, so their number is all that load
        // needs.
        d.load(s, int(undone.size()));
        // Marks the old picture: a white pixel here later shows that the drawing is gone.
        canvas.image().setPixel(3, 4, qRgb(255, 0, 0));
        document.markModified();
    }

    void savePicture(const char* name, const QImage& img, const QByteArray& script) {
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(img.save(path(name)));
        // A null array writes no script file, while an empty one that is not null writes an empty
        // file.
        if (!script.isNull()) writeBytes(path(name) + ".txt", script);
    }
};

QImage bluePicture(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(qRgb(0, 0, 255));
    return img;
}

} // namespace

TEST_F(FileOpsTest, SaveWritesBothFilesDropsUndoneLinesAndPointsTheDialogsThere) {
    drawSomething({"Break"});
    dialogs.saveNames = {path("cat")}; // the dialog's default suffix
    ops.save();
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("|").toStdString();
    EXPECT_EQ(dialogs.lastSaveFilter, QString(SavePictureFilter));
    // The name without extension became cat.bmp, and the script's name is the full picture name
    // plus .txt. The undone "Break" is missing from it.
    EXPECT_EQ(readAll(path("cat.bmp.txt")), QByteArray("Break\nLine(3,4,3,4,255,1)\n"));
    QImage saved(path("cat.bmp"));
    EXPECT_EQ(saved.size(), QSize(50, 40));
    EXPECT_EQ(saved.pixel(3, 4), qRgb(255, 0, 0));
    // Saving drops the undone lines from the document too, so they cannot be redone afterwards.
    EXPECT_EQ(document.undoCount(), 0);
    EXPECT_EQ(document.script().count(), 2);
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(ops.openPlace().fileName, path("cat.bmp"));
    EXPECT_EQ(ops.openPlace().folder, dir.path());
    EXPECT_EQ(ops.savePlace().fileName, path("cat.bmp"));

    // The next save dialog starts there.
    ops.save();
    EXPECT_EQ(dialogs.lastSavePlace.fileName, path("cat.bmp"));
}

TEST_F(FileOpsTest, CancelledOrFailedSaveKeepsTheDrawingModified) {
    drawSomething();
    ops.save(); // cancelled
    EXPECT_TRUE(document.isModified());
    EXPECT_TRUE(dialogs.errors.isEmpty());

    dialogs.saveNames = {path("cat.gif")}; // no writer for GIF
    ops.save();
    EXPECT_TRUE(document.isModified());
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].contains("cat.gif"));
    // A failed picture must not leave a lone script behind either.
    EXPECT_FALSE(QFile::exists(path("cat.gif")));
    EXPECT_FALSE(QFile::exists(path("cat.gif.txt")));
    // The dialogs' place moves only after a save that worked.
    EXPECT_EQ(ops.openPlace().fileName, QString());
}

TEST_F(FileOpsTest, OpenWithScriptLoadsItAndShowsTheStripForSlides) {
    drawSomething();
    savePicture("pic.png", bluePicture(64, 48), "Break\r\nFill(1,1,255)\r\nslide\r\n");
    host.strip = false;
    EXPECT_TRUE(ops.open(path("pic.png")));
    // The CR of each CRLF ending is not part of the line.
    EXPECT_EQ(document.script().lines(),
              (std::vector<std::string>{"Break", "Fill(1,1,255)", "slide"}));
    EXPECT_EQ(document.undoCount(), 0);
    EXPECT_EQ(canvas.image().size(), QSize(64, 48));
    EXPECT_EQ(canvas.image().pixel(63, 47), qRgb(255, 0, 0)); // the script's fill, not blue
    EXPECT_TRUE(host.strip);
    EXPECT_FALSE(host.resizeAttached);
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(host.ignoreMouse); // until the next paint tick
    // The paint timer is off while the drawing is being replaced and is started again at the end.
    EXPECT_EQ(host.log, (QStringList{"paintOff", "stop", "paintOn"}));
    EXPECT_EQ(ops.savePlace().fileName, path("pic.png"));
    EXPECT_EQ(ops.savePlace().folder, dir.path());
    EXPECT_EQ(ops.openPlace().fileName, path("pic.png"));
}

TEST_F(FileOpsTest, OpenWithoutScriptShowsThePicturesOwnPixels) {
    drawSomething();
    host.strip = true;
    savePicture("b.PNG", bluePicture(30, 20), QByteArray());
    writeBytes(path("b.txt"), "Break\nFill(2,2,0)\n"); // the replaced-extension name
    ASSERT_TRUE(ops.open(path("b.PNG")));
    // With no b.PNG.txt there, the script is found under the name with its extension replaced.
    EXPECT_EQ(document.script().count(), 2);

    // With neither script file left, the second open has to drop the lines loaded by the first.
    QFile::remove(path("b.txt"));
    ASSERT_TRUE(ops.open(path("b.PNG")));
    EXPECT_TRUE(document.script().empty());
    EXPECT_FALSE(host.strip);
    EXPECT_EQ(canvas.image().size(), QSize(30, 20));
    EXPECT_EQ(canvas.image().pixel(10, 10), qRgb(0, 0, 255));
}

TEST_F(FileOpsTest, AScriptOfAnyContentOpens) {
    QByteArray junk("\xEF\xBB\xBF");
    // 37 is odd, so i * 37 runs through all 256 byte values before repeating; 4096 bytes hold each
    // value 16 times, zero bytes and line breaks included.
    for (int i = 0; i < 4096; ++i) junk += char((i * 37) % 256);
    // Numbers far beyond the range of int, a command with empty arguments and one very long line.
    junk += "\nLine(1,1,1e308,-1e308,255,99999999)\nStamp(::::)\n" + QByteArray(100000, '(');
    savePicture("junk.png", bluePicture(40, 30), junk);
    ASSERT_TRUE(ops.open(path("junk.png")));
    EXPECT_GT(document.script().count(), 3);
    EXPECT_EQ(canvas.image().size(), QSize(40, 30));
    EXPECT_FALSE(document.isModified());
}

TEST_F(FileOpsTest, OpenDialogCancelledChangesNothing) {
    drawSomething();
    // An empty name makes open ask with the dialog, and no name has been queued for it.
    EXPECT_FALSE(ops.open(QString()));
    EXPECT_EQ(document.script().count(), 2);
    EXPECT_TRUE(document.isModified());
    EXPECT_TRUE(host.paintTimer);
    EXPECT_TRUE(dialogs.lastOpenFilter.contains("*.png"));
    EXPECT_TRUE(dialogs.lastOpenFilter.contains("*.xpm"));
    EXPECT_TRUE(dialogs.lastOpenFilter.contains("*.gif"));
}

TEST_F(FileOpsTest, UnreadablePictureLeavesAUsableWhiteCanvas) {
    // Starts like a PNG but holds no picture, so reading it fails later than for the missing file.
    writeBytes(path("broken.png"), "\x89PNG\r\n\x1a\n garbage");
    for (const char* name : {"broken.png", "missing.jpg"}) {
        SCOPED_TRACE(name);
        drawSomething();
        host.resizeAttached = true;
        dialogs.errors.clear();
        EXPECT_FALSE(ops.open(path(name)));
        ASSERT_EQ(dialogs.errors.size(), 1);
        EXPECT_TRUE(dialogs.errors[0].contains(name)) << dialogs.errors[0].toStdString();
        // The canvas goes back to the window's visible size and is white where the red dot was.
        EXPECT_EQ(canvas.image().size(), host.visible);
        EXPECT_EQ(canvas.image().pixel(3, 4), qRgb(255, 255, 255));
        EXPECT_TRUE(document.script().empty());
        EXPECT_FALSE(host.ignoreMouse);
        EXPECT_TRUE(host.paintTimer);
        // Unlike after a successful open, the canvas goes on following the window's size.
        EXPECT_TRUE(host.resizeAttached);
        EXPECT_FALSE(document.isModified());
    }
}

TEST_F(FileOpsTest, ClearResetsOrSwapsTheColours) {
    drawSomething();
    tools.foreground = 255; // red
    tools.background = 65280;
    host.resizeAttached = false;
    // Without a colour the tools go back to black on white, whatever they were.
    ops.clear(false);
    EXPECT_EQ(tools.foreground, 0);
    EXPECT_EQ(tools.background, 16777215);
    EXPECT_TRUE(document.script().empty());
    EXPECT_EQ(canvas.image().size(), host.visible);
    EXPECT_TRUE(host.resizeAttached);
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(host.log, (QStringList{"stop", "colors"}));

    tools.foreground = 255;
    tools.background = 16777215;
    // Changed between the clears, to show that the size is read anew each time.
    host.visible = QSize(200, 150);
    ops.clear(true);
    EXPECT_EQ(canvas.image().size(), QSize(200, 150));
    // The fill is the one line of the new script, so a replay gives the same coloured canvas. The
    // colours then swap: red was drawn with, and becomes the background.
    EXPECT_EQ(document.script().lines(), std::vector<std::string>{fillText(1, 1, 255)});
    EXPECT_EQ(canvas.image().pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(canvas.image().pixel(199, 149), qRgb(255, 0, 0));
    EXPECT_EQ(tools.foreground, 16777215);
    EXPECT_EQ(tools.background, 255);

    // Multi-colour: one real random colour, which becomes the background.
    tools.foreground = -1;
    ops.clear(true);
    // The colour is random, so it is read back from the background and compared with the script
    // and the pixels.
    const int c = tools.background;
    EXPECT_EQ(document.script().lines(), std::vector<std::string>{fillText(1, 1, c)});
    EXPECT_EQ(canvas.image().pixel(5, 5), toRgb(c));
    // Lowest byte first: red, green, blue.
    for (int channel : {c & 255, (c >> 8) & 255, (c >> 16) & 255}) {
        EXPECT_GE(channel, 5);
        EXPECT_LE(channel, 254);
    }
}

// Each caller of the save question with each answer.
TEST_F(FileOpsTest, SaveQuestionAnswersForEveryCaller) {
    savePicture("b.PNG", bluePicture(30, 20), QByteArray());
    writeBytes(path("notes.doc"), "x");
    using A = FileDialogs::Answer;
    struct Caller {
        const char* name;
        std::function<bool(FileOps&)> run; // true when it went on
    };
    const QString pic = path("b.PNG"), doc = path("notes.doc");
    const std::vector<Caller> callers = {
        {"Clear",
         [&](FileOps& o) {
             // Going on is judged by its effect: the two lines of the drawing are gone.
             o.clearAll();
             return document.script().empty();
         }},
        {"ClearColor",
         [&](FileOps& o) {
             o.clearWithColor();
             // A coloured clear leaves a single fill line, so the test is for a count other than
             // the drawing's 2, not for an empty script.
             return document.script().count() != 2;
         }},
        {"Open",
         [&](FileOps& o) {
             dialogs.openNames = {pic};
             o.openWithDialog();
             // b.PNG has no script beside it, so opening it leaves the script empty.
             return document.script().empty();
         }},
        {"Drop",
         [&](FileOps& o) {
             // The .doc comes first and has to be skipped for the picture behind it.
             o.filesDropped({doc, pic});
             return document.script().empty();
         }},
        {"Close", [&](FileOps& o) { return o.confirmClose(); }},
    };
    struct Answer {
        A answer;
        const char* saveAs; // the save dialog's answer, nullptr when not asked
        bool goesOn;
    };
    for (const Caller& caller : callers) {
        // Yes goes on only if the save that follows works: with an empty name the save dialog is
        // cancelled, and so is the whole operation.
        for (const Answer& a : {Answer{A::Yes, "saved.png", true}, Answer{A::Yes, "", false},
                                Answer{A::No, nullptr, true}, Answer{A::Cancel, nullptr, false}}) {
            SCOPED_TRACE(std::string(caller.name) + " answer " + std::to_string(int(a.answer)) +
                         (a.saveAs ? std::string(" save as '") + a.saveAs + "'" : ""));
            // Removed each round, so that its presence below can only come from this round's save.
            QFile::remove(path("saved.png"));
            drawSomething();
            dialogs.questions = 0;
            dialogs.answers = {a.answer};
            dialogs.saveNames.clear();
            if (a.saveAs) dialogs.saveNames = {QString(a.saveAs).isEmpty() ? "" : path(a.saveAs)};
            const bool wentOn = caller.run(ops);
            EXPECT_EQ(dialogs.questions, 1);
            EXPECT_EQ(wentOn, a.goesOn);
            // True only for the answer with a real name; a null pointer and an empty string both
            // expect no file.
            EXPECT_EQ(QFile::exists(path("saved.png")), a.saveAs && *a.saveAs);
            if (!a.goesOn) {
                EXPECT_EQ(document.script().count(), 2);
                EXPECT_TRUE(document.isModified());
            }
        }
        // Not modified: no question at all.
        drawSomething();
        // Clears the modified mark but keeps the two lines, so going on still shows.
        document.markSaved(path("elsewhere.png"));
        dialogs.questions = 0;
        EXPECT_TRUE(caller.run(ops));
        EXPECT_EQ(dialogs.questions, 0);
    }
}

TEST_F(FileOpsTest, DropOfOtherTypesOrMissingFilesDoesNothing) {
    writeBytes(path("notes.doc"), "x");
    drawSomething();
    dialogs.answers = {FileDialogs::Answer::No};
    // One file exists but is no picture, the other has a picture's extension but does not exist.
    // The queued No would let an operation that asks go on, so the unchanged script proves that
    // none was started.
    ops.filesDropped({path("notes.doc"), path("gone.png")});
    EXPECT_EQ(dialogs.questions, 0);
    EXPECT_EQ(document.script().count(), 2);
}

TEST_F(FileOpsTest, CommandLineOpensWithoutQuestion) {
    savePicture("photo.PNG", bluePicture(33, 22), QByteArray());
    drawSomething();
    // The first argument is the program's own name. A file of another type is passed over without
    // an error.
    ops.openCommandLine({"crayonix", path("notes.doc")});
    EXPECT_EQ(document.script().count(), 2);
    // The first picture wins: other.png does not exist, yet it raises no error. The drawing is
    // modified here, and still nothing is asked.
    ops.openCommandLine({"crayonix", path("photo.PNG"), path("other.png")});
    EXPECT_EQ(dialogs.questions, 0);
    EXPECT_EQ(canvas.image().size(), QSize(33, 22));
    EXPECT_TRUE(document.script().empty());
    // A named picture that does not exist fails as an open does.
    ops.openCommandLine({"crayonix", path("gone.gif")});
    // Only gone.gif is reported; the arguments passed over above added nothing to the list.
    EXPECT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(canvas.image().size(), host.visible);
}
