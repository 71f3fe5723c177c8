#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>

#include <cstdint>
#include <memory>

namespace crayonix::recovery {

/// Journals are "<pid>-<random>.journal" in the folder, each with a QLockFile beside it
/// ("<journal>.lock") held by the running copy that writes it, and "<journal>.tmp" while a
/// new journal is written beside it.
inline constexpr char JournalSuffix[] = ".journal";

/// The journal's file: its lock, the descriptor records are appended to, and the one way it is
/// replaced as a whole (a new file written and synced beside it, renamed over it), so that a
/// crash at any moment leaves the old journal or the new one, never a part of either.
class JournalFile {
public:
    explicit JournalFile(QString folder) : m_folder(std::move(folder)) {}
    ~JournalFile() { close(); }
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    /// Makes the folder and locks a fresh journal name in it (once); false with the reason.
    bool lock(QString& reason);
    bool isLocked() const { return m_lock != nullptr; }
    /// Empty until locked.
    const QString& path() const { return m_path; }
    QString tempPath() const { return m_path + QStringLiteral(".tmp"); }

    bool isOpen() const { return m_fd >= 0; }
    /// Bytes in the journal (0 while there is none).
    int64_t size() const { return m_size; }
    /// Appends bytes with one write to the operating system; false with the reason.
    bool append(const QByteArray& bytes, QString& reason);
    /// Cuts off what a failed append left of its record and closes the journal.
    void cutAndClose();
    void close();
    /// Syncs what was appended to the disk on the serial queue (no stroke waits for it).
    void syncLater();
    /// Deletes the journal (its lock stays): the drawing is in its files.
    void remove();
    /// Deletes the journal, its new file and its lock: this copy ended cleanly.
    void release();

    /// A new journal written beside the journal and synced, open at its end; fd -1 and the
    /// reason when it could not be written.
    struct NewFile {
        int fd = -1;
        int64_t size = 0;
        QString error;
    };
    /// Writes bytes as a new file at temp and syncs it; safe on any thread.
    static NewFile writeNew(const QString& temp, const QByteArray& bytes);
    /// The new file, with tail appended, takes the journal's place and is appended to from
    /// now on. False with the reason when it cannot: the new file goes, the journal stays.
    bool replaceWith(NewFile file, const QByteArray& tail, QString& reason);
    /// Throws a new file away.
    void discard(NewFile file);

private:
    QString m_folder;
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    int m_fd = -1;
    int64_t m_size = 0;
};

} // namespace crayonix::recovery
