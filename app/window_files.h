#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

#include "app/file_ops.h"

class QScrollArea;

namespace crayonix {

class CanvasContext;
class CanvasView;
class FrameStrip;
class OverlayWidget;
class Panels;
class SlideHandle;

/// The parts of the window that opening, saving and clearing reach. Never the main window
/// itself: only the widgets named here and a few of its calls.
struct WindowFilesContext {
    Document* document = nullptr;
    Canvas* canvas = nullptr;
    Replay* replay = nullptr;
    ToolSettings* settings = nullptr;
    QWidget* dialogParent = nullptr;        // the top-level window: dialogs and repaints
    CanvasContext* canvasContext = nullptr; // repaints, the paint tick
    QScrollArea* canvasArea = nullptr;
    CanvasView* canvasView = nullptr;
    OverlayWidget* overlay = nullptr;
    FrameStrip* frameStrip = nullptr;
    SlideHandle* frameStripHandle = nullptr;
    Panels* panels = nullptr; // the colour swatches
    std::function<void()> stopPlayback;
    std::function<void(bool ignore)> setIgnoreMouse;
    /// The empty canvas follows the window's size (true), or keeps its own.
    std::function<void(bool attached)> setResizeAttached;
    /// Input that would change the drawing waits (nested) or may come again.
    std::function<void(bool held)> holdInput;
};

/// Opening, saving, clearing, the save question, dropped files and the command line, on the
/// window's widgets.
class WindowFiles : public QObject, public FileOpsHost {
    Q_OBJECT
public:
    explicit WindowFiles(const WindowFilesContext& context);
    ~WindowFiles() override;

    FileOps& fileOps() { return m_ops; }
    /// Questions and dialogs go there from now on (tests answer them themselves).
    void setDialogs(FileDialogs& dialogs) { m_ops.setDialogs(dialogs); }
    /// The program's arguments (the first is the program); the window opens the first one
    /// once it is shown.
    void setCommandLine(const QStringList& arguments) { m_arguments = arguments; }

    /// The picture named on the command line, once the window is up.
    void openCommandLinePicture();
    /// Files dropped on the window, after the drop has returned.
    void filesDropped(const QStringList& paths);

    // ---- FileOpsHost -------------------------------------------------------------------
    QSize visibleCanvasSize() const override;
    void canvasResized() override;
    void setPaintTimerRunning(bool on) override;
    void setIgnoreMouse(bool ignore) override;
    void stopPlayback() override;
    void setResizeHandlerAttached(bool attached) override;
    void setFrameStripVisible(bool visible) override;
    void resetFrameStripHandle() override;
    void colorsChanged() override;
    void processPendingRepaints() override;
    bool readInBackground(qint64 bytes) const override;
    bool readPictureInBackground(QSize size) const override;
    Task runInBackground(std::function<void()> work, std::function<void()> done) override;
    void holdInput(bool held) override;
    /// Script files of at least this many bytes are read in the background.
    static constexpr qint64 BackgroundBytes = qint64(2) << 20;
    /// Pictures of at least this many pixels are decoded in the background (a frame's time
    /// and more).
    static constexpr qint64 BackgroundPixels = qint64(1) << 20;

private:
    WindowFilesContext m_ctx;
    std::unique_ptr<QtFileDialogs> m_qtDialogs;
    FileOps m_ops;
    QStringList m_arguments;
};

} // namespace crayonix
