#include "app/file_ops.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <memory>

#include "engine/command.h"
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

FileOps::FileOps(Document& document, Canvas& canvas, Replay& replay, ToolSettings& settings,
                 FileOpsHost& host, FileDialogs& dialogs)
    : m_document(document), m_canvas(canvas), m_replay(replay), m_settings(settings), m_host(host),
      m_dialogs(&dialogs) {}

FileOps::~FileOps() {
    m_reading.cancel();
    m_reading.wait();
}

bool FileOps::confirmSaveChanges() {
    if (!m_document.isModified()) return true;
    switch (m_dialogs->askSaveChanges()) {
    case FileDialogs::Answer::Yes:
        save();
        return !m_document.isModified(); // a cancelled or failed save stops here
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

void FileOps::clearAll() {
    if (confirmSaveChanges()) clear(false);
}

void FileOps::clearWithColor() {
    if (confirmSaveChanges()) clear(true);
}

void FileOps::openWithDialog() {
    if (confirmSaveChanges()) open(QString());
}

void FileOps::save() {
    const QString chosen = withDefaultSuffix(m_dialogs->chooseSaveFile(
        m_savePlace, QCoreApplication::translate("PictureFiles", SavePictureFilter)));
    if (chosen.isEmpty()) return;
    m_replay.waitRender(); // the picture saved is the script's
    m_document.dropUndone();
    QString error;
    if (!savePictureWithScript(chosen, m_canvas.image(), m_document.script(), error)) {
        m_dialogs->showError(error); // the drawing stays modified
        return;
    }
    m_openPlace = placeOf(chosen);
    m_savePlace = placeOf(chosen);
    m_document.markSaved(chosen);
}

bool FileOps::confirmClose() {
    // Unlike a clear or an open, a dismissed box also refuses: closing would lose the drawing.
    return confirmSaveChanges();
}

void FileOps::filesDropped(const QStringList& fileNames) {
    const QString picture = firstDroppedPicture(fileNames);
    if (picture.isEmpty()) return;
    if (confirmSaveChanges()) open(picture);
}

void FileOps::openCommandLine(const QStringList& arguments) {
    const QString picture = commandLinePicture(arguments);
    if (!picture.isEmpty()) open(picture);
}

void FileOps::dropReading() {
    m_reading.cancel();
    m_reading = Task();
    releaseReading();
}

void FileOps::holdForReading() {
    if (m_readHeld) return;
    m_readHeld = true;
    m_host.holdInput(true);
}

void FileOps::releaseReading() {
    if (!m_readHeld) return;
    m_readHeld = false;
    m_host.holdInput(false);
}

void FileOps::clear(bool withColor) {
    dropReading();
    m_host.stopPlayback();
    std::string fillLine;
    int color = White;
    if (withColor) {
        color = m_settings.foreground;
        // Multi-colour: one random colour, as the pens pick them, recorded like any other.
        if (color < 0) color = randomPenColor(m_canvas.random());
        fillLine = fillText(1, 1, color);
    }
    m_document.clear(m_host.visibleCanvasSize(), fillLine);
    m_host.canvasResized();
    if (withColor) {
        m_settings.foreground = m_settings.background;
        m_settings.background = color;
    } else {
        m_settings.foreground = 0;
        m_settings.background = White;
    }
    m_host.colorsChanged();
    m_host.setResizeHandlerAttached(true);
}

bool FileOps::open(const QString& fileName) {
    m_host.setPaintTimerRunning(false);
    m_host.setIgnoreMouse(true);
    QString name = fileName;
    if (name.isEmpty()) {
        name = m_dialogs->chooseOpenFile(m_openPlace, openPictureFilter());
        if (name.isEmpty()) {
            m_host.setPaintTimerRunning(true);
            return false;
        }
    }
    m_openPlace = placeOf(name);
    return openPicture(name, false);
}

bool FileOps::openPage(const QString& fileName) {
    m_host.setPaintTimerRunning(false);
    m_host.setIgnoreMouse(true);
    return openPicture(fileName, true);
}

bool FileOps::openPicture(const QString& name, bool asPage) {
    dropReading();
    m_host.stopPlayback();
    m_host.setResizeHandlerAttached(false);

    const QString scriptFile = asPage ? QString() : findScriptFile(name);
    const QString drawingName = asPage ? QString() : name;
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
        showOpenedPicture(picture, drawingName);
        openScript(drawingName, scriptFile, false);
        return true;
    }
    // A large picture, or one with a long script, is decoded beside the window; input waits
    // until the new drawing is there.
    m_host.setPaintTimerRunning(true);
    holdForReading();
    auto read = std::make_shared<PictureRead>();
    m_reading = m_host.runInBackground(
        [read, name] { read->ok = readPicture(name, read->picture, read->error); },
        [this, read, drawingName, scriptFile, scriptAside] {
            if (!read->ok) {
                releaseReading(); // a message comes without the busy cursor
                openFailed(read->error);
                return;
            }
            showOpenedPicture(read->picture, drawingName);
            read->picture = QImage();
            openScript(drawingName, scriptFile, scriptAside);
        });
    return true;
}

void FileOps::showOpenedPicture(const QImage& picture, const QString& name) {
    m_document.open(picture, name);
    m_host.canvasResized();
    m_host.setFrameStripVisible(false);
}

void FileOps::openScript(const QString& name, const QString& scriptFile, bool aside) {
    if (scriptFile.isEmpty()) {
        openDone(name);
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
    holdForReading();
    m_reading = m_host.runInBackground(
        [read, scriptFile] { read->ok = readScriptFile(scriptFile, read->script, read->error); },
        [this, read, name] {
            if (!read->ok) releaseReading(); // a message comes without the busy cursor
            // Otherwise held until the render holds input itself: every action enabled and
            // disabled again in between would cost the window a repaint of its tool bars.
            openWithScript(name, *read);
        });
}

void FileOps::openWithScript(const QString& name, ScriptRead& read) {
    if (!read.ok) {
        m_dialogs->showError(read.error); // the picture stays, with an empty script
    } else if (!read.script.empty()) {
        // An empty script (a picture saved with no drawing) leaves the picture: rendering it
        // would paint it white, and the next save would write that white back.
        m_document.loadScript(std::move(read.script));
        if (m_document.script().indexOfSlide() >= 0) m_host.setFrameStripVisible(true);
    }
    openDone(name);
}

void FileOps::openDone(const QString& name) {
    m_reading = Task();
    releaseReading();
    m_host.resetFrameStripHandle();
    if (!name.isEmpty()) m_savePlace = placeOf(name);
    m_host.setPaintTimerRunning(true);
}

void FileOps::openFailed(const QString& error) {
    m_reading = Task();
    m_dialogs->showError(error);
    // A white canvas of the visible size that follows the window, as after "Clear All".
    m_document.clear(m_host.visibleCanvasSize());
    m_host.canvasResized();
    m_host.setResizeHandlerAttached(true);
    m_host.setIgnoreMouse(false);
    m_host.setPaintTimerRunning(true);
}

} // namespace crayonix
