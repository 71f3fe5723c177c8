/*
 * Writes a file through QSaveFile's temporary file, which replaces the target only once opening,
 * the caller's writing, the flush and the commit have all succeeded.
 */
#include "engine/save_file.h"

namespace crayonix {

bool commitSaveFile(QSaveFile& file, QString& reason) {
    // QSaveFile::commit() does not notice a failing flush of its buffer; flush first.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        // Taken before cancelWriting(), which sets an error text of its own.
        reason = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}

} // namespace crayonix

namespace crayonix {

bool saveFile(const QString& path, const std::function<bool(QSaveFile&, QString&)>& write,
              QString& reason) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
        return false;
    }
    // On failure reason stays as the callback left it, not replaced by the file's error text.
    if (!write(file, reason)) {
        file.cancelWriting();
        return false;
    }
    return commitSaveFile(file, reason);
}

} // namespace crayonix
