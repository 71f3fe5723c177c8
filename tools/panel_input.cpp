/*
 * Gives plain widgets their behaviour from outside through event filters, so they need no subclass
 * of their own. MouseUpFilter runs a handler on release, GaugeController turns a vertical position
 * into a setting, and PaletteInput passes palette events to ColorControls. The two controllers
 * also answer the paint event themselves, and returning true there keeps the widget's own painting
 * from running. What a filter returns false for still reaches the widget.
 */
#include "tools/panel_input.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "tools/color_controls.h"
#include "tools/gauges.h"
#include "tools/input_events.h"

namespace crayonix {

namespace {

// Runs a handler on mouse release without consuming the event. The watched widget is its parent
// and deletes it, which is why the callers keep no pointer.
class MouseUpFilter : public QObject {
public:
    MouseUpFilter(QWidget* widget, bool leftClickOnly, std::function<void(Qt::MouseButton)> handler)
        : QObject(widget), m_leftClickOnly(leftClickOnly), m_handler(std::move(handler)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonRelease) return false;
        auto* me = static_cast<QMouseEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        // Qt sends the release to the widget that took the press, so only the button and the
        // position need testing. On a widget 100 pixels wide, a release at x = 120 runs nothing.
        if (m_leftClickOnly &&
            (me->button() != Qt::LeftButton || !widget->rect().contains(me->position().toPoint())))
            return false;
        m_handler(me->button());
        return false;
    }

private:
    bool m_leftClickOnly;
    std::function<void(Qt::MouseButton)> m_handler;
};

} // namespace

void onClick(QWidget* widget, std::function<void()> handler) {
    new MouseUpFilter(widget, true, [handler = std::move(handler)](Qt::MouseButton) { handler(); });
}

void onMouseUp(QWidget* widget, std::function<void(Qt::MouseButton)> handler) {
    new MouseUpFilter(widget, false, std::move(handler));
}

// ---- GaugeController -----------------------------------------------------------

GaugeController::GaugeController(QWidget* box, Kind kind, ToolSettings& settings,
                                 std::span<const int> randomColors, QObject* parent)
    : QObject(parent ? parent : box), m_box(box), m_kind(kind), m_settings(settings),
      m_randomColors(randomColors) {
    box->setCursor(Qt::PointingHandCursor);
    // The box need not know about the controller: painting and mouse input both arrive through
    // this filter.
    box->installEventFilter(this);
}

// Stores the value for a height in the gauge and redraws at once. Pen width depends on the box
// height too, noise on y alone. The repaint comes back through eventFilter as a Paint event, which
// reads the new setting, so the value must be stored first.
void GaugeController::set(int y) {
    if (m_kind == Kind::PenWidth)
        m_settings.penWidth = penWidthFromY(y, m_box->height());
    else
        m_settings.noise = noiseFromY(y);
    m_box->repaint();
}

bool GaugeController::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_box) return false;
    switch (event->type()) {
    case QEvent::Paint: {
        QPainter painter(m_box);
        if (m_kind == Kind::PenWidth)
            paintPenWidth(painter, m_box->width(), m_box->height(), m_settings.penWidth,
                          m_settings.foreground, m_randomColors);
        else
            paintPenNoise(painter, m_box->width(), m_box->height(), m_settings.noise,
                          m_settings.foreground, m_randomColors);
        return true;
    }
    // Qt reports the second of two quick presses as a double click instead of a press, so without
    // this case it would be lost.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        set(static_cast<QMouseEvent*>(event)->position().toPoint().y());
        return true;
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(event);
        // Qt keeps sending moves while the button is held outside the box, so y can be negative or
        // larger than the height when it reaches set().
        if (me->buttons() & Qt::LeftButton) set(me->position().toPoint().y());
        return true;
    }
    default:
        return false;
    }
}

// ---- PaletteInput ------------------------------------------------------------------

PaletteInput::PaletteInput(QWidget* palette, ColorControls& controls, QObject* parent)
    : QObject(parent ? parent : palette), m_palette(palette), m_controls(controls) {
    palette->setCursor(Qt::PointingHandCursor);
    // Without tracking, moves would arrive only with a button held and hovering would go
    // unreported.
    palette->setMouseTracking(true);
    palette->installEventFilter(this);
}

bool PaletteInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_palette) return false;
    switch (event->type()) {
    case QEvent::Paint: {
        QPainter painter(m_palette);
        // Without smoothing, stretching repeats the picture's own pixels instead of blending
        // neighbouring colours.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(m_palette->rect(), m_controls.palette());
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(event);
        // The widget size goes along because the picture is stretched over the widget, so a
        // position means something only in relation to that size.
        m_controls.palettePressed(buttonOrdinal(me->button()), me->position().toPoint(),
                                  m_palette->size());
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        // The second press of a double click picks from the old picture, then it changes.
        auto* me = static_cast<QMouseEvent*>(event);
        m_controls.palettePressed(buttonOrdinal(me->button()), me->position().toPoint(),
                                  m_palette->size());
        if (me->button() == Qt::LeftButton) {
            m_controls.paletteDoubleClicked();
            // Only a left double click changes the picture, so only that one needs a redraw.
            m_palette->update();
        }
        return true;
    }
    case QEvent::Enter:
        // Enter and Leave return false, so the widget still handles them itself.
        m_controls.paletteMouseEnter();
        return false;
    case QEvent::MouseMove:
        m_controls.paletteHovered(static_cast<QMouseEvent*>(event)->position().toPoint(),
                                  m_palette->size());
        return true;
    case QEvent::Leave:
        m_controls.paletteMouseLeave();
        return false;
    default:
        return false;
    }
}

} // namespace crayonix
