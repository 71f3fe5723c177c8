/*
 * Checks that a drawing outlives a program that ends without closing. The window writes each
 * change into a journal in a folder; crash() destroys the window without closing it, and the next
 * start() finds the journal and asks whether to bring the drawing back. Tests script the answer
 * before that start, then compare script, undo count, name and picture with copies taken before
 * the crash. expectJournalHoldsTheWindow() does the same comparison without a restart, by
 * rebuilding the drawing from the file on disk. The last test kills a real second process instead.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>

#include "app/main_window.h"
#include "app/window_files.h"
#include "app/window_recovery.h"
#include "app/window_settings.h"
#include "assets/pictures.h"
#include "engine/picture_files.h"
#include "engine/replay.h"
#include "engine/stamp_cache.h"
#include "history/frame_strip.h"
#include "history/player.h"
#include "recovery/journal_format.h"
#include "recovery/journal_writer.h"
#include "recovery/restore.h"
#include "tests/app/file_helpers.h"
#include "tests/app/scripted_dialogs.h"
#include "tests/app/window_parts.h"
#include "tools/canvas_view.h"
#include "tools/overlay_widget.h"

namespace crayonix {
namespace {

using crayonix::testing::part;
using crayonix::testing::waitForTicks;
using crayonix::testing::writeBytes;
using Answer = FileDialogs::Answer;

// Gives a null image when the picture cannot be read. recover() is handed this function to fetch
// the picture that lies under the strokes.
QImage readPictureFile(const QString& path) {
    QImage picture;
    QString error;
    return readPicture(path, picture, error) ? picture : QImage();
}

// The script's live lines rendered headlessly onto white, as a fresh render draws them.
QImage renderHeadless(const Script& script, int undoCount, QSize size) {
    pictures::ResourceStampSource stamps;
    StampCache cache(stamps);
    QImage image(size, QImage::Format_RGB32);
    // A QImage made from a size holds undefined pixels until it is filled.
    image.fill(Qt::white);
    // With 8 lines of which 4 are undone, the render ends at min(8, 8 - 4 + 1) = 5 and so takes in
    // the fifth line, the Break. With nothing undone the minimum keeps the end at 8 instead of 9.
    CanvasState canvas;
    // The first undone line is rendered too: it is the Break that starts the undone stroke.
    renderLines(script, 0, std::min(script.count(), script.count() - undoCount + 1), image, canvas,
                cache);
    return image;
}

// A journal's drawing put back on a canvas of its own, as the window restores it.
struct JournalDrawing {
    // The order of the members matters, since they are built in the order declared: canvas takes
    // document, tools, stamps and random, and replay takes document, canvas and frames.
    Document document;
    ToolSettings tools;
    pictures::ResourceStampSource stamps;
    RandomSource random;
    Canvas canvas{document, tools, stamps, random};
    FrameList frames;
    Replay replay{document, canvas, frames};
    recovery::RecoveredDrawing recovered;

    // The body hands only the document to restoreDrawing(), yet the canvas holds the picture
    // afterwards: it is drawn through the canvas and replay built on that document, so both have
    // to exist first.
    explicit JournalDrawing(const recovery::JournalState& journal) {
        recovered = recovery::recover(journal, readPictureFile);
        recovery::restoreDrawing(document, recovered);
    }
};

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Records whether the window was on the screen when the question came.
class WatchingDialogs : public ScriptedDialogs {
public:
    // Not owned. start() points it at each new window before that window is shown and can ask
    // anything.
    QWidget* window = nullptr;
    bool windowShownWhenAsked = false;
    // Notes the window's state first and leaves the answer to the script.
    Answer askYesNo(const QString& text) override {
        windowShownWhenAsked = window && window->isVisible();
        return ScriptedDialogs::askYesNo(text);
    }
};

// The real main window, journaling into a temporary folder.
class WindowRecoveryTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    WatchingDialogs dialogs;
    std::unique_ptr<MainWindow> window;

    QString path(const QString& name) const { return dir.filePath(name); }
    QString folder() const { return path("recovery"); }

    void start(const QStringList& arguments = {}, const QString& journals = QString()) {
        // If the previous window was only closed and not reset, it is destroyed here, after the
        // new one has been built.
        window = std::make_unique<MainWindow>();
        dialogs.window = window.get();
        // All of this is set before show(), so that the search for journals, the question and the
        // command line's picture use the test's folder and dialogs.
        window->files().setDialogs(dialogs);
        window->settings().setLocation(std::nullopt);
        window->recovery().setFolder(journals.isEmpty() ? folder() : journals);
        window->files().setCommandLine(arguments);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // The writer is there only some time after showing. Tests read yesNoQuestions and the
        // restored drawing right after start(), so it has to wait until that stage is over.
        ASSERT_TRUE(QTest::qWaitFor([this] { return writer() != nullptr; }, 5000));
        ASSERT_TRUE(waitForTicks(*window));
        window->tools().noise = 0;
    }
    // The window ends as a crash would end it: its journal stays.
    void crash() { window.reset(); }

    template <typename T> T* get(const char* name) { return part<T>(*window, name); }
    QAction* act(const char* name) { return get<QAction>(name); }
    Document& document() { return window->document(); }
    ToolSettings& tools() { return window->tools(); }
    CanvasInput& input() { return window->input(); }
    recovery::JournalWriter* writer() { return window->recovery().writer(); }
    QSize canvasSize() { return window->canvas().image().size(); }

    // A press, two moves and a release at the last point give four script lines: Break, a point
    // and two segments. The stroke spans 160 pixels from x0, so with x0 = 10 it ends at 170, well
    // inside the 300 by 200 photo.
    void stroke(int y, int x0 = 40) {
        QWidget* overlay = get<OverlayWidget>("canvasOverlay");
        QTest::mousePress(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(x0, y));
        QTest::mouseMove(overlay, QPoint(x0 + 80, y + 7));
        QTest::mouseMove(overlay, QPoint(x0 + 160, y - 5));
        QTest::mouseRelease(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(x0 + 160, y - 5));
    }
    // Open, then the ticks that let the mouse draw again.
    void open() {
        act("actOpen")->trigger();
        ASSERT_TRUE(waitForTicks(*window));
    }
    // Sent to the window itself, so the key works as a shortcut and not as input to one widget.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(window.get(), k, modifiers);
    }

    // The journal on disk brings back exactly what the window shows; right after a save
    // there is none.
    void expectJournalHoldsTheWindow(const QString& name) {
        recovery::JournalWriter* w = writer();
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->failed());
        // After a save there is nothing to rescue, so the file is gone until the next change. The
        // writer still has to know the name the drawing was saved under.
        if (w->waitingAfterSave()) {
            EXPECT_FALSE(QFile::exists(w->path()));
            EXPECT_FALSE(document().isModified());
            EXPECT_EQ(w->info().fileName, name);
            return;
        }
        // Read from the disk while the window goes on writing, so each change must have reached
        // the file in full; a record cut short would show as a damaged tail.
        const recovery::JournalReplay r = recovery::readJournalFile(w->path());
        ASSERT_TRUE(r.valid);
        EXPECT_FALSE(r.damagedTail);
        EXPECT_EQ(r.state.script.lines(), document().script().lines());
        EXPECT_EQ(r.state.info.undoCount, document().undoCount());
        EXPECT_EQ(r.state.info.canvas, canvasSize());
        EXPECT_EQ(r.state.info.fileName, name);
        // Checked one way only: a modified drawing must be marked so in the journal, while nothing
        // is demanded of the mark when the drawing is unmodified.
        if (document().isModified()) {
            EXPECT_TRUE(r.state.info.modified);
        }
        // Equal scripts do not prove equal pictures, above all over an opened photo, so the
        // drawing is rebuilt on a canvas of its own and compared pixel by pixel.
        const JournalDrawing back(r.state);
        EXPECT_FALSE(back.recovered.backgroundLost);
        EXPECT_EQ(back.canvas.image(), window->canvas().image());
    }
};

QImage bluePicture(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(qRgb(0, 0, 255));
    return img;
}

// Every change made through the window's own events is in the journal as it happens.
TEST_F(WindowRecoveryTest, JournalFollowsEveryKindOfChange) {
    start();
    ASSERT_TRUE(bluePicture(300, 200).save(path("photo.png")));
    window->player().setTimeScale(1e9); // playback's pauses pass at once
    // The name the journal should carry, empty until the first save. Steps that change it assign
    // it through the captured reference, and the check after each step reads the new value.
    QString name;
    // The order matters: each step works on what the ones before it left, such as the a.png that
    // "save" writes and "open with a script" reads.
    const struct {
        const char* what;
        std::function<void()> step;
    } steps[] = {
        {"strokes", [&] { stroke(50), stroke(100), stroke(150); }},
        {"undo", [&] { key(Qt::Key_Z); }},
        {"undo again", [&] { key(Qt::Key_Z); }},
        {"redo", [&] { key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }},
        {"rotate", [&] { act("actRotateRight")->trigger(); }},
        {"move", [&] { act("actMoveLeft")->trigger(); }},
        {"zoom", [&] { act("actZoomIn")->trigger(); }},
        {"flip", [&] { act("actFlipV")->trigger(); }},
        {"invert", [&] { act("actInvert")->trigger(); }},
        {"center", [&] { act("actCenter")->trigger(); }},
        {"stroke after undo", [&] { key(Qt::Key_Z), stroke(200); }},
        {"frame", [&] { act("actSlide")->trigger(), stroke(250); }},
        {"frame from the strip",
         [&] {
             QTest::mouseClick(get<FrameStrip>("frameStrip")->viewport(), Qt::LeftButton,
                               Qt::NoModifier, QPoint(600, 30));
         }},
        {"play",
         [&] {
             // Playback starts with a stroke undone, and the undo count has to come through it.
             // Play becoming visible again is the sign that playback has ended.
             key(Qt::Key_Z);
             act("actPlay")->trigger();
             ASSERT_TRUE(QTest::qWaitFor([&] { return act("actPlay")->isVisible(); }, 5000));
         }},
        {"save",
         [&] {
             dialogs.saveNames = {path("a.png")};
             act("actSave")->trigger();
             name = path("a.png");
         }},
        {"stroke after the save", [&] { stroke(300); }},
        {"clear",
         [&] {
             // The name is left as it was: a cleared drawing is still journaled as a.png, and so
             // are the steps up to the next open.
             dialogs.answers = {Answer::No};
             act("actClear")->trigger();
         }},
        {"resize", [&] { window->resize(window->size() + QSize(40, 30)), QTest::qWait(50); }},
        {"clear with colour", [&] { act("actClearColor")->trigger(), stroke(80); }},
        {"open with a script",
         [&] {
             dialogs.answers = {Answer::No};
             dialogs.openNames = {path("a.png")};
             open();
         }},
        {"open a picture",
         [&] {
             dialogs.openNames = {path("photo.png")};
             open();
             name = path("photo.png");
         }},
        {"strokes over it",
         [&] {
             // Makes sure that the mouse really drew. If input were still ignored after the open,
             // the journal would match a drawing without strokes and the step would prove nothing.
             const int before = document().script().count();
             stroke(60, 10), stroke(120, 10);
             ASSERT_GT(document().script().count(), before);
         }},
        {"a frame's preview",
         [&] {
             act("actSlide")->trigger();
             Thumbnail* first = get<FrameStrip>("frameStrip")->thumbnail(0);
             QTest::mousePress(first, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
             QTest::mouseRelease(first, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
         }},
        {"open it again",
         [&] {
             dialogs.answers = {Answer::No};
             dialogs.openNames = {path("photo.png")};
             open();
         }},
        {"stroke over it", [&] { stroke(160, 10); }},
        {"undo over it", [&] { key(Qt::Key_Z); }},
        {"failed open",
         [&] {
             // The name stays that of photo.png, since the missing file must not become the
             // drawing's name.
             dialogs.answers = {Answer::No};
             dialogs.openNames = {path("missing.png")};
             open();
         }},
    };
    // The journal has to match before any change as well, right after the start.
    expectJournalHoldsTheWindow(name);
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.step();
        expectJournalHoldsTheWindow(name);
        // The later steps build on this one, so after a failure they would only report the same
        // trouble again.
        if (HasFailure()) return;
    }
    EXPECT_EQ(dialogs.errors.size(), 1); // the missing picture
    EXPECT_TRUE(dialogs.warnings.isEmpty());
}

// A drawing lost with the program comes back whole after Yes: script, undo count, name, frame
// strip and picture, marked modified and journaled again.
TEST_F(WindowRecoveryTest, YesBringsTheDrawingBack) {
    start();
    stroke(50);
    act("actSlide")->trigger();
    stroke(100);
    // The save removes the journal, so the strokes after it have to start a new one that holds the
    // whole drawing and not just what was added since.
    dialogs.saveNames = {path("cat.png")};
    act("actSave")->trigger();
    stroke(150);
    stroke(200);
    key(Qt::Key_Z);
    // A copy, because crash() destroys the document it comes from.
    const Script script = document().script();
    const int undoCount = document().undoCount();
    const QImage picture = get<CanvasView>("canvasView")->grab().toImage();
    // Kept to check below that the old journal is gone once its drawing lives on in the new
    // window's own journal.
    const QString lost = writer()->path();
    crash();

    dialogs.yesNoAnswers = {Answer::Yes};
    start();
    ASSERT_EQ(dialogs.yesNoQuestions,
              QStringList{"Crayonix was closed before your drawing was saved. Bring it back?"});
    EXPECT_TRUE(dialogs.windowShownWhenAsked);
    EXPECT_EQ(document().script().lines(), script.lines());
    EXPECT_EQ(document().undoCount(), undoCount);
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(get<CanvasView>("canvasView")->grab().toImage(), picture);
    EXPECT_FALSE(get<FrameStrip>("frameStrip")->isHidden());
    // One Slide in the script makes one frame in the strip.
    EXPECT_EQ(get<FrameStrip>("frameStrip")->count(), 1);
    EXPECT_FALSE(QFile::exists(lost));
    expectJournalHoldsTheWindow(path("cat.png"));

    // Redo brings back the undone stroke; the save dialog starts at the drawing's name.
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    // Had the undone stroke been dropped from the journal, there would be nothing left to redo.
    EXPECT_EQ(document().undoCount(), 0);
    // No save name is scripted, which counts as cancelling; the dialog still records the name it
    // was offered.
    act("actSave")->trigger(); // cancelled
    EXPECT_EQ(dialogs.lastSavePlace.fileName, path("cat.png"));
    // Closing asks to save it, like any unsaved drawing.
    dialogs.answers = {Answer::Cancel};
    EXPECT_FALSE(window->close());
    EXPECT_EQ(dialogs.questions, 1);
}

// Strokes over an opened picture come back over it, under the picture's name.
TEST_F(WindowRecoveryTest, PictureUnderTheStrokesComesBack) {
    ASSERT_TRUE(bluePicture(300, 200).save(path("photo.png")));
    start();
    dialogs.openNames = {path("photo.png")};
    open();
    // Starts at x 10, so the stroke lies within the photo's width of 300.
    stroke(60, 10);
    stroke(120, 10);
    const Script script = document().script();
    const QImage shown = get<CanvasView>("canvasView")->grab().toImage();
    crash();

    dialogs.yesNoAnswers = {Answer::Yes};
    start();
    ASSERT_EQ(dialogs.yesNoQuestions.size(), 1);
    EXPECT_EQ(document().script().lines(), script.lines());
    EXPECT_EQ(canvasSize(), QSize(300, 200));
    EXPECT_EQ(get<CanvasView>("canvasView")->grab().toImage(), shown);
    // The strokes end at x 170 and stay above y 130, so this point was never drawn on and has to
    // show the photo. Without it, two equally wrong white pictures would pass the comparison
    // above.
    EXPECT_EQ(shown.pixel(250, 190), qRgb(0, 0, 255));
    act("actSave")->trigger(); // cancelled
    EXPECT_EQ(dialogs.lastSavePlace.fileName, path("photo.png"));
}

TEST_F(WindowRecoveryTest, NoLetsTheDrawingGo) {
    start();
    stroke(50);
    crash();
    start(); // no answer scripted: No
    // The list grows over all the windows of a test, so a size still at 1 after the third start
    // means that no second question came.
    EXPECT_EQ(dialogs.yesNoQuestions.size(), 1);
    EXPECT_TRUE(document().script().empty());
    EXPECT_FALSE(document().isModified());
    crash();
    start();
    EXPECT_EQ(dialogs.yesNoQuestions.size(), 1); // not asked again
}

// Whatever the folder holds, the window starts and asks. A journal that cannot be read is
// named, then kept aside (No) or deleted (Yes), and not asked about again.
TEST_F(WindowRecoveryTest, UnreadableJournalIsKeptOrDeletedAsTheUserSays) {
    // The folder is made by hand, since the damaged file has to lie in it before the first window
    // starts.
    ASSERT_TRUE(QDir().mkpath(folder()));
    const QString damaged = QDir(folder()).filePath("1-damaged.journal");
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(answer == Answer::Yes ? "deleted" : "kept");
        // Removes what the first pass kept aside, so the check below sees only the result of this
        // pass's answer.
        QFile::remove(damaged + ".unreadable");
        writeBytes(damaged, "not a journal, though long enough to be one");
        dialogs.yesNoQuestions.clear();
        dialogs.yesNoAnswers = {answer};
        start();
        ASSERT_EQ(dialogs.yesNoQuestions.size(), 1);
        EXPECT_TRUE(dialogs.yesNoQuestions[0].startsWith(
            "Crayonix was closed before a drawing was saved, but the copy it kept cannot be "
            "read. Delete that copy?"));
        EXPECT_TRUE(dialogs.yesNoQuestions[0].contains(QDir::toNativeSeparators(damaged)));
        // Either answer takes the file away from its journal name. With No it goes on under the
        // added suffix, where the next start does not ask about it.
        EXPECT_FALSE(QFile::exists(damaged));
        EXPECT_EQ(QFile::exists(damaged + ".unreadable"), answer == Answer::No);
        EXPECT_TRUE(document().script().empty());
        crash();
        start();
        EXPECT_EQ(dialogs.yesNoQuestions.size(), 1);
        ASSERT_TRUE(window->close());
    }
}

// A journal whose transforms would take too long to read brings back its first part, and the
// question says so.
TEST_F(WindowRecoveryTest, JournalTooLongToReadBringsBackItsFirstPart) {
    // 1000 strokes of two lines each give at least 2000 lines. Each line starts at x 59 or less
    // and ends at x 60, so none has zero length.
    start();
    for (int i = 0; i < 1000; ++i) {
        document().beginStroke();
        window->canvas().symmetry().line(10 + i % 50, 10, 60, 10 + i % 70, false);
        document().endStroke();
    }
    const int lines = document().script().count();
    ASSERT_GE(lines, 2000);
    const QString lost = writer()->path();
    const QSize canvas = canvasSize();
    crash();
    // 400 flips, each of which applies to the whole script: with 2000 lines that makes at least
    // 800,000 line changes on reading, enough to pass the limit. Despite the variable's name they
    // are flips.
    recovery::RecordEncoder rotations;
    for (int i = 0; i < 400; ++i) rotations.transform(canvas, "flip-h");
    QFile journal(lost);
    // Appended after the crash, when no window is writing to the file any more, so the records
    // follow the last stroke as if they had been journaled.
    ASSERT_TRUE(journal.open(QIODevice::Append));
    journal.write(rotations.bytes());
    journal.close();
    // Confirms that the file really is over the limit, without which the question below would lack
    // its second part.
    ASSERT_TRUE(recovery::readJournalFile(lost).overLimit);

    dialogs.yesNoAnswers = {Answer::Yes};
    start();
    ASSERT_EQ(dialogs.yesNoQuestions.size(), 1);
    EXPECT_EQ(dialogs.yesNoQuestions[0],
              WindowRecovery::questionText() + "\n\nOnly the first part of it could be read.");
    // The strokes come before the flips in the file and a flip adds no lines, so the part that
    // could be read still holds each stroke.
    EXPECT_EQ(document().script().count(), lines);
    EXPECT_TRUE(document().isModified());
}

// The picture named on the command line is opened after the question; a drawing brought back
// is not given up for it without the save question.
TEST_F(WindowRecoveryTest, CommandLinePictureAfterTheQuestion) {
    ASSERT_TRUE(bluePicture(70, 40).save(path("photo.png")));
    const QStringList arguments{"crayonix", path("photo.png")};
    // saveQuestion holds the scripted answers, and its size is also the number of save questions
    // expected. Without a drawing brought back there is nothing to save and none is asked.
    const struct {
        Answer bringBack;
        std::deque<Answer> saveQuestion;
        bool opened;
    } cases[] = {
        {Answer::No, {}, true},
        {Answer::Yes, {Answer::No}, true},
        {Answer::Yes, {Answer::Cancel}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.opened << c.saveQuestion.size());
        start();
        stroke(50);
        crash();
        dialogs.questions = 0;
        dialogs.yesNoAnswers = {c.bringBack};
        // Copies the answers, so the size of the case's own list is unchanged when it is compared
        // below.
        dialogs.answers = c.saveQuestion;
        start(arguments);
        EXPECT_EQ(dialogs.questions, int(c.saveQuestion.size()));
        EXPECT_EQ(canvasSize() == QSize(70, 40), c.opened);
        EXPECT_EQ(document().script().empty(), c.opened);
        // A drawing that was never saved has no name, so the journal's name is empty unless the
        // photo was opened.
        expectJournalHoldsTheWindow(c.opened ? path("photo.png") : QString());
        // Comes before crash() so that this case's drawing is not offered to the first window of
        // the next one.
        window->recovery().finish();
        crash();
    }
}

// Covers both ways out that need no rescue: closing with No to the save question, and ending
// without a close after everything was saved.
TEST_F(WindowRecoveryTest, CleanCloseAndSaveLeaveNoJournal) {
    start();
    stroke(50);
    dialogs.answers = {Answer::No};
    ASSERT_TRUE(window->close());
    EXPECT_TRUE(filesIn(folder()).isEmpty());

    start();
    stroke(50);
    stroke(100);
    dialogs.saveNames = {path("a.png")};
    act("actSave")->trigger();
    EXPECT_FALSE(QFile::exists(writer()->path()));
    crash(); // nothing unsaved: nothing to offer
    start();
    EXPECT_TRUE(dialogs.yesNoQuestions.isEmpty());
    ASSERT_TRUE(window->close());
    EXPECT_TRUE(filesIn(folder()).isEmpty());
}

// A journal that cannot be written changes nothing else and is said once.
TEST_F(WindowRecoveryTest, JournalThatCannotBeWrittenIsSaidOnce) {
    // A plain file stands where the journal folder's parent should be, so no folder can be made
    // below it.
    QFile blocker(path("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    start({}, path("blocker/recovery"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialogs.warnings.isEmpty(); }, 5000));
    EXPECT_TRUE(dialogs.warnings[0].contains(path("blocker")));
    stroke(50);
    stroke(100);
    key(Qt::Key_Z);
    // Two more rounds of ticks give a second warning the time to appear before they are counted.
    ASSERT_TRUE(waitForTicks(*window));
    ASSERT_TRUE(waitForTicks(*window));
    EXPECT_EQ(dialogs.warnings.size(), 1);
    EXPECT_EQ(document().script().count(), 8); // Break, a point and two segments per stroke
    EXPECT_EQ(document().undoCount(), 4);
    // The writer exists even though it cannot write, which is why start() does not wait in vain
    // here.
    EXPECT_TRUE(writer()->failed());
}

// The program, killed with SIGKILL after drawing, is started again: Yes brings back its script
// and undo position, and the canvas shows exactly what the script renders. While it still ran,
// another copy did not take its journal.
TEST_F(WindowRecoveryTest, DrawingOfAKilledProgramComesBack) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // Sends the program's data and settings to the temporary folder, away from the user's own
    // journals.
    environment.insert("XDG_DATA_HOME", path("data"));
    environment.insert("XDG_CONFIG_HOME", path("config"));
    program.setProcessEnvironment(environment);
    // The program's error output goes straight to the test's own, so only its standard output is
    // read as the report below.
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(CRAYONIX_KILLED_WINDOW), {});
    QStringList told;
    // Reads until the word ready. The outer wait also ends when the program exits or stays silent
    // for a minute, and the check below then shows what it said so far.
    while (!told.contains("ready") && program.waitForReadyRead(60000))
        while (program.canReadLine()) told << QString::fromUtf8(program.readLine()).trimmed();
    ASSERT_TRUE(told.endsWith("ready")) << told.join('\n').toStdString();
    // The least that is needed: the journal folder, the canvas size, the undo count and ready.
    ASSERT_GE(told.size(), 4);
    const QString journals = told[0];
    EXPECT_TRUE(journals.startsWith(path("data"))) << journals.toStdString();
    const QStringList size = told[1].split(' ');
    const QSize canvas(size.value(0).toInt(), size.value(1).toInt());
    const int undoCount = told[2].toInt();
    Script script;
    // The script lies between the first three lines and the final ready: of 10 lines told, mid(3,
    // 6) takes the fourth to the ninth.
    for (const QString& line : told.mid(3, told.size() - 4)) script.append(line.toStdString());
    // The program must have undone something and have a frame, or the undo count and the strip
    // would prove nothing below.
    ASSERT_GT(undoCount, 0);
    ASSERT_GT(script.indexOfSlide(), 0);
    const QStringList pattern{QStringLiteral("*") + QLatin1String(recovery::JournalSuffix)};
    ASSERT_EQ(QDir(journals).entryList(pattern, QDir::Files).size(), 1);

    start({}, journals); // a second copy while the program runs
    // The running program's journal lies in the same folder, but it is in use and so not offered.
    EXPECT_TRUE(dialogs.yesNoQuestions.isEmpty());
    ASSERT_TRUE(window->close());
    // The second copy has removed its own journal on closing and left the running program's in
    // place.
    EXPECT_EQ(QDir(journals).entryList(pattern, QDir::Files).size(), 1);

    // SIGKILL cannot be caught, so the program gets no chance to tidy up. The process has to be
    // running here: processId() is 0 once it has ended, and kill() with 0 signals the caller's own
    // process group.
    ASSERT_EQ(::kill(pid_t(program.processId()), SIGKILL), 0);
    // The next window may start only once the process is gone, since a journal still in use is not
    // offered.
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);

    dialogs.yesNoAnswers = {Answer::Yes};
    start({}, journals);
    EXPECT_EQ(dialogs.yesNoQuestions.size(), 1);
    EXPECT_EQ(document().script().lines(), script.lines());
    EXPECT_EQ(document().undoCount(), undoCount);
    EXPECT_TRUE(document().isModified());
    EXPECT_FALSE(get<FrameStrip>("frameStrip")->isHidden());
    ASSERT_EQ(canvasSize(), canvas);
    // QImage compares unequal colour formats as different pictures, so the grab is brought to the
    // format that renderHeadless() uses.
    const QImage shown =
        get<CanvasView>("canvasView")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The expected picture is rendered from the lines the program printed, not from the journal,
    // so a fault in writing or reading the journal cannot hide on both sides.
    EXPECT_EQ(shown, renderHeadless(script, undoCount, canvas));
    EXPECT_EQ(QDir(journals).entryList(pattern, QDir::Files).size(), 1); // this copy's own
}

} // namespace
} // namespace crayonix
