#pragma once

#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class QListView;
class QModelIndex;
class QStackedLayout;

namespace crayonix {

/// One picture a gallery shows.
struct GalleryEntry {
    QString path;           // the picture file, or a resource path
    QString title;          // the text under its thumbnail
    QStringList companions; // files that go with it (its script), deleted along with it
    bool deletable = false; // offered for deletion (a built-in picture never is)
};

/// The pictures of a folder that a gallery shows, newest first (ties by name): every file of
/// an accepted picture type, with the script beside it as a companion. A missing folder has
/// none.
std::vector<GalleryEntry> folderEntries(const QString& folder, bool deletable = true);

/// Thumbnails of picture files, made on the workers and kept twice: the ones used last in
/// memory, every one on disk in a cache folder, keyed by the file's path, size and change time
/// (a changed file gets a new one). The memory is the program's, used on the window's thread
/// only.
class ThumbnailCache {
public:
    /// An empty folder keeps thumbnails in memory only.
    explicit ThumbnailCache(QString folder, QSize size = DefaultSize);
    static constexpr QSize DefaultSize{240, 180};

    QSize size() const { return m_size; }
    QString folder() const { return m_folder; }
    /// The key of a file as it is now (empty when it does not exist and is no resource).
    QString keyOf(const QString& path) const;
    /// The thumbnail in memory, or a null image.
    QImage find(const QString& key) const;
    void insert(const QString& key, const QImage& thumbnail);
    /// Any thread: the thumbnail from the disk cache, else made from the file and stored
    /// there. A null image when the picture cannot be read.
    static QImage load(const QString& path, const QString& key, const QString& folder, QSize size);
    /// The thumbnails cached on disk for this program, in the user's cache folder.
    static QString userCacheFolder();

private:
    QString m_folder;
    QSize m_size;
    struct Memory;
    std::shared_ptr<Memory> m_memory;
};

/// Large thumbnails of pictures in a given order, scrollable, one opened by a click or Enter.
/// Fully usable by keys: arrows, Home/End, Page Up/Down move, Enter opens, Delete deletes (when
/// offered), Escape closes. Thumbnails are made on the workers for the pictures in view.
class PictureGallery : public QWidget {
    Q_OBJECT
public:
    explicit PictureGallery(QWidget* parent = nullptr);
    ~PictureGallery() override;

    /// The thumbnails are made and kept there (the default: the user's cache folder).
    void setThumbnailCache(const ThumbnailCache& cache);
    /// Shows these entries in this order; the first one is current.
    void setEntries(std::vector<GalleryEntry> entries);
    const std::vector<GalleryEntry>& entries() const { return m_entries; }
    /// Whether deletable entries may be deleted (off by default).
    void setDeletionOffered(bool offered) { m_deletionOffered = offered; }
    /// Asks before a deletion; true deletes. The default asks in a message box.
    void setDeleteQuestion(std::function<bool(const GalleryEntry&)> ask) {
        m_askDelete = std::move(ask);
    }
    /// The text shown when there are no entries.
    void setEmptyText(const QString& text);

    int currentRow() const;
    void setCurrentRow(int row);
    /// Asks (when offered), then moves the entry's files to the trash. False when not deleted;
    /// a failure is said in a message box.
    bool deleteEntry(int row);
    /// The list of thumbnails (its component name: galleryView).
    QListView* view() const { return m_view; }
    /// How many thumbnails are ready (for tests and the first screen's measure).
    int thumbnailsReady() const;

signals:
    void pictureChosen(const QString& path);
    void pictureDeleted(const QString& path);
    void closeRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Model;
    void choose(const QModelIndex& index);
    void showEmptyText();

    std::vector<GalleryEntry> m_entries;
    Model* m_model = nullptr;
    QListView* m_view = nullptr;
    QLabel* m_emptyLabel = nullptr;
    QStackedLayout* m_stack = nullptr;
    bool m_deletionOffered = false;
    std::function<bool(const GalleryEntry&)> m_askDelete;
};

} // namespace crayonix
