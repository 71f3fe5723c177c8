#pragma once

#include <QImage>

#include "engine/canvas.h"
#include "engine/checkpoints.h"
#include "engine/document.h"

namespace crayonix {

/// Readies pictures before they are asked for, rendered aside from the canvas and held among
/// the snapshots' pictures: the one a thumbnail's press or a drag of the play bar will show,
/// and a snapshot near the end of a growing drawing for the next undo. Shows nothing.
class Prefetcher {
public:
    Prefetcher(const Document& document, Canvas& canvas, Checkpoints& checkpoints)
        : m_document(document), m_canvas(canvas), m_checkpoints(checkpoints) {}

    /// The picture of lines [0, count - hidden), as a render leaving out hidden lines shows.
    void prepareRender(int hidden);
    /// The picture a seek from line from to line to shows.
    void prepareSeek(int from, int to);
    /// Once the lines past the last snapshot are many, renders them aside (a few thousand at
    /// a time) and keeps snapshots, so the next undo starts near the end.
    void keepUp();

private:
    // Renders lines [0, to) aside from the nearest picture and holds the result among the
    // snapshots' pictures (a snapshot's own is only decompressed).
    void holdAside(int to);
    // Renders lines [0, to) onto m_aside from the nearest picture, with snapshots on the way
    // when keep; returns the state they carry.
    ReplayMark renderAside(int to, bool keep);

    const Document& m_document;
    Canvas& m_canvas;
    Checkpoints& m_checkpoints;
    QImage m_aside; // kept: fresh memory is slow to touch
};

} // namespace crayonix
