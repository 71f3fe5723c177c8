#include "app/file_ops.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <memory>

#include "engine/picture_files.h"

namespace crayonix {

struct FileOps::ScriptRead {
    Script script;
    QString error;
    bool ok = false;
};

struct FileOps::PictureRead {
    QImage picture;
    QString error;
    bool ok = false;
};

namespace {

DialogPlace placeOf(const QString& fileName) {
    return {QFileInfo(fileName).absolutePath(), fileName};
}

} // namespace

FileOps::FileOps(EditorState& state, Drawing& drawing, FileOpsHost& host, FileDialogs& dialogs)
    : m_state(state), m_drawing(drawing), m_host(host), m_dialogs(&dialogs) {}

bool FileOps::confirmSaveChanges() {
    if (!m_state.FModified) return true;
    switch (m_dialogs->askSaveChanges()) {
    case FileDialogs::Answer::Yes:
        actSaveExecute();
        return !m_state.FModified; // a cancelled or failed save stops here
    case FileDialogs::Answer::No:
        return true;
    case FileDialogs::Answer::Cancel:
        break;
    }
    return false;
}

void FileOps::setDrawingName(const QString& fileName) {
    if (fileName.isEmpty()) return;
    m_openPlace = placeOf(fileName);
    m_savePlace = placeOf(fileName);
}

void FileOps::actClearExecute() {
    if (confirmSaveChanges()) Clear(false);
}

void FileOps::actClearColorExecute() {
    if (confirmSaveChanges()) Clear(true);
}

void FileOps::actOpenExecute() {
    if (confirmSaveChanges()) Open(QString());
}

void FileOps::actSaveExecute() {
    const QString chosen = withDefaultSuffix(m_dialogs->chooseSaveFile(
        m_savePlace, QCoreApplication::translate("PictureFiles", SavePictureFilter)));
    if (chosen.isEmpty()) return;
    m_drawing.replay().waitRender(); // the picture saved is the script's
    m_drawing.FixUndo();
    QString error;
    if (!savePictureWithScript(chosen, m_drawing.image(), m_state.FScript, error)) {
        m_dialogs->showError(error); // FModified stays set
        return;
    }
    m_openPlace = placeOf(chosen);
    m_savePlace = placeOf(chosen);
    m_state.FModified = false;
    m_host.drawingSaved(chosen);
}

bool FileOps::FormCloseQuery() {
    // Unlike a clear or an open, a dismissed box also refuses: closing would lose the drawing.
    return confirmSaveChanges();
}

void FileOps::FormDropFiles(const QStringList& fileNames) {
    const QString picture = firstDroppedPicture(fileNames);
    if (picture.isEmpty()) return;
    if (confirmSaveChanges()) Open(picture);
}

void FileOps::openCommandLine(const QStringList& arguments) {
    const QString picture = commandLinePicture(arguments);
    if (!picture.isEmpty()) Open(picture);
}

void FileOps::Clear(bool withColor) {
    ++m_drawingNumber;
    m_host.stopPlaybackTimer();
    const QSize size = m_host.visibleCanvasSize();
    m_drawing.resetCanvas(size.width(), size.height());
    m_host.canvasResized();
    m_state.FScript.clear();
    m_state.FPlayIndex = 0;
    m_state.FUndoCount = 0;
    m_host.stopPlayback();
    m_drawing.replay().Draw(0, true);
    if (withColor) {
        int color = m_state.ColorF;
        // Multi-colour: one random colour, as the pens pick them, recorded like any other.
        if (color < 0) color = randomPenColor(m_drawing.random());
        m_drawing.symmetry().setPenColor(color);
        m_drawing.symmetry().setBrushColor(color);
        m_drawing.raster().Fill_(1, 1, color, true);
        m_state.ColorF = m_state.ColorB;
        m_state.ColorB = color;
    } else {
        m_state.ColorF = 0;
        m_state.ColorB = White;
    }
    m_host.colorsChanged();
    m_host.setResizeHandlerAttached(true);
    m_state.FModified = false;
    m_host.drawingCleared();
}

bool FileOps::Open(const QString& fileName) {
    m_host.setPaintTimerRunning(false);
    m_state.FIgnoreMouse = true;
    QString name = fileName;
    if (name.isEmpty()) {
        name = m_dialogs->chooseOpenFile(m_openPlace, openPictureFilter());
        if (name.isEmpty()) {
            m_host.setPaintTimerRunning(true);
            return false;
        }
    }
    m_openPlace = placeOf(name);
    ++m_drawingNumber;
    // A render of the old drawing still under way must not paint over the picture.
    m_drawing.replay().cancelRender();

    m_state.FScript.clear();
    m_state.FPlayIndex = 0;
    m_state.FUndoCount = 0;
    m_host.stopPlayback();
    m_host.setResizeHandlerAttached(false);

    const QString scriptFile = findScriptFile(name);
    const bool scriptAside =
        !scriptFile.isEmpty() && m_host.readInBackground(QFileInfo(scriptFile).size());
    const QSize announced = preparePictureRead(name);
    if (!scriptAside && !m_host.readPictureInBackground(announced)) {
        QImage picture;
        QString error;
        if (!readPicture(name, picture, error)) {
            openFailed(error);
            return false;
        }
        showOpenedPicture(picture);
        openScript(name, scriptFile, false);
        return true;
    }
    // A large picture, or one with a long script, is decoded beside the window; the old
    // drawing is gone already, and input waits until the new one is there.
    m_state.FModified = false;
    m_drawing.host().removeAllThumbnails();
    m_host.setPaintTimerRunning(true);
    m_host.holdInput(true);
    auto read = std::make_shared<PictureRead>();
    m_host.runInBackground(
        [read, name] { read->ok = readPicture(name, read->picture, read->error); },
        [this, read, name, scriptFile, scriptAside, number = m_drawingNumber] {
            if (number != m_drawingNumber) {
                m_host.holdInput(false);
                return;
            }
            if (!read->ok) {
                m_host.holdInput(false); // a message comes without the busy cursor
                openFailed(read->error);
                return;
            }
            showOpenedPicture(read->picture);
            read->picture = QImage();
            openScript(name, scriptFile, scriptAside);
            m_host.holdInput(false); // a script read aside holds input itself
        });
    return true;
}

void FileOps::showOpenedPicture(const QImage& picture) {
    m_drawing.setImage(picture);
    m_host.canvasResized();
    m_host.pictureShown(m_drawing.image()); // a script rendered below paints white over it
    m_host.setSlideStripVisible(false);
}

void FileOps::openScript(const QString& name, const QString& scriptFile, bool aside) {
    if (scriptFile.isEmpty()) {
        // No script: the old drawing's thumbnails would not belong to this picture.
        m_drawing.host().removeAllThumbnails();
        openDone(name, false);
        return;
    }
    auto read = std::make_shared<ScriptRead>();
    if (!aside) {
        m_host.processPendingRepaints(); // the picture shows while its script is read
        read->ok = readScriptFile(scriptFile, read->script, read->error);
        openWithScript(name, *read);
        return;
    }
    // A long script is read beside the window, which shows the picture meanwhile.
    m_host.holdInput(true);
    m_host.runInBackground(
        [read, scriptFile] { read->ok = readScriptFile(scriptFile, read->script, read->error); },
        [this, read, name, number = m_drawingNumber] {
            if (number != m_drawingNumber || !read->ok) {
                m_host.holdInput(false); // a message comes without the busy cursor
                if (number == m_drawingNumber) openWithScript(name, *read);
                return;
            }
            // Held until the render holds input itself: every action enabled and disabled
            // again in between would cost the window a repaint of its tool bars.
            openWithScript(name, *read);
            m_host.holdInput(false);
        });
}

void FileOps::openWithScript(const QString& name, ScriptRead& read) {
    bool scriptRendered = false;
    if (!read.ok) {
        m_dialogs->showError(read.error); // the picture stays, with an empty script
        m_drawing.host().removeAllThumbnails();
    } else if (read.script.empty()) {
        // Saving a picture that has no drawing writes an empty script; rendering it would
        // paint the picture white, and the next save would write that white back.
        m_drawing.host().removeAllThumbnails();
    } else {
        m_state.FScript = std::move(read.script);
        m_drawing.replay().Draw(0, true);
        scriptRendered = true;
        if (m_state.FScript.indexOfSlide() >= 0) m_host.setSlideStripVisible(true);
    }
    openDone(name, scriptRendered);
}

void FileOps::openDone(const QString& name, bool scriptRendered) {
    m_host.resetSlideHandle();
    m_savePlace = placeOf(name);
    m_state.FModified = false;
    m_host.pictureOpened(name, scriptRendered);
    m_host.setPaintTimerRunning(true);
}

void FileOps::openFailed(const QString& error) {
    m_dialogs->showError(error);
    // A white canvas of the visible size that follows the window, as after "Clear All".
    const QSize size = m_host.visibleCanvasSize();
    m_drawing.resetCanvas(size.width(), size.height());
    m_host.canvasResized();
    m_drawing.replay().Draw(0, true);
    m_host.setResizeHandlerAttached(true);
    m_state.FModified = false;
    m_host.drawingCleared();
    m_state.FIgnoreMouse = false;
    m_host.setPaintTimerRunning(true);
}

} // namespace crayonix
