/*
 * Drives a real main window through saving, opening, clearing, dropping, a command line and the
 * settings file, then compares the canvas, the script and the files on disk. The fixture's start()
 * builds and shows a window whose dialogs are scripted and whose settings lie in a temporary
 * folder. A test queues the dialog's names or answers first and then triggers the action, because
 * the scripted dialog takes them when the action asks. Stopping and reopening a window within one
 * test shows what passes from one run to the next through the files alone.
 */
#include <QAction>
#include <QCheckBox>
#include <QDropEvent>
#include <QFile>
#include <QImageReader>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include "tests/app/file_helpers.h"

#include "app/ini_file.h"
#include "app/main_window.h"
#include "app/window_files.h"
#include "app/window_settings.h"
#include "history/frame_strip.h"
#include "history/player.h"
#include "tests/app/scripted_dialogs.h"
#include "tests/app/window_parts.h"
#include "tools/overlay_widget.h"
#include "tools/paint_box.h"
#include "tools/panels.h"

namespace crayonix {
namespace {

using crayonix::testing::part;
using crayonix::testing::screenShows;
using crayonix::testing::waitForTick;
using crayonix::testing::waitForTicks;

using crayonix::testing::readAll;
using crayonix::testing::writeBytes;

class WindowFilesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    // Declared last, so it is destroyed first, while the dialogs it was given and the temporary
    // folder still exist.
    std::unique_ptr<MainWindow> window;

    QString path(const QString& name) const { return dir.filePath(name); }
    // Both members name the same file, so what one window stores on closing is what the next one
    // reads at its start.
    SettingsLocation ini() const { return {path("crayonix.ini"), path("crayonix.ini")}; }

    // A window answering through `dialogs`; settings in the temporary folder.
    void start(const QStringList& arguments = {}) {
        // On a second call the new window is built before the assignment destroys the previous
        // one. A test that needs the old window gone first calls window.reset() itself.
        window = std::make_unique<MainWindow>();
        // Dialogs, settings and arguments are handed over before show(), because showing the
        // window queues the open of the command line's picture.
        window->files().setDialogs(dialogs);
        window->settings().setLocation(ini());
        window->files().setCommandLine(arguments);
        window->show();
        // A failed ASSERT leaves start() only; the test that called it runs on with the failure
        // recorded.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(waitForTicks(*window));
    }
    // The window's new size reaches the scroll box through the layout, a little later.
    bool resizeWindow(QSize size) {
        // The change is noticed by comparing with the size before, so asking for a size that
        // leaves the scroll box as it is waits the full five seconds and returns false.
        const QSize before = visible();
        window->resize(size);
        return QTest::qWaitFor([&] { return visible() != before; }, 5000);
    }
    /// The window's component of that name.
    template <typename T> T* get(const char* name) { return part<T>(*window, name); }
    QAction* act(const char* name) { return get<QAction>(name); }
    Document& document() { return window->document(); }
    ToolSettings& tools() { return window->tools(); }
    CanvasInput& input() { return window->input(); }
    QImage& canvas() { return window->canvas().image(); }
    // The size of the scroll box itself, not of its viewport. A new or cleared canvas is expected
    // to have exactly this size.
    QSize visible() { return get<QScrollArea>("canvasArea")->size(); }

    // What a stroke leaves: its lines and pixels, and a modified drawing.
    void draw() {
        // Leaves two script lines, a Break from the stroke's start and the line itself, which is
        // why the tests expect a count of 2 after one draw().
        document().beginStroke();
        // Red is the low byte of a colour here: 255 shows as qRgb(255, 0, 0). The second value is
        // the width, the 5 that ends the saved line.
        window->canvas().pen() = CanvasState{255, 5, White};
        // Runs level from x 20 to x 60 at y 20, so its middle is (40, 20), the pixel the tests
        // probe to see whether the stroke is there.
        window->canvas().symmetry().line(20, 20, 60, 20, false);
        document().markModified();
        document().endStroke();
    }
    Player& player() { return window->player(); }
    void drop(const QStringList& files) {
        // The events keep a pointer to this object, so it has to live until the queued handling at
        // the end of the function has run.
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& f : files) urls << QUrl::fromLocalFile(f);
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        QDropEvent dropped(QPointF(300, 300), Qt::CopyAction, &data, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(window.get(), &dropped);
        QCoreApplication::sendPostedEvents(); // the drop is handled by a queued call
    }
};

QImage bluePicture(int w, int h) {
    // Solid blue differs from both the white canvas and the red stroke, so a single pixel tells
    // which of the three is showing.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(qRgb(0, 0, 255));
    return img;
}

// Follows one drawing through save, clear and open, and checks on the way when the canvas follows
// the window's size and when it does not.
TEST_F(WindowFilesTest, SaveThenClearThenOpenThroughTheActions) {
    start();
    draw();
    dialogs.saveNames = {path("cat.png")};
    act("actSave")->trigger();
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("|").toStdString();
    EXPECT_FALSE(document().isModified());
    // The script is saved beside the picture under the picture's full name plus .txt, one line
    // each for the Break and the stroke.
    EXPECT_EQ(readAll(path("cat.png.txt")),
              QByteArray("Break\n") + lineText(20, 20, 60, 20, 255, 5).c_str() + "\n");
    EXPECT_EQ(QImage(path("cat.png")).pixel(40, 20), qRgb(255, 0, 0));

    act("actClear")->trigger(); // not modified: no question
    EXPECT_EQ(dialogs.questions, 0);
    EXPECT_TRUE(document().script().empty());
    EXPECT_EQ(canvas().size(), visible());
    EXPECT_EQ(canvas().pixel(40, 20), qRgb(255, 255, 255));

    dialogs.openNames = {path("cat.png")};
    act("actOpen")->trigger();
    EXPECT_EQ(dialogs.lastOpenPlace.fileName, path("cat.png")); // follows the save
    EXPECT_EQ(document().script().count(), 2);
    // The picture was saved from a canvas of the visible size, so it comes back with that size
    // although it no longer follows the window.
    EXPECT_EQ(canvas().size(), visible());
    EXPECT_EQ(canvas().pixel(40, 20), qRgb(255, 0, 0));
    // Opening detaches the resize handler. If it stayed attached, growing the window below would
    // change the size of the opened picture.
    EXPECT_FALSE(window->resizeAttached());
    // An opened picture keeps its size when the window grows.
    const QSize opened = canvas().size();
    ASSERT_TRUE(resizeWindow({1100, 750}));
    EXPECT_EQ(canvas().size(), opened);
    // "Clear All" follows the new visible size and attaches the resize handler again.
    act("actClear")->trigger();
    EXPECT_EQ(canvas().size(), visible());
    EXPECT_NE(canvas().size(), opened);
    EXPECT_TRUE(window->resizeAttached());
}

// A picture with no drawing saves an empty script; opening it again keeps its pixels, so a
// later save cannot write a white canvas over the picture.
TEST_F(WindowFilesTest, PictureWithoutDrawingSurvivesSaveAndOpen) {
    start();
    ASSERT_TRUE(bluePicture(50, 40).save(path("photo.png")));
    dialogs.openNames = {path("photo.png")};
    act("actOpen")->trigger();
    dialogs.saveNames = {path("copy.png")};
    act("actSave")->trigger();
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("|").toStdString();
    EXPECT_EQ(readAll(path("copy.png.txt")), QByteArray());

    dialogs.openNames = {path("copy.png")};
    act("actOpen")->trigger();
    EXPECT_TRUE(document().script().empty());
    // Both the size, 50 by 40, and the blue pixel have to survive. A render of the empty script
    // onto a fresh canvas would lose the blue.
    EXPECT_EQ(canvas().size(), QSize(50, 40));
    EXPECT_EQ(canvas().pixel(10, 10), qRgb(0, 0, 255));
}

// Clear and Open end playback also while input is held (a long render disables Stop then).
TEST_F(WindowFilesTest, ClearAndOpenStopPlaybackAlsoWhileInputIsHeld) {
    ASSERT_TRUE(bluePicture(50, 40).save(path("p.png")));
    start();
    // Three ways to end playback. QAction::trigger() does nothing on a disabled action, so the two
    // clears pass only if their actions stay enabled while input is held; the open goes straight
    // to fileOps() and needs no action.
    const std::function<void()> ends[] = {
        [&] { act("actClear")->trigger(); },
        [&] { act("actClearColor")->trigger(); },
        [&] { window->files().fileOps().open(path("p.png")); },
    };
    for (const auto& end : ends) {
        draw();
        // Resets the modified mark without going through the save action, so the clears meet no
        // save question.
        document().markSaved(path("saved.png"));
        act("actPlay")->trigger();
        window->holdInput(true);
        // Makes sure that Stop is really out of reach, so that what ends playback below is the
        // clear or the open.
        ASSERT_FALSE(act("actStop")->isEnabled());
        end();
        EXPECT_EQ(player().state(), Player::State::Idle);
        EXPECT_FALSE(get<QTimer>("playTimer")->isActive());
        EXPECT_TRUE(act("actPlay")->isVisible());
        // Input is released before the next pass, which needs Play to work again.
        window->holdInput(false);
    }
}

TEST_F(WindowFilesTest, ClearDuringPlaybackEndsIt) {
    start();
    draw();
    document().markSaved(path("saved.png"));
    act("actPlay")->trigger();
    ASSERT_TRUE(act("actStop")->isVisible());
    act("actClear")->trigger();
    EXPECT_TRUE(act("actPlay")->isVisible());
    EXPECT_FALSE(act("actStop")->isVisible());
    EXPECT_FALSE(get<QTimer>("playTimer")->isActive());
    // Playback does not just pause: the position goes back to the start along with the emptied
    // script.
    EXPECT_EQ(player().position(), 0);
    EXPECT_TRUE(document().script().empty());
}

TEST_F(WindowFilesTest, OpenedScriptWithSlidesShowsTheStrip) {
    ASSERT_TRUE(bluePicture(300, 200).save(path("frames.png")));
    // This script is named frames.txt, without the .png, and ends its lines with a carriage
    // return; it has to be found and split all the same. The colour 65280 is 255 * 256, full green
    // in the middle byte.
    writeBytes(path("frames.txt"),
               QByteArray("Break\r") + fillText(5, 5, 65280).c_str() + "\rSlide\rBreak\r");
    start();
    ASSERT_TRUE(get<FrameStrip>("frameStrip")->isHidden());
    ASSERT_TRUE(window->files().fileOps().open(path("frames.png")));
    // Break, the fill, Slide and Break again make four lines.
    EXPECT_EQ(document().script().count(), 4);
    EXPECT_EQ(canvas().size(), QSize(300, 200));
    EXPECT_EQ(canvas().pixel(150, 100), qRgb(0, 255, 0)); // the script, not the picture
    EXPECT_FALSE(get<FrameStrip>("frameStrip")->isHidden());
    // Mouse input is ignored from the open until paintTimer has fired once, so a test that draws
    // after an open has to wait for that tick.
    EXPECT_TRUE(input().state().ignoreMouse);
    ASSERT_TRUE(waitForTick(*window, "paintTimer"));
    EXPECT_FALSE(input().state().ignoreMouse);
    EXPECT_TRUE(get<QTimer>("paintTimer")->isActive());

    // A picture without a script hides the strip and shows its own pixels.
    ASSERT_TRUE(bluePicture(80, 60).save(path("plain.bmp")));
    ASSERT_TRUE(window->files().fileOps().open(path("plain.bmp")));
    EXPECT_TRUE(get<FrameStrip>("frameStrip")->isHidden());
    // Hiding alone is not enough: frames of the earlier script left in the strip would belong to a
    // drawing that is gone.
    EXPECT_EQ(get<FrameStrip>("frameStrip")->count(), 0);
    EXPECT_EQ(canvas().pixel(40, 30), qRgb(0, 0, 255));
}

// A picture whose pixels cannot be read, small (read at once) or announcing a large size
// (read beside the window).
TEST_F(WindowFilesTest, DamagedPictureLeavesAUsableWhiteCanvas) {
    // A correct PNG signature followed by junk, so the file looks like a PNG but gives no size,
    // and it is read at once.
    writeBytes(path("damaged.png"), "\x89PNG\r\n\x1a\nnot really");
    // 1400 by 1000 is 1.4 million pixels, enough to be decoded beside the window. qRgb keeps the
    // low eight bits of each value, so x * 7 wraps: at x = 1399 it is 9793, stored as 65.
    QImage noise(1400, 1000, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, qRgb(x * 7, y * 13, x ^ y));
    ASSERT_TRUE(noise.save(path("cut.png")));
    const QByteArray whole = readAll(path("cut.png"));
    // A PNG states its size at the front, so the first half still announces 1400 by 1000 while the
    // rest of the pixels is missing.
    writeBytes(path("cut.png"), whole.left(whole.size() / 2));
    for (const char* name : {"damaged.png", "cut.png"}) {
        SCOPED_TRACE(name);
        // The dialogs outlive each window, so the first pass's error would otherwise be counted in
        // the second.
        dialogs.errors.clear();
        start();
        draw();
        // draw() left the drawing modified, so the open asks about saving first; No lets it go on.
        dialogs.answers = {FileDialogs::Answer::No};
        dialogs.openNames = {path(name)};
        act("actOpen")->trigger();
        // The large picture fails only after its decoding has run, so the error may come after
        // trigger() has returned.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.errors.empty(); }, 5000));
        ASSERT_EQ(dialogs.errors.size(), 1);
        EXPECT_TRUE(dialogs.errors[0].contains(name));
        EXPECT_EQ(canvas().size(), visible());
        // This pixel was on the red stroke, so white shows that the old drawing is gone too.
        EXPECT_EQ(canvas().pixel(40, 20), qRgb(255, 255, 255));
        EXPECT_TRUE(document().script().empty());
        EXPECT_TRUE(get<QTimer>("paintTimer")->isActive());
        EXPECT_FALSE(input().state().ignoreMouse);
        EXPECT_TRUE(window->resizeAttached());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        ASSERT_TRUE(resizeWindow({1050, 720})); // follows the window like a new drawing
        EXPECT_EQ(canvas().size(), visible());
        // Mouse input is taken again.
        OverlayWidget* overlay = get<OverlayWidget>("canvasOverlay");
        QTest::mousePress(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        QTest::mouseMove(overlay, QPoint(140, 120));
        QTest::mouseRelease(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(140, 120));
        EXPECT_GE(document().script().count(), 2);
        EXPECT_TRUE(document().isModified());
    }
}

// A picture of more than a megapixel is decoded beside the window: input waits with a busy
// cursor and the window keeps answering; then it shows, and a script beside it renders over
// it as in any open.
TEST_F(WindowFilesTest, LargePictureIsDecodedBesideTheWindow) {
    // 1600 by 1200 is 1.92 million pixels, over the limit for reading at once. The divisions keep
    // each channel below 256, at most 228 and 239, so no colour wraps.
    QImage photo(1600, 1200, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(x / 7, y / 5, 128));
    ASSERT_TRUE(photo.save(path("photo.png")));
    ASSERT_TRUE(photo.save(path("drawn.png")));
    // A black line, 9 wide, from x 10 to x 300 at y 10. Pixel (150, 10) lies on it and (700, 600)
    // far from it.
    writeBytes(path("drawn.png.txt"),
               QByteArray("Break\n") + lineText(10, 10, 300, 10, 0, 9).c_str() + "\n");
    for (const char* name : {"photo.png", "drawn.png"}) {
        SCOPED_TRACE(name);
        start();
        ASSERT_TRUE(window->files().fileOps().open(path(name)));
        bool handledBeforeThePicture = false;
        // Runs in the event loop of the wait below. It finds the canvas still without the photo's
        // size only if the window handles events while the decoding goes on.
        QTimer::singleShot(0, window.get(),
                           [&] { handledBeforeThePicture = canvas().size() != photo.size(); });
        EXPECT_FALSE(act("actSave")->isEnabled());
        // The override cursor doubles as the sign of a running decode: it is set when open()
        // returns and gone once the picture has arrived.
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return QGuiApplication::overrideCursor() == nullptr; }, 5000));
        EXPECT_TRUE(handledBeforeThePicture);
        EXPECT_TRUE(act("actSave")->isEnabled());
        EXPECT_FALSE(document().isModified());
        EXPECT_EQ(canvas().size(), photo.size());
        const bool drawn = QString(name) == "drawn.png";
        EXPECT_EQ(document().script().count(), drawn ? 2 : 0);
        EXPECT_EQ(canvas().pixel(150, 10), drawn ? qRgb(0, 0, 0) : photo.pixel(150, 10));
        // Away from the line the script's drawing is white, not the photo's qRgb(100, 120, 128):
        // with a script beside it, the canvas shows what the script renders.
        EXPECT_EQ(canvas().pixel(700, 600), drawn ? qRgb(255, 255, 255) : photo.pixel(700, 600));
        // Lets the pending repaint happen, since screenShows() compares what was last painted on
        // the screen.
        QCoreApplication::processEvents();
        EXPECT_TRUE(screenShows(*window, canvas()));
        EXPECT_TRUE(drawn || screenShows(*window, photo));
    }
    // A picture opened while one is decoded is the one that stays.
    ASSERT_TRUE(bluePicture(80, 60).save(path("small.png")));
    ASSERT_TRUE(window->files().fileOps().open(path("photo.png")));
    ASSERT_TRUE(window->files().fileOps().open(path("small.png")));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QGuiApplication::overrideCursor() == nullptr; }, 5000));
    EXPECT_TRUE(canvas() == bluePicture(80, 60));
    EXPECT_TRUE(act("actSave")->isEnabled());
}

// Walks through the answers to the save question. Cancel, and Yes followed by a cancelled save
// dialog, both keep the window open and the drawing whole; only a finished save lets it close.
TEST_F(WindowFilesTest, SaveQuestionOnClearAndClose) {
    start();
    draw();
    dialogs.answers = {FileDialogs::Answer::Cancel};
    act("actClearColor")->trigger();
    EXPECT_EQ(dialogs.questions, 1);
    EXPECT_EQ(document().script().count(), 2);

    dialogs.answers = {FileDialogs::Answer::Cancel};
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(document().script().count(), 2);

    dialogs.answers = {FileDialogs::Answer::Yes};
    dialogs.saveNames = {QString()}; // the save dialog cancelled
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());

    dialogs.answers = {FileDialogs::Answer::Yes};
    dialogs.saveNames = {path("kept.xpm")};
    EXPECT_TRUE(window->close());
    // Asks the reader for the format, so a PNG written under the .xpm name would not pass.
    EXPECT_EQ(QImageReader(path("kept.xpm")).format(), QByteArray("xpm"));
    EXPECT_TRUE(QFile::exists(path("kept.xpm.txt")));
    EXPECT_TRUE(QFile::exists(path("crayonix.ini"))); // storeSettings ran
}

// Neither a file of another kind at the front of the list nor a suffix in capitals keeps the
// picture from being opened.
TEST_F(WindowFilesTest, DropOpensTheFirstAcceptableFile) {
    writeBytes(path("notes.doc"), "x");
    ASSERT_TRUE(bluePicture(64, 32).save(path("b.PNG"), "PNG"));
    start();
    draw();
    dialogs.answers = {FileDialogs::Answer::No};
    drop({path("notes.doc"), path("b.PNG")});
    // One question for two files: it is asked for the file that will be opened, not for each one
    // dropped.
    EXPECT_EQ(dialogs.questions, 1);
    EXPECT_EQ(canvas().size(), QSize(64, 32));
    EXPECT_TRUE(document().script().empty());

    draw();
    dialogs.questions = 0;
    // The suffix of gone.png is acceptable but the file does not exist. With nothing to open, no
    // question comes and the drawing keeps its two lines.
    drop({path("notes.doc"), path("gone.png")});
    EXPECT_EQ(dialogs.questions, 0);
    EXPECT_EQ(document().script().count(), 2);
}

TEST_F(WindowFilesTest, CommandLineOpensItsFirstArgumentAtStart) {
    ASSERT_TRUE(bluePicture(70, 40).save(path("photo.PNG"), "PNG"));
    // The open is queued when the window shows; start() has let it run.
    start({"crayonix", path("photo.PNG")});
    EXPECT_EQ(canvas().size(), QSize(70, 40));
    EXPECT_EQ(dialogs.questions, 0);

    window.reset();
    // Only the first argument counts: it is not a picture, and the photo after it is not tried, so
    // the canvas keeps the size of a new one.
    start({"crayonix", path("notes.doc"), path("photo.PNG")});
    EXPECT_EQ(canvas().size(), visible());
}

// Checks the defaults without a settings file, changes them, closes to have them written, reads
// the file itself and then starts a second window from it.
TEST_F(WindowFilesTest, SettingsFreshFileAndRestore) {
    start();
    EXPECT_TRUE(act("actPenNormal")->isChecked());
    EXPECT_TRUE(act("actMirror00")->isChecked());
    EXPECT_EQ(tools().penWidth, 5.0);
    EXPECT_EQ(get<QSlider>("transparencySlider")->value(), 128);
    // Not a whole number on purpose: the file holds it rounded as 8, and the next window starts
    // with 8.0 rather than 7.5.
    tools().penWidth = 7.5;
    tools().noise = 33;
    tools().foreground = -1;
    act("actPenStamp05")->trigger();
    act("actMirror41")->trigger();
    get<QSlider>("transparencySlider")->setValue(200);
    // Taken before closing, while the window still has the bounds that will be written.
    const QRect bounds(window->pos(), window->size());
    ASSERT_TRUE(window->close());

    IniFile written;
    ASSERT_TRUE(written.load(path("crayonix.ini")));
    // The lists are compared in order, so the order of the sections in the file is checked as
    // well.
    EXPECT_EQ(written.sections(), (QStringList{"Mirror", "Main", "Check", "Pen"}));
    EXPECT_EQ(written.value("Pen", "Width"), QString("8"));
    EXPECT_EQ(written.value("Main", "Width"), QString::number(bounds.width()));
    EXPECT_EQ(written.keys("Check").size(), 44);
    EXPECT_EQ(written.value("Check", "actPenStamp05"), QString("1"));
    EXPECT_EQ(written.value("Check", "actPenNormal"), QString("0"));

    window.reset();
    start();
    EXPECT_TRUE(act("actPenStamp05")->isChecked());
    EXPECT_EQ(tools().penMode, PenMode::Stamp);
    // The stamp actions count from one and the index from zero, so actPenStamp05 gives 4.
    EXPECT_EQ(tools().stampIndex, 4);
    EXPECT_TRUE(act("actMirror41")->isChecked());
    EXPECT_EQ(tools().mirrorCount, 4);
    EXPECT_EQ(tools().penWidth, 8.0);
    EXPECT_EQ(tools().noise, 33);
    EXPECT_EQ(tools().foreground, -1);
    EXPECT_EQ(get<QSlider>("transparencySlider")->value(), 200);
    EXPECT_EQ(window->size(), bounds.size());
}

TEST_F(WindowFilesTest, SettingsEdgeValuesAndAMaximisedExit) {
    // Written before start(), which reads it. Values beyond their range are brought to the nearest
    // limit: 5000 becomes 1000, 9999 becomes 255 and a noise of 500 becomes 80.
    writeBytes(path("crayonix.ini"), "[Mirror]\nMode=5000\nLines=0\n[Main]\nTransparency=9999\n"
                                     "Width=900\nHeight=720\nLeft=30\nTop=40\n[Pen]\nNoise=500\n"
                                     "[Check]\nactPenNormal=0\nactPenLine=1\n");
    start();
    EXPECT_EQ(get<QSpinBox>("mirrorCountBox")->value(), 1000);
    EXPECT_FALSE(get<QCheckBox>("mirrorLinesBox")->isChecked());
    EXPECT_EQ(get<QSlider>("transparencySlider")->value(), 255);
    EXPECT_EQ(tools().noise, 80);
    EXPECT_TRUE(act("actPenLine")->isChecked());
    EXPECT_EQ(tools().penMode, PenMode::Line);
    EXPECT_EQ(window->size(), QSize(900, 720));

    window->resize(1000, 700); // normal bounds that are never written
    window->move(60, 70);
    window->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMaximized(); }, 5000));
    ASSERT_TRUE(window->close());
    IniFile written;
    ASSERT_TRUE(written.load(path("crayonix.ini")));
    // Closing while maximised leaves the stored bounds alone: the file still says 900 and 30,
    // neither the maximised size nor the 1000 and 60 set just before.
    EXPECT_EQ(written.value("Main", "Width"), QString("900"));
    EXPECT_EQ(written.value("Main", "Left"), QString("30"));
}

TEST_F(WindowFilesTest, SettingsRestorePanelsAndTheCustomMirror) {
    start();
    EXPECT_FALSE(window->panels().expanded(Panels::Bar::Stamp));
    EXPECT_TRUE(window->panels().expanded(Panels::Bar::Mirror));
    EXPECT_FALSE(window->panels().expanded(Panels::Bar::Edit));
    EXPECT_EQ(window->panels().colors().paletteIndex(), 0);
    // A custom mirror: count 7, "Double" unchecked, no preset checked.
    get<QSpinBox>("mirrorCountBox")->setValue(7);
    get<QCheckBox>("mirrorDoubleBox")->setChecked(false);
    get<QPushButton>("mirrorOkButton")->click();
    ASSERT_EQ(tools().mirrorCount, 7);
    window->panels().setExpanded(Panels::Bar::Stamp, true);
    window->panels().setExpanded(Panels::Bar::Mirror, false);
    window->panels().setColorPanel(2);
    tools().background = 255;
    ASSERT_TRUE(window->close());

    window.reset();
    start();
    EXPECT_EQ(tools().mirrorCount, 7);
    // The tool setting is the reverse of the box: "Double" unchecked means rotation only.
    EXPECT_TRUE(tools().mirrorRotateOnly);
    // A count of 7 belongs to none of these presets, so restoring it must not leave one of them
    // checked.
    for (const char* m : {"actMirror00", "actMirror41", "actMirror101"})
        EXPECT_FALSE(act(m)->isChecked()) << m;
    EXPECT_TRUE(get<QFrame>("mirrorPanel")->isHidden());
    EXPECT_TRUE(window->panels().expanded(Panels::Bar::Stamp));
    EXPECT_FALSE(window->panels().expanded(Panels::Bar::Mirror));
    EXPECT_EQ(window->panels().colors().paletteIndex(), 2);
    EXPECT_EQ(tools().background, 255);
}

} // namespace
} // namespace crayonix
