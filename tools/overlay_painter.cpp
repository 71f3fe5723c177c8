#include "tools/overlay_painter.h"

namespace crayonix {

// TODO(overlay): placeholders until the overlay lands.
void PaintOverlay(QPainter&, const EditorState&, const OverlayView&) {}
void DrawAxis(QPainter&, int, int, int) {}

} // namespace crayonix
