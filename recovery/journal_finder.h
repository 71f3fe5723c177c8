#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QString>

#include <memory>
#include <vector>

#include "recovery/journal_format.h"

namespace crayonix::recovery {

/// A journal left by a copy of the program that no longer runs, with a drawing worth bringing
/// back. It holds the journal's lock while it exists, so no other copy offers it meanwhile.
class OrphanJournal {
public:
    OrphanJournal(QString path, std::unique_ptr<QLockFile> lock, JournalReplay replay,
                  QDateTime written);
    OrphanJournal(OrphanJournal&&) noexcept = default;
    OrphanJournal& operator=(OrphanJournal&&) noexcept = default;
    /// Lets the lock go and leaves the journal, to be offered again at the next start.
    ~OrphanJournal() = default;

    const QString& path() const { return m_path; }
    /// The drawing as the journal brings it back (read when the journal was found).
    const JournalState& state() const { return m_replay.state; }
    const JournalReplay& replay() const { return m_replay; }
    QDateTime lastWritten() const { return m_written; }

    /// Whether the journal could be read at all. One that cannot is offered too, for the user
    /// to keep or delete.
    bool isReadable() const { return m_replay.valid; }

    /// Deletes the journal: after its drawing was refused, or restored and journaled again.
    void remove();
    /// Keeps an unreadable journal beside the others as "<journal>.unreadable", never offered
    /// again; false when it cannot be renamed (it stays as it is).
    bool setAside();

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    JournalReplay m_replay;
    QDateTime m_written;
};

/// The journals in the folder whose owner no longer runs (stale locks are taken over), newest
/// first, with those that cannot be read at all. Journals with nothing worth bringing back
/// (saved, just opened or cleared, empty, shorter than a header) are deleted on the way; a
/// journal of a newer version of the program is left alone. Journals whose owner still runs
/// are neither offered nor touched. Reading is bounded by the journals' sizes, but may take a
/// while: not on the window's thread.
std::vector<OrphanJournal> findOrphanJournals(const QString& folder);

} // namespace crayonix::recovery
