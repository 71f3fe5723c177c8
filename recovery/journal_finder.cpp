#include "recovery/journal_finder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "recovery/journal_writer.h"

namespace crayonix::recovery {

namespace {

const QString LockSuffix = QStringLiteral(".lock");
const QString TempSuffix = QStringLiteral(".tmp");
const QString UnreadableSuffix = QStringLiteral(".unreadable");

// The journal's lock when its owner is gone (a stale lock is taken over), else null.
std::unique_ptr<QLockFile> takeOver(const QString& journal) {
    auto lock = std::make_unique<QLockFile>(journal + LockSuffix);
    lock->setStaleLockTime(0); // a live owner keeps its lock however old it is
    if (!lock->tryLock(0)) return nullptr;
    return lock;
}

void removeJournal(const QString& journal) {
    QFile::remove(journal);
    QFile::remove(journal + TempSuffix);
}

} // namespace

OrphanJournal::OrphanJournal(QString path, std::unique_ptr<QLockFile> lock, JournalReplay replay,
                             QDateTime written)
    : m_path(std::move(path)), m_lock(std::move(lock)), m_replay(std::move(replay)),
      m_written(std::move(written)) {}

void OrphanJournal::remove() {
    if (m_path.isEmpty()) return;
    removeJournal(m_path);
    m_lock.reset();
}

bool OrphanJournal::setAside() {
    if (m_path.isEmpty()) return false;
    const QString aside = m_path + UnreadableSuffix;
    QFile::remove(aside);
    if (!QFile::rename(m_path, aside)) return false;
    QFile::remove(m_path + TempSuffix);
    m_lock.reset();
    return true;
}

std::vector<OrphanJournal> findOrphanJournals(const QString& folder) {
    std::vector<OrphanJournal> found;
    const QDir dir(folder);
    const QString pattern = QStringLiteral("*") + QLatin1String(JournalSuffix);

    // Locks and snapshots left without a journal by a copy that died while starting.
    for (const QString& suffix : {LockSuffix, TempSuffix}) {
        for (const QFileInfo& left :
             dir.entryInfoList({pattern + suffix}, QDir::Files | QDir::Hidden)) {
            const QString journal = left.filePath().chopped(suffix.size());
            if (QFileInfo::exists(journal)) continue;
            if (auto lock = takeOver(journal)) QFile::remove(journal + TempSuffix);
        }
    }

    for (const QFileInfo& file : dir.entryInfoList({pattern}, QDir::Files, QDir::Time)) {
        const QString path = file.filePath();
        std::unique_ptr<QLockFile> lock = takeOver(path);
        if (!lock) continue;              // its owner still runs
        QFile::remove(path + TempSuffix); // a snapshot that never replaced the journal
        JournalReplay replay = readJournalFile(path);
        if (replay.newerVersion) continue;
        const bool unreadable = !replay.valid && file.size() >= HeaderSize;
        if (!unreadable && (!replay.valid || !replay.state.worthRecovering())) {
            removeJournal(path);
            continue;
        }
        found.emplace_back(path, std::move(lock), std::move(replay), file.lastModified());
    }
    return found;
}

} // namespace crayonix::recovery
