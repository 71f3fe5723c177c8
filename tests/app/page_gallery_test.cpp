/*
 * Checks how pages get into the gallery and how a chosen one becomes a drawing in a real
 * MainWindow. The plain test calls pageSizeFor and pageEntries directly. The window tests share a
 * fixture whose start() must run first, as it builds the window and waits for its journal writer.
 * Input then goes in as actions and mouse events, and results are read back from the document, the
 * journal file, saved pictures and a grab of the canvas view.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/classroom.h"
#include "app/data_folders.h"
#include "app/main_window.h"
#include "app/page_gallery.h"
#include "app/sounds.h"
#include "app/window_classroom.h"
#include "app/window_files.h"
#include "app/window_recovery.h"
#include "app/window_settings.h"
#include "assets/pictures.h"
#include "engine/background_work.h"
#include "engine/line_renderer.h"
#include "engine/picture_files.h"
#include "engine/stamp_cache.h"
#include "recovery/journal_format.h"
#include "recovery/journal_writer.h"
#include "recovery/restore.h"
#include "tests/app/scripted_dialogs.h"
#include "tests/app/window_parts.h"
#include "tools/canvas_view.h"
#include "tools/overlay_widget.h"

namespace crayonix {
namespace {

using crayonix::testing::part;
using crayonix::testing::waitForTicks;
using Answer = FileDialogs::Answer;

QString ourPages() {
    return dataFolder(QLatin1String(CRAYONIX_BINARY_DIR "/app/crayonix"), false,
                      QLatin1String(pages::PagesFolder));
}

// Gives a null image when reading fails. The fixed format matters because QImage's equality also
// compares formats, and a grab of the screen is converted to the same one. The journal test also
// hands this function to recover() as its picture reader.
QImage readPictureFile(const QString& path) {
    QImage picture;
    QString error;
    return readPicture(path, picture, error) ? picture.convertToFormat(QImage::Format_RGB32)
                                             : QImage();
}

// The result doubles as the row in the gallery, since our pages come first there and in the order
// of pages::Pages. An unknown name gives -1.
int pageIndex(const char* name) {
    for (int i = 0; i < int(pages::Pages.size()); ++i)
        if (qstrcmp(pages::Pages[size_t(i)].name, name) == 0) return i;
    return -1;
}

// Ours first in gallery order, in the size that fits the canvas; then one's own, by name.
TEST(PageEntries, OursInTheSizeThatFitsThenOnesOwn) {
    // The larger folder is picked only when both its sides fit. 1626x1000 is wide enough but lower
    // than 1380, so it falls back to 813x690, and 400x300, which holds neither size, gets the
    // smaller one too.
    const std::pair<QSize, const char*> sizes[] = {{{813, 690}, "813x690"},
                                                   {{1626, 1380}, "1626x1380"},
                                                   {{1900, 1400}, "1626x1380"},
                                                   {{1626, 1000}, "813x690"},
                                                   {{400, 300}, "813x690"}};
    for (const auto& [canvas, folder] : sizes)
        EXPECT_STREQ(pageSizeFor(canvas).folder, folder)
            << canvas.width() << 'x' << canvas.height();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage small(20, 10, QImage::Format_RGB32);
    small.fill(Qt::white);
    ASSERT_TRUE(small.save(dir.filePath("zebra.png")));
    QFile script(dir.filePath("zebra.txt")); // a drawing's script: no page of its own
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("Break\n");
    script.close();

    const QString ours = ourPages();
    ASSERT_FALSE(ours.isEmpty());
    // A 1700x1400 canvas holds 1626x1380, which is why the cat is expected in that folder. The
    // missing folder must add nothing, so the total is our pages plus zebra.png.
    const std::vector<GalleryEntry> entries =
        pageEntries(ours, {1700, 1400}, {dir.path(), dir.filePath("missing")});
    ASSERT_EQ(entries.size(), pages::Pages.size() + 1);
    EXPECT_EQ(entries[0].path, ours + "/1626x1380/animal-cat.png");
    EXPECT_EQ(entries[0].title, QStringLiteral("Cat"));
    const GalleryEntry& own = entries.back();
    EXPECT_EQ(own.path, dir.filePath("zebra.png"));
    EXPECT_TRUE(own.companions.isEmpty());
    EXPECT_FALSE(own.deletable);
    for (const GalleryEntry& entry : entries) EXPECT_FALSE(entry.deletable);
    EXPECT_EQ(pageEntries(QString(), {813, 690}, {}).size(), 0u);
}

// Records the sounds asked for.
class Heard : public SoundOutput {
public:
    explicit Heard(std::vector<sounds::Sound>& heard) : m_heard(heard) {}
    void play(sounds::Sound sound) override { m_heard.push_back(sound); }

private:
    std::vector<sounds::Sound>& m_heard;
};

// The real window, journaling into a temporary folder.
class PageGalleryWindowTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    std::vector<sounds::Sound> heard;
    // Declared last so that it is destroyed first, while the folder, the dialogs and the sound
    // list it uses still exist.
    std::unique_ptr<MainWindow> window;

    // Can run twice in one test: after window.reset() a second call finds the journal the first
    // window left in the same folder. The scripted dialogs are installed before the recovery
    // folder is set, so a question about restoring is answered from the script.
    void start() {
        window = std::make_unique<MainWindow>();
        window->files().setDialogs(dialogs);
        window->settings().setLocation(std::nullopt);
        window->recovery().setFolder(dir.filePath("recovery"));
        window->sounds().setOutput(std::make_unique<Heard>(heard));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->recovery().writer(); }, 5000));
        ASSERT_TRUE(waitForTicks(*window));
        window->tools().noise = 0;
    }
    template <typename T> T* get(const char* name) { return part<T>(*window, name); }
    QAction* act(const char* name) { return get<QAction>(name); }
    Document& document() { return window->document(); }
    QImage shown() {
        return get<CanvasView>("canvasView")
            ->grab()
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // Events go to the overlay, not to the canvas view below it. stroke(60) passes (40, 60), (120,
    // 67) and (200, 55), and the release repeats the last point so that the stroke ends where the
    // pointer stopped.
    void stroke(int y) {
        QWidget* overlay = get<OverlayWidget>("canvasOverlay");
        QTest::mousePress(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(40, y));
        QTest::mouseMove(overlay, QPoint(120, y + 7));
        QTest::mouseMove(overlay, QPoint(200, y - 5));
        QTest::mouseRelease(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(200, y - 5));
    }
    void click(QPoint at) {
        QWidget* overlay = get<OverlayWidget>("canvasOverlay");
        QTest::mouseClick(overlay, Qt::LeftButton, Qt::NoModifier, at);
    }
    // New Page, then a click on the page's thumbnail; false when the gallery did not show.
    bool choosePage(int index) {
        // Returns bool because gtest's ASSERT macros need a void function; callers wrap the call
        // in ASSERT_TRUE. True means only that the gallery showed and the ticks passed: a
        // cancelled save question gives true as well.
        act("actNewPage")->trigger();
        auto* gallery = window->findChild<PageGallery*>(QStringLiteral("pageGallery"));
        if (!gallery || !gallery->isVisible()) return false;
        QListView* view = gallery->gallery()->view();
        const QModelIndex item = view->model()->index(index, 0);
        // visualRect is in viewport coordinates, so a row far down has to be scrolled into view
        // first or the click would land outside the viewport.
        view->scrollTo(item);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
        QCoreApplication::processEvents();
        return waitForTicks(*window);
    }
};

// A classroom profile's pages folder adds its pages after ours.
TEST_F(PageGalleryWindowTest, AClassroomsPagesComeAfterOurs) {
    start();
    const auto shownPages = [this]() -> int {
        act("actNewPage")->trigger();
        auto* gallery = window->findChild<PageGallery*>(QStringLiteral("pageGallery"));
        if (!gallery) return -1;
        const int rows = gallery->gallery()->view()->model()->rowCount();
        gallery->close();
        // Carries out a deletion still queued after close(), so that the next findChild cannot
        // return the old gallery with its old rows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return rows;
    };
    const int before = shownPages();
    ASSERT_GT(before, 0);
    ASSERT_TRUE(QDir().mkpath(dir.filePath("school")));
    QImage page(200, 100, QImage::Format_RGB32);
    page.fill(Qt::white);
    ASSERT_TRUE(page.save(dir.filePath("school/star.png")));
    Classroom classroom;
    classroom.pagesFolder = dir.filePath("school");
    window->classroom().apply(classroom);
    EXPECT_EQ(shownPages(), before + 1);
}

// A page opens as opening its picture does: its size, an empty script, nothing modified,
// the page in the journal; but as a new drawing, never saved over the page.
TEST_F(PageGalleryWindowTest, APageOpensAsItsPictureWouldAsANewDrawing) {
    start();
    // The stroke leaves the drawing modified, which is what makes New Page ask about saving.
    stroke(60);
    const Script drawn = document().script();
    const int cat = pageIndex("animal-cat");
    const QString page = ourPages() + "/813x690/animal-cat.png";

    dialogs.answers = {Answer::Cancel}; // the save question keeps the drawing
    ASSERT_TRUE(choosePage(cat));
    EXPECT_EQ(dialogs.questions, 1);
    EXPECT_EQ(document().script().lines(), drawn.lines());
    EXPECT_TRUE(document().isModified());
    QCoreApplication::processEvents();
    EXPECT_EQ(window->findChild<PageGallery*>(QStringLiteral("pageGallery")), nullptr);

    dialogs.answers = {Answer::No};
    // Drops the sounds from the stroke and the cancelled try, so the later check sees only what
    // opening the page plays.
    heard.clear();
    ASSERT_TRUE(choosePage(cat));
    EXPECT_EQ(dialogs.questions, 2);
    const QImage picture = readPictureFile(page);
    EXPECT_EQ(document().canvasSize(), picture.size());
    EXPECT_TRUE(document().script().empty());
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(document().background().convertToFormat(QImage::Format_RGB32), picture);
    EXPECT_TRUE(document().fileName().isEmpty());
    EXPECT_EQ(shown(), picture);
    EXPECT_EQ(heard, std::vector<sounds::Sound>{sounds::Sound::NewPage});

    // The journal holds the page.
    recovery::JournalWriter* writer = window->recovery().writer();
    ASSERT_TRUE(writer);
    SerialQueue::instance().waitForIdle(); // large pictures are written there
    const recovery::JournalReplay replay = recovery::readJournalFile(writer->path());
    ASSERT_TRUE(replay.valid);
    EXPECT_EQ(replay.state.info.canvas, picture.size());
    EXPECT_TRUE(replay.state.info.fileName.isEmpty());
    // A valid replay alone does not prove that the page can be loaded again; recover() has to get
    // its picture back too.
    const recovery::RecoveredDrawing back = recovery::recover(replay.state, readPictureFile);
    EXPECT_FALSE(back.backgroundLost);

    // The save dialog starts where it did before, never at the page.
    act("actSave")->trigger(); // cancelled
    EXPECT_TRUE(dialogs.lastSavePlace.fileName.isEmpty());

    // Open of the same picture gives the same drawing, named after the picture.
    const QImage canvas = window->canvas().image();
    dialogs.openNames = {page};
    act("actOpen")->trigger();
    ASSERT_TRUE(waitForTicks(*window));
    EXPECT_EQ(document().canvasSize(), picture.size());
    EXPECT_TRUE(document().script().empty());
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(window->canvas().image(), canvas);
    EXPECT_EQ(document().fileName(), page);
}

// Strokes over a page, brought back after a crash and saved: the page stays under them.
TEST_F(PageGalleryWindowTest, PageStaysUnderTheStrokesInTheJournalAndTheSavedPicture) {
    start();
    ASSERT_TRUE(choosePage(pageIndex("place-house")));
    stroke(60);
    stroke(300);
    const QImage before = shown();
    const Script script = document().script();
    window.reset(); // as a crash ends it: the journal stays

    // Set before start(), because the question about the journal left behind comes while the new
    // window starts up.
    dialogs.yesNoAnswers = {Answer::Yes};
    start();
    EXPECT_EQ(document().script().lines(), script.lines());
    EXPECT_EQ(shown(), before);

    dialogs.saveNames = {dir.filePath("house.png")};
    act("actSave")->trigger();
    EXPECT_FALSE(document().isModified());
    // PNG is lossless, so the saved file can be compared pixel for pixel with the screen from
    // before the crash.
    EXPECT_EQ(readPictureFile(dir.filePath("house.png")), before);
}

// A fill with the mirror at the mandala's count colours one part in every sector, and the
// screen shows what a headless render of the script over the page gives.
TEST_F(PageGalleryWindowTest, MirroredFillOfAMandalaShowsAsRendered) {
    start();
    const int mandala = pageIndex("mandala-08");
    ASSERT_TRUE(choosePage(mandala));
    act("actPenPaint")->trigger();
    act("actMirror80")->trigger();
    window->tools().foreground = 0x30A0F0;
    const QSize size = document().canvasSize();
    const QPoint centre(size.width() / 2, size.height() / 2);
    // On an 813x690 canvas the centre is (406, 345), so the clicks fall at (406, 285) and (406,
    // 145), two different distances from the middle.
    for (const QPoint& at : {centre + QPoint(0, -60), centre + QPoint(0, -200)}) click(at);
    ASSERT_GE(document().script().count(), 2 * 2); // a Break and the fills, each

    QImage expected = readPictureFile(ourPages() + "/813x690/mandala-08.png");
    pictures::ResourceStampSource stamps;
    StampCache cache(stamps);
    CanvasState state;
    // Replays the whole script from its first line with a fresh state onto the bare page; expected
    // is both the base and the result.
    renderLines(document().script(), 0, document().script().count(), expected, state, cache);
    EXPECT_EQ(shown(), expected);
    // Guards against a false pass: had the clicks filled nothing, screen and render would both be
    // the bare page and still agree.
    EXPECT_NE(expected, readPictureFile(ourPages() + "/813x690/mandala-08.png"));
}

} // namespace
} // namespace crayonix
