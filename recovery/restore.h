#pragma once

#include <QImage>
#include <QString>

#include <functional>

#include "engine/drawing.h"
#include "recovery/journal_format.h"

namespace crayonix::recovery {

/// Reads a picture file as the window opens it; null when it cannot.
using PictureReader = std::function<QImage(const QString& path)>;

/// The picture of a background: its copy in the journal, else its file read with read when it
/// still holds the same pixels. Null when neither gives it back.
QImage loadBackground(const Background& background, const PictureReader& read);

/// A journal's drawing, ready to be put back.
struct RecoveredDrawing {
    JournalState state; // info.background reset when its picture was not found, its copy
                        // emptied when that does not give the picture back
    QImage background;  // the picture under the strokes; null when there is none
    bool backgroundLost = false;
};

/// The state with its background picture loaded. Widget-free: a worker thread may call it.
RecoveredDrawing recover(JournalState state, const PictureReader& read);

/// Puts the drawing into the editor: script, undo count, playback at the start, the canvas of
/// its size (over the background picture when there is one) rendered, and the frame strip
/// rebuilt. The modified flag, the file name and the strip's visibility are the window's.
void restoreDrawing(Drawing& drawing, const RecoveredDrawing& recovered);

} // namespace crayonix::recovery
