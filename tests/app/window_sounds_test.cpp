/*
 * Drives a real MainWindow with synthetic mouse events and action triggers and compares the sounds
 * it asks for with an expected list, then checks the real sound output and the data folder search
 * separately. For the window tests, a recording output appends each sound to a vector held by the
 * fixture. Requests are served from the event loop, so heard() runs that loop before it takes the
 * record and leaves it empty. A check therefore covers just what happened since the previous
 * heard().
 */
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "app/data_folders.h"
#include "app/main_window.h"
#include "app/sounds.h"
#include "app/window_files.h"
#include "app/window_settings.h"
#include "history/player.h"
#include "tests/app/scripted_dialogs.h"
#include "tests/app/window_parts.h"
#include "tools/overlay_widget.h"

namespace crayonix {
namespace {

using crayonix::testing::part;
using crayonix::testing::waitForTicks;
using sounds::Sound;

// Records what it is asked to play.
class FakeOutput : public SoundOutput {
public:
    explicit FakeOutput(std::vector<Sound>& played) : m_played(played) {}
    void play(Sound sound) override { m_played.push_back(sound); }

private:
    // Refers to the fixture's vector, because the window's sounds own this object and the tests
    // still need to read the record.
    std::vector<Sound>& m_played;
};

class WindowSoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>();
        window->files().setDialogs(dialogs);
        window->settings().setLocation(std::nullopt);
        window->sounds().setOutput(std::make_unique<FakeOutput>(played));
        window->show();
        window->activateWindow();
        // A fatal failure in SetUp keeps the test body from running, so no test sends mouse events
        // to a window that never became active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_TRUE(waitForTicks(*window));
    }
    QAction* act(const char* name) { return part<QAction>(*window, name); }
    QWidget* overlay() { return part<OverlayWidget>(*window, "canvasOverlay"); }
    // Sends a press, a move to the halfway point, a move to the end and a release: {40, 40} to
    // {200, 60} passes through {120, 50}. Equal end points make it a click in place.
    void drag(Qt::MouseButton button, QPoint from, QPoint to) {
        QTest::mousePress(overlay(), button, Qt::NoModifier, from);
        QTest::mouseMove(overlay(), (from + to) / 2);
        QTest::mouseMove(overlay(), to);
        QTest::mouseRelease(overlay(), button, Qt::NoModifier, to);
    }
    /// What was played since the last call, once the requests have been served.
    std::vector<Sound> heard() {
        QCoreApplication::processEvents();
        return std::exchange(played, {});
    }
    // The time scale stays at 1000 afterwards. A failed wait returns from this helper only, so the
    // caller still goes on to compare the sounds.
    void playToTheEnd() {
        window->player().setTimeScale(1000);
        act("actPlay")->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->player().state() == Player::State::Idle; },
                                    10000));
    }

    // Members are destroyed in reverse order, so the window, which holds the output writing to
    // played, goes before played and dialogs. Keep window last.
    ScriptedDialogs dialogs;
    std::vector<Sound> played;
    std::unique_ptr<MainWindow> window;
};

// Each thing a child does, from the mouse and the buttons, and the sounds it makes.
TEST_F(WindowSoundsTest, EachEventMakesItsSoundOnce) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* what;
        std::function<void()> run;
        // The exact sounds in order, so a repeated or extra one fails too; an empty list means
        // silence.
        std::vector<Sound> expected;
    };
    // The cases share one window and run in this order, and later ones build on earlier ones: undo
    // needs the strokes before it, the second redo is silent because the first used up what was
    // undone, and the last undo finds nothing because of the clear.
    const Case cases[] = {
        {"a freehand stroke",
         [&] {
             drag(Qt::LeftButton, {40, 40}, {200, 60});
         },
         {Sound::StrokeStart}},
        {"a background stroke",
         [&] {
             drag(Qt::RightButton, {40, 80}, {200, 90});
         },
         {Sound::StrokeStart}},
        {"a colour pick",
         [&] {
             drag(Qt::MiddleButton, {50, 50}, {50, 50});
         },
         {}},
        {"a stamp",
         [&] {
             // Choosing the pen must be silent as well, since the expected list covers both the
             // trigger and the click.
             act("actPenStamp03")->trigger();
             drag(Qt::LeftButton, {300, 300}, {300, 300});
         },
         {Sound::Stamp}},
        {"a fill",
         [&] {
             act("actPenPaint")->trigger();
             drag(Qt::LeftButton, {500, 500}, {500, 500});
         },
         {Sound::Fill}},
        {"a shape: only when the release draws it",
         [&] {
             act("actPenRect")->trigger();
             QTest::mousePress(overlay(), Qt::LeftButton, Qt::NoModifier, {100, 400});
             QTest::mouseMove(overlay(), {200, 450});
             // Emptying the record between press and release catches a sound made too early, which
             // the check after the case could not tell from one made on release.
             EXPECT_EQ(heard(), std::vector<Sound>{});
             QTest::mouseRelease(overlay(), Qt::LeftButton, Qt::NoModifier, {200, 450});
         },
         {Sound::Shape}},
        {"undo", [&] { act("actUndo")->trigger(); }, {Sound::Undo}},
        {"redo", [&] { act("actRedo")->trigger(); }, {Sound::Redo}},
        {"redo with nothing undone", [&] { act("actRedo")->trigger(); }, {}},
        {"a transform", [&] { act("actFlipH")->trigger(); }, {}},
        {"a frame", [&] { act("actSlide")->trigger(); }, {}},
        {"playback: its start and its end, nothing of what it draws",
         [&] { playToTheEnd(); },
         {Sound::PlaybackStart, Sound::PlaybackEnd}},
        {"a save",
         [&] {
             dialogs.saveNames = {dir.filePath("drawing.png")};
             act("actSave")->trigger();
         },
         {Sound::Save}},
        {"clear all", [&] { act("actClear")->trigger(); }, {Sound::Clear}},
        {"undo with nothing to undo", [&] { act("actUndo")->trigger(); }, {}},
    };
    for (const Case& c : cases) {
        c.run();
        EXPECT_EQ(heard(), c.expected) << c.what;
    }
}

TEST_F(WindowSoundsTest, StoppedPlaybackHasNoEndSound) {
    drag(Qt::LeftButton, {40, 40}, {200, 60});
    // Drops the stroke's own sound, so that the final list holds playback sounds alone.
    heard();
    window->player().setTimeScale(0); // the first pause lasts until Stop
    act("actPlay")->trigger();
    act("actStop")->trigger();
    EXPECT_EQ(heard(), std::vector<Sound>{Sound::PlaybackStart});
}

// The speaker button mutes every sound, and the setting keeps it.
TEST_F(WindowSoundsTest, SpeakerButtonMutesAndIsRemembered) {
    QAction* speaker = act("actSound");
    ASSERT_TRUE(speaker->isCheckable());
    EXPECT_TRUE(speaker->isChecked());
    auto* button = part<QToolButton>(*window, "soundButton");
    // The button shows the action itself, so a click on it and a trigger of the action switch the
    // same state.
    EXPECT_EQ(button->defaultAction(), speaker);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(speaker->isChecked());
    EXPECT_FALSE(window->sounds().isEnabled());
    EXPECT_FALSE(window->settings().soundOn());

    // With sound on, these three steps would give StrokeStart, Undo and Clear, as the table above
    // shows.
    drag(Qt::LeftButton, {40, 40}, {200, 60});
    act("actUndo")->trigger();
    act("actClear")->trigger();
    EXPECT_EQ(heard(), std::vector<Sound>{});

    // Asked for, then muted before it played: not played.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(window->sounds().isEnabled());
    // The request waits for the event loop, which heard() runs only after the speaker has been
    // switched off.
    window->sounds().request(Sound::Save);
    speaker->trigger();
    EXPECT_EQ(heard(), std::vector<Sound>{});

    // The other direction: changing the setting must update both the action and the sounds.
    window->settings().setSoundOn(true);
    EXPECT_TRUE(speaker->isChecked());
    EXPECT_TRUE(window->sounds().isEnabled());
}

// The program's own output: without a device, a backend or the files it is silent and
// shows nothing.
TEST(SoundOutputs, MissingFilesOrDeviceAreSilent) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString built = dataFolder(QLatin1String(CRAYONIX_BINARY_DIR "/app/crayonix"), false,
                                     QLatin1String(sounds::SoundsFolder));
    ASSERT_FALSE(built.isEmpty());
    // One flag per sound; all true means every file the build wrote can be played, and a default
    // value means none can.
    PlayableSounds all;
    all.fill(true);
    EXPECT_EQ(playableSounds(built), all);
    EXPECT_EQ(playableSounds(dir.path()), PlayableSounds{});
    EXPECT_EQ(playableSounds(QString()), PlayableSounds{});
    // A file that is no WAVE file is not played.
    QFile broken(dir.filePath(QLatin1String(sounds::soundFile(Sound::Fill))));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The file has the name of a real sound but lacks the RIFF header a WAVE file starts with, so
    // it must be turned down for its contents.
    broken.write(QByteArray(100, 'x'));
    // Closing writes out the buffered bytes; otherwise the check could read an empty file.
    broken.close();
    EXPECT_EQ(playableSounds(dir.path()), PlayableSounds{});

    for (const QString& folder : {built, dir.path(), QString()}) {
        SoundBoard board;
        board.load(folder);
        // Loading finishes in the background, so the output is looked at only once it is done.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !board.isLoading(); }, 5000));
        ASSERT_TRUE(board.output());
        for (const auto& file : sounds::SoundFiles) board.request(file.sound);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    // No folder makes nothing ready; the test machine has no audio device either.
    EXPECT_FALSE(EffectOutput(dir.path(), PlayableSounds{}).isReady());
}

// The build tree and the installed tree, for the program and the tests and benchmarks.
TEST(DataFolders, FoundInTheBuildTreeAndWhenInstalled) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Deep enough that no search reaches above the temporary folder.
    const QDir root(dir.filePath("a/b"));
    // Opening a file for writing does not create its folders, hence mkpath first. The files stay
    // empty: their presence is what counts.
    const auto make = [&](const QString& file) {
        root.mkpath(QFileInfo(root.filePath(file)).path());
        QFile f(root.filePath(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    make("build/pages/index.txt");
    make("build/sounds/no-index.wav");
    make("usr/share/crayonix/sounds/index.txt");
    const QString pages = root.filePath("build/pages");
    struct Case {
        const char* exe;
        bool installed;
        const char* name;
        // Empty when no folder should be found.
        QString expected;
    };
    const Case cases[] = {
        {"build/app/crayonix", false, "pages", pages},
        {"build/tests/crayonix_ui_tests", false, "pages", pages},
        {"build/bench/ui/crayonix_ui_bench", false, "pages", pages},
        {"build/app/crayonix", false, "sounds", {}}, // no index: not what the build wrote
        {"usr/bin/crayonix", true, "sounds", root.filePath("usr/share/crayonix/sounds")},
        {"usr/bin/crayonix", true, "pages", {}},
        {"elsewhere/crayonix", false, "pages", {}},
    };
    // The executables are never created, so the search has to work from their paths alone. From
    // build/bench/ui it must climb two folders to reach build/pages, from build/app just one.
    for (const Case& c : cases)
        EXPECT_EQ(dataFolder(root.filePath(c.exe), c.installed, c.name), c.expected) << c.exe;
}

} // namespace
} // namespace crayonix
