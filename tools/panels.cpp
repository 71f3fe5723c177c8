/*
 * Connects the tool widgets to the objects that act on them and serves as the ColorContext through
 * which ColorControls asks for repaints and for the colour dialog. Input travels from a widget
 * through a filter or signal to m_colors, a gauge, the mirror controller or a folder. Requests
 * from m_colors come back through the override methods, which pass them to the canvas or to the
 * widgets. The widget pointers are used unchecked except for actPenStamp01, so they must be set
 * before construction.
 */
#include "tools/panels.h"

#include <QAction>
#include <QSlider>
#include <QWidget>

#include "engine/colors.h"
#include "tools/canvas_input.h"
#include "tools/paint_box.h"
#include "tools/panel_input.h"
#include "tools/transparency.h"

namespace crayonix {

// m_colors is given this object as its context, so m_canvas and m_w must stay declared ahead of it
// in the class: members are initialised in that order.
Panels::Panels(ToolSettings& settings, InputState& input, CanvasContext& canvas,
               const Widgets& widgets, std::span<const int> randomColors, QObject* parent)
    : QObject(parent), m_settings(settings), m_canvas(canvas), m_w(widgets),
      m_colors(settings, input, *this) {
    // The default chooser, with the main window as the dialog's parent; setColorChooser replaces
    // it.
    m_chooser = [this](int initial) { return ColorDialog::getColor(initial, m_w.window); };

    // Colour.
    new PaletteInput(m_w.palette, m_colors, this);
    onClick(m_w.randomColorsButton, [this] { m_colors.randomColorsClicked(); });
    onClick(m_w.pickColorButton, [this] { m_colors.pickColorClicked(); });
    onClick(m_w.swapColorsButton, [this] { m_colors.swapColorsClicked(); });
    onMouseUp(m_w.foregroundSwatch, [this](Qt::MouseButton) { m_colors.colorDialog(true); });
    // This swatch is visible only while the foreground is MultiColor, so it opens the same
    // foreground dialog as the plain one.
    onMouseUp(m_w.multiColorSwatch, [this](Qt::MouseButton) { m_colors.colorDialog(true); });
    onMouseUp(m_w.backgroundSwatch, [this](Qt::MouseButton) { m_colors.colorDialog(false); });
    for (QWidget* w : {m_w.randomColorsButton, m_w.pickColorButton, m_w.swapColorsButton,
                       m_w.foregroundSwatch, m_w.backgroundSwatch, m_w.multiColorSwatch})
        w->setCursor(Qt::PointingHandCursor);

    // Width, noise and transparency.
    new GaugeController(m_w.penWidthGauge, GaugeController::Kind::PenWidth, settings, randomColors,
                        this);
    new GaugeController(m_w.noiseGauge, GaugeController::Kind::Noise, settings, randomColors, this);
    connect(m_w.transparencySlider, &QSlider::valueChanged, this, &Panels::transparencyChanged);

    // Stamps and mirrors.
    onClick(m_w.randomStampsButton, [this] {
        // The action is triggered from the callback, not straight after the call, and is skipped
        // when there is none.
        chooseMultiColorStamps(m_settings, [this] {
            if (m_w.actPenStamp01) m_w.actPenStamp01->trigger();
        });
    });
    m_mirror = new MirrorPanelController(
        settings, m_w.mirror, [this] { m_canvas.repaintOverlay(); }, this);
    // The order must match the Bar enumerators, because folder() uses their values as the index:
    // Stamp 0, Mirror 1, Edit 2.
    const Fold* folds[3] = {&m_w.stamp, &m_w.mirrorFold, &m_w.edit};
    for (int i = 0; i < 3; ++i)
        m_folders[i] = new ToolBarFolder(folds[i]->toolBar, folds[i]->more, folds[i]->less,
                                         folds[i]->buttonCount, this);
}

Panels::~Panels() = default;

ToolBarFolder* Panels::folder(Bar bar) const {
    return m_folders[static_cast<int>(bar)];
}

void Panels::setExpanded(Bar bar, bool expanded) {
    if (expanded)
        folder(bar)->expand();
    else
        folder(bar)->collapse();
}

bool Panels::expanded(Bar bar) const {
    return folder(bar)->expanded();
}

void Panels::transparencyChanged(int position) {
    applyBlend(m_w.window, position);
}

void Panels::setColorPanel(int index) {
    m_colors.setPaletteIndex(index);
}

void Panels::repaintGauges() {
    // All three are redrawn, as the gauges are painted with the foreground colour as well as their
    // own value.
    m_canvas.repaintGauges();
    m_w.penWidthGauge->repaint();
    m_w.noiseGauge->repaint();
}

void Panels::repaintSwatches() {
    m_w.foregroundSwatch->update();
    m_w.backgroundSwatch->update();
    // Shown or hidden at every swatch repaint, so a change of foreground has to be followed by
    // this call.
    m_w.multiColorSwatch->setVisible(m_settings.foreground == MultiColor);
}

void Panels::repaintOverlay() {
    m_canvas.repaintOverlay();
}

void Panels::setPaintTimerRunning(bool running) {
    m_canvas.setPaintTimerRunning(running);
}

void Panels::fitOverlayToViewport() {
    // Only the size is matched; the overlay's position stays as it is.
    m_w.canvasOverlay->resize(m_w.canvasArea->size());
}

void Panels::paletteChanged(const QImage& picture) {
    // Keep the picture control's own copy in step for anyone reading it.
    if (auto* box = qobject_cast<ImageBox*>(m_w.palette)) box->setPicture(picture);
    // setPicture only schedules a redraw, while this one happens at once. PaletteInput then paints
    // the picture held by m_colors, so a palette that is not an ImageBox works as well.
    m_w.palette->repaint();
}

std::optional<int> Panels::chooseColor(int initial) {
    // An empty chooser gives no colour, since calling an empty std::function would throw.
    return m_chooser ? m_chooser(initial) : std::nullopt;
}

} // namespace crayonix
