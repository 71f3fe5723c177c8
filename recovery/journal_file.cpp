/*
 * Keeps one journal file under a lock and changes its contents in two ways: append adds records at
 * the end, and writeNew followed by replaceWith swaps in a whole new file. lock comes first, since
 * it sets the path the rest work on. append needs the descriptor that only replaceWith installs,
 * so the first journal is made by that route too. Syncs of appended records and of the folder are
 * posted to the serial queue, while writeNew syncs before it returns.
 */
#include "recovery/journal_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "engine/background_work.h"

namespace crayonix::recovery {

namespace {

void syncToDisk(int fd) {
#if defined(__APPLE__)
    // On macOS fsync can leave data in the drive's own cache. F_FULLFSYNC asks the drive to flush
    // that as well, and fsync is the fallback where the call fails.
    if (::fcntl(fd, F_FULLFSYNC) == -1) ::fsync(fd);
#elif defined(__linux__)
    ::fdatasync(fd);
#else
    ::fsync(fd);
#endif
}

// One write may take fewer bytes than asked: if it takes 60 of 100, the next round sends the other
// 40.
bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            // A zero return sets no errno, so one is chosen here for systemError to report.
            errno = ENOSPC;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

QString systemError(const QString& path) {
    return QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
}

// A renamed file's new name lasts a power cut once its folder is synced.
void syncFolderLater(const QString& folder) {
    SerialQueue::instance().post([name = QFile::encodeName(folder)](const CancelToken&) {
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        ::fsync(fd);
        ::close(fd);
    });
}

} // namespace

bool JournalFile::lock(QString& reason) {
    if (m_lock) return true;
    if (!QDir().mkpath(m_folder)) {
        reason = QCoreApplication::translate("JournalWriter", "The folder %1 cannot be made.")
                     .arg(m_folder);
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
        reason =
            QCoreApplication::translate("JournalWriter", "The file %1 cannot be locked.").arg(path);
        return false;
    }
    // The members change only on success, so a failed call can be repeated and then tries a fresh
    // name.
    m_lock = std::move(lock);
    m_path = path;
    return true;
}

bool JournalFile::append(const QByteArray& bytes, QString& reason) {
    if (!writeAll(m_fd, bytes.constData(), static_cast<size_t>(bytes.size()))) {
        reason = systemError(m_path);
        return false;
    }
    // Only whole appends count. cutAndClose relies on this: with 500 bytes counted and 20 of a
    // failed record after them, it cuts the file back to 500.
    m_size += bytes.size();
    return true;
}

void JournalFile::cutAndClose() {
    // The reader would stop at the cut record anyway.
    if (m_fd >= 0 && m_size > 0) [[maybe_unused]]
        const int ignored = ::ftruncate(m_fd, static_cast<off_t>(m_size));
    close();
}

void JournalFile::close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

void JournalFile::syncLater() {
    if (m_fd < 0) return;
    // On a duplicate of the descriptor, which stays valid whatever happens to ours.
    const int copy = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) return;
    SerialQueue::instance().post([copy](const CancelToken&) {
        syncToDisk(copy);
        ::close(copy);
    });
}

void JournalFile::remove() {
    close();
    m_size = 0;
    if (!m_path.isEmpty()) QFile::remove(m_path);
}

void JournalFile::release() {
    remove();
    if (!m_path.isEmpty()) QFile::remove(tempPath());
    m_lock.reset(); // unlocks: removes the lock file
}

JournalFile::NewFile JournalFile::writeNew(const QString& temp, const QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(temp);
    NewFile file;
    const int fd =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0 || !writeAll(fd, bytes.constData(), static_cast<size_t>(bytes.size()))) {
        // The error text is taken first, because close and unlink may change errno.
        file.error = systemError(temp);
        if (fd >= 0) ::close(fd);
        ::unlink(name.constData());
        return file;
    }
    syncToDisk(fd); // on the disk before it can replace the journal
    file.fd = fd;
    file.size = bytes.size();
    return file;
}

bool JournalFile::replaceWith(NewFile file, const QByteArray& tail, QString& reason) {
    if (file.fd < 0) {
        reason = file.error;
        discard(file);
        return false;
    }
    const QByteArray temp = QFile::encodeName(tempPath());
    // The tail goes in before the rename, so the journal's name never leads to a new file that
    // lacks it.
    if (!writeAll(file.fd, tail.constData(), size_t(tail.size())) ||
        ::rename(temp.constData(), QFile::encodeName(m_path).constData()) != 0) {
        reason = systemError(m_path);
        discard(file);
        return false;
    }
    syncFolderLater(m_folder);
    // The old descriptor still refers to the file the rename displaced; later appends there would
    // be lost.
    close();
    m_fd = file.fd;
    m_size = file.size + tail.size();
    return true;
}

void JournalFile::discard(NewFile file) {
    if (file.fd >= 0) ::close(file.fd);
    if (!m_path.isEmpty()) QFile::remove(tempPath());
}

} // namespace crayonix::recovery
