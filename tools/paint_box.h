#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>

namespace crayonix {

/// A self-drawn box: its owner paints it through onPaint and listens to its mouse signals
/// (button ordinals and ShiftBits shift states, as the canvas handlers take them).
class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent = nullptr);

    std::function<void(QPainter&)> onPaint;
    /// Position of the last mouse event, in this box's coordinates.
    QPoint lastEventPos() const { return m_lastPos; }

signals:
    void mouseDown(int button, int shift, int x, int y);
    void mouseMove(int shift, int x, int y);
    void mouseUp(int button, int shift, int x, int y);
    void clicked();
    void doubleClicked();
    void entered();
    void left();

protected:
    /// For input that does not come as mouse events (touch, pen).
    void setLastEventPos(QPoint pos) { m_lastPos = pos; }
    /// The point the mouse signals give for an event's position.
    virtual QPoint eventPoint(const QPointF& position) const { return position.toPoint(); }
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPoint m_lastPos;
    bool m_pressedInside = false;
};

/// A picture control: shows its picture at 0,0 or stretched to its size.
class ImageBox : public PaintBox {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent = nullptr, bool stretch = false);

    QImage& picture() { return m_picture; }
    void setPicture(const QImage& picture);
    void setStretch(bool stretch);
    bool stretch() const { return m_stretch; }

private:
    QImage m_picture;
    bool m_stretch;
};

} // namespace crayonix
