#pragma once

#include <QWidget>

#include "engine/canvas.h"

namespace crayonix {

/// canvasView: shows the canvas picture at 0,0, sized to it, unscaled.
class CanvasView : public QWidget {
    Q_OBJECT
public:
    CanvasView(const Canvas& canvas, QWidget* parent = nullptr);
    /// Takes the size of the canvas picture when it changed.
    void syncSize();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Canvas& m_canvas;
};

} // namespace crayonix
