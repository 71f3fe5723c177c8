/*
 * Checks how a classroom profile and the user's own ini file merge into one Classroom value, and
 * how a MainWindow behaves once that value is applied. The first fixture works on files alone: a
 * test writes ini text, reads it back through readClassroom and compares values, locks and
 * reported problems. The second builds a real window whose questions, warnings and errors go to
 * scripted dialogs that the tests read afterwards. Clocks, print dialogs and the hold time are
 * replaced through setters, so intervals pass without waiting and printing goes to PDF files. Both
 * fixtures keep their files in a temporary folder.
 */
#include "app/classroom.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/gallery_dialogs.h"
#include "app/main_window.h"
#include "app/picture_gallery.h"
#include "app/sounds.h"
#include "app/window_classroom.h"
#include "app/window_files.h"
#include "app/window_settings.h"
#include "engine/background_work.h"
#include "engine/version.h"
#include "tests/app/file_helpers.h"
#include "tests/app/scripted_dialogs.h"
#include "tests/app/window_parts.h"
#include "tests/support/pdf_facts.h"

namespace crayonix {
namespace {

using namespace std::chrono_literals;
using crayonix::testing::part;
using crayonix::testing::writeBytes;

// ---- the profile and the user's settings, without a window ------------------------------

class ClassroomFiles : public ::testing::Test {
protected:
    // googletest builds a new fixture for each test, so each one starts with an empty folder,
    // which is deleted with the fixture.
    QTemporaryDir dir;
    QString user() const { return dir.filePath(QStringLiteral("crayonix.ini")); }
    // Only a path: neither ini file exists until a test writes it. A missing user file must not
    // count as a problem, since the nonsense test never writes one and still expects exactly one
    // problem.
    QString profile() const { return dir.filePath(QStringLiteral("classroom.ini")); }
};

// Language is set in both files and must come out as the profile's "de", while Gallery is set only
// by the user and must survive. Keys absent from both, such as HideFileDialogs, keep their
// defaults.
TEST_F(ClassroomFiles, TheProfileWinsAndLocksWhatItSets) {
    const QByteArray userText = "[Main]\nGallery=1\nLanguage=fr\nTransparency=200\n";
    writeBytes(user(), userText);
    writeBytes(profile(), "[Main]\nLanguage=de\n[Classroom]\nDrawingsFolder=/srv/%USER%/art\n"
                          "Print=no\nPrintInterval=90\nFullScreen=yes\nQuit=hold\nSound=no\n"
                          "PagesFolder=/srv/pages\n");
    // Filled by readClassroom with the values and their origins, which classroomReport prints
    // below. The argument is optional, and the other calls leave it out.
    std::vector<ClassroomValue> values;
    const Classroom c = readClassroom(user(), profile(), QStringLiteral("kim"), &values);
    EXPECT_TRUE(c.problems.isEmpty()) << qPrintable(c.problems.join('\n'));
    EXPECT_TRUE(c.gallery);
    EXPECT_EQ(c.language, QStringLiteral("de"));
    // %USER% is replaced by the user name passed in, so /srv/%USER%/art with "kim" becomes
    // /srv/kim/art.
    EXPECT_EQ(c.drawingsFolder, QStringLiteral("/srv/kim/art"));
    EXPECT_FALSE(c.printAllowed);
    EXPECT_EQ(c.printInterval, 90s);
    EXPECT_TRUE(c.fullScreen);
    EXPECT_EQ(c.quit, QuitRule::Hold);
    EXPECT_FALSE(c.fileDialogsHidden);
    // Sound has three states: forced on, forced off and not set. Comparing with an engaged
    // optional keeps "no" apart from a missing key, which is checked further down with
    // has_value().
    EXPECT_EQ(c.sound, std::optional<bool>(false));
    EXPECT_EQ(c.pagesFolder, QStringLiteral("/srv/pages"));
    // A key is locked because the profile sets it, not because it has a value: Gallery is 1
    // through the user's file and stays open to change.
    EXPECT_TRUE(c.isLocked("Main", "Language"));
    EXPECT_TRUE(c.isLocked("Classroom", "Print"));
    EXPECT_FALSE(c.isLocked("Main", "Gallery"));
    EXPECT_FALSE(c.isLocked("Classroom", "HideFileDialogs"));

    // Where each value came from, the window's own settings after them.
    IniFile userIni;
    ASSERT_TRUE(userIni.load(user()));
    const QString report = classroomReport(values, userIni, user());
    // Each line is section/key=value, two spaces, then the origin in brackets. Language must name
    // the profile although the user's file also holds that key, and Transparency is found only
    // through userIni.
    for (const QString& line : {QStringLiteral("Main/Gallery=1  (%1)").arg(user()),
                                QStringLiteral("Main/Language=de  (%1)").arg(profile()),
                                QStringLiteral("Classroom/Quit=hold  (%1)").arg(profile()),
                                QStringLiteral("Classroom/HideFileDialogs=0  (default)"),
                                QStringLiteral("Main/Transparency=200  (%1)").arg(user())})
        EXPECT_TRUE(report.contains(line)) << qPrintable(line) << "\n" << qPrintable(report);
    // The user's own file is only read.
    EXPECT_EQ(testing::readAll(user()), userText);

    // Without a profile: the user's values and the defaults, nothing locked.
    const Classroom own = readClassroom(user(), QString(), QStringLiteral("kim"));
    EXPECT_EQ(own.language, QStringLiteral("fr"));
    EXPECT_TRUE(own.printAllowed);
    EXPECT_EQ(own.quit, QuitRule::Allowed);
    EXPECT_TRUE(own.locked.isEmpty());
    EXPECT_TRUE(own.problems.isEmpty());
    EXPECT_EQ(own.drawingsFolder, defaultDrawingsFolder());
    EXPECT_FALSE(own.sound.has_value());
    EXPECT_TRUE(own.pagesFolder.isEmpty());
}

// Each profile holds a single bad entry. It must give one problem that names the entry, leave the
// default in force and lock nothing, so a mistyped key does not take a choice away from the user.
TEST_F(ClassroomFiles, NonsenseIsReportedOnceAndIgnored) {
    struct Case {
        const char* text;
        const char* named; // in the one problem reported
    };
    // Covers a bad yes/no word, a negative and a non-numeric interval, an unknown rule, a relative
    // folder, an unknown language and a misspelt key.
    const Case cases[] = {
        {"[Classroom]\nPrint=maybe\n", "Classroom/Print=maybe"},
        {"[Classroom]\nPrintInterval=-5\n", "Classroom/PrintInterval=-5"},
        {"[Classroom]\nPrintInterval=soon\n", "Classroom/PrintInterval=soon"},
        {"[Classroom]\nQuit=later\n", "Classroom/Quit=later"},
        {"[Classroom]\nDrawingsFolder=relative/art\n", "Classroom/DrawingsFolder"},
        {"[Main]\nLanguage=xx\n", "Main/Language=xx"},
        {"[Classroom]\nPrnt=0\n", "Classroom/Prnt"},
    };
    for (const Case& k : cases) {
        writeBytes(profile(), k.text);
        const Classroom c = readClassroom(user(), profile(), QStringLiteral("kim"));
        // Must be an ASSERT, because problems[0] is read next and would be out of range on an
        // empty list.
        ASSERT_EQ(c.problems.size(), 1) << k.text;
        EXPECT_TRUE(c.problems[0].contains(QLatin1String(k.named))) << qPrintable(c.problems[0]);
        EXPECT_TRUE(c.locked.isEmpty()) << k.text;
        EXPECT_TRUE(c.printAllowed);
        EXPECT_EQ(c.printInterval, 0s);
        EXPECT_EQ(c.quit, QuitRule::Allowed);
        EXPECT_EQ(c.drawingsFolder, defaultDrawingsFolder());
    }
    // A profile that cannot be read (here a folder) is said, and the program goes on.
    const Classroom unreadable = readClassroom(user(), dir.path(), QStringLiteral("kim"));
    ASSERT_EQ(unreadable.problems.size(), 1);
    EXPECT_TRUE(unreadable.problems[0].contains(QDir::toNativeSeparators(dir.path())));
}

// "first" exists but holds no profile, so the search has to go on to "second". The file under
// "home" is a decoy that must be passed over both while the system one exists and after it is
// removed.
TEST_F(ClassroomFiles, TheProfileIsFoundInTheSystemFoldersOnly) {
    // The environment belongs to the whole process, so the old values are kept and put back for
    // the tests that follow.
    const QByteArray oldDirs = qgetenv("XDG_CONFIG_DIRS"), oldHome = qgetenv("XDG_CONFIG_HOME");
    for (const char* folder : {"home/Crayonix", "first", "second/Crayonix"})
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QLatin1String(folder))));
    writeBytes(dir.filePath(QStringLiteral("home/Crayonix/classroom.ini")), "[Classroom]\n");
    writeBytes(dir.filePath(QStringLiteral("second/Crayonix/classroom.ini")), "[Classroom]\n");
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("home")).toUtf8());
    // XDG_CONFIG_DIRS is a colon-separated list searched from left to right.
    qputenv("XDG_CONFIG_DIRS", (dir.filePath(QStringLiteral("first")) + QLatin1Char(':') +
                                dir.filePath(QStringLiteral("second")))
                                   .toUtf8());
    // Canonical paths resolve symbolic links, so a temporary folder reached through a link still
    // compares equal. They are empty for a missing file, so finding nothing cannot pass here.
    EXPECT_EQ(QFileInfo(findClassroomProfile()).canonicalFilePath(),
              QFileInfo(dir.filePath(QStringLiteral("second/Crayonix/classroom.ini")))
                  .canonicalFilePath());
    QFile::remove(dir.filePath(QStringLiteral("second/Crayonix/classroom.ini")));
    EXPECT_EQ(findClassroomProfile(), QString()); // the user's own is no profile
    qputenv("XDG_CONFIG_DIRS", oldDirs);
    // qgetenv returns an empty array for an unset variable, so empty is put back as unset.
    if (oldHome.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldHome);
}

// The program answers --version and --print-settings on the terminal, with no display.
TEST_F(ClassroomFiles, TheProgramPrintsItsVersionAndSettings) {
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("system/Crayonix"))));
    writeBytes(dir.filePath(QStringLiteral("system/Crayonix/classroom.ini")),
               "[Classroom]\nDrawingsFolder=/srv/%USER%/art\nQuit=later\n");
    const auto run = [&](const QString& option) {
        QProcess program;
        // Starts from the full environment, so that the program still finds its libraries, and
        // changes only what the test depends on.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), dir.filePath(QStringLiteral("system")));
        env.insert(QStringLiteral("USER"), QStringLiteral("kim"));
        // Neither an X display nor a platform plugin chosen for the test run is passed on, so the
        // answer cannot lean on them.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(CRAYONIX_PROGRAM), {option});
        EXPECT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitCode(), 0);
        // The two streams are kept apart because the report belongs on standard output and the
        // profile's problems on standard error.
        return std::make_pair(program.readAllStandardOutput(), program.readAllStandardError());
    };
    EXPECT_EQ(run(QStringLiteral("--version")).first, QByteArray("crayonix ") + Version + "\n");
    const auto [out, err] = run(QStringLiteral("--print-settings"));
    EXPECT_TRUE(
        out.contains("Classroom/DrawingsFolder=/srv/kim/art  (" +
                     dir.filePath(QStringLiteral("system/Crayonix/classroom.ini")).toUtf8()))
        << out.constData();
    // The rejected "later" shows up as the default here and by name in the error stream. The exit
    // code is still 0, as run checks for both options.
    EXPECT_TRUE(out.contains("Classroom/Quit=yes  (default)")) << out.constData();
    EXPECT_TRUE(err.contains("Classroom/Quit=later")) << err.constData();
}

TEST(PrintGate, RefusesUntilTheIntervalHasPassed) {
    auto now = std::chrono::steady_clock::time_point{};
    // The gate reads the time through this lambda, which holds now by reference, so assigning to
    // now moves the gate's clock.
    PrintGate gate(90s, [&] { return now; });
    // Nothing has been printed yet, so the first print never waits.
    EXPECT_EQ(gate.waitLeft(), 0s);
    gate.printed();
    // Time left is rounded up to whole seconds: 89.5 s after a print, 0.5 s remain and 1 s is
    // reported, so a closed gate does not claim 0. At exactly 90 s it is open, and at 200 s the
    // result stays 0 instead of turning negative.
    const std::pair<std::chrono::milliseconds, std::chrono::seconds> cases[] = {
        {0ms, 90s}, {30s, 60s}, {89'500ms, 1s}, {90s, 0s}, {200s, 0s}};
    for (const auto& [after, left] : cases) {
        now = std::chrono::steady_clock::time_point{} + after;
        EXPECT_EQ(gate.waitLeft(), left) << after.count();
    }
    // With a zero interval the gate stays open even in the same instant as a print.
    gate.setInterval(0s);
    gate.printed();
    EXPECT_EQ(gate.waitLeft(), 0s);
}

// ---- the window --------------------------------------------------------------------------

class ClassroomWindow : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Answers questions from its answers list and records errors, warnings and the number of
    // questions. It is declared before window, so it would outlive the window even without
    // TearDown.
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;

    // The order matters: the window goes first, then work still running in the background is
    // waited for, then the events it posted are delivered. Nothing is left over when the temporary
    // folder disappears or the next test starts.
    void TearDown() override {
        window.reset();
        BackgroundWork::instance().waitForIdle();
        QCoreApplication::processEvents();
    }
    // Keeps saved drawings inside the temporary folder instead of the default drawings folder.
    Classroom defaults() const {
        Classroom c;
        c.drawingsFolder = dir.filePath(QStringLiteral("drawings"));
        return c;
    }
    // Dialogs and settings location are set before apply and show, so that a problem reported at
    // startup reaches the scripted dialogs and the user's real settings are not touched.
    void start(const Classroom& classroom) {
        window = std::make_unique<MainWindow>();
        window->files().setDialogs(dialogs);
        window->settings().setLocation(
            SettingsLocation{dir.filePath("crayonix.ini"), dir.filePath("crayonix.ini")});
        window->classroom().apply(classroom);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(testing::waitForTicks(*window));
    }
    QAction* act(const char* name) { return part<QAction>(*window, name); }
    // The page is made on a worker; its result arrives as an event.
    void waitForPrint() {
        BackgroundWork::instance().waitForIdle();
        QCoreApplication::processEvents();
    }
    // Draws one horizontal line as a complete stroke and marks the document modified, which the
    // save and close tests rely on. Pass another y to put a second line beside the first.
    void draw(int y = 20) {
        Document& document = window->document();
        document.beginStroke();
        window->canvas().pen() = CanvasState{255, 5, White};
        window->canvas().symmetry().line(20, y, 60, y, false);
        document.markModified();
        document.endStroke();
    }
    // Empty as long as the folder does not exist. Sorting by name puts the date-named files in
    // time order, so tests can compare whole lists.
    QStringList drawings() const {
        return QDir(dir.filePath(QStringLiteral("drawings"))).entryList(QDir::Files, QDir::Name);
    }
    // Runs check on the modal dialog the next action opens.
    void onModal(std::function<void(QWidget*)> check) {
        // Must be queued before the action is triggered: trigger() does not return until the
        // dialog closes, and it is the dialog's own event loop that runs this. If no dialog
        // appears in time, the assertion fails and check is not called.
        QTimer::singleShot(0, window.get(), [check] {
            QWidget* modal = nullptr;
            QTest::qWaitFor([&] { return (modal = QApplication::activeModalWidget()) != nullptr; });
            ASSERT_TRUE(modal);
            check(modal);
        });
    }
};

TEST_F(ClassroomWindow, PrintMakesOnePageAndAFailureChangesNothing) {
    start(defaults());
    draw();
    const std::string script = window->document().script().toText();
    QString output = dir.filePath(QStringLiteral("print.pdf"));
    int asked = 0;
    bool accept = true;
    // Takes the place of the system's print dialog, and returning false means cancelled. output
    // and accept are held by reference, so the later steps change its behaviour by assigning to
    // them.
    window->classroom().setPrintDialog([&](QPrinter& printer) {
        ++asked;
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape); // a wide canvas
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(output);
        return accept;
    });
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    waitForPrint();
    ASSERT_EQ(asked, 1);
    const testing::PdfFacts pdf = testing::readPdf(output);
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_GT(pdf.mediaBox.width(), pdf.mediaBox.height());
    // The picture may only be enlarged by whole factors, so that every canvas pixel covers the
    // same number of printed pixels. A canvas 640 wide could give 640 or 1280, but 1000 would
    // leave a remainder of 360.
    EXPECT_EQ(pdf.imageSize.width() % window->canvas().image().width(), 0);
    EXPECT_EQ(pdf.imageSize.height() % window->canvas().image().height(), 0);
    EXPECT_TRUE(dialogs.errors.isEmpty());

    // Cancelled: nothing; a printer that cannot start: said, and the drawing stays as it was.
    accept = false;
    output = dir.filePath(QStringLiteral("cancelled.pdf"));
    act("actPrint")->trigger();
    EXPECT_FALSE(QFile::exists(output));
    accept = true;
    // The parent folder does not exist, so the PDF file cannot be opened and printing fails at the
    // start.
    output = dir.filePath(QStringLiteral("no/such/folder.pdf"));
    act("actPrint")->trigger();
    waitForPrint();
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("could not be printed")));
    EXPECT_EQ(window->document().script().toText(), script);
    EXPECT_TRUE(window->document().isModified());
}

TEST_F(ClassroomWindow, PrintIntervalRefusesThenAllows) {
    Classroom c = defaults();
    c.printInterval = 90s;
    start(c);
    auto now = std::chrono::steady_clock::time_point{} + 1000s;
    window->classroom().printGate().setClock([&] { return now; });
    int printed = 0;
    window->classroom().setPrintDialog([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("p.pdf")));
        ++printed;
        return true;
    });
    // Traced with 90 s: the print at 0 s passes, at 30 s 60 s remain ("1 min"), at 80 s 10 s
    // remain, and at 91 s it passes again. The last step also shows that a refused attempt does
    // not restart the interval, or 91 s would be only 11 s after the refusal at 80 s.
    const std::pair<std::chrono::seconds, const char*> steps[] = {
        {0s, nullptr}, {30s, "1 min"}, {80s, "10 s"}, {91s, nullptr}};
    // This local hides the fixture's start() from here on.
    const auto start = now;
    int expectedPrints = 0;
    for (const auto& [after, wait] : steps) {
        now = start + after;
        dialogs.warnings.clear();
        act("actPrint")->trigger();
        waitForPrint();
        if (wait) {
            ASSERT_EQ(dialogs.warnings.size(), 1) << after.count();
            EXPECT_TRUE(dialogs.warnings[0].contains(QLatin1String(wait)))
                << qPrintable(dialogs.warnings[0]);
        } else {
            EXPECT_TRUE(dialogs.warnings.isEmpty());
            ++expectedPrints;
        }
        // printed counts calls of the print dialog, so a refusal has to come before the dialog is
        // shown.
        EXPECT_EQ(printed, expectedPrints) << after.count();
    }
}

TEST_F(ClassroomWindow, ForbiddenPrintAndQuitAreOffered) {
    Classroom c = defaults();
    c.printAllowed = false;
    c.quit = QuitRule::Never;
    c.fileDialogsHidden = true;
    start(c);
    int asked = 0;
    // The comma operator counts the call and then returns false. The count has to stay 0, because
    // a disabled action ignores its shortcut too.
    window->classroom().setPrintDialog([&](QPrinter&) { return ++asked, false; });
    EXPECT_FALSE(act("actPrint")->isEnabled());
    EXPECT_FALSE(act("actQuit")->isEnabled());
    EXPECT_FALSE(act("actSaveAnimation")->isEnabled()); // it has only a dialog
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(asked, 0);
    draw();
    // The drawing is modified, so a permitted close would ask about saving. The quit rule has to
    // be checked before that question.
    EXPECT_FALSE(window->close()); // not even the save question
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(dialogs.questions, 0);
    EXPECT_TRUE(part<QWidget>(*window, "noticeLabel")->isVisible());
}

// A profile's sound wins over the speaker and the user's setting, which it leaves as it was.
TEST_F(ClassroomWindow, ForcedSoundLocksTheSpeakerAndKeepsTheUsersChoice) {
    Classroom c = defaults();
    c.sound = false;
    start(c);
    QAction* speaker = act("actSound");
    EXPECT_FALSE(speaker->isChecked());
    EXPECT_FALSE(speaker->isEnabled());
    EXPECT_FALSE(window->sounds().isEnabled());
    // Storing while the profile mutes the window must write the user's own choice, 1, and not the
    // speaker's current state. Otherwise one session under a profile would turn the user's sound
    // off for good.
    window->settings().store();
    IniFile stored;
    ASSERT_TRUE(stored.load(dir.filePath("crayonix.ini")));
    EXPECT_EQ(stored.value("Main", "Sound"), std::optional<QString>(QStringLiteral("1")));

    Classroom none = defaults();
    // apply also works on a window already in use: a value without a sound rule releases the
    // speaker and brings the user's setting back.
    window->classroom().apply(none);
    EXPECT_TRUE(speaker->isChecked());
    EXPECT_TRUE(speaker->isEnabled());
    EXPECT_TRUE(window->sounds().isEnabled());
}

TEST_F(ClassroomWindow, CtrlQClosesAsTheCloseButtonDoes) {
    start(defaults());
    EXPECT_TRUE(act("actQuit")->isEnabled());
    draw();
    // One answer is scripted per question. Cancel keeps the window open, while No gives up the
    // drawing and lets it close. The question count runs on over both attempts.
    dialogs.answers = {FileDialogs::Answer::Cancel};
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(dialogs.questions, 1);
    EXPECT_TRUE(window->isVisible());
    dialogs.answers = {FileDialogs::Answer::No};
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(dialogs.questions, 2);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ClassroomWindow, HoldingTheCloseButtonCloses) {
    Classroom c = defaults();
    c.quit = QuitRule::Hold;
    start(c);
    HoldToClosePanel* panel = window->classroom().holdPanel();
    // Shortened to keep the test quick. The waits below depend on it: 100 ms is too short a hold,
    // and the 400 ms after release would outlast a timer that had wrongly kept running.
    panel->setHoldTime(300ms);
    draw();
    dialogs.answers = {FileDialogs::Answer::No};
    // close() returns false even though the question was answered No, because the panel still has
    // to be held. That answer is remembered, which is why the count is still 1 at the end.
    EXPECT_FALSE(window->close()); // the save question first, then the panel
    EXPECT_EQ(dialogs.questions, 1);
    ASSERT_TRUE(panel->isVisible());
    auto* button = part<QPushButton>(*window, "holdToCloseButton");
    // Let go too soon: nothing.
    QTest::mousePress(button, Qt::LeftButton);
    QTest::qWait(100);
    QTest::mouseRelease(button, Qt::LeftButton);
    QTest::qWait(400);
    EXPECT_TRUE(window->isVisible());
    // Held long enough: closed, without asking again.
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 3000));
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(dialogs.questions, 1);
}

TEST_F(ClassroomWindow, GallerySavesWithoutADialogAndReplacesTheSameDrawing) {
    Classroom c = defaults();
    c.gallery = true;
    start(c);
    // With the gallery on, file operations go through GalleryFileDialogs instead of the scripted
    // dialogs. The pointer cast gives null if the switch did not happen.
    auto* gallery = dynamic_cast<GalleryFileDialogs*>(&window->files().fileOps().dialogs());
    ASSERT_TRUE(gallery);
    QDateTime time(QDate(2026, 5, 4), QTime(13, 7, 9));
    gallery->setClock([&] { return time; });

    draw();
    act("actSave")->trigger();
    // A drawing is a pair of files: the picture, named after the time of its first save with dots
    // for colons, and its script under the same name with .txt added.
    const QStringList first{QStringLiteral("2026-05-04 13.07.09.png"),
                            QStringLiteral("2026-05-04 13.07.09.png.txt")};
    EXPECT_EQ(drawings(), first);
    EXPECT_TRUE(dialogs.lastSavePlace.folder.isEmpty()); // no dialog was asked
    EXPECT_FALSE(window->document().isModified());
    auto* notice = part<QLabel>(*window, "noticeLabel");
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), QStringLiteral("Your drawing is saved."));

    // The same drawing again: its own files, now with two lines.
    draw(40);
    // Moving the clock makes a wrong new file visible, since it would be named 13.08.09.
    time = time.addSecs(60);
    act("actSave")->trigger();
    EXPECT_EQ(drawings(), first);
    // The script file has one line break per script entry, so the counts agree only if the second
    // save rewrote the text as well.
    EXPECT_EQ(testing::readAll(dir.filePath("drawings/" + first[1])).count('\n'),
              qsizetype(window->document().script().count()));

    // A new drawing: new files.
    act("actClear")->trigger();
    draw();
    act("actSave")->trigger();
    EXPECT_EQ(drawings().size(), 4);
    EXPECT_TRUE(drawings().contains(QStringLiteral("2026-05-04 13.08.09.png")));

    // Open shows the gallery, newest first; End and Enter open the oldest, which a save
    // then replaces.
    onModal([](QWidget* modal) {
        auto* view = part<QWidget>(*modal, "galleryView");
        auto* pictures = part<PictureGallery>(*modal, "pictureGallery");
        EXPECT_EQ(pictures->entries().size(), 2u);
        QTest::keyClick(view, Qt::Key_End);
        QTest::keyClick(view, Qt::Key_Return);
    });
    act("actOpen")->trigger();
    EXPECT_EQ(QFileInfo(window->document().fileName()).fileName(), first[0]);
    draw(60);
    act("actSave")->trigger();
    EXPECT_EQ(drawings().size(), 4);

    // Delete asks, then moves both files to the trash; Escape closes without opening.
    const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    // The trash lies under XDG_DATA_HOME on freedesktop systems, so this sends the deleted files
    // to the temporary folder instead of the user's real trash.
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
    QStringList asked;
    onModal([&](QWidget* modal) {
        auto* pictures = part<PictureGallery>(*modal, "pictureGallery");
        pictures->setDeleteQuestion([&](const GalleryEntry& entry) {
            asked << entry.title;
            return true;
        });
        // No key moves the selection first, so Delete acts on the entry selected when the gallery
        // opens. That is the 13.07.09 drawing: the order follows the last save, not the time in
        // the name.
        QTest::keyClick(pictures->view(), Qt::Key_Delete);
        QTest::keyClick(pictures->view(), Qt::Key_Escape);
    });
    const QString before = window->document().fileName();
    act("actOpen")->trigger();
    qputenv("XDG_DATA_HOME", oldDataHome);
    // The one saved last is first.
    EXPECT_EQ(asked, QStringList{QStringLiteral("2026-05-04 13.07.09")});
    EXPECT_EQ(drawings(), (QStringList{QStringLiteral("2026-05-04 13.08.09.png"),
                                       QStringLiteral("2026-05-04 13.08.09.png.txt")}));
    // The deleted drawing is the one open in the window. The document keeps its file name all the
    // same, and Escape opens nothing in its place.
    EXPECT_EQ(window->document().fileName(), before);
    // first[1] is the script file, which shows that it went to the trash along with its picture.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("data/Trash/files/") + first[1])));
}

TEST_F(ClassroomWindow, AFolderThatCannotBeWrittenKeepsTheDrawing) {
    // A plain file stands where a parent folder is needed, so share/drawings cannot be created by
    // any user, whatever their permissions.
    writeBytes(dir.filePath(QStringLiteral("share")), "not a folder");
    Classroom c = defaults();
    c.gallery = true;
    c.drawingsFolder = dir.filePath(QStringLiteral("share/drawings"));
    c.problems << QStringLiteral("first problem") << QStringLiteral("second problem");
    start(c);
    // The profile's problems were said once, together.
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.warnings.size(), 1);
    EXPECT_TRUE(dialogs.warnings[0].contains(QStringLiteral("second problem")));

    draw();
    const int lines = window->document().script().count();
    act("actSave")->trigger();
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].contains(QDir::toNativeSeparators(c.drawingsFolder)));
    // The document must still count as modified after the failed save, or closing the window would
    // drop the drawing without a question.
    EXPECT_TRUE(window->document().isModified());
    EXPECT_EQ(window->document().script().count(), lines);
}

} // namespace
} // namespace crayonix
