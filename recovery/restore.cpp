#include "recovery/restore.h"

#include <algorithm>

#include "engine/colors.h"
#include "engine/rounding.h"

namespace crayonix::recovery {

namespace {

bool matches(const QImage& picture, const Background& bg) {
    return !picture.isNull() && picture.width() == bg.width && picture.height() == bg.height &&
           PixelChecksum(picture) == bg.checksum;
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
    r.state = std::move(state);
    return r;
}

void restoreDrawing(Drawing& drawing, const RecoveredDrawing& recovered) {
    EditorState& s = drawing.state();
    const DrawingInfo& info = recovered.state.info;
    s.FScript = recovered.state.script;
    s.FUndoCount = std::clamp(info.undoCount, 0, s.FScript.count());
    s.FPlayIndex = 0;
    if (recovered.background.isNull()) {
        drawing.resetCanvas(info.canvas.width(), info.canvas.height());
        drawing.replay().Draw(s.FUndoCount, true);
        return;
    }

    // The lines were drawn over the picture and never rendered from white: replay them onto
    // it, with the frame strip made as a full render makes it.
    drawing.setImage(recovered.background);
    ReplayHost& host = drawing.host();
    host.removeAllThumbnails();
    host.lockCanvases();
    host.hideViews();
    const int count = s.FScript.count();
    const int last = std::min(count - 1, count - s.FUndoCount);
    for (int i = 0; i <= last; ++i) {
        if (commandKind(s.FScript.line(i)) == KindSlide) {
            if (i < count - 1) host.addThumbnail();
            continue;
        }
        drawing.replay().Draw_(i, true, true);
    }
    s.FPlayIndex = 0;
    drawing.symmetry().setPenColor(s.ColorF);
    drawing.symmetry().setBrushColor(White);
    drawing.symmetry().setPenWidth(RoundHalfEven(s.FPenWidth));
    host.showViews();
    host.unlockCanvases();
}

} // namespace crayonix::recovery
