/*
 * Tests PictureGallery and folderEntries on pictures made for each test in a temporary folder.
 * addPicture writes a file with a chosen age, folderEntries turns the folder into a list with the
 * newest first, and showGallery shows that list in a real widget that gets key presses and mouse
 * clicks. showGallery reads the folder once, so pictures have to be added before it is called.
 * Thumbnails are made on background workers, so their number is settled only after the workers are
 * idle and events have been processed.
 */
#include "app/picture_gallery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "engine/background_work.h"

namespace crayonix {
namespace {

class PictureGalleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        folder = dir.filePath(QStringLiteral("drawings"));
        ASSERT_TRUE(QDir().mkpath(folder));
        // The trash lives in the temporary folder too, on the same file system (its data
        // folder exists, as the user's always does).
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("data"))));
        oldDataHome = qgetenv("XDG_DATA_HOME");
        // The desktop trash is found below this variable, which puts it at data/Trash inside the
        // temporary folder and leaves the user's own trash alone.
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
    }
    void TearDown() override {
        // Workers may still be reading pictures or writing thumbnails, so they have to finish
        // before the temporary folder is removed.
        BackgroundWork::instance().waitForIdle();
        QCoreApplication::processEvents();
        // qgetenv gives an empty value for an unset variable as well as for an empty one, and the
        // XDG rules treat both alike, so unsetting serves either case.
        if (oldDataHome.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", oldDataHome);
    }

    // A picture of one colour, changed secondsAgo seconds ago, with a script when asked.
    QString addPicture(const QString& name, QRgb color, int secondsAgo, bool script = false) {
        const QString path = folder + QLatin1Char('/') + name;
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(color);
        EXPECT_TRUE(image.save(path));
        if (script) {
            QFile txt(path + QLatin1String(".txt"));
            EXPECT_TRUE(txt.open(QIODevice::WriteOnly));
            txt.write("line\n");
        }
        QFile file(path);
        // setFileTime needs an open file, and ReadWrite opens it without emptying it as WriteOnly
        // would. The time is set after saving, since writing would make it new again.
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo),
                         QFileDevice::FileModificationTime);
        return path;
    }

    // A gallery of the folder, shown at a size where a few rows fit, thumbnails cached in
    // the temporary folder.
    std::unique_ptr<PictureGallery> showGallery(bool deletion = false) {
        auto gallery = std::make_unique<PictureGallery>();
        // The cache is set before the entries, so that thumbnails for them are looked up and
        // stored in the temporary folder from the start.
        gallery->setThumbnailCache(ThumbnailCache(cacheFolder(), QSize(120, 90)));
        gallery->setDeletionOffered(deletion);
        gallery->setEntries(folderEntries(folder));
        gallery->resize(600, 400);
        gallery->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(gallery.get()));
        QCoreApplication::processEvents(); // the view lays its items out late
        return gallery;
    }
    QString cacheFolder() const { return dir.filePath(QStringLiteral("cache")); }

    QTemporaryDir dir;
    QString folder;
    QByteArray oldDataHome;
};

TEST_F(PictureGalleryTest, FolderEntriesAreThePicturesNewestFirstWithTheirScripts) {
    EXPECT_TRUE(folderEntries(dir.filePath(QStringLiteral("missing"))).empty());
    // Ages of 300, 10 and 100 seconds put the files in the order fresh, middle, old, which is not
    // the order they were written in.
    const QString old = addPicture(QStringLiteral("old.png"), qRgb(255, 0, 0), 300, true);
    const QString fresh = addPicture(QStringLiteral("fresh.bmp"), qRgb(0, 255, 0), 10);
    const QString middle = addPicture(QStringLiteral("middle.jpg"), qRgb(0, 0, 255), 100);
    QFile notes(folder + QLatin1String("/notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));

    const std::vector<GalleryEntry> entries = folderEntries(folder, false);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].path, fresh);
    EXPECT_EQ(entries[1].path, middle);
    EXPECT_EQ(entries[2].path, old);
    EXPECT_EQ(entries[0].title, QStringLiteral("fresh"));
    EXPECT_TRUE(entries[0].companions.isEmpty());
    EXPECT_EQ(entries[2].companions, QStringList{old + QLatin1String(".txt")});
    EXPECT_FALSE(entries[0].deletable);
}

TEST_F(PictureGalleryTest, ManyPicturesShowTheirFirstScreenFromTheCaches) {
    // Picture i is i seconds old, so p000.png is in row 0 and p119.png in row 119. Each has its
    // own colour, for example (2, 100, 199) for p001.png, which lets the pixel count below tell
    // one from another.
    for (int i = 0; i < 120; ++i)
        addPicture(QStringLiteral("p%1.png").arg(i, 3, 10, QLatin1Char('0')),
                   qRgb(i * 2, 100, 200 - i), i);
    {
        auto gallery = showGallery();
        ASSERT_EQ(gallery->entries().size(), 120u);
        // Only what is in view is made, on the workers, the whole first screen.
        QListView* view = gallery->view();
        const auto inView = [&] {
            std::vector<int> rows;
            for (int row = 0; row < 120; ++row)
                if (view->visualRect(view->model()->index(row, 0))
                        .intersects(view->viewport()->rect()))
                    rows.push_back(row);
            return rows;
        };
        QImage placeholder(120, 90, QImage::Format_RGB32); // what shows until a thumbnail is made
        placeholder.fill(qRgb(236, 236, 236));
        const auto ready = [&] {
            for (int row : inView())
                if (view->model()->index(row, 0).data(Qt::DecorationRole).value<QImage>() ==
                    placeholder)
                    return false;
            return true;
        };
        // With no visible rows ready() would be true at once, so the view must have laid out some
        // items first.
        ASSERT_GE(inView().size(), 4u);
        ASSERT_TRUE(QTest::qWaitFor(ready, 5000));
        // Lets work still in progress finish, then delivers its results, so that the count and the
        // cache files compared below no longer change.
        BackgroundWork::instance().waitForIdle();
        QCoreApplication::processEvents();
        EXPECT_LT(gallery->thumbnailsReady(), 60);
        EXPECT_EQ(QDir(cacheFolder()).entryList(QDir::Files).size(), gallery->thumbnailsReady());

        // What the screen shows is the thumbnail of the second newest picture (the first is
        // selected, tinted), inside its item.
        const QRect item = view->visualRect(view->model()->index(1, 0));
        const QImage shot =
            view->viewport()->grab(item).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage thumbnail =
            ThumbnailCache::load(gallery->entries()[1].path, QString(), QString(), QSize(120, 90));
        // Counts the item's pixels in the picture's colour, taken from the thumbnail's corner as
        // the picture is of one colour. The total is meant to equal the thumbnail's area, which
        // needs it drawn whole, unscaled and inside the item.
        int matching = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                matching += shot.pixel(x, y) == thumbnail.pixel(0, 0) ? 1 : 0;
        EXPECT_EQ(matching, thumbnail.width() * thumbnail.height());
    }
    // A new gallery on the same folder: the thumbnails come from memory at once, and a new
    // process would find them on disk.
    auto again = showGallery();
    QCoreApplication::processEvents();
    EXPECT_GE(again->thumbnailsReady(), 4);
    const QString first = again->entries()[0].path;
    ThumbnailCache fresh(cacheFolder(), QSize(120, 90));
    // The path does not exist, so an image can come only from the cache folder, found by the key
    // of the first picture.
    EXPECT_FALSE(ThumbnailCache::load(QStringLiteral("/nonexistent.png"), fresh.keyOf(first),
                                      cacheFolder(), QSize(120, 90))
                     .isNull());
}

TEST_F(PictureGalleryTest, KeysMoveOpenAndClose) {
    for (int i = 0; i < 30; ++i)
        addPicture(QStringLiteral("k%1.png").arg(i, 2, 10, QLatin1Char('0')), qRgb(9 * i, 0, 0), i);
    auto gallery = showGallery();
    QListView* view = gallery->view();
    view->setFocus();
    // Counts the items that share the first item's top edge: if rows 0 to 3 do and row 4 lies
    // lower, perRow is 4.
    int perRow = 0;
    const int firstTop = view->visualRect(view->model()->index(0, 0)).top();
    while (view->visualRect(view->model()->index(perRow, 0)).top() == firstTop) ++perRow;
    ASSERT_GE(perRow, 2);
    struct Case {
        Qt::Key key;
        int from;
        int expected; // -1: at least a row further down
    };
    const Case cases[] = {
        {Qt::Key_Right, 0, 1},     {Qt::Key_Left, 1, 0}, {Qt::Key_Down, 0, perRow},
        {Qt::Key_Up, perRow, 0},   {Qt::Key_End, 3, 29}, {Qt::Key_Home, 29, 0},
        {Qt::Key_PageDown, 0, -1},
    };
    for (const Case& c : cases) {
        gallery->setCurrentRow(c.from);
        QTest::keyClick(view, c.key);
        if (c.expected < 0)
            EXPECT_GE(gallery->currentRow(), c.from + perRow) << c.key;
        else
            EXPECT_EQ(gallery->currentRow(), c.expected) << c.key;
    }

    QSignalSpy chosen(gallery.get(), &PictureGallery::pictureChosen);
    QSignalSpy closed(gallery.get(), &PictureGallery::closeRequested);
    gallery->setCurrentRow(5);
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].toString(), gallery->entries()[5].path);
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 1);

    // One click opens.
    const QRect second = view->visualRect(view->model()->index(1, 0));
    // Row 5 was made current above, so this click has to move to a different item and open it
    // without a second click.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second.center());
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen[1][0].toString(), gallery->entries()[1].path);
}

TEST_F(PictureGalleryTest, DeleteAsksThenMovesPictureAndScriptToTheTrash) {
    const QString newest = addPicture(QStringLiteral("a.png"), qRgb(1, 2, 3), 1, true);
    const QString older = addPicture(QStringLiteral("b.png"), qRgb(4, 5, 6), 50);

    {
        // Not offered: Delete does nothing and asks nothing.
        auto gallery = showGallery(false);
        int asked = 0;
        // Counts the call and answers yes, so if the gallery asked after all, the count would show
        // it and nothing would hold back the deletion.
        gallery->setDeleteQuestion([&](const GalleryEntry&) { return ++asked, true; });
        QTest::keyClick(gallery->view(), Qt::Key_Delete);
        EXPECT_EQ(asked, 0);
        EXPECT_TRUE(QFileInfo::exists(newest));
    }

    auto gallery = showGallery(true);
    QSignalSpy deleted(gallery.get(), &PictureGallery::pictureDeleted);
    QStringList asked;
    bool answer = false;
    gallery->setDeleteQuestion([&](const GalleryEntry& entry) {
        asked << entry.title;
        return answer;
    });
    // No row is chosen first: a.png is the newest and so row 0, which is current when the gallery
    // opens.
    QTest::keyClick(gallery->view(), Qt::Key_Delete);
    EXPECT_EQ(asked, QStringList{QStringLiteral("a")});
    EXPECT_TRUE(QFileInfo::exists(newest)); // answered No
    EXPECT_EQ(gallery->entries().size(), 2u);

    answer = true;
    QTest::keyClick(gallery->view(), Qt::Key_Delete);
    EXPECT_FALSE(QFileInfo::exists(newest));
    EXPECT_FALSE(QFileInfo::exists(newest + QLatin1String(".txt")));
    EXPECT_TRUE(QFileInfo::exists(older));
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted[0][0].toString(), newest);
    ASSERT_EQ(gallery->entries().size(), 1u);
    // The remaining picture moves up to row 0 and is current, so the next Delete press reaches it
    // without a selection.
    EXPECT_EQ(gallery->currentRow(), 0);
    // In the trash, not gone.
    const QDir trash(dir.filePath(QStringLiteral("data/Trash/files")));
    EXPECT_TRUE(trash.exists(QStringLiteral("a.png")));
    EXPECT_TRUE(trash.exists(QStringLiteral("a.png.txt")));

    // The last one deleted: the empty text shows.
    gallery->setEmptyText(QStringLiteral("none"));
    // answer is still true, so this removes b.png and leaves the list empty, and the view is
    // hidden in favour of the text.
    QTest::keyClick(gallery->view(), Qt::Key_Delete);
    EXPECT_TRUE(gallery->entries().empty());
    EXPECT_FALSE(gallery->view()->isVisible());
}

} // namespace
} // namespace crayonix
