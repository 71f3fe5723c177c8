/*
 * Turns a journal's state back into a drawing: finds the background picture, then hands script,
 * canvas and picture to the document. The copy held in the journal is tried before the picture's
 * file, and either counts only when its pixels match those recorded. A background that neither
 * gives back is taken out of the state, so the result never names a picture it does not hold.
 */
#include "recovery/restore.h"

namespace crayonix::recovery {

namespace {

// Size is compared before the checksum, so a null or differently sized picture is refused without
// reading its pixels.
bool matches(const QImage& picture, const Background& bg) {
    return !picture.isNull() && picture.width() == bg.width && picture.height() == bg.height &&
           pixelChecksum(picture) == bg.checksum;
}

QImage fromCopy(const Background& bg) {
    if (bg.copy.isEmpty()) return {};
    QImage copy = QImage::fromData(bg.copy, "PNG");
    return matches(copy, bg) ? copy.convertToFormat(QImage::Format_RGB32) : QImage();
}

QImage fromFile(const Background& bg, const PictureReader& read) {
    if (!read || bg.path.isEmpty()) return {};
    QImage file = read(bg.path);
    return matches(file, bg) ? file.convertToFormat(QImage::Format_RGB32) : QImage();
}

} // namespace

QImage loadBackground(const Background& bg, const PictureReader& read) {
    QImage picture = fromCopy(bg);
    return picture.isNull() ? fromFile(bg, read) : picture;
}

RecoveredDrawing recover(JournalState state, const PictureReader& read) {
    RecoveredDrawing r;
    if (state.info.background) {
        Background& bg = *state.info.background;
        r.background = fromCopy(bg);
        if (r.background.isNull()) {
            // A copy that does not give the picture back is no copy: the journal started from
            // this state copies the picture again when its file changes or goes.
            bg.copy.clear();
            r.background = fromFile(bg, read);
        }
        if (r.background.isNull()) {
            r.backgroundLost = true;
            state.info.background.reset();
        }
    }
    // Moved only here, after the last use of bg, which refers into state.
    r.state = std::move(state);
    return r;
}

void restoreDrawing(Document& document, const RecoveredDrawing& recovered) {
    const DrawingInfo& info = recovered.state.info;
    document.restore(recovered.state.script, info.undoCount, info.canvas, recovered.background,
                     info.fileName);
}

} // namespace crayonix::recovery
