#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

#include "app/file_dialogs.h"
#include "engine/drawing.h"
#include "engine/editor_state.h"

namespace crayonix {

/// What opening, saving and clearing need from the window around the canvas.
class FileOpsHost {
public:
    virtual ~FileOpsHost() = default;
    /// The full size of the canvas area (scbMain).
    virtual QSize visibleCanvasSize() const = 0;
    /// The canvas picture got a new size: imgMain at 0,0 with that size.
    virtual void canvasResized() {}
    virtual void stopPlaybackTimer() {}               // tmrDraw
    virtual void setPaintTimerRunning(bool /*on*/) {} // tmrPaint
    virtual void stopPlayback() {}                    // actStopExecute
    /// FormResize attached as the resize handler, or detached.
    virtual void setResizeHandlerAttached(bool /*attached*/) {}
    virtual void setSlideStripVisible(bool /*visible*/) {} // scbSlide
    virtual void resetSlideHandle() {} // pnbSlide to the strip's top edge, repainted
    /// The colours changed: the swatches and the width and noise gauges repaint.
    virtual void colorsChanged() {}
    virtual void processPendingRepaints() {}
    /// The canvas shows this opened picture; what is drawn next goes over it.
    virtual void pictureShown(const QImage& /*picture*/) {}
    /// The drawing was started again empty: a clear, or a failed open.
    virtual void drawingCleared() {}
    /// A picture was opened; scriptRendered: the script beside it was rendered over it.
    virtual void pictureOpened(const QString& /*fileName*/, bool /*scriptRendered*/) {}
    /// The drawing was saved under that name.
    virtual void drawingSaved(const QString& /*fileName*/) {}
    /// Whether a script file of this many bytes is read off the interface thread; the
    /// default reads every one at once.
    virtual bool readInBackground(qint64 /*bytes*/) const { return false; }
    /// Whether a picture of this size (invalid: unknown) is decoded off the interface
    /// thread; the default decodes every one at once.
    virtual bool readPictureInBackground(QSize /*size*/) const { return false; }
    /// Runs work on another thread, then done on this one (the default: both at once).
    virtual void runInBackground(std::function<void()> work, std::function<void()> done) {
        work();
        done();
    }
    /// Input that would change the drawing waits (held, nested) or may come again.
    virtual void holdInput(bool /*held*/) {}
};

/// Clear, open, save, the save question, dropped files and the command line.
class FileOps {
public:
    FileOps(EditorState& state, Drawing& drawing, FileOpsHost& host, FileDialogs& dialogs);

    void setDialogs(FileDialogs& dialogs) { m_dialogs = &dialogs; }
    FileDialogs& dialogs() { return *m_dialogs; }

    void actClearExecute();
    void actClearColorExecute();
    void actOpenExecute();
    void actSaveExecute();
    /// True when the window may close.
    bool FormCloseQuery();
    void FormDropFiles(const QStringList& fileNames);
    /// Opens the first argument (after the program's name) when it has an accepted type.
    void openCommandLine(const QStringList& arguments);

    /// Empties the drawing; withColor fills it with the foreground colour.
    void Clear(bool withColor);
    /// Opens a picture; an empty name shows the open dialog. False when nothing was opened.
    bool Open(const QString& fileName);

    /// The save question when modified: true to go on.
    bool confirmSaveChanges();
    /// A drawing brought back under the name it had: the dialogs start from there.
    void setDrawingName(const QString& fileName);

    const DialogPlace& openPlace() const { return m_openPlace; }
    const DialogPlace& savePlace() const { return m_savePlace; }

private:
    struct ScriptRead;
    struct PictureRead;
    void openFailed(const QString& error);
    // The picture read shows on the canvas; what the script beside it renders goes over it.
    void showOpenedPicture(const QImage& picture);
    // The part of an open after the picture is read and shown: reads the script beside it
    // (aside: in the background, input held meanwhile; the picture was read so too).
    void openScript(const QString& name, const QString& scriptFile, bool aside);
    // The part of an open after the script beside the picture is read.
    void openWithScript(const QString& name, ScriptRead& read);
    void openDone(const QString& name, bool scriptRendered);

    EditorState& m_state;
    Drawing& m_drawing;
    FileOpsHost& m_host;
    FileDialogs* m_dialogs;
    DialogPlace m_openPlace; // dlgOpenPicture
    DialogPlace m_savePlace; // dlgSavePicture
    int m_drawingNumber = 0; // counts new drawings: a script read for an older one is dropped
};

} // namespace crayonix
