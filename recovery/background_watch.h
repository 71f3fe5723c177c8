#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>

#include "recovery/journal_format.h"

namespace crayonix::recovery {

/// Watches the file of the picture under the strokes while it is live. The journal names the
/// file, which costs nothing; the picture itself is copied into the journal once the file
/// would not give it back: at once when it lies in a temporary folder, later when it changed
/// or went, and when a save writes over it.
class BackgroundWatch {
public:
    /// Starts watching background's file, the picture being picture; copies the picture into
    /// background at once when its file will not last.
    void watch(Background& background, const QImage& picture, int64_t now);
    void stop();
    bool isWatching() const { return !m_picture.isNull(); }
    /// The picture as PNG when background has no copy and its file no longer holds it; looks
    /// at the file at most every interval ms unless force. Empty otherwise.
    QByteArray copyIfChanged(const Background& background, int64_t now, int64_t interval,
                             bool force);

private:
    QImage m_picture;
    bool m_fileKnown = false;
    int64_t m_fileSize = 0;
    int64_t m_fileTime = 0;
    int64_t m_lastCheck = 0;
};

/// The first failure of the journal, said once.
class FailureReport {
public:
    /// Keeps reason when it is the first.
    void report(const QString& reason) {
        if (m_reported) return;
        m_reported = m_pending = true;
        m_reason = reason;
    }
    /// True and the reason, the first time it is asked after the failure.
    bool take(QString& reason) {
        if (!m_pending) return false;
        m_pending = false;
        reason = m_reason;
        return true;
    }

private:
    QString m_reason;
    bool m_reported = false;
    bool m_pending = false;
};

} // namespace crayonix::recovery
