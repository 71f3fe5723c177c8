#include "app/window_recovery.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include "app/file_ops.h"
#include "engine/drawing.h"
#include "engine/picture_files.h"
#include "recovery/journal_finder.h"
#include "recovery/journal_writer.h"
#include "recovery/restore.h"

namespace crayonix {

using recovery::DrawingInfo;
using recovery::JournalWriter;
using recovery::OrphanJournal;

namespace {

QImage readPictureFile(const QString& path) {
    QImage picture;
    QString error;
    return readPicture(path, picture, error) ? picture : QImage();
}

} // namespace

QString recoveryFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("recovery"));
}

WindowRecovery::WindowRecovery(const WindowRecoveryContext& context) : m_ctx(context) {}

WindowRecovery::~WindowRecovery() = default;

QString WindowRecovery::questionText() {
    return tr("Crayonix was closed before your drawing was saved. Bring it back?");
}

QSize WindowRecovery::canvasSize() const {
    return {m_ctx.drawing->width(), m_ctx.drawing->height()};
}

void WindowRecovery::startUp() {
    if (m_folder.isEmpty() || m_writer) return;
    m_writer = std::make_unique<JournalWriter>(m_folder);
    // Newest first; after a Yes the others wait for the next start.
    std::vector<OrphanJournal> orphans = recovery::findOrphanJournals(m_folder);
    for (OrphanJournal& orphan : orphans) {
        if (m_ctx.fileOps->dialogs().askYesNo(questionText()) == FileDialogs::Answer::Yes) {
            restore(orphan);
            return;
        }
        orphan.remove();
    }
    m_writer->start(m_ctx.drawing->state().FScript, DrawingInfo{0, canvasSize(), {}, {}, false});
}

void WindowRecovery::restore(OrphanJournal& orphan) {
    Drawing& drawing = *m_ctx.drawing;
    EditorState& state = drawing.state();
    const recovery::RecoveredDrawing recovered = recovery::recover(orphan.state(), readPictureFile);
    recovery::restoreDrawing(drawing, recovered);
    m_ctx.files->canvasResized();
    m_ctx.files->setSlideStripVisible(state.FScript.indexOfSlide() >= 0);
    m_ctx.files->resetSlideHandle();
    m_ctx.fileOps->setDrawingName(recovered.state.info.fileName);
    state.FModified = true;
    // Journaled anew before the old journal goes: a crash in between leaves one of them.
    DrawingInfo info = recovered.state.info;
    info.modified = true;
    m_writer->start(state.FScript, info, recovered.background);
    orphan.remove();
}

void WindowRecovery::tick() {
    if (!m_writer) return;
    m_writer->syncIfDue();
    if (m_ctx.drawing->state().FButtons != 0 || QApplication::activeModalWidget()) return;
    QString reason;
    if (!m_writer->takeFailure(reason)) return;
    const QString text = tr("Crayonix cannot keep a copy of your drawing to bring it back if it "
                            "closes unexpectedly. Save your drawing to keep it safe.") +
                         QStringLiteral("\n\n") + reason;
    // After the tick: the box waits in its own loop.
    QMetaObject::invokeMethod(
        this, [this, text] { m_ctx.fileOps->dialogs().showWarning(text); }, Qt::QueuedConnection);
}

void WindowRecovery::finish() {
    if (m_writer) m_writer->finish();
}

// ---- DrawingJournal ------------------------------------------------------------------------

void WindowRecovery::strokeEnded() {
    if (m_writer) m_writer->strokeEnded(m_ctx.drawing->state().FScript);
}

void WindowRecovery::undoMoved() {
    const EditorState& state = m_ctx.drawing->state();
    if (m_writer) m_writer->undoMoved(state.FScript, state.FUndoCount);
}

void WindowRecovery::playStarted() {
    if (!m_writer) return;
    m_writer->undoFixed(m_ctx.drawing->state().FScript);
    m_writer->rendered();
}

void WindowRecovery::rendered() {
    if (m_writer) m_writer->rendered();
}

void WindowRecovery::transformed(std::string_view op) {
    const EditorState& state = m_ctx.drawing->state();
    if (m_writer) m_writer->transformed(state.FScript, state.FUndoCount, op, canvasSize());
}

void WindowRecovery::cleared() {
    if (m_writer) m_writer->cleared(m_ctx.drawing->state().FScript, canvasSize());
}

void WindowRecovery::opened(const QString& fileName, bool scriptRendered) {
    if (!m_writer) return;
    const Drawing& drawing = *m_ctx.drawing;
    m_writer->opened(drawing.state().FScript, canvasSize(), fileName,
                     scriptRendered ? QImage() : drawing.image());
}

void WindowRecovery::resized() {
    if (m_writer) m_writer->resized(canvasSize());
}

void WindowRecovery::saved(const QString& fileName) {
    if (m_writer) m_writer->saved(m_ctx.drawing->state().FScript, fileName);
}

} // namespace crayonix
