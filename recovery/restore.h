#pragma once

#include <QImage>
#include <QString>

#include <functional>

#include "engine/document.h"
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

/// Puts the drawing into the document: script, undo count, canvas size, the background picture
/// when there is one and the file name; it is modified. Whoever follows the document renders
/// it (over the background picture) and rebuilds the frames.
void restoreDrawing(Document& document, const RecoveredDrawing& recovered);

} // namespace crayonix::recovery
