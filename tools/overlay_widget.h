#pragma once

#include "tools/paint_box.h"

namespace crayonix {

/// canvasOverlay: the transparent box exactly over the canvas. It receives the canvas mouse
/// events (moves too, with no button held) and paints the previews and guides through
/// onPaint; it has no background of its own.
class OverlayWidget : public PaintBox {
    Q_OBJECT
public:
    explicit OverlayWidget(QWidget* parent = nullptr);

    /// The pointer in overlay coordinates: the live cursor where the platform has one,
    /// else the position of the last mouse event.
    QPoint pointerPosition() const;
};

} // namespace crayonix
