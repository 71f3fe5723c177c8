#pragma once

#include <QElapsedTimer>

#include "tools/canvas_scale.h"
#include "tools/paint_box.h"

class QTabletEvent;
class QTouchEvent;

namespace crayonix {

/// canvasOverlay: the transparent box exactly over the canvas. It receives the canvas mouse
/// events (moves too, with no button held) and paints the previews and guides through
/// onPaint; it has no background of its own. A finger and a pen arrive as the same
/// mouseDown, mouseMove and mouseUp a mouse gives: one finger is the left button; the pen's
/// tip the left, its eraser end the right and its barrel button the middle one.
class OverlayWidget : public PaintBox {
    Q_OBJECT
public:
    /// Touches are ignored while a pen is near the screen and this long after (the palm).
    static constexpr int PalmDelayMs = 500;

    explicit OverlayWidget(QWidget* parent = nullptr);
    ~OverlayWidget() override;

    /// Positions are given in canvas pixels of this scale.
    void setScale(const CanvasScale& scale) { m_scale = scale; }
    const CanvasScale& scale() const { return m_scale; }
    /// The pointer in canvas pixels: the live cursor where the platform has one,
    /// else the position of the last mouse event.
    QPoint pointerPosition() const;
    /// The pressure of the pen event being passed on, 0..1; 1 for the mouse and fingers.
    double pressure() const { return m_pressure; }
    /// Whether a pen is near the screen or left it less than PalmDelayMs ago.
    bool penNear() const;

protected:
    bool event(QEvent* event) override;
    QPoint eventPoint(const QPointF& position) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void touchInput(QTouchEvent* event);
    void penInput(QTabletEvent* event);
    void penSeen(bool inProximity);

    CanvasScale m_scale;
    int m_touchId = -1;      // the finger that draws; -1: none
    QPoint m_touchPos;       // where it was last
    int m_tabletButton = -1; // the button the pen holds down; -1: none
    double m_pressure = 1.0;
    bool m_penInProximity = false;
    QElapsedTimer m_sincePen; // since the pen was last seen
};

} // namespace crayonix
