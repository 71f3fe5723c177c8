#include "app/window_files.h"

#include <QAction>
#include <QScrollArea>
#include <QTimer>

#include "app/drawing_journal.h"
#include "engine/background_work.h"
#include "engine/picture_files.h"
#include "history/frame_strip.h"
#include "tools/canvas_input.h"
#include "tools/canvas_view.h"
#include "tools/overlay_widget.h"
#include "tools/panels.h"

namespace crayonix {

WindowFiles::WindowFiles(const WindowFilesContext& context)
    : m_ctx(context), m_qtDialogs(std::make_unique<QtFileDialogs>(context.dialogParent)),
      m_ops(*context.state, *context.drawing, *this, *m_qtDialogs) {}

WindowFiles::~WindowFiles() {
    for (const Task& task : m_tasks) {
        task.cancel(); // its result is dropped with this object
        task.wait();
    }
}

void WindowFiles::openCommandLinePicture() {
    // Opened once the window is up, so that a failure's message has its window. A drawing
    // brought back at the start is not given up without the save question.
    const QString picture = commandLinePicture(m_arguments);
    if (!picture.isEmpty())
        QTimer::singleShot(0, this, [this, picture] {
            if (m_ops.confirmSaveChanges()) m_ops.Open(picture);
        });
}

void WindowFiles::filesDropped(const QStringList& paths) {
    // After the drop has returned: the save question must not hold up the dragging program.
    QMetaObject::invokeMethod(
        this, [this, paths] { m_ops.FormDropFiles(paths); }, Qt::QueuedConnection);
}

// ---- FileOpsHost -------------------------------------------------------------------------

bool WindowFiles::readInBackground(qint64 bytes) const {
    return bytes >= BackgroundBytes;
}

bool WindowFiles::readPictureInBackground(QSize size) const {
    return size.isValid() && qint64(size.width()) * size.height() >= BackgroundPixels;
}

void WindowFiles::runInBackground(std::function<void()> work, std::function<void()> done) {
    std::erase_if(m_tasks, [](const Task& task) { return task.isFinished(); });
    m_tasks.push_back(BackgroundWork::instance().run(
        this, [work = std::move(work)](const CancelToken&) { work(); }, std::move(done)));
}

void WindowFiles::holdInput(bool held) {
    if (m_ctx.holdInput) m_ctx.holdInput(held);
}

QSize WindowFiles::visibleCanvasSize() const {
    return m_ctx.scbMain->size();
}

void WindowFiles::canvasResized() {
    m_ctx.imgMain->move(0, 0);
    m_ctx.canvas->repaintCanvas();
    m_ctx.pnbMain->setGeometry(m_ctx.imgMain->geometry());
}

void WindowFiles::stopPlaybackTimer() {
    m_ctx.tmrDraw->stop();
}

void WindowFiles::setPaintTimerRunning(bool on) {
    m_ctx.canvas->setPaintTimerRunning(on);
}

void WindowFiles::stopPlayback() {
    m_ctx.actStop->trigger();
}

void WindowFiles::setResizeHandlerAttached(bool attached) {
    m_ctx.setResizeAttached(attached);
}

void WindowFiles::setSlideStripVisible(bool visible) {
    m_ctx.scbSlide->setVisible(visible);
}

void WindowFiles::resetSlideHandle() {
    // The layout keeps the handle on the strip's top edge.
    m_ctx.pnbSlide->update();
}

void WindowFiles::colorsChanged() {
    m_ctx.panels->repaintSwatches();
    m_ctx.canvas->repaintGauges();
}

void WindowFiles::processPendingRepaints() {
    m_ctx.dialogParent->repaint();
}

void WindowFiles::pictureShown(const QImage& picture) {
    if (m_ctx.pictureShown) m_ctx.pictureShown(picture);
}

void WindowFiles::drawingCleared() {
    if (m_journal) m_journal->cleared();
}

void WindowFiles::pictureOpened(const QString& fileName, bool scriptRendered) {
    if (m_journal) m_journal->opened(fileName, scriptRendered);
}

void WindowFiles::drawingSaved(const QString& fileName) {
    if (m_journal) m_journal->saved(fileName);
}

} // namespace crayonix
