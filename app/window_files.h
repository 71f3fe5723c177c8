#pragma once

#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>

#include "app/file_ops.h"
#include "app/settings.h"

namespace crayonix {

class MainWindow;

/// Wires opening, saving, clearing, the save question, dropped files, the command line and
/// the settings into the main window: its file actions, FormShow, FormCloseQuery and FormHide.
class WindowFiles : public QObject, public FileOpsHost, public SettingsHost {
    Q_OBJECT
public:
    explicit WindowFiles(MainWindow& window);
    ~WindowFiles() override;

    FileOps& fileOps() { return m_ops; }
    /// Questions and dialogs go there from now on (tests answer them themselves).
    void setDialogs(FileDialogs& dialogs) { m_ops.setDialogs(dialogs); }
    /// Where FormShow reads and FormHide writes the settings; none: no settings file.
    void setSettingsLocation(std::optional<SettingsLocation> where) { m_settings = where; }
    /// The program's arguments (the first is the program); FormShow opens the first one.
    void setCommandLine(const QStringList& arguments) { m_arguments = arguments; }

    void FormShow();
    void FormHide();

    // ---- FileOpsHost -------------------------------------------------------------------
    QSize visibleCanvasSize() const override;
    void canvasResized() override;
    void stopPlaybackTimer() override;
    void setPaintTimerRunning(bool on) override;
    void stopPlayback() override;
    void setResizeHandlerAttached(bool attached) override;
    void setSlideStripVisible(bool visible) override;
    void resetSlideHandle() override;
    void colorsChanged() override;
    void processPendingRepaints() override;

    // ---- SettingsHost ------------------------------------------------------------------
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
    int colorF() const override;
    void setColorF(int color) override;
    int colorB() const override;
    void setColorB(int color) override;
    double penWidth() const override;
    void setPenWidth(double width) override;
    int noise() const override;
    void setNoise(int noise) override;
    int colorPanel() const override;
    void setColorPanel(int index) override;
    QRect windowBounds() const override;
    bool windowIsNormal() const override;
    void setWindowBounds(const QRect& bounds) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainWindow& m_window;
    std::unique_ptr<QtFileDialogs> m_qtDialogs;
    FileOps m_ops;
    std::optional<SettingsLocation> m_settings;
    QStringList m_arguments;
    bool m_shown = false;
};

} // namespace crayonix
