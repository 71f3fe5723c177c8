#include "recovery/journal_writer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

#include "engine/background_work.h"
#include "engine/document.h"
#include "transforms/transform_ops.h"

namespace crayonix::recovery {

namespace {

// The journal may grow to this many times the drawing, plus the slack, before a change that
// already costs as much as the drawing rewrites it.
constexpr int64_t CompactFactor = 3;

void syncToDisk(int fd) {
#if defined(__APPLE__)
    if (::fcntl(fd, F_FULLFSYNC) == -1) ::fsync(fd);
#elif defined(__linux__)
    ::fdatasync(fd);
#else
    ::fsync(fd);
#endif
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

void syncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool inTempFolder(const QString& path) {
    const QString temp = QDir(QDir::tempPath()).canonicalPath();
    const QString folder = QFileInfo(path).canonicalPath();
    return !temp.isEmpty() && (folder == temp || folder.startsWith(temp + QLatin1Char('/')));
}

QByteArray encodePng(const QImage& picture) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(80); // light compression: written once, on a change that is rare
    if (!writer.write(picture)) return {};
    return png;
}

} // namespace

JournalWriter::JournalWriter(QString folder) : JournalWriter(std::move(folder), Options{}) {}

JournalWriter::JournalWriter(QString folder, Options options)
    : m_folder(std::move(folder)), m_options(std::move(options)) {
    m_timer.start();
}

JournalWriter::~JournalWriter() {
    dropCompaction();
    dropStagedSnapshot();
    closeFile();
}

int64_t JournalWriter::now() const {
    return m_options.clock ? m_options.clock() : m_timer.elapsed();
}

bool JournalWriter::takeFailure(QString& message) {
    if (!m_failurePending) return false;
    m_failurePending = false;
    message = m_failure;
    return true;
}

void JournalWriter::fail(const QString& reason) {
    dropCompaction(); // it lacks the record that failed
    // Drop a record the failure cut; the reader would stop there anyway.
    if (m_fd >= 0 && m_fileBytes > 0) [[maybe_unused]]
        const int ignored = ::ftruncate(m_fd, static_cast<off_t>(m_fileBytes));
    closeFile();
    m_broken = true;
    m_nextRetry = now() + m_options.retryIntervalMs;
    report(reason);
}

void JournalWriter::report(const QString& reason) {
    if (m_failureReported) return;
    m_failureReported = true;
    m_failurePending = true;
    m_failure = reason;
}

void JournalWriter::closeFile() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

bool JournalWriter::ensureLocked() {
    if (m_lock) return true;
    if (!QDir().mkpath(m_folder)) {
        fail(QCoreApplication::translate("JournalWriter", "The folder %1 cannot be made.")
                 .arg(m_folder));
        return false;
    }
    const QString name = QStringLiteral("%1-%2%3")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QUuid::createUuid().toString(QUuid::Id128).left(12))
                             .arg(QLatin1String(JournalSuffix));
    const QString path = QDir(m_folder).filePath(name);
    auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    lock->setStaleLockTime(0); // only a dead owner makes a lock stale, never its age
    if (!lock->tryLock(0)) {
        fail(QCoreApplication::translate("JournalWriter", "The file %1 cannot be locked.")
                 .arg(path));
        return false;
    }
    m_lock = std::move(lock);
    m_path = path;
    return true;
}

bool JournalWriter::start(const Script& script, const DrawingInfo& info, const QImage& background) {
    m_started = true;
    m_info = info;
    m_info.undoCount = std::clamp(m_info.undoCount, 0, script.count());
    m_bgPixels = QImage();
    m_bgFileKnown = false;
    if (m_info.background) {
        if (!background.isNull()) m_bgPixels = background.copy();
        setBackground(m_info.background->path, m_bgPixels);
    }
    return rewrite(script);
}

void JournalWriter::measure(const Script& script) {
    // What the lines take in a snapshot, about: their characters and two bytes each.
    m_lineBytes = static_cast<int64_t>(script.characters()) + 2 * int64_t(script.count());
}

int64_t JournalWriter::liveBytes() const {
    return 64 + (m_info.background ? m_info.background->copy.size() : 0) + m_lineBytes;
}

int JournalWriter::writeSnapshot(const Script& script, int64_t& size, QString& reason) {
    m_enc.clear();
    m_enc.header();
    m_enc.snapshot(script, m_info);
    const QByteArray bytes = std::exchange(m_enc.bytes(), QByteArray());
    size = bytes.size();
    const QString temp = m_path + QStringLiteral(".tmp");
    const QByteArray tempName = QFile::encodeName(temp);
    const int fd =
        ::open(tempName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
    bool written = fd >= 0 && writeAll(fd, bytes.constData(), static_cast<size_t>(bytes.size()));
    if (written) {
        syncToDisk(fd); // on the disk before it replaces the journal
        written = ::rename(tempName.constData(), QFile::encodeName(m_path).constData()) == 0;
    }
    if (!written) {
        reason = QStringLiteral("%1: %2").arg(temp, systemError());
        if (fd >= 0) ::close(fd);
        ::unlink(tempName.constData());
        return -1;
    }
    syncFolder(m_folder);
    return fd;
}

JournalWriter::StagedSnapshot JournalWriter::stageSnapshot(Script script, DrawingInfo info,
                                                           QString temp) {
    RecordEncoder enc;
    enc.header();
    enc.snapshot(script, info);
    script = Script();
    const QByteArray& bytes = enc.bytes();
    const QByteArray tempName = QFile::encodeName(temp);
    StagedSnapshot staged;
    const int fd =
        ::open(tempName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0 || !writeAll(fd, bytes.constData(), static_cast<size_t>(bytes.size()))) {
        staged.error = QStringLiteral("%1: %2").arg(temp, systemError());
        if (fd >= 0) ::close(fd);
        ::unlink(tempName.constData());
        return staged;
    }
    syncToDisk(fd);
    staged.fd = fd;
    staged.size = bytes.size();
    return staged;
}

bool JournalWriter::stagedSnapshotReady() const {
    return !m_afterSave || m_staged.task.isFinished();
}

JournalWriter::Staging JournalWriter::stageAside(const Script& script) {
    // The copy of the script shares its lines: taking it costs nothing.
    Staging staging;
    staging.result = std::make_shared<StagedSnapshot>();
    staging.task = SerialQueue::instance().post(
        [result = staging.result, script, info = m_info, temp = m_path + QStringLiteral(".tmp")](
            const CancelToken&) { *result = stageSnapshot(script, info, temp); });
    return staging;
}

JournalWriter::StagedSnapshot JournalWriter::Staging::take() {
    if (!result) return {};
    task.wait();
    task = Task();
    return std::exchange(*result, StagedSnapshot());
}

void JournalWriter::dropStagedSnapshot() {
    if (!m_afterSave) return;
    m_afterSave = false;
    discardStaged(m_staged);
}

void JournalWriter::resumeAfterSave() {
    if (!m_afterSave) return;
    m_afterSave = false;
    StagedSnapshot staged = m_staged.take(); // written long ago, unless the change came at once
    const QByteArray temp = QFile::encodeName(m_path + QStringLiteral(".tmp"));
    if (staged.fd >= 0 && ::rename(temp.constData(), QFile::encodeName(m_path).constData()) != 0) {
        staged.error = QStringLiteral("%1: %2").arg(m_path, systemError());
        ::close(staged.fd);
        staged.fd = -1;
    }
    if (staged.fd < 0) {
        ::unlink(temp.constData());
        fail(staged.error);
        m_nextRetry = now(); // the change then writes the whole drawing itself
        return;
    }
    // The snapshot's bytes are on the disk; its new name reaches it with the next sync of the
    // file system, and a journal lost to a power cut right after a save loses nothing unsaved.
    adopt(staged.fd, staged.size);
}

void JournalWriter::adopt(int fd, int64_t size) {
    closeFile();
    m_fd = fd;
    m_fileBytes = size;
    m_transformWork = 0;
    m_broken = false;
    m_unsynced = false;
    m_lastSync = now();
}

bool JournalWriter::rewrite(const Script& script) {
    dropCompaction();
    dropStagedSnapshot();
    measure(script);
    if (!ensureLocked()) return false;
    int64_t size = 0;
    QString reason;
    const int fd = writeSnapshot(script, size, reason);
    if (fd < 0) {
        fail(reason);
        return false;
    }
    adopt(fd, size);
    return true;
}

void JournalWriter::resync(const Script& script) {
    dropStagedSnapshot(); // the state it holds is not the one before this change
    if (m_broken && now() < m_nextRetry) return;
    rewrite(script);
}

void JournalWriter::commit(const Script* script) {
    const QByteArray& bytes = m_enc.bytes();
    if (!m_started || bytes.isEmpty()) {
        m_enc.clear();
        return;
    }
    resumeAfterSave(); // the records follow the state the save left
    if (m_broken) {
        m_enc.clear();
        if (script) resync(*script);
        return;
    }
    if (!writeAll(m_fd, bytes.constData(), static_cast<size_t>(bytes.size()))) {
        fail(QStringLiteral("%1: %2").arg(m_path, systemError()));
        m_enc.clear();
        return;
    }
    m_fileBytes += bytes.size();
    if (m_compaction.task.isValid()) m_compactionTail += bytes;
    m_enc.clear();
    m_unsynced = true;
    finishCompaction();
    maybeSync();
}

void JournalWriter::compactIfLarge(const Script& script) {
    if (m_broken || !m_started || m_afterSave || now() < m_nextCompaction) return;
    if (m_fileBytes <= CompactFactor * liveBytes() + m_options.compactSlackBytes &&
        m_transformWork <= m_options.transformSlackLines)
        return;
    if (m_compaction.task.isValid()) return;
    if (liveBytes() >= m_options.backgroundCompactBytes && !m_path.isEmpty()) {
        m_compaction = stageAside(script);
        m_compactionTail.clear();
        return;
    }
    int64_t size = 0;
    QString reason;
    const int fd = writeSnapshot(script, size, reason);
    if (fd < 0) {
        // The journal as it is still holds everything: keep appending to it.
        report(reason);
        m_nextCompaction = now() + m_options.retryIntervalMs;
        return;
    }
    adopt(fd, size);
    ++m_compactions;
}

void JournalWriter::finishCompaction() {
    if (!m_compaction.task.isValid() || !m_compaction.task.isFinished()) return;
    StagedSnapshot staged = m_compaction.take();
    const QByteArray temp = QFile::encodeName(m_path + QStringLiteral(".tmp"));
    const QByteArray tail = std::exchange(m_compactionTail, QByteArray());
    bool written = staged.fd >= 0 && writeAll(staged.fd, tail.constData(), size_t(tail.size()));
    written = written && ::rename(temp.constData(), QFile::encodeName(m_path).constData()) == 0;
    if (!written) {
        // The journal as it is still holds everything: keep appending to it.
        report(staged.fd >= 0 ? QStringLiteral("%1: %2").arg(m_path, systemError()) : staged.error);
        if (staged.fd >= 0) ::close(staged.fd);
        ::unlink(temp.constData());
        m_nextCompaction = now() + m_options.retryIntervalMs;
        return;
    }
    syncFolder(m_folder);
    adopt(staged.fd, staged.size + tail.size());
    m_unsynced = !tail.isEmpty(); // the snapshot itself is on the disk
    ++m_compactions;
}

void JournalWriter::dropCompaction() {
    if (!m_compaction.task.isValid()) return;
    discardStaged(m_compaction);
    m_compactionTail.clear();
}

void JournalWriter::discardStaged(Staging& staged) {
    const StagedSnapshot left = staged.take();
    if (left.fd >= 0) ::close(left.fd);
    QFile::remove(m_path + QStringLiteral(".tmp"));
}

void JournalWriter::maybeSync() {
    if (!m_unsynced || m_fd < 0) return;
    const int64_t t = now();
    if (t - m_lastSync < m_options.syncIntervalMs) return;
    // On a duplicate of the descriptor, which stays valid whatever happens to ours; no stroke
    // waits for the disk.
    const int copy = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    if (copy >= 0)
        SerialQueue::instance().post([copy](const CancelToken&) {
            syncToDisk(copy);
            ::close(copy);
        });
    m_lastSync = t;
    m_unsynced = false;
    ++m_syncRequests;
}

void JournalWriter::syncIfDue() {
    if (!m_started) return;
    finishCompaction();
    checkBackgroundFile(false);
    maybeSync();
}

void JournalWriter::finish() {
    dropCompaction();
    dropStagedSnapshot();
    closeFile();
    if (!m_path.isEmpty()) {
        QFile::remove(m_path);
        QFile::remove(m_path + QStringLiteral(".tmp"));
    }
    m_lock.reset(); // unlocks: removes the lock file
    m_started = false;
    m_broken = false;
}

// ---- Changes ----------------------------------------------------------------------------

void JournalWriter::follow(const Document& document, const DocumentChange& change) {
    if (!m_started) return;
    const Script& script = document.script();
    using Kind = DocumentChange::Kind;
    switch (change.kind) {
    case Kind::Stroke:
    case Kind::Frame:
        if (script.count() > change.from) m_enc.append(change.from, script, change.from);
        m_info.modified = true;
        measure(script);
        commit(&script);
        break;
    case Kind::UndoDropped:
        m_enc.fixUndo();
        m_info.undoCount = 0;
        measure(script);
        commit(&script);
        compactIfLarge(script);
        break;
    case Kind::Undo:
        if (document.undoCount() != m_info.undoCount) {
            m_enc.undo(document.undoCount());
            m_info.undoCount = document.undoCount();
            m_info.modified = true;
        } else if (m_info.background) {
            m_enc.rendered(); // rendered again from white all the same
        }
        dropBackground();
        commit(&script);
        compactIfLarge(script);
        break;
    case Kind::Transform:
        transformed(script, change.ops, document.canvasSize());
        break;
    case Kind::Cleared:
        m_enc.clearDrawing(document.canvasSize(), script);
        m_info.undoCount = 0;
        m_info.canvas = document.canvasSize();
        m_info.modified = false;
        dropBackground();
        measure(script);
        commit(&script);
        compactIfLarge(script);
        break;
    case Kind::Opened:
        opened(script, document.canvasSize(), document.fileName(), document.background());
        break;
    case Kind::ScriptLoaded:
        opened(script, document.canvasSize(), document.fileName(), QImage());
        break;
    case Kind::Resized:
        if (document.canvasSize() == m_info.canvas && !m_info.background) break;
        m_enc.resize(document.canvasSize());
        m_info.canvas = document.canvasSize();
        dropBackground();
        commit(nullptr);
        break;
    case Kind::Saved:
        saved(script, document.fileName());
        break;
    case Kind::BackgroundDropped:
        if (!m_info.background) break;
        m_enc.rendered();
        dropBackground();
        commit(nullptr);
        break;
    case Kind::Restored: // journaled anew by start(), with what the journal brought back
    case Kind::Modified:
        break;
    }
}

void JournalWriter::transformed(const Script& script, const std::vector<std::string>& ops,
                                QSize canvas) {
    m_info.canvas = canvas;
    m_info.modified = true;
    dropBackground();
    for (const std::string& op : ops) {
        Script none;
        std::string error;
        if (!applyTransformOpToScript(none, 0, canvas.width(), canvas.height(), op, error)) {
            // Not one the replay can repeat: the result itself.
            m_enc.clear();
            resync(script);
            return;
        }
        m_enc.transform(canvas, op);
        m_transformWork += script.count();
    }
    measure(script);
    commit(&script);
    compactIfLarge(script);
}

void JournalWriter::opened(const Script& script, QSize canvas, const QString& fileName,
                           const QImage& background) {
    m_info = DrawingInfo{0, canvas, fileName, std::nullopt, false};
    dropBackground();
    if (background.isNull()) {
        // The drawing is the files just read, as after a save: the journal goes until the
        // first change, and the copy it resumes from is written beside the window (a long
        // script would hold the window up).
        dropStagedSnapshot();
        m_enc.clear();
        measure(script);
        stageCleanPoint(script);
        return;
    }
    m_bgPixels = background; // the document's; the canvas draws on a copy of its own
    m_info.background = Background{
        fileName, m_bgPixels.width(), m_bgPixels.height(), PixelChecksum(m_bgPixels), {}};
    setBackground(fileName, m_bgPixels);
    m_enc.open(canvas, fileName, m_info.background, script);
    measure(script);
    commit(&script);
    compactIfLarge(script);
}

void JournalWriter::saved(const Script& script, const QString& fileName) {
    dropStagedSnapshot(); // saved again before any change: staged anew
    m_enc.clear();        // nothing to append: the journal goes
    m_info.fileName = fileName;
    m_info.modified = false;
    m_info.undoCount = 0;
    measure(script);
    copyBackgroundIfChanged(true); // saving over the picture under the strokes replaces it
    stageCleanPoint(script);
}

void JournalWriter::stageCleanPoint(const Script& script) {
    dropCompaction();
    closeFile();
    m_fileBytes = 0;
    m_transformWork = 0;
    m_unsynced = false;
    if (m_path.isEmpty()) return; // never written: the retries write the whole drawing
    QFile::remove(m_path);
    m_staged = stageAside(script);
    m_afterSave = true;
}

// ---- Background ---------------------------------------------------------------------------

void JournalWriter::dropBackground() {
    m_info.background.reset();
    m_bgPixels = QImage();
    m_bgFileKnown = false;
}

// Notes the file behind a live background, or copies the picture at once when the file will
// not last (a temporary folder) or is not the picture any more.
void JournalWriter::setBackground(const QString& path, const QImage& picture) {
    Background& bg = *m_info.background;
    const QFileInfo file(path);
    m_lastBgCheck = now();
    m_bgFileKnown = file.exists() && !inTempFolder(path);
    if (m_bgFileKnown) {
        m_bgFileSize = file.size();
        m_bgFileTime = file.lastModified().toMSecsSinceEpoch();
    } else if (bg.copy.isEmpty() && !picture.isNull()) {
        bg.copy = encodePng(picture);
    }
}

bool JournalWriter::copyBackgroundIfChanged(bool force) {
    if (!m_info.background || !m_info.background->copy.isEmpty() || m_bgPixels.isNull())
        return false;
    const int64_t t = now();
    if (!force && t - m_lastBgCheck < m_options.syncIntervalMs) return false;
    m_lastBgCheck = t;
    const QFileInfo file(m_info.background->path);
    if (m_bgFileKnown && file.exists() && file.size() == m_bgFileSize &&
        file.lastModified().toMSecsSinceEpoch() == m_bgFileTime)
        return false;
    const QByteArray png = encodePng(m_bgPixels);
    if (png.isEmpty()) return false;
    m_info.background->copy = png;
    return true;
}

void JournalWriter::checkBackgroundFile(bool force) {
    if (!copyBackgroundIfChanged(force)) return;
    m_enc.backgroundCopy(m_info.background->copy);
    commit(nullptr);
}

} // namespace crayonix::recovery
