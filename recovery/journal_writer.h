#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/background_work.h"
#include "engine/document.h"
#include "recovery/background_watch.h"
#include "recovery/compaction_policy.h"
#include "recovery/journal_file.h"
#include "recovery/journal_format.h"

namespace crayonix::recovery {

/// Keeps the journal of this running copy, following the document's changes. Every change
/// is appended as one record with one write to the operating system, so a killed process
/// loses nothing it reported; the file is synced to the disk at most every syncInterval, on
/// the serial queue. A stroke costs the same whatever the size of the drawing; the journal
/// is rewritten as one snapshot when the compaction policy says so.
///
/// A save removes the journal: the drawing is on disk. The serial queue meanwhile writes the
/// saved drawing, from a copy taken by the save, as a new journal beside it; the first change
/// after the save makes that the journal and appends to it, so it costs no more than any
/// other change.
///
/// A journal that cannot be written costs nothing else: changes are then only followed in
/// memory, a fresh snapshot is tried again at most every retryInterval, and the failure is
/// reported once (takeFailure).
class JournalWriter {
public:
    struct Options {
        /// Milliseconds of a monotonic clock; a QElapsedTimer when empty.
        std::function<int64_t()> clock;
        int64_t syncIntervalMs = 3000;
        int64_t retryIntervalMs = 30000;
        CompactionPolicy compaction;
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

    /// Follows one change of the document, made just before. A drawing brought back
    /// (Restored) is journaled by start() with what its journal held.
    void follow(const Document& document, const DocumentChange& change);
    /// From an idle timer: syncs what waits longer than the interval, and copies the
    /// background picture into the journal once its file has changed or gone.
    void syncIfDue();
    /// Clean exit: removes the journal and its lock.
    void finish();

    /// True while the journal cannot be written.
    bool failed() const { return m_broken; }
    /// The first failure, once: true and its message the first time it is asked after it.
    bool takeFailure(QString& message) { return m_failure.take(message); }

    QString path() const { return m_file.path(); }
    /// True after a save until the next change: there is no journal file meanwhile.
    bool waitingAfterSave() const { return m_afterSave; }
    /// The state as journaled.
    const DrawingInfo& info() const { return m_info; }
    int64_t journalBytes() const { return m_file.size(); }
    int compactions() const { return m_compactions; }
    int syncRequests() const { return m_syncRequests; }

private:
    // A new journal written beside the journal on the serial queue.
    struct Aside {
        Task task;
        std::shared_ptr<JournalFile::NewFile> result;
        bool isValid() const { return task.isValid(); }
        // Waits for it and takes what it left.
        JournalFile::NewFile take();
    };
    Aside writeAside(const Script& script);

    int64_t now() const;
    // Writes the encoded records; when broken, a snapshot instead once the retry is due.
    void commit(const Script* script);
    void compactIfDue(const Script& script);
    // The journal replaced by a snapshot: appends go on from its end.
    void resumed();
    // A snapshot as the journal; broken when it cannot be written.
    bool rewrite(const Script& script);
    // rewrite, but while broken only when a retry is due.
    void resync(const Script& script);
    void fail(const QString& reason);
    void maybeSync();
    void dropBackground();
    void checkBackgroundFile(bool force);
    // Copies the background picture into m_info when its file no longer gives it back; true
    // when it made a copy.
    bool copyBackgroundIfChanged(bool force);
    // The first change after a save: the journal written aside becomes the journal.
    void resumeAfterSave();
    // Waits for the journal written aside after a save and throws it away.
    void dropAfterSave();
    // The drawing equals its files: no journal until the next change, which resumes from a
    // snapshot of script written meanwhile on the serial queue.
    void stageCleanPoint(const Script& script);
    // The rewrite written on the serial queue takes the journal's place, with the records
    // committed since, once it is written.
    void finishCompaction();
    // Waits for a rewrite under way and throws it away (the journal as it is stays).
    void dropCompaction();
    void measure(const Script& script); // sizes the lines as they are now
    int64_t liveBytes() const;          // about what a snapshot would take
    void transformed(const Script& script, const std::vector<std::string>& ops, QSize canvas);
    // An opened picture: with no background, its script was rendered over it.
    void opened(const Script& script, QSize canvas, const QString& fileName,
                const QImage& background);
    void saved(const Script& script, const QString& fileName);

    Options m_options;
    JournalFile m_file;
    bool m_started = false;
    bool m_afterSave = false; // saved: no journal file until the next change
    Aside m_afterSaveJournal;
    Aside m_compaction;          // valid while a rewrite is written beside it
    QByteArray m_compactionTail; // the records committed since it began

    DrawingInfo m_info;
    int64_t m_lineBytes = 0;     // the journaled lines in a snapshot, about
    int64_t m_transformWork = 0; // lines the replay rewrites for the transforms journaled
    int m_compactions = 0;
    BackgroundWatch m_background;
    RecordEncoder m_enc;

    bool m_broken = false;
    int64_t m_nextRetry = 0;
    int64_t m_nextCompaction = 0;
    FailureReport m_failure;

    bool m_unsynced = false;
    int64_t m_lastSync = 0;
    int m_syncRequests = 0;
    QElapsedTimer m_timer;
};

} // namespace crayonix::recovery
