#include "engine/save_file.h"

namespace crayonix {

bool commitSaveFile(QSaveFile& file, QString& reason) {
    // QSaveFile::commit() does not notice a failing flush of its buffer; flush first.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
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
