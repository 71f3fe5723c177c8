#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QLockFile>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string_view>

#include "recovery/journal_format.h"

namespace crayonix::recovery {

/// Journals are "<pid>-<random>.journal" in the folder, each with a QLockFile beside it
/// ("<journal>.lock") held by the running copy that writes it, and "<journal>.tmp" while a
/// snapshot is being written.
inline constexpr char JournalSuffix[] = ".journal";

/// Keeps the journal of this running copy. Every change is appended as one record with one
/// write to the operating system, so a killed process loses nothing it reported; the file
/// is synced to the disk at most every syncInterval, on a worker thread. A stroke costs the
/// same whatever the size of the drawing; the journal is rewritten as one snapshot only on
/// changes that already cost as much as the drawing (undo, transforms, clear, open), and only
/// when the records have made it much larger than the drawing or slow to replay.
///
/// A save removes the journal: the drawing is on disk. A worker thread meanwhile writes the
/// saved drawing, from a copy taken by the save, as a snapshot beside it; the first change
/// after the save makes that snapshot the journal and appends to it, so it costs no more than
/// any other change.
///
/// A journal that cannot be written costs nothing else: changes are then only followed in
/// memory, a fresh snapshot is tried again at most every retryInterval, and the failure is
/// reported once (takeFailure).
///
/// Every call takes the script as it is after the change.
class JournalWriter {
public:
    struct Options {
        /// Milliseconds of a monotonic clock; a QElapsedTimer when empty.
        std::function<int64_t()> clock;
        int64_t syncIntervalMs = 3000;
        int64_t retryIntervalMs = 30000;
        /// The journal is rewritten when it is larger than 3 times the drawing plus this...
        int64_t compactSlackBytes = 256 * 1024;
        /// ...or when its transforms would make the replay rewrite more lines than this (a
        /// transform replays at a few microseconds a line; rewriting costs far less). Well
        /// under what a replay accepts, for the transforms that come while a rewrite waits.
        int64_t transformSlackLines = TransformSlackLines / 4;
        /// A drawing of about this many bytes or more is rewritten on another thread (the
        /// records that come meanwhile follow it into the new journal); smaller ones at once.
        int64_t backgroundCompactBytes = int64_t(4) << 20;
    };

    explicit JournalWriter(QString folder);
    JournalWriter(QString folder, Options options);
    /// Leaves the journal behind unless finish() ran: a copy that did not say it ended
    /// cleanly is offered again.
    ~JournalWriter();
    JournalWriter(const JournalWriter&) = delete;
    JournalWriter& operator=(const JournalWriter&) = delete;

    /// Starts (or starts again) with the drawing as it is: at start-up the empty drawing; after
    /// a recovery the restored one, modified, with the background picture when it is live.
    bool start(const Script& script, const DrawingInfo& info, const QImage& background = {});

    /// Mouse-up and Add Frame: the lines appended since the last record (after the FixUndo that
    /// precedes every append).
    void strokeEnded(const Script& script);
    /// Undo and redo, also when nothing moved (the canvas was rendered again).
    void undoMoved(const Script& script, int undoCount);
    /// FixUndo outside a stroke (playback); strokes and saves imply it.
    void undoFixed(const Script& script);
    /// A whole-drawing transform in applyTransformOp's text ("move:-10,0", "center", "zoom:11",
    /// "flip-h", "flip-v", "rotate:-2", "invert") on a canvas of that size, with the undo
    /// count it was given.
    void transformed(const Script& script, int undoCount, std::string_view op, QSize canvas);
    /// Clear All, Clear with Color (the script then holds its Fill line) and a failed open.
    void cleared(const Script& script, QSize canvas);
    /// An opened picture: background is the picture left under the strokes when no script
    /// was rendered over it, else null. With no background the drawing is its files, as
    /// after a save: the journal goes until the next change.
    void opened(const Script& script, QSize canvas, const QString& fileName,
                const QImage& background);
    /// The empty canvas took the window's new size.
    void resized(QSize canvas);
    /// A save succeeded under that name: the journal goes until the next change.
    void saved(const Script& script, const QString& fileName);
    /// Any other render from white (playback, stop, frame preview): the background is gone.
    void rendered();
    /// From an idle timer: syncs what waits longer than the interval, and copies the
    /// background picture into the journal once its file has changed or gone.
    void syncIfDue();
    /// Clean exit: removes the journal and its lock.
    void finish();

    /// True while the journal cannot be written.
    bool failed() const { return m_broken; }
    /// The first failure, once: true and its message the first time it is asked after it.
    bool takeFailure(QString& message);

    QString path() const { return m_path; }
    /// True after a save until the next change: there is no journal file meanwhile.
    bool waitingAfterSave() const { return m_afterSave; }
    /// True when the snapshot staged by the last save is written (or there is none).
    bool stagedSnapshotReady() const;
    /// The state as journaled.
    const DrawingInfo& info() const { return m_info; }
    int64_t journalBytes() const { return m_fileBytes; }
    int compactions() const { return m_compactions; }
    int syncRequests() const { return m_syncRequests; }

private:
    class DiskSync;
    struct StagedSnapshot {
        int fd = -1; // the snapshot's descriptor, at its end; -1 when it failed
        int64_t size = 0;
        QString error;
    };
    static StagedSnapshot stageSnapshot(Script script, DrawingInfo info, QString temp);

    int64_t now() const;
    bool ensureLocked();
    // Writes the encoded records; when broken, a snapshot instead once the retry is due.
    void commit(const Script* script);
    void compactIfLarge(const Script& script);
    // The whole state as one snapshot, written beside the journal, synced and renamed over it:
    // the new journal's descriptor, or -1 with the reason (the old journal stays as it was).
    int writeSnapshot(const Script& script, int64_t& size, QString& reason);
    void adopt(int fd, int64_t size);
    // A snapshot as the journal; broken when it cannot be written.
    bool rewrite(const Script& script);
    // rewrite, but while broken only when a retry is due.
    void resync(const Script& script);
    void fail(const QString& reason);
    void report(const QString& reason); // the first failure is kept for takeFailure
    void maybeSync();
    void closeFile();
    void setBackground(const QString& path, const QImage& picture);
    void dropBackground();
    void checkBackgroundFile(bool force);
    // Copies the background picture into m_info when its file no longer gives it back; true
    // when it made a copy.
    bool copyBackgroundIfChanged(bool force);
    // The first change after a save: the staged snapshot becomes the journal.
    void resumeAfterSave();
    // Waits for a staged snapshot and throws it away.
    void dropStagedSnapshot();
    // The drawing equals its files: no journal until the next change, which resumes from a
    // snapshot of script written meanwhile on another thread.
    void stageCleanPoint(const Script& script);
    // The rewrite of the journal written on another thread takes its place, with the records
    // committed since, once it is written.
    void finishCompaction();
    // Waits for a rewrite under way and throws it away (the journal as it is stays).
    void dropCompaction();
    // Waits for a snapshot written beside the journal and throws it away.
    void discardStaged(std::future<StagedSnapshot>& staged);
    void measure(const Script& script); // sizes the lines as they are now
    int64_t liveBytes() const;          // about what a snapshot would take
    // FixUndo as the window did it before an append or a save.
    void impliedFixUndo();

    QString m_folder;
    Options m_options;
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    int m_fd = -1;
    bool m_started = false;
    bool m_afterSave = false; // saved: no journal file until the next change
    std::future<StagedSnapshot> m_staged;
    std::future<StagedSnapshot> m_compaction; // valid while a rewrite is written beside it
    QByteArray m_compactionTail;              // the records committed since it began

    DrawingInfo m_info;
    int m_lines = 0;             // lines of the script as journaled
    int64_t m_lineBytes = 0;     // the journaled lines in a snapshot, about
    int64_t m_fileBytes = 0;     // the journal's size
    int64_t m_transformWork = 0; // lines the replay rewrites for the transforms journaled
    int m_compactions = 0;

    QImage m_bgPixels; // the live background, kept to copy it when its file changes
    bool m_bgFileKnown = false;
    int64_t m_bgFileSize = 0;
    int64_t m_bgFileTime = 0;
    int64_t m_lastBgCheck = 0;

    RecordEncoder m_enc;

    bool m_broken = false;
    int64_t m_nextRetry = 0;
    int64_t m_nextCompaction = 0;
    QString m_failure;
    bool m_failureReported = false;
    bool m_failurePending = false;

    bool m_unsynced = false;
    int64_t m_lastSync = 0;
    int m_syncRequests = 0;
    std::unique_ptr<DiskSync> m_sync;
    QElapsedTimer m_timer;
};

} // namespace crayonix::recovery
