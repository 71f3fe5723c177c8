#pragma once

#include <QWidget>

#include "engine/canvas.h"
#include "tools/canvas_scale.h"

namespace crayonix {

/// canvasView: shows the canvas picture at 0,0, sized to it, unscaled: each canvas pixel is
/// a whole number of device pixels (CanvasScale).
class CanvasView : public QWidget {
    Q_OBJECT
public:
    CanvasView(const Canvas& canvas, QWidget* parent = nullptr);
    /// Takes the size of the canvas picture when it changed.
    void syncSize();
    const CanvasScale& scale() const { return m_scale; }
    void setScale(const CanvasScale& scale);
    /// The part of the view that shows those canvas pixels.
    QRect viewRect(const QRect& canvasRect) const { return m_scale.logicalRect(canvasRect); }
    QRegion viewRegion(const QRegion& canvasRegion) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Canvas& m_canvas;
    CanvasScale m_scale;
};

} // namespace crayonix
