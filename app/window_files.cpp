#include "app/window_files.h"

#include <QScrollArea>
#include <QTimer>

#include "engine/picture_files.h"
#include "history/frame_strip.h"
#include "tools/canvas_input.h"
#include "tools/canvas_view.h"
#include "tools/overlay_widget.h"
#include "tools/panels.h"

namespace crayonix {

WindowFiles::WindowFiles(const WindowFilesContext& context)
    : m_ctx(context), m_qtDialogs(std::make_unique<QtFileDialogs>(context.dialogParent)),
      m_ops(*context.document, *context.canvas, *context.replay, *context.settings, *this,
            *m_qtDialogs) {}

WindowFiles::~WindowFiles() = default;

void WindowFiles::openCommandLinePicture() {
    // Opened once the window is up, so that a failure's message has its window. A drawing
    // brought back at the start is not given up without the save question.
    const QString picture = commandLinePicture(m_arguments);
    if (!picture.isEmpty())
        QTimer::singleShot(0, this, [this, picture] {
            if (m_ops.confirmSaveChanges()) m_ops.open(picture);
        });
}

void WindowFiles::filesDropped(const QStringList& paths) {
    // After the drop has returned: the save question must not hold up the dragging program.
    QMetaObject::invokeMethod(
        this, [this, paths] { m_ops.filesDropped(paths); }, Qt::QueuedConnection);
}

// ---- FileOpsHost -------------------------------------------------------------------------

bool WindowFiles::readInBackground(qint64 bytes) const {
    return bytes >= BackgroundBytes;
}

bool WindowFiles::readPictureInBackground(QSize size) const {
    return size.isValid() && qint64(size.width()) * size.height() >= BackgroundPixels;
}

Task WindowFiles::runInBackground(std::function<void()> work, std::function<void()> done) {
    return BackgroundWork::instance().run(
        this, [work = std::move(work)](const CancelToken&) { work(); }, std::move(done));
}

void WindowFiles::holdInput(bool held) {
    if (m_ctx.holdInput) m_ctx.holdInput(held);
}

QSize WindowFiles::visibleCanvasSize() const {
    return m_ctx.canvasArea->size();
}

void WindowFiles::canvasResized() {
    m_ctx.canvasView->move(0, 0);
    m_ctx.canvasContext->repaintCanvas();
    m_ctx.overlay->setGeometry(m_ctx.canvasView->geometry());
}

void WindowFiles::setPaintTimerRunning(bool on) {
    m_ctx.canvasContext->setPaintTimerRunning(on);
}

void WindowFiles::setIgnoreMouse(bool ignore) {
    if (m_ctx.setIgnoreMouse) m_ctx.setIgnoreMouse(ignore);
}

void WindowFiles::stopPlayback() {
    if (m_ctx.stopPlayback) m_ctx.stopPlayback();
}

void WindowFiles::setResizeHandlerAttached(bool attached) {
    if (m_ctx.setResizeAttached) m_ctx.setResizeAttached(attached);
}

void WindowFiles::setFrameStripVisible(bool visible) {
    m_ctx.frameStrip->setVisible(visible);
}

void WindowFiles::resetFrameStripHandle() {
    // The layout keeps the handle on the strip's top edge.
    m_ctx.frameStripHandle->update();
}

void WindowFiles::colorsChanged() {
    m_ctx.panels->repaintSwatches();
    m_ctx.canvasContext->repaintGauges();
}

void WindowFiles::processPendingRepaints() {
    m_ctx.dialogParent->repaint();
}

} // namespace crayonix
