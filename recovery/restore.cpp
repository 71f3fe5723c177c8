#include "recovery/restore.h"

namespace crayonix::recovery {

namespace {

bool matches(const QImage& picture, const Background& bg) {
    return !picture.isNull() && picture.width() == bg.width && picture.height() == bg.height &&
           PixelChecksum(picture) == bg.checksum;
}

} // namespace

QImage loadBackground(const Background& bg, const PictureReader& read) {
    if (!bg.copy.isEmpty()) {
        QImage copy = QImage::fromData(bg.copy, "PNG");
        if (matches(copy, bg)) return copy.convertToFormat(QImage::Format_RGB32);
    }
    if (read && !bg.path.isEmpty()) {
        QImage file = read(bg.path);
        if (matches(file, bg)) return file.convertToFormat(QImage::Format_RGB32);
    }
    return {};
}

RecoveredDrawing recover(JournalState state, const PictureReader& read) {
    RecoveredDrawing r;
    if (state.info.background) {
        r.background = loadBackground(*state.info.background, read);
        if (r.background.isNull()) {
            r.backgroundLost = true;
            state.info.background.reset();
        }
    }
    r.state = std::move(state);
    return r;
}

void restoreDrawing(Document& document, const RecoveredDrawing& recovered) {
    const DrawingInfo& info = recovered.state.info;
    document.restore(recovered.state.script, info.undoCount, info.canvas, recovered.background,
                     info.fileName);
}

} // namespace crayonix::recovery
