#pragma once

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <array>
#include <optional>

#include "engine/tool_settings.h"
#include "tools/canvas_input.h"

class QColorDialog;

namespace crayonix {

/// The colour dialog's twenty custom colours, in their order ($BBGGRR values).
inline constexpr std::array<int, 20> DialogCustomColors = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000,
    0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF,
    0xFFFF00, 0xFFFFFF, 0xC0DCC0, 0xF0CAA6, 0xF0FBFF, 0xA4A0A0};

/// Picture pixel under the pointer at pos on a control of size control showing a stretched
/// picture of size picture; always inside the picture.
QPoint paletteMap(QPoint pos, QSize control, QSize picture);

/// What the colour controls need from the window around them.
class ColorContext {
public:
    virtual ~ColorContext() = default;
    /// Repaint the width and noise gauges (they are drawn in the foreground colour).
    virtual void repaintGauges() = 0;
    /// Repaint the colour swatches (foregroundSwatch, backgroundSwatch, the multi-colour
    /// indicator).
    virtual void repaintSwatches() = 0;
    /// Repaint the overlay at once.
    virtual void repaintOverlay() = 0;
    /// Start or stop paintTimer; while stopped the overlay shows the colour swatch.
    virtual void setPaintTimerRunning(bool running) = 0;
    /// Give the overlay the size of the canvas scroll box (canvasArea).
    virtual void fitOverlayToViewport() = 0;
    /// The palette picture changed: show it in palette.
    virtual void paletteChanged(const QImage& picture) = 0;
    /// Run the colour dialog modally with initial preset; the chosen colour, or nothing.
    virtual std::optional<int> chooseColor(int initial) = 0;
};

/// Colour handlers of the main window: palette, grab, multi-colour, dialogs and switch.
/// The colours are the tool settings' (MultiColor in the foreground is multi-colour); colour
/// grab is the canvas input's.
class ColorControls {
public:
    ColorControls(ToolSettings& settings, InputState& input, ColorContext& context);

    /// The picture shown in palette (256 x 270).
    const QImage& palette() const { return m_palette; }
    /// Which of the palette pictures is shown (the settings file keeps it).
    int paletteIndex() const { return m_paletteIndex; }
    /// Shows palette picture index; an index outside the list leaves the picture as it was.
    void setPaletteIndex(int index);
    /// Draws the palette picture of paletteIndex(); an index outside the list leaves the
    /// picture as it was.
    void showPalettePicture();

    /// palettePressed: button is a MouseButton; pos on a control of size control.
    void palettePressed(int button, QPoint pos, QSize control);
    /// paletteDoubleClicked: the next palette picture.
    void paletteDoubleClicked();
    void paletteMouseEnter();
    void paletteHovered(QPoint pos, QSize control);
    void paletteMouseLeave();
    /// Between paletteMouseEnter and paletteMouseLeave: the overlay's swatch belongs here.
    bool pointerOverPalette() const { return m_overPalette; }

    /// randomColorsClicked: multi-colour on.
    void randomColorsClicked();
    /// pickColorClicked: colour grab on or off.
    void pickColorClicked();
    /// swapColorsClicked: swap the colours.
    void swapColorsClicked();
    /// foregroundSwatchReleased / backgroundSwatchReleased: the colour dialog for one square.
    void colorDialog(bool foreground);

    /// Sets the foreground colour (ends multi-colour when c is a real colour).
    void setForeground(int c);
    void setBackground(int c);

private:
    void colorsChanged();
    QRgb pixel(QPoint pos, QSize control) const;

    ToolSettings& m_settings;
    InputState& m_input;
    ColorContext& m_context;
    int m_paletteIndex = 0;
    QImage m_palette;
    bool m_overPalette = false;
};

/// The colour dialog: the platform's colour picker with the twenty custom colours beside it.
class ColorDialog : public QDialog {
    Q_OBJECT
public:
    explicit ColorDialog(QWidget* parent = nullptr);
    void setCurrentColor(int c);
    int currentColor() const;
    /// The custom colour swatches, in their order.
    const std::array<QWidget*, 20>& customWells() const { return m_wells; }

    /// Runs the dialog modally with a preset; the confirmed colour, or nothing on cancel.
    static std::optional<int> getColor(int initial, QWidget* parent);

private:
    QColorDialog* m_picker = nullptr;
    std::array<QWidget*, 20> m_wells{};
};

} // namespace crayonix
