#pragma once

#include <functional>
#include <optional>

#include "app/settings.h"
#include "engine/tool_settings.h"
#include "tools/canvas_gestures.h"

class QAbstractButton;
class QCheckBox;
class QSlider;
class QSpinBox;
class QWidget;

namespace crayonix {

class ActionList;
class CanvasContext;
class Panels;

/// The parts of the window the settings read and restore. Never the main window itself.
struct WindowSettingsContext {
    ToolSettings* settings = nullptr;
    QWidget* window = nullptr;       // the top-level window: its bounds
    CanvasContext* canvas = nullptr; // repaints the gauges
    Panels* panels = nullptr;        // More/Less, transparency, palette, swatches
    const ActionList* actions = nullptr;
    QCheckBox* mirrorLinesBox = nullptr;
    QSpinBox* mirrorCountBox = nullptr;
    QCheckBox* mirrorDoubleBox = nullptr;
    QAbstractButton* mirrorOkButton = nullptr;
    QSlider* transparencySlider = nullptr;
    GestureOptions* gestures = nullptr;
    std::function<void()> gesturesChanged;   // the cross-hair shows or goes
    std::function<void(bool on)> setSoundOn; // the speaker button and the sounds
    std::function<bool()> soundOn;           // as the user wants it, whatever a profile forces
};

/// The settings file on the window's tool panels, colours, pen and bounds: firstShow reads
/// it, storeSettings writes it.
class WindowSettings : public SettingsHost {
public:
    explicit WindowSettings(const WindowSettingsContext& context);

    /// Where firstShow reads and storeSettings writes the settings; none: no settings file.
    void setLocation(std::optional<SettingsLocation> where) { m_location = where; }
    /// firstShow's part: every key restored.
    void restore();
    /// storeSettings's part: every key written.
    void store();

    bool mirrorLines() const override;
    void setMirrorLines(bool on) override;
    int mirrorCount() const override;
    void setCustomMirrorCount(int count) override;
    bool mirrorRotateOnly() const override;
    void setMirrorDouble(bool on) override;
    void clickMirrorOk() override;
    bool panelExpanded(Panel panel) const override;
    void setPanelExpanded(Panel panel, bool expanded) override;
    int transparency() const override;
    void setTransparency(int position) override;
    QStringList checkActionNames() const override;
    bool actionChecked(const QString& name) const override;
    void executeAction(const QString& name) override;
    int foregroundColor() const override;
    void setForegroundColor(int color) override;
    int backgroundColor() const override;
    void setBackgroundColor(int color) override;
    double penWidth() const override;
    void setPenWidth(double width) override;
    int noise() const override;
    void setNoise(int noise) override;
    int colorPanel() const override;
    void setColorPanel(int index) override;
    bool inputOption(InputOption option) const override;
    void setInputOption(InputOption option, bool on) override;
    bool soundOn() const override;
    void setSoundOn(bool on) override;
    QRect windowBounds() const override;
    bool windowIsNormal() const override;
    void setWindowBounds(const QRect& bounds) override;

private:
    void colorsChanged();

    WindowSettingsContext m_ctx;
    std::optional<SettingsLocation> m_location;
};

} // namespace crayonix
