#include "recovery/journal_writer.h"

#include <algorithm>
#include <utility>

#include "engine/background_work.h"
#include "engine/document.h"
#include "transforms/transform_ops.h"

namespace crayonix::recovery {

namespace {

QByteArray encodeSnapshot(const Script& script, const DrawingInfo& info) {
    RecordEncoder enc;
    enc.header();
    enc.snapshot(script, info);
    return std::move(enc.bytes());
}

} // namespace

JournalWriter::JournalWriter(QString folder) : JournalWriter(std::move(folder), Options{}) {}

JournalWriter::JournalWriter(QString folder, Options options)
    : m_options(std::move(options)), m_file(std::move(folder)) {
    m_timer.start();
}

JournalWriter::~JournalWriter() {
    dropCompaction();
    dropAfterSave();
}

int64_t JournalWriter::now() const {
    return m_options.clock ? m_options.clock() : m_timer.elapsed();
}

void JournalWriter::fail(const QString& reason) {
    dropCompaction(); // it lacks the record that failed
    m_file.cutAndClose();
    m_broken = true;
    m_nextRetry = now() + m_options.retryIntervalMs;
    m_failure.report(reason);
}

bool JournalWriter::start(const Script& script, const DrawingInfo& info, const QImage& background) {
    m_started = true;
    m_info = info;
    m_info.undoCount = std::clamp(m_info.undoCount, 0, script.count());
    m_background.stop();
    if (m_info.background)
        m_background.watch(*m_info.background, background.isNull() ? QImage() : background.copy(),
                           now());
    return rewrite(script);
}

void JournalWriter::measure(const Script& script) {
    // What the lines take in a snapshot, about: their characters and two bytes each.
    m_lineBytes = static_cast<int64_t>(script.characters()) + 2 * int64_t(script.count());
}

int64_t JournalWriter::liveBytes() const {
    return 64 + (m_info.background ? m_info.background->copy.size() : 0) + m_lineBytes;
}

JournalWriter::Aside JournalWriter::writeAside(const Script& script) {
    // The copy of the script shares its lines: taking it costs nothing.
    Aside aside;
    aside.result = std::make_shared<JournalFile::NewFile>();
    aside.task =
        SerialQueue::instance().post([result = aside.result, script = Script(script), info = m_info,
                                      temp = m_file.tempPath()](const CancelToken&) mutable {
            const QByteArray bytes = encodeSnapshot(script, info);
            script = Script(); // its lines may be the last copy: gone before the disk waits
            *result = JournalFile::writeNew(temp, bytes);
        });
    return aside;
}

JournalFile::NewFile JournalWriter::Aside::take() {
    if (!result) return {};
    task.wait();
    task = Task();
    return std::exchange(*result, JournalFile::NewFile());
}

void JournalWriter::dropAfterSave() {
    if (!m_afterSave) return;
    m_afterSave = false;
    m_file.discard(m_afterSaveJournal.take());
}

void JournalWriter::resumeAfterSave() {
    if (!m_afterSave) return;
    m_afterSave = false;
    // Written long ago, unless the change came at once. A journal lost to a power cut right
    // after a save loses nothing unsaved.
    QString reason;
    if (!m_file.replaceWith(m_afterSaveJournal.take(), {}, reason)) {
        fail(reason);
        m_nextRetry = now(); // the change then writes the whole drawing itself
        return;
    }
    resumed();
}

void JournalWriter::resumed() {
    m_transformWork = 0;
    m_broken = false;
    m_unsynced = false; // a snapshot is synced before it replaces the journal
    m_lastSync = now();
}

bool JournalWriter::rewrite(const Script& script) {
    dropCompaction();
    dropAfterSave();
    m_enc.clear(); // the snapshot holds everything
    measure(script);
    QString reason;
    if (!m_file.lock(reason) ||
        !m_file.replaceWith(
            JournalFile::writeNew(m_file.tempPath(), encodeSnapshot(script, m_info)), {}, reason)) {
        fail(reason);
        return false;
    }
    resumed();
    return true;
}

void JournalWriter::resync(const Script& script) {
    dropAfterSave(); // the state it holds is not the one before this change
    if (m_broken && now() < m_nextRetry) return;
    rewrite(script);
}

void JournalWriter::commit(const Script* script) {
    const QByteArray bytes = std::exchange(m_enc.bytes(), QByteArray());
    if (!m_started || bytes.isEmpty()) return;
    resumeAfterSave(); // the records follow the state the save left
    if (m_broken) {
        if (script) resync(*script);
        return;
    }
    QString reason;
    if (!m_file.append(bytes, reason)) {
        fail(reason);
        return;
    }
    if (m_compaction.isValid()) m_compactionTail += bytes;
    m_unsynced = true;
    finishCompaction();
    maybeSync();
}

void JournalWriter::compactIfDue(const Script& script) {
    if (m_broken || !m_started || m_afterSave || now() < m_nextCompaction) return;
    if (!m_options.compaction.isDue(m_file.size(), liveBytes(), m_transformWork)) return;
    if (m_compaction.isValid()) return;
    if (m_options.compaction.inBackground(liveBytes()) && !m_file.path().isEmpty()) {
        m_compaction = writeAside(script);
        m_compactionTail.clear();
        return;
    }
    QString reason;
    if (!m_file.replaceWith(
            JournalFile::writeNew(m_file.tempPath(), encodeSnapshot(script, m_info)), {}, reason)) {
        // The journal as it is still holds everything: keep appending to it.
        m_failure.report(reason);
        m_nextCompaction = now() + m_options.retryIntervalMs;
        return;
    }
    resumed();
    ++m_compactions;
}

void JournalWriter::finishCompaction() {
    if (!m_compaction.isValid() || !m_compaction.task.isFinished()) return;
    const QByteArray tail = std::exchange(m_compactionTail, QByteArray());
    QString reason;
    if (!m_file.replaceWith(m_compaction.take(), tail, reason)) {
        // The journal as it is still holds everything: keep appending to it.
        m_failure.report(reason);
        m_nextCompaction = now() + m_options.retryIntervalMs;
        return;
    }
    resumed();
    m_unsynced = !tail.isEmpty(); // the snapshot itself is on the disk
    ++m_compactions;
}

void JournalWriter::dropCompaction() {
    if (!m_compaction.isValid()) return;
    m_file.discard(m_compaction.take());
    m_compactionTail.clear();
}

void JournalWriter::maybeSync() {
    if (!m_unsynced || !m_file.isOpen()) return;
    const int64_t t = now();
    if (t - m_lastSync < m_options.syncIntervalMs) return;
    m_file.syncLater();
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
    dropAfterSave();
    m_file.release();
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
        compactIfDue(script);
        break;
    case Kind::UndoDropped:
        m_enc.fixUndo();
        m_info.undoCount = 0;
        measure(script);
        // A stroke's own drop goes out in one write with its lines: until then the journal
        // holds the drawing as it was before the stroke.
        if (document.inStroke()) break;
        commit(&script);
        compactIfDue(script);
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
        compactIfDue(script);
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
        compactIfDue(script);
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
    compactIfDue(script);
}

void JournalWriter::opened(const Script& script, QSize canvas, const QString& fileName,
                           const QImage& background) {
    m_info = DrawingInfo{0, canvas, fileName, std::nullopt, false};
    dropBackground();
    if (background.isNull()) {
        // The drawing is the files just read, as after a save: the journal goes until the
        // first change, and the copy it resumes from is written beside the window (a long
        // script would hold the window up).
        dropAfterSave();
        m_enc.clear();
        measure(script);
        stageCleanPoint(script);
        return;
    }
    m_info.background = Background{
        fileName, background.width(), background.height(), pixelChecksum(background), {}};
    // The document's picture; the canvas draws on a copy of its own.
    m_background.watch(*m_info.background, background, now());
    m_enc.open(canvas, fileName, m_info.background, script);
    measure(script);
    commit(&script);
    compactIfDue(script);
}

void JournalWriter::saved(const Script& script, const QString& fileName) {
    dropAfterSave(); // saved again before any change: written aside anew
    m_enc.clear();   // nothing to append: the journal goes
    m_info.fileName = fileName;
    m_info.modified = false;
    m_info.undoCount = 0;
    measure(script);
    copyBackgroundIfChanged(true); // saving over the picture under the strokes replaces it
    stageCleanPoint(script);
}

void JournalWriter::stageCleanPoint(const Script& script) {
    dropCompaction();
    m_transformWork = 0;
    m_unsynced = false;
    const bool written = !m_file.path().isEmpty();
    m_file.remove();
    if (!written) return; // never written: the retries write the whole drawing
    m_afterSaveJournal = writeAside(script);
    m_afterSave = true;
}

// ---- Background ---------------------------------------------------------------------------

void JournalWriter::dropBackground() {
    m_info.background.reset();
    m_background.stop();
}

bool JournalWriter::copyBackgroundIfChanged(bool force) {
    if (!m_info.background) return false;
    QByteArray png =
        m_background.copyIfChanged(*m_info.background, now(), m_options.syncIntervalMs, force);
    if (png.isEmpty()) return false;
    m_info.background->copy = std::move(png);
    return true;
}

void JournalWriter::checkBackgroundFile(bool force) {
    if (!copyBackgroundIfChanged(force)) return;
    m_enc.backgroundCopy(m_info.background->copy);
    commit(nullptr);
}

} // namespace crayonix::recovery
