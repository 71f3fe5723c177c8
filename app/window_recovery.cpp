/*
 * Keeps a journal of the drawing and offers back those left by earlier runs. startUp() searches
 * the folder on a worker while input is held, then asks about each journal found, and either
 * restores one or journals the current document from its present state. From then on each document
 * change goes to the writer, and tick() syncs it and reports a failure. The writer is null until
 * the search is done, so the other methods check for it.
 */
#include "app/window_recovery.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include "app/file_ops.h"
#include "engine/document.h"
#include "engine/picture_files.h"
#include "recovery/journal_finder.h"
#include "recovery/journal_writer.h"
#include "recovery/restore.h"

#include <memory>

namespace crayonix {

using recovery::DrawingInfo;
using recovery::JournalWriter;
using recovery::OrphanJournal;

namespace {

// A picture that cannot be read comes back as a null image; the error text is dropped, since
// recover() takes this function as its reader and gets only the image.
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

WindowRecovery::WindowRecovery(const WindowRecoveryContext& context) : m_ctx(context) {
    connect(m_ctx.document, &Document::changed, this, &WindowRecovery::documentChanged);
}

WindowRecovery::~WindowRecovery() {
    m_reading.cancel();
    m_reading.wait(); // what it found lets go of the journals' locks
}

QString WindowRecovery::questionText() {
    return tr("Crayonix was closed before your drawing was saved. Bring it back?");
}

void WindowRecovery::documentChanged(const DocumentChange& change) {
    // Changes made before the writer exists are not lost to the journal: start() is given the
    // whole script as it stands then.
    if (m_writer) m_writer->follow(*m_ctx.document, change);
}

void WindowRecovery::startUp(std::function<void()> then) {
    if (m_folder.isEmpty() || m_startedUp) {
        if (then) then();
        return;
    }
    m_startedUp = true;
    // A damaged journal may take a while to read: the window goes on meanwhile, without
    // drawing, so that the question comes before anything worth keeping.
    m_ctx.files->holdInput(true);
    // Filled by the worker and read by the second function, so both share its ownership.
    auto found = std::make_shared<std::vector<OrphanJournal>>();
    m_reading = BackgroundWork::instance().run(
        this,
        [found, folder = m_folder](const CancelToken&) {
            *found = recovery::findOrphanJournals(folder);
        },
        [this, found, then = std::move(then)] {
            m_reading = Task();
            m_ctx.files->holdInput(false);
            // Made before offer(), because restore() starts the journal through it. When offer()
            // returns true the journal is already running with the restored drawing, so start() is
            // called below only for false.
            m_writer = std::make_unique<JournalWriter>(m_folder);
            if (!offer(*found)) {
                const Document& document = *m_ctx.document;
                m_writer->start(document.script(), DrawingInfo{document.undoCount(),
                                                               document.canvasSize(),
                                                               document.fileName(),
                                                               {},
                                                               document.isModified()});
            }
            found->clear(); // the journals not taken wait for the next start
            if (then) then();
        });
}

// Say four journals are found: the first is unreadable and is deleted or set aside, the second
// gets a No and is removed, the third gets a Yes and is restored. The loop ends there and the
// fourth stays untouched.
bool WindowRecovery::offer(std::vector<OrphanJournal>& found) {
    // Newest first; after a Yes the others wait for the next start.
    for (OrphanJournal& orphan : found) {
        if (!orphan.isReadable()) {
            offerUnreadable(orphan);
            continue;
        }
        QString question = questionText();
        if (orphan.replay().overLimit)
            question += QStringLiteral("\n\n") + tr("Only the first part of it could be read.");
        if (m_ctx.fileOps->dialogs().askYesNo(question) == FileDialogs::Answer::Yes) {
            restore(orphan);
            return true;
        }
        orphan.remove();
    }
    return false;
}

void WindowRecovery::offerUnreadable(OrphanJournal& orphan) {
    const QString question =
        tr("Crayonix was closed before a drawing was saved, but the copy it kept cannot be "
           "read. Delete that copy?") +
        QStringLiteral("\n\n") + QDir::toNativeSeparators(orphan.path());
    if (m_ctx.fileOps->dialogs().askYesNo(question) == FileDialogs::Answer::Yes)
        orphan.remove();
    else
        orphan.setAside(); // kept for whoever looks after the computer; not asked again
}

// The document is filled first, since the canvas view and the frame strip are then set from it:
// the strip shows only when the script contains a slide.
void WindowRecovery::restore(OrphanJournal& orphan) {
    const recovery::RecoveredDrawing recovered = recovery::recover(orphan.state(), readPictureFile);
    recovery::restoreDrawing(*m_ctx.document, recovered);
    m_ctx.files->canvasResized();
    m_ctx.files->setFrameStripVisible(m_ctx.document->script().indexOfSlide() >= 0);
    m_ctx.files->resetFrameStripHandle();
    m_ctx.fileOps->setDrawingName(recovered.state.info.fileName);
    // Journaled anew before the old journal goes: a crash in between leaves one of them.
    DrawingInfo info = recovered.state.info;
    // Marked as modified whatever the old journal said, so that the new one describes a drawing
    // still to be saved.
    info.modified = true;
    m_writer->start(m_ctx.document->script(), info, recovered.background);
    orphan.remove();
}

// Syncing goes on during strokes and dialogs; only the message waits. The failure is taken after
// those checks, because taking it earlier and then returning would lose the one warning.
void WindowRecovery::tick() {
    if (!m_writer) return;
    m_writer->syncIfDue();
    if ((m_ctx.drawing && m_ctx.drawing()) || QApplication::activeModalWidget()) return;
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

} // namespace crayonix
