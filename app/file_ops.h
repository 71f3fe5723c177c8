#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

#include "app/file_dialogs.h"
#include "engine/background_work.h"
#include "engine/canvas.h"
#include "engine/document.h"
#include "engine/replay.h"
#include "engine/tool_settings.h"

namespace crayonix {

/// What opening, saving and clearing need from the window around the canvas.
class FileOpsHost {
public:
    virtual ~FileOpsHost() = default;
    /// The full size of the canvas area.
    virtual QSize visibleCanvasSize() const = 0;
    /// The canvas picture got a new size: the view at 0,0 with that size.
    virtual void canvasResized() {}
    virtual void setPaintTimerRunning(bool /*on*/) {}
    /// Canvas presses draw nothing (an open's double click) until the next paint tick clears
    /// it, or until false.
    virtual void setIgnoreMouse(bool /*ignore*/) {}
    /// Playback back to idle, rendering nothing.
    virtual void stopPlayback() {}
    /// The empty canvas follows the window's size (true), or keeps its own.
    virtual void setResizeHandlerAttached(bool /*attached*/) {}
    virtual void setFrameStripVisible(bool /*visible*/) {}
    /// The strip's handle back on the strip's top edge, repainted.
    virtual void resetFrameStripHandle() {}
    /// The colours changed: the swatches and the width and noise gauges repaint.
    virtual void colorsChanged() {}
    virtual void processPendingRepaints() {}
    /// Whether a script file of this many bytes is read off the window's thread; the
    /// default reads every one at once.
    virtual bool readInBackground(qint64 /*bytes*/) const { return false; }
    /// Whether a picture of this size (invalid: unknown) is decoded off the window's thread;
    /// the default decodes every one at once.
    virtual bool readPictureInBackground(QSize /*size*/) const { return false; }
    /// Runs work on a worker, then done on this thread unless the task is cancelled first
    /// (the default: both at once).
    virtual Task runInBackground(std::function<void()> work, std::function<void()> done) {
        work();
        done();
        return {};
    }
    /// Input that would change the drawing waits (held, nested) or may come again.
    virtual void holdInput(bool /*held*/) {}
};

/// Clear, open, save, the save question, dropped files and the command line.
class FileOps {
public:
    FileOps(Document& document, Canvas& canvas, Replay& replay, ToolSettings& settings,
            FileOpsHost& host, FileDialogs& dialogs);
    ~FileOps();

    void setDialogs(FileDialogs& dialogs) { m_dialogs = &dialogs; }
    FileDialogs& dialogs() { return *m_dialogs; }

    /// "Clear All" and "Clear with Color" after the save question.
    void clearAll();
    void clearWithColor();
    /// "Open": the save question, then the open dialog.
    void openWithDialog();
    /// "Save": the save dialog, then the picture and its script.
    void save();
    /// True when the window may close.
    bool confirmClose();
    void filesDropped(const QStringList& fileNames);
    /// Opens the first argument (after the program's name) when it has an accepted type.
    void openCommandLine(const QStringList& arguments);

    /// Empties the drawing; withColor fills it with the foreground colour.
    void clear(bool withColor);
    /// Opens a picture; an empty name shows the open dialog. False when nothing was opened.
    bool open(const QString& fileName);
    /// A new drawing on a colouring page: opened as its picture is, but with no script and
    /// no name (a save never writes over the page) and the dialogs' folders left as they were.
    bool openPage(const QString& fileName);

    /// The save question when modified: true to go on.
    bool confirmSaveChanges();
    /// A drawing brought back under the name it had: the dialogs start from there.
    void setDrawingName(const QString& fileName);

    const DialogPlace& openPlace() const { return m_openPlace; }
    const DialogPlace& savePlace() const { return m_savePlace; }

private:
    struct ScriptRead;
    struct PictureRead;
    // A read under way for an open is dropped: a newer clear or open replaced it.
    void dropReading();
    void holdForReading();
    void releaseReading();
    void openFailed(const QString& error);
    // name: the picture file; asPage: a colouring page, the drawing on it nameless.
    bool openPicture(const QString& name, bool asPage);
    // The picture read is the drawing now; what its script renders goes over it.
    void showOpenedPicture(const QImage& picture, const QString& name);
    // The part of an open after the picture is read and shown: reads the script beside it
    // (aside: on a worker, input held meanwhile).
    void openScript(const QString& name, const QString& scriptFile, bool aside);
    // The part of an open after the script beside the picture is read.
    void openWithScript(const QString& name, ScriptRead& read);
    void openDone(const QString& name);

    Document& m_document;
    Canvas& m_canvas;
    Replay& m_replay;
    ToolSettings& m_settings;
    FileOpsHost& m_host;
    FileDialogs* m_dialogs;
    DialogPlace m_openPlace;
    DialogPlace m_savePlace;
    Task m_reading;          // the picture or script an open reads on a worker
    bool m_readHeld = false; // input held while it reads
};

} // namespace crayonix
