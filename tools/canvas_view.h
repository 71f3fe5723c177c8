#pragma once

#include <QWidget>

#include "engine/drawing.h"

namespace crayonix {

/// imgMain: shows the canvas picture at 0,0, sized to it, unscaled.
class CanvasView : public QWidget {
    Q_OBJECT
public:
    CanvasView(const Drawing& drawing, QWidget* parent = nullptr);
    /// Takes the size of the canvas picture when it changed.
    void syncSize();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Drawing& m_drawing;
};

} // namespace crayonix
