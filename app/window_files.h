#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "app/file_ops.h"
#include "engine/background_work.h"

class QAction;
class QScrollArea;
class QTimer;

namespace crayonix {

class CanvasContext;
class CanvasView;
class DrawingJournal;
class FrameStrip;
class OverlayWidget;
class Panels;
class SlideHandle;

/// The parts of the window that opening, saving and clearing reach. Never the main window
/// itself: only the widgets named here and the canvas context.
struct WindowFilesContext {
    EditorState* state = nullptr;
    Drawing* drawing = nullptr;
    QWidget* dialogParent = nullptr; // the top-level window: dialogs and repaints
    CanvasContext* canvas = nullptr; // repaints, tmrPaint
    QScrollArea* scbMain = nullptr;
    CanvasView* imgMain = nullptr;
    OverlayWidget* pnbMain = nullptr;
    QTimer* tmrDraw = nullptr;
    QAction* actStop = nullptr;
    FrameStrip* scbSlide = nullptr;
    SlideHandle* pnbSlide = nullptr;
    Panels* panels = nullptr; // the colour swatches
    /// Attaches (true) or detaches FormResize.
    std::function<void(bool attached)> setResizeAttached;
    /// The canvas shows an opened picture (the drawing goes over it).
    std::function<void(const QImage& picture)> pictureShown;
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
    /// The program's arguments (the first is the program); FormShow opens the first one.
    void setCommandLine(const QStringList& arguments) { m_arguments = arguments; }
    /// Clears, opens and saves are reported there from now on.
    void setJournal(DrawingJournal* journal) { m_journal = journal; }

    /// FormShow's part: the picture named on the command line, once the window is up.
    void openCommandLinePicture();
    /// FormDropFiles, after the drop has returned.
    void filesDropped(const QStringList& paths);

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
    void pictureShown(const QImage& picture) override;
    void drawingCleared() override;
    void pictureOpened(const QString& fileName, bool scriptRendered) override;
    void drawingSaved(const QString& fileName) override;
    bool readInBackground(qint64 bytes) const override;
    bool readPictureInBackground(QSize size) const override;
    void runInBackground(std::function<void()> work, std::function<void()> done) override;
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
    DrawingJournal* m_journal = nullptr;
    std::vector<Task> m_tasks; // background work, dropped and waited for on destruction
};

} // namespace crayonix
