#include <QAction>
#include <QDir>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

#include "tests/app/file_helpers.h"

#include "app/action_table.h"
#include "app/animation_saver.h"
#include "app/main_window.h"
#include "app/window_files.h"
#include "app/window_settings.h"
#include "assets/pictures.h"
#include "engine/replay.h"
#include "engine/stamp_cache.h"
#include "export/frame_plan.h"
#include "history/player.h"
#include "tests/app/scripted_dialogs.h"
#include "tests/app/window_parts.h"
#include "tests/export/animation_reading.h"
#include "tools/overlay_widget.h"

namespace crayonix {
namespace {

using crayonix::test::readAnimation;
using crayonix::test::ReadFrame;
using crayonix::testing::part;
using crayonix::testing::readAll;
using crayonix::testing::waitForTicks;
using crayonix::testing::writeBytes;
using namespace std::chrono_literals;

// The real main window saving its animation; the save dialog is answered by the test.
class SaveAnimationTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        window = std::make_unique<MainWindow>();
        window->files().setDialogs(dialogs);
        window->settings().setLocation(std::nullopt);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(waitForTicks(*window));
        window->tools().noise = 0;
        // The pauses of playback pass ten times as fast.
        window->player().setTimeScale(10);
    }
    void TearDown() override { window.reset(); }

    QString path(const QString& name) const { return dir.filePath(name); }
    template <typename T> T* get(const char* name) { return part<T>(*window, name); }
    QAction* act(const char* name) { return get<QAction>(name); }
    AnimationSaver& saver() { return window->animation(); }
    Document& document() { return window->document(); }
    ToolSettings& tools() { return window->tools(); }
    CanvasInput& input() { return window->input(); }
    const QImage& canvas() { return window->canvas().image(); }

    // A horizontal stroke at row y, from x 40 to 200.
    void stroke(int y) {
        QWidget* overlay = get<OverlayWidget>("canvasOverlay");
        QTest::mousePress(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(40, y));
        QTest::mouseMove(overlay, QPoint(120, y));
        QTest::mouseMove(overlay, QPoint(200, y));
        QTest::mouseRelease(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(200, y));
    }
    // Strokes drawn straight into the drawing, as many as a long drawing has.
    void manyStrokes(int count) {
        for (int i = 0; i < count; ++i) {
            document().beginStroke();
            window->canvas().pen() = CanvasState{255 * (i % 3), 2, White};
            window->canvas().symmetry().line(10 + i % 50, 10, 10 + i % 50, 100, false);
            document().endStroke();
        }
        window->repaintCanvas();
    }
    bool waitForExport() {
        return QTest::qWaitFor([&] { return !saver().isRunning(); }, 60000);
    }
    // Save Animation answered with name ("" cancels the dialog), waiting for the export.
    void saveAnimation(const QString& name) {
        dialogs.saveNames = {name};
        act("actSaveAnimation")->trigger();
        ASSERT_TRUE(waitForExport());
    }
    // The file as Qt reads it: one picture per planned frame, ending on the canvas.
    std::vector<ReadFrame> expectPlayback(const QString& file) {
        const std::vector<ReadFrame> read = readAnimation(file);
        const FramePlan plan = planFrames(document().script(), document().undoCount());
        EXPECT_EQ(read.size(), plan.frames.size()) << qPrintable(file);
        if (read.empty()) return read;
        EXPECT_EQ(read.back().image, canvas().convertToFormat(QImage::Format_RGB32))
            << qPrintable(file);
        return read;
    }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files); }
};

// The first lines lines of the script rendered without a window, onto white.
QImage renderPrefix(const Script& script, int lines, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    CanvasState canvas;
    pictures::ResourceStampSource source;
    StampCache stamps(source);
    renderLines(script, 0, lines, image, canvas, stamps);
    return image;
}

QImage bluePicture(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(qRgb(0, 0, 255));
    return img;
}

TEST(SaveAnimationAction, ShortcutsClashWithNoOtherAction) {
    QSet<QString> seen;
    for (const ActionEntry& entry : actionTable())
        for (const QString& keys : entry.shortcuts) {
            const QString normal = QKeySequence::fromString(keys, QKeySequence::PortableText)
                                       .toString(QKeySequence::PortableText);
            EXPECT_FALSE(seen.contains(normal)) << qPrintable(entry.name + " " + normal);
            seen.insert(normal);
        }
    EXPECT_TRUE(seen.contains("Ctrl+Shift+S"));
}

// The file plays the drawing as playback shows it (the undone stroke left out) and ends on
// the picture the canvas shows; the dialog proposes the picture's name, GIF first.
TEST_F(SaveAnimationTest, WritesThePlaybackAndEndsOnTheCanvas) {
    stroke(60);
    dialogs.saveNames = {path("cat.png")};
    act("actSave")->trigger();
    ASSERT_TRUE(dialogs.errors.isEmpty());
    stroke(90);
    act("actSlide")->trigger();
    stroke(120);
    stroke(150);
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier); // undo the last stroke
    ASSERT_GT(document().undoCount(), 0);
    const std::string before = document().script().toText();

    // The shortcut opens the dialog, with the picture's name and GIF first.
    dialogs.saveNames = {path("cat.gif")};
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(waitForExport());
    EXPECT_EQ(dialogs.lastSavePlace.fileName, path("cat.gif"));
    EXPECT_EQ(dialogs.lastSavePlace.folder, dir.path());
    EXPECT_EQ(dialogs.lastSaveFilter, AnimationSaver::fileFilter());
    EXPECT_TRUE(AnimationSaver::fileFilter().startsWith("GIF"));
    ASSERT_TRUE(dialogs.errors.isEmpty()) << qPrintable(dialogs.errors.join('|'));
    const std::vector<ReadFrame> gif = expectPlayback(path("cat.gif"));
    ASSERT_GE(gif.size(), 4u);
    EXPECT_EQ(gif.front().image.pixel(100, 60), qRgb(255, 255, 255)); // the white canvas first
    EXPECT_GE(gif.back().delayMs, 2000);                              // the last held 2 s

    saveAnimation(path("cat.webp"));
    ASSERT_TRUE(dialogs.errors.isEmpty()) << qPrintable(dialogs.errors.join('|'));
    const std::vector<ReadFrame> webp = expectPlayback(path("cat.webp"));
    ASSERT_EQ(webp.size(), gif.size());
    const FramePlan plan = planFrames(document().script(), document().undoCount());
    ASSERT_EQ(plan.frames.size(), webp.size());
    for (size_t i = 0; i < webp.size(); ++i) {
        EXPECT_EQ(webp[i].image,
                  renderPrefix(document().script(), plan.frames[i].lines, canvas().size()))
            << "frame " << i;
        EXPECT_EQ(webp[i].image, gif[i].image) << "frame " << i; // two colours: GIF is exact
        EXPECT_NEAR(webp[i].delayMs, gif[i].delayMs, 10) << "frame " << i;
    }

    // The next proposal keeps the format chosen last; a cancelled dialog writes nothing.
    saveAnimation(QString());
    EXPECT_EQ(dialogs.lastSavePlace.fileName, path("cat.webp"));
    EXPECT_EQ(files(), (QStringList{"cat.gif", "cat.png", "cat.png.txt", "cat.webp"}));
    // Saving the animation changes nothing in the drawing.
    EXPECT_EQ(document().script().toText(), before);
    EXPECT_GT(document().undoCount(), 0);
}

// A drawing over an opened picture starts from it while the canvas shows it; a full render
// (undo, playback) paints the canvas white and the animation starts from white too.
TEST_F(SaveAnimationTest, StartsFromTheOpenedPictureUntilAFullRender) {
    ASSERT_TRUE(bluePicture(300, 200).save(path("photo.png")));
    dialogs.openNames = {path("photo.png")};
    act("actOpen")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !input().state().ignoreMouse; }, 5000));
    stroke(60);
    stroke(100);

    saveAnimation(path("over.webp"));
    std::vector<ReadFrame> read = expectPlayback(path("over.webp"));
    ASSERT_FALSE(read.empty());
    EXPECT_EQ(read.front().image, bluePicture(300, 200));
    EXPECT_EQ(read.back().image.pixel(250, 150), qRgb(0, 0, 255));

    // Undo and redo render the script alone on white.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(canvas().pixel(250, 150), qRgb(255, 255, 255));
    saveAnimation(path("white.webp"));
    read = expectPlayback(path("white.webp"));
    ASSERT_FALSE(read.empty());
    EXPECT_EQ(read.front().image.pixel(250, 150), qRgb(255, 255, 255));

    // Playback whitens the canvas at once; the action stays, and saves the whole drawing.
    dialogs.openNames = {path("photo.png")};
    dialogs.answers = {FileDialogs::Answer::No};
    act("actOpen")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !input().state().ignoreMouse; }, 5000));
    stroke(60);
    act("actPlay")->trigger();
    ASSERT_TRUE(act("actSaveAnimation")->isVisible());
    saveAnimation(path("playing.webp"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return act("actPlay")->isVisible(); }, 10000));
    read = expectPlayback(path("playing.webp"));
    ASSERT_FALSE(read.empty());
    EXPECT_EQ(read.front().image.pixel(250, 150), qRgb(255, 255, 255));
}

// Cancel stops the export: no file is left and an older file of that name stays whole. The
// window goes on meanwhile (drawing too) and the action waits for the export to end.
TEST_F(SaveAnimationTest, CancelLeavesNoFileAndKeepsTheOlderOne) {
    for (int y : {40, 70, 100, 130}) stroke(y);
    std::atomic<bool> reached{false}, release{false};
    saver().setFrameHook([&](int done, int) {
        if (done != 1) return;
        reached = true;
        while (!release) std::this_thread::sleep_for(1ms);
    });
    for (const bool older : {true, false}) {
        SCOPED_TRACE(older ? "over an older file" : "new file");
        QFile::remove(path("cat.gif"));
        if (older) writeBytes(path("cat.gif"), "older animation");
        reached = release = false;
        dialogs.saveNames = {path("cat.gif")};
        act("actSaveAnimation")->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return reached.load(); }, 10000));
        EXPECT_FALSE(act("actSaveAnimation")->isEnabled());

        const int lines = document().script().count();
        stroke(160);
        EXPECT_GT(document().script().count(), lines);

        QProgressDialog* progress = saver().progressDialog();
        ASSERT_TRUE(progress);
        ASSERT_TRUE(QTest::qWaitFor([&] { return progress->isVisible(); }, 5000));
        auto* cancel = progress->findChild<QPushButton*>();
        ASSERT_TRUE(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
        release = true;
        ASSERT_TRUE(waitForExport());
        EXPECT_TRUE(dialogs.errors.isEmpty()) << qPrintable(dialogs.errors.join('|'));
        EXPECT_TRUE(act("actSaveAnimation")->isEnabled());
        EXPECT_FALSE(saver().progressDialog());
        if (older) {
            EXPECT_EQ(readAll(path("cat.gif")), "older animation");
        }
        EXPECT_EQ(files(), older ? QStringList{"cat.gif"} : QStringList{});
    }
}

// Save Animation waits for both an export and long work on the drawing: whichever ends
// first leaves it disabled until the other ends too.
TEST_F(SaveAnimationTest, WaitsForTheExportAndARenderWhicheverEndsLast) {
    stroke(40);
    for (const bool exportEndsFirst : {true, false}) {
        SCOPED_TRACE(exportEndsFirst ? "export ends first" : "render ends first");
        std::atomic<bool> reached{false}, release{false};
        saver().setFrameHook([&](int done, int) {
            if (done != 1) return;
            reached = true;
            while (!release) std::this_thread::sleep_for(1ms);
        });
        dialogs.saveNames = {path("cat.gif")};
        act("actSaveAnimation")->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return reached.load(); }, 10000));
        window->holdInput(true);
        if (exportEndsFirst) {
            release = true;
            ASSERT_TRUE(waitForExport());
            EXPECT_FALSE(act("actSaveAnimation")->isEnabled());
            window->holdInput(false);
        } else {
            window->holdInput(false);
            EXPECT_FALSE(act("actSaveAnimation")->isEnabled());
            release = true;
            ASSERT_TRUE(waitForExport());
        }
        EXPECT_TRUE(act("actSaveAnimation")->isEnabled());
        EXPECT_TRUE(act("actUndo")->isEnabled());
    }
}

TEST_F(SaveAnimationTest, FailureShowsItsReasonAndWritesNothing) {
    stroke(60);
    struct Case {
        QString name;
        QStringList inMessage;
    } cases[] = {
        {path("missing/cat.gif"), {"cat.gif", "No such file"}},
        {path("cat.png"), {"cat.png", ".gif", ".webp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.name));
        dialogs.errors.clear();
        saveAnimation(c.name);
        ASSERT_EQ(dialogs.errors.size(), 1);
        for (const QString& word : c.inMessage)
            EXPECT_TRUE(dialogs.errors[0].contains(word)) << qPrintable(dialogs.errors[0]);
    }
    EXPECT_TRUE(files().isEmpty());

    // A name without extension gets the format's.
    dialogs.errors.clear();
    saveAnimation(path("cat"));
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_EQ(files(), QStringList{"cat.gif"});
}

// Closing the window stops an unfinished export at once and leaves no file behind.
TEST_F(SaveAnimationTest, ClosingTheWindowCancelsTheExport) {
    manyStrokes(200);
    document().markSaved(path("saved.png"));
    std::atomic<bool> closing{false};
    std::atomic<int> frames{0}, total{0};
    // Held at the first frame until the window closes, then slow: a close that waited for
    // the whole export would see every frame made.
    saver().setFrameHook([&](int done, int all) {
        frames = done;
        total = all;
        while (!closing) std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(20ms);
    });
    dialogs.saveNames = {path("long.gif")};
    act("actSaveAnimation")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames > 0; }, 10000));
    closing = true;
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(saver().isRunning());
    EXPECT_GT(total, 100);
    EXPECT_LT(frames, total);
    EXPECT_TRUE(files().isEmpty());
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

} // namespace
} // namespace crayonix
