/*
 * Lists picture files and shows them as thumbnails that are loaded only when the view asks for
 * them. The model answers from the shared memory, or returns a placeholder and queues the row, and
 * at most two loads run on the workers. A finished load is put in memory and announced with
 * dataChanged, so the view asks again and gets the real picture. The model reads the gallery's
 * m_entries directly and keeps its own rows beside them, so a change to the entries has to go
 * through reset or removeEntry.
 */
#include "app/picture_gallery.h"

#include <QAbstractListModel>
#include <QCache>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPainter>
#include <QStackedLayout>
#include <QStandardPaths>
#include <algorithm>
#include <memory>

#include "engine/background_work.h"
#include "engine/picture_files.h"
#include "engine/save_file.h"

namespace crayonix {

std::vector<GalleryEntry> folderEntries(const QString& folder, bool deletable) {
    // Each time read once: a QDateTime compared in a sort converts its time zone every time.
    std::vector<std::pair<qint64, QFileInfo>> files;
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Readable))
        if (hasPictureType(f.fileName()))
            files.emplace_back(f.lastModified().toMSecsSinceEpoch(), f);
    // std::sort does not keep equal elements in order, so without the name files of the same
    // millisecond could swap places between two readings.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first > b.first;
        return a.second.fileName() < b.second.fileName();
    });
    std::vector<GalleryEntry> entries;
    entries.reserve(files.size());
    for (const auto& [time, f] : files) {
        GalleryEntry entry{f.absoluteFilePath(), f.completeBaseName(), {}, deletable};
        const QString script = scriptFileFor(entry.path);
        if (QFileInfo::exists(script)) entry.companions << script;
        entries.push_back(std::move(entry));
    }
    return entries;
}

// ---- ThumbnailCache ----------------------------------------------------------------------

struct ThumbnailCache::Memory {
    // Cost in kilobytes: about 250 large thumbnails.
    QCache<QString, QImage> images{40 * 1024};
};

namespace {

// One memory for the whole program: a gallery opened again shows at once.
const std::shared_ptr<ThumbnailCache::Memory>& programMemory() {
    static const auto memory = std::make_shared<ThumbnailCache::Memory>();
    return memory;
}

} // namespace

ThumbnailCache::ThumbnailCache(QString folder, QSize size)
    : m_folder(std::move(folder)), m_size(size), m_memory(programMemory()) {}

void ThumbnailCache::clearMemory() {
    programMemory()->images.clear();
}

// The thumbnail size is part of the key as well, so caches of different sizes can share one memory
// and one folder. An empty key stands for a missing file, which the model marks as broken.
QString ThumbnailCache::keyOf(const QString& path) const {
    const QFileInfo info(path);
    if (!info.exists()) return {};
    return QStringLiteral("%1|%2|%3|%4x%5")
        .arg(info.absoluteFilePath())
        .arg(info.size())
        .arg(info.lastModified().toMSecsSinceEpoch())
        .arg(m_size.width())
        .arg(m_size.height());
}

// Returns a copy that shares its pixels with the stored image, so it stays valid when the cache
// later drops the entry.
QImage ThumbnailCache::find(const QString& key) const {
    const QImage* found = m_memory->images.object(key);
    return found ? *found : QImage();
}

void ThumbnailCache::insert(const QString& key, const QImage& thumbnail) {
    // The cache takes ownership of the new image. The cost is in kilobytes and at least 1: 240 by
    // 180 pixels of 4 bytes are 172800 bytes, so 168 + 1 = 169, and 40960 / 169 leaves room for
    // 242.
    m_memory->images.insert(key, new QImage(thumbnail), int(thumbnail.sizeInBytes() / 1024) + 1);
}

// Runs on a worker, so it is static and works from its arguments alone: it must not touch the
// memory cache, which belongs to the window's thread.
QImage ThumbnailCache::load(const QString& path, const QString& key, const QString& folder,
                            QSize size) {
    QString cached;
    if (!folder.isEmpty()) {
        // The key holds slashes and bars, so its hash serves as the file name. A changed picture
        // has a new key and so a new name, which is why a stored thumbnail needs no check of its
        // age.
        cached = folder + QLatin1Char('/') +
                 QString::fromLatin1(
                     QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex()) +
                 QLatin1String(".png");
        QImage stored(cached);
        if (!stored.isNull()) return stored;
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // A scaled read samples the nearest pixels, which breaks thin outlines (the colouring
    // pages) into dots: only a large JPEG is read scaled, to twice the size, then smoothed.
    const QSize full = reader.size();
    // A 4000 by 2000 JPEG is over twice 240 by 180, so it is read at 480 by 240 and then smoothed
    // down to 240 by 120.
    if (full.isValid() && reader.format() == "jpeg" &&
        (full.width() > 2 * size.width() || full.height() > 2 * size.height()))
        reader.setScaledSize(full.scaled(size * 2, Qt::KeepAspectRatio));
    QImage picture = reader.read();
    if (picture.isNull()) return {};
    // Smaller pictures keep their size; they are not enlarged.
    if (picture.width() > size.width() || picture.height() > size.height())
        picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Flattened onto white, as the canvas shows a picture.
    QImage thumbnail(picture.size(), QImage::Format_RGB32);
    thumbnail.fill(Qt::white);
    QPainter(&thumbnail).drawImage(0, 0, picture);
    if (!cached.isEmpty() && QDir().mkpath(folder)) {
        QString reason; // a cache that cannot be written only costs time
        saveFile(
            cached, [&](QSaveFile& file, QString&) { return thumbnail.save(&file, "PNG"); },
            reason);
    }
    return thumbnail;
}

QString ThumbnailCache::userCacheFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
           QLatin1String("/thumbnails");
}

namespace {

// Made on first use, so the application's name has to be set before the first gallery, as the
// cache path is derived from it. Each model takes a copy: changing the cache of one gallery leaves
// the others alone.
ThumbnailCache& sharedCache() {
    static ThumbnailCache cache(ThumbnailCache::userCacheFolder());
    return cache;
}

QImage placeholder(QSize size, bool broken) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(236, 236, 236));
    if (broken) {
        QPainter painter(&image);
        painter.setPen(QPen(QColor(190, 190, 190), 6));
        // The cross takes the middle third: in 240 by 180 it is 80 by 60.
        const QRect r = image.rect().adjusted(size.width() / 3, size.height() / 3,
                                              -size.width() / 3, -size.height() / 3);
        painter.drawLine(r.topLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomLeft());
    }
    return image;
}

// The loads on the workers at one time: enough to keep two cores busy, few enough that the
// pictures scrolled to next are not queued behind ones scrolled past.
constexpr int LoadsAtOnce = 2;

} // namespace

// ---- the list model ----------------------------------------------------------------------

class PictureGallery::Model : public QAbstractListModel {
public:
    explicit Model(PictureGallery* gallery)
        : QAbstractListModel(gallery), m_gallery(gallery), m_cache(sharedCache()) {}
    // A load that ends later must not reach a model that is gone.
    ~Model() override { cancelLoads(); }

    void setCache(const ThumbnailCache& cache) {
        beginResetModel();
        m_cache = cache;
        resetRows();
        endResetModel();
    }
    const ThumbnailCache& cache() const { return m_cache; }

    void reset() {
        beginResetModel();
        resetRows();
        endResetModel();
    }
    // m_rows has to match m_entries in length before endRemoveRows, since the view may ask for
    // pictures from then on. Thumbnails still in memory are found again at the next request.
    void removeEntry(int row) {
        beginRemoveRows({}, row, row);
        m_gallery->m_entries.erase(m_gallery->m_entries.begin() + row);
        resetRows(); // rows shift; loads under way are for the old rows
        endRemoveRows();
    }
    int readyCount() const {
        int ready = 0;
        for (const Row& r : m_rows) ready += r.state == Row::Ready ? 1 : 0;
        return ready;
    }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : int(m_gallery->m_entries.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount({})) return {};
        const GalleryEntry& entry = m_gallery->m_entries[size_t(index.row())];
        switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
        case Qt::AccessibleTextRole:
            return entry.title;
        case Qt::DecorationRole:
            // Asking for the picture is what queues its load, which changes the model's state,
            // hence the cast in a const method.
            return const_cast<Model*>(this)->thumbnail(index.row());
        case Qt::SizeHintRole:
            return QSize(m_cache.size().width() + 16, m_cache.size().height() + 40);
        default:
            return {};
        }
    }

private:
    // A row goes from Unasked to Wanted, Loading, then Ready or Broken. It skips to Ready if the
    // thumbnail is in memory and to Broken if the file is missing, and returns from Ready to
    // Wanted when the memory has dropped it. Broken lasts until the next reset.
    struct Row {
        enum State { Unasked, Wanted, Loading, Ready, Broken } state = Unasked;
        QString key;
    };

    void cancelLoads() {
        for (const Task& task : m_tasks) task.cancel();
        m_tasks.clear();
    }

    // Makes the results of earlier loads void: their generation no longer matches, so they return
    // before touching a row or the count. That is why m_loading can go straight to zero.
    void resetRows() {
        cancelLoads();
        ++m_generation;
        m_rows.assign(m_gallery->m_entries.size(), Row());
        m_wanted.clear();
        m_loading = 0;
    }

    QImage thumbnail(int row) {
        Row& r = m_rows[size_t(row)];
        if (r.state == Row::Unasked) {
            r.key = m_cache.keyOf(m_gallery->m_entries[size_t(row)].path);
            if (r.key.isEmpty()) {
                r.state = Row::Broken;
            } else if (!m_cache.find(r.key).isNull()) {
                r.state = Row::Ready;
            } else {
                r.state = Row::Wanted;
                m_wanted.push_back(row);
                startLoads();
            }
        } else if (r.state == Row::Wanted) {
            // Asked again (it is in view now): made before the ones asked earlier.
            m_wanted.erase(std::remove(m_wanted.begin(), m_wanted.end(), row), m_wanted.end());
            // No load is started here: a row still waiting means that both slots are taken, and a
            // load that ends starts the next.
            m_wanted.push_back(row);
        }
        if (r.state == Row::Ready) {
            const QImage image = m_cache.find(r.key);
            if (!image.isNull()) return image;
            // Dropped from memory since: made again (from the disk cache).
            r.state = Row::Wanted;
            m_wanted.push_back(row);
            startLoads();
        }
        return placeholder(m_cache.size(), r.state == Row::Broken);
    }

    // The first one in view, top down; else the one asked for last (scrolled to last).
    int nextWanted() {
        // m_wanted must not be empty. With 7, 3 and 9 waiting and 3 and 7 in view, the pick starts
        // at 9, moves to 7 because 9 is out of view, then to 3 because it comes first; with none
        // in view it stays at 9.
        const QListView* view = m_gallery->m_view;
        const QRect port = view->viewport()->rect();
        auto pick = m_wanted.end() - 1;
        for (auto it = m_wanted.begin(); it != m_wanted.end(); ++it)
            if (view->visualRect(index(*it)).intersects(port) &&
                (!view->visualRect(index(*pick)).intersects(port) || *it < *pick))
                pick = it;
        const int row = *pick;
        m_wanted.erase(pick);
        return row;
    }

    void startLoads() {
        while (m_loading < LoadsAtOnce && !m_wanted.empty()) {
            const int row = nextWanted();
            Row& r = m_rows[size_t(row)];
            if (r.state != Row::Wanted) continue;
            r.state = Row::Loading;
            ++m_loading;
            // Shared by the two lambdas: the worker writes it and the finish step reads it
            // afterwards. Path, key, folder and size are copied, so the worker does not read the
            // model.
            auto result = std::make_shared<QImage>();
            const QString path = m_gallery->m_entries[size_t(row)].path;
            const QString key = r.key, folder = m_cache.folder();
            const QSize size = m_cache.size();
            const int generation = m_generation;
            std::erase_if(m_tasks, [](const Task& task) { return task.isFinished(); });
            m_tasks.push_back(BackgroundWork::instance().run(
                this,
                [result, path, key, folder, size](const CancelToken& token) {
                    // A cancelled load leaves a null image, which would mark the row as broken.
                    // The generation check below prevents that, so cancelling a load of a living
                    // model has to go with a new generation.
                    if (!token.isCancelled())
                        *result = ThumbnailCache::load(path, key, folder, size);
                },
                [this, result, row, key, generation] {
                    // Checked first, as row may lie past the end of m_rows after a reset to fewer
                    // entries.
                    if (generation != m_generation) return;
                    --m_loading;
                    Row& done = m_rows[size_t(row)];
                    if (result->isNull()) {
                        done.state = Row::Broken;
                    } else {
                        m_cache.insert(key, *result);
                        done.state = Row::Ready;
                    }
                    const QModelIndex at = index(row);
                    // Makes the view ask for the picture again, and thumbnail then finds it in
                    // memory.
                    emit dataChanged(at, at, {Qt::DecorationRole});
                    startLoads();
                }));
        }
    }

    PictureGallery* m_gallery;
    ThumbnailCache m_cache;
    std::vector<Row> m_rows;
    std::vector<int> m_wanted; // asked for, not yet loading
    std::vector<Task> m_tasks; // the loads under way
    int m_loading = 0;
    int m_generation = 0;
};

// ---- PictureGallery ----------------------------------------------------------------------

PictureGallery::PictureGallery(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pictureGallery"));
    m_model = new Model(this);
    m_view = new QListView(this);
    m_view->setObjectName(QStringLiteral("galleryView"));
    m_view->setViewMode(QListView::IconMode);
    m_view->setMovement(QListView::Static);
    m_view->setResizeMode(QListView::Adjust);
    m_view->setFlow(QListView::LeftToRight);
    m_view->setWrapping(true);
    m_view->setUniformItemSizes(true); // 500 entries lay out without asking each one
    m_view->setWordWrap(true);
    m_view->setSpacing(8);
    m_view->setIconSize(m_model->cache().size());
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Always there: a bar that comes and goes would reflow the thumbnails under the pointer.
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tinted, so that the edges of a white drawing show.
    QPalette palette = m_view->palette();
    palette.setColor(QPalette::Base, QColor(206, 212, 220));
    m_view->setPalette(palette);
    m_view->setModel(m_model);
    // The view has the focus, so Enter, Delete and Escape are caught here before the list handles
    // them.
    m_view->installEventFilter(this);
    connect(m_view, &QListView::clicked, this, &PictureGallery::choose);

    m_emptyLabel = new QLabel(this);
    m_emptyLabel->setObjectName(QStringLiteral("galleryEmptyLabel"));
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    m_emptyLabel->setWordWrap(true);
    // Lets the label take the focus, so that Escape still gets through when there are no entries.
    m_emptyLabel->setFocusPolicy(Qt::StrongFocus);
    m_emptyLabel->installEventFilter(this);

    m_stack = new QStackedLayout(this);
    m_stack->addWidget(m_view);
    m_stack->addWidget(m_emptyLabel);
    setFocusProxy(m_view);

    m_askDelete = [this](const GalleryEntry& entry) {
        return QMessageBox::question(this, tr("Delete"),
                                     tr("Move \"%1\" to the trash?").arg(entry.title)) ==
               QMessageBox::Yes;
    };
    showEmptyText();
}

// The model is a child object, deleted by the base class when m_entries is already gone, so its
// destructor must not read the entries.
PictureGallery::~PictureGallery() = default;

void PictureGallery::setThumbnailCache(const ThumbnailCache& cache) {
    m_model->setCache(cache);
    m_view->setIconSize(cache.size());
}

void PictureGallery::setEntries(std::vector<GalleryEntry> entries) {
    m_entries = std::move(entries);
    m_model->reset();
    // The reset has cleared the current index, so the first row can only be made current after it.
    if (!m_entries.empty()) setCurrentRow(0);
    showEmptyText();
}

void PictureGallery::setEmptyText(const QString& text) {
    m_emptyLabel->setText(text);
}

int PictureGallery::currentRow() const {
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void PictureGallery::setCurrentRow(int row) {
    m_view->setCurrentIndex(m_model->index(row));
}

int PictureGallery::thumbnailsReady() const {
    return m_model->readyCount();
}

// The focus proxy has to follow the widget on top, or keys would go to the hidden one. Call this
// after a change that may empty or fill the list.
void PictureGallery::showEmptyText() {
    const bool empty = m_entries.empty();
    m_stack->setCurrentWidget(empty ? static_cast<QWidget*>(m_emptyLabel) : m_view);
    setFocusProxy(empty ? static_cast<QWidget*>(m_emptyLabel) : m_view);
}

void PictureGallery::choose(const QModelIndex& index) {
    if (!index.isValid() || size_t(index.row()) >= m_entries.size()) return;
    emit pictureChosen(m_entries[size_t(index.row())].path);
}

bool PictureGallery::deleteEntry(int row) {
    if (!m_deletionOffered || row < 0 || size_t(row) >= m_entries.size()) return false;
    // A copy, because the entry is erased from the list before its path is sent out below.
    const GalleryEntry entry = m_entries[size_t(row)];
    if (!entry.deletable || !m_askDelete(entry)) return false;
    // Qt 6.4 without the user's data folder moves the file into ./files instead of a trash.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    QFile picture(entry.path);
    if (!picture.moveToTrash()) {
        QMessageBox::warning(this, tr("Delete"),
                             tr("\"%1\" could not be moved to the trash:\n%2")
                                 .arg(entry.title, picture.errorString()));
        return false;
    }
    // The picture is already in the trash, so a companion that cannot follow does not change the
    // result.
    for (const QString& companion : entry.companions) QFile::moveToTrash(companion);
    m_model->removeEntry(row);
    // The next picture takes the deleted one's row. When the last one goes, the new last one is
    // current: of 5 entries, deleting row 4 gives min(4, 3) = 3.
    if (!m_entries.empty()) setCurrentRow(std::min(row, int(m_entries.size()) - 1));
    showEmptyText();
    emit pictureDeleted(entry.path);
    return true;
}

// Returning true keeps a handled key from the list or label; others, such as the arrows, go on to
// it.
bool PictureGallery::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        choose(m_view->currentIndex());
        return true;
    case Qt::Key_Delete:
        deleteEntry(currentRow());
        return true;
    case Qt::Key_Escape:
        emit closeRequested();
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

} // namespace crayonix
