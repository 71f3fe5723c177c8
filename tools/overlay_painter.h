#pragma once

#include <QPainter>
#include <QPoint>

#include "engine/tool_settings.h"
#include "tools/canvas_input.h"

namespace crayonix {

/// What the overlay shows besides the tool settings and the gesture under way.
struct OverlayView {
    int width = 0;           // W: overlay width
    int height = 0;          // H: overlay height
    int viewportHeight = 0;  // V: height of canvasArea
    bool swatchMode = false; // paintTimer stopped: show the colour swatch only
    bool showLines = true;   // "Show Lines"
    QPoint pointer;          // live pointer position in overlay coordinates
    int canvasPenWidth = 1;  // width of the canvas pen as the last move step set it
};

/// Paints the overlay (paintOverlay): swatch, mirror guides, shape preview.
void paintOverlay(QPainter& painter, const ToolSettings& settings, const InputState& input,
                  const OverlayView& view);
/// Draws count guide rays from the centre (drawAxis).
void drawAxis(QPainter& painter, int count, int width, int height);

} // namespace crayonix
