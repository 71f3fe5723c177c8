/*
 * Decides when the picture under the strokes must itself go into the journal because its file may
 * not give it back. watch notes the file's size and modification time, and copyIfChanged compares
 * the file with them on later calls. Once Background holds a copy, neither encodes the picture
 * again.
 */
#include "recovery/background_watch.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

namespace crayonix::recovery {

namespace {

bool inTempFolder(const QString& path) {
    const QString temp = QDir(QDir::tempPath()).canonicalPath();
    // This is the folder without the file name, with links resolved as for temp. The slash added
    // below keeps /tmpfoo from counting as inside /tmp.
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

void BackgroundWatch::watch(Background& background, const QImage& picture, int64_t now) {
    m_picture = picture;
    const QFileInfo file(background.path);
    m_lastCheck = now;
    m_fileKnown = file.exists() && !inTempFolder(background.path);
    if (m_fileKnown) {
        m_fileSize = file.size();
        m_fileTime = file.lastModified().toMSecsSinceEpoch();
    } else if (background.copy.isEmpty() && !picture.isNull()) {
        background.copy = encodePng(picture);
    }
}

void BackgroundWatch::stop() {
    m_picture = QImage();
    m_fileKnown = false;
}

QByteArray BackgroundWatch::copyIfChanged(const Background& background, int64_t now,
                                          int64_t interval, bool force) {
    if (!background.copy.isEmpty() || m_picture.isNull()) return {};
    if (!force && now - m_lastCheck < interval) return {};
    // A forced look restarts the interval too.
    m_lastCheck = now;
    const QFileInfo file(background.path);
    if (m_fileKnown && file.exists() && file.size() == m_fileSize &&
        file.lastModified().toMSecsSinceEpoch() == m_fileTime)
        return {};
    // background is const here, so the caller has to store the copy; until then each due look
    // encodes again.
    return encodePng(m_picture);
}

} // namespace crayonix::recovery
