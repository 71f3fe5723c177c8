#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <span>

#include "tools/choosers.h"
#include "tools/color_controls.h"

class QAction;
class QSlider;

namespace crayonix {

class CanvasContext;
class GaugeController;
class PaletteInput;

/// The tool panels of both columns wired to their widgets: colour, width, noise,
/// transparency, stamps, the custom mirror and the More/Less bars.
class Panels : public QObject, public ColorContext {
    Q_OBJECT
public:
    struct Fold {
        QWidget* toolBar = nullptr;
        QWidget* more = nullptr;
        QWidget* less = nullptr;
        int buttonCount = 0;
    };
    struct Widgets {
        QWidget* window = nullptr; // made see-through by the transparency bar
        QWidget* canvasArea = nullptr;
        QWidget* canvasOverlay = nullptr;
        QWidget* palette = nullptr;
        QWidget* randomColorsButton = nullptr;
        QWidget* pickColorButton = nullptr;
        QWidget* swapColorsButton = nullptr;
        QWidget* multiColorSwatch = nullptr;
        QWidget* foregroundSwatch = nullptr;
        QWidget* backgroundSwatch = nullptr;
        QWidget* penWidthGauge = nullptr;
        QWidget* noiseGauge = nullptr;
        QSlider* transparencySlider = nullptr;
        QWidget* randomStampsButton = nullptr;
        QAction* actPenStamp01 = nullptr;
        MirrorPanelController::Widgets mirror;
        Fold stamp, mirrorFold, edit;
    };
    enum class Bar { Stamp, Mirror, Edit };

    /// randomColors must outlive the panels (RandomColors of the window).
    Panels(ToolSettings& settings, InputState& input, CanvasContext& canvas, const Widgets& widgets,
           std::span<const int> randomColors, QObject* parent = nullptr);
    ~Panels() override;

    ColorControls& colors() { return m_colors; }
    MirrorPanelController& mirrorPanel() { return *m_mirror; }
    /// More (true) or Less (false) on a bar.
    void setExpanded(Bar bar, bool expanded);
    bool expanded(Bar bar) const;
    /// transparencyChanged.
    void transparencyChanged(int position);
    /// The palette picture chosen from outside (settings): draw that one.
    void setColorPanel(int index);
    /// The colour dialog used by foregroundSwatch/backgroundSwatch; tests put a scripted one in.
    void setColorChooser(std::function<std::optional<int>(int initial)> chooser) {
        m_chooser = std::move(chooser);
    }

    // ColorContext
    void repaintGauges() override;
    void repaintSwatches() override;
    void repaintOverlay() override;
    void setPaintTimerRunning(bool running) override;
    void fitOverlayToViewport() override;
    void paletteChanged(const QImage& picture) override;
    std::optional<int> chooseColor(int initial) override;

private:
    ToolBarFolder* folder(Bar bar) const;

    ToolSettings& m_settings;
    CanvasContext& m_canvas;
    Widgets m_w;
    ColorControls m_colors;
    std::function<std::optional<int>(int)> m_chooser;
    MirrorPanelController* m_mirror = nullptr;
    ToolBarFolder* m_folders[3] = {};
};

} // namespace crayonix
