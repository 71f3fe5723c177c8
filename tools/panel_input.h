#pragma once

#include <QObject>
#include <functional>
#include <span>

#include "engine/tool_settings.h"

class QWidget;

namespace crayonix {

class ColorControls;

/// Runs handler when the widget is clicked with the left button (pressed and released on it).
void onClick(QWidget* widget, std::function<void()> handler);
/// Runs handler when any mouse button is released on the widget.
void onMouseUp(QWidget* widget, std::function<void(Qt::MouseButton)> handler);

/// Paints the pen-width or noise gauge on a plain widget and sets the value from a press with
/// any button or a move with the left button held.
class GaugeController : public QObject {
    Q_OBJECT
public:
    enum class Kind { PenWidth, Noise };
    /// randomColors must outlive the controller (RandomColors of the window).
    GaugeController(QWidget* box, Kind kind, ToolSettings& settings,
                    std::span<const int> randomColors, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void set(int y);

    QWidget* m_box;
    Kind m_kind;
    ToolSettings& m_settings;
    std::span<const int> m_randomColors;
};

/// Feeds the palette widget's mouse events to the colour controls and paints the palette
/// picture stretched over the widget.
class PaletteInput : public QObject {
    Q_OBJECT
public:
    PaletteInput(QWidget* palette, ColorControls& controls, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_palette;
    ColorControls& m_controls;
};

} // namespace crayonix
