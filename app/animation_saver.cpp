/*
 * Exports the drawing's playback on a background task while a dialog and a polling timer on the
 * window's thread show its progress. The public start() settles the file and the format and fills
 * a job from the document; the private one launches the task, the dialog and the timer. Worker and
 * window share one Run: its atomics while the export runs, its result only after the task has
 * ended. finish() ends every export, reached either by the task's delivery or through
 * cancelAndWait(), and takes down what start() set up.
 */
#include "app/animation_saver.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <limits>

#include "app/file_ops.h"
#include "engine/background_work.h"

namespace crayonix {

// What the exporting worker shares with the window: never the saver itself.
struct AnimationSaver::Run {
    QString path;
    // Both counters stay 0 until the first report, and the poll leaves the dialog in its busy
    // state for as long as total is 0.
    std::atomic<int> done{0};
    std::atomic<int> total{0};
    AnimationResult result; // written by the worker, read after it ended
};

AnimationSaver::AnimationSaver(const AnimationSaverContext& context, QObject* parent)
    : QObject(parent), m_ctx(context) {}

// The worker reads the stamps, which are only promised to outlive the saver, so it must have ended
// before the saver goes. Listeners still hear both closing signals.
AnimationSaver::~AnimationSaver() {
    cancelAndWait();
}

QString AnimationSaver::fileFilter() {
    return tr("GIF animation (*.gif)") + QStringLiteral(";;") + tr("WebP animation (*.webp)");
}

// With "gif" chosen last, /art/cat.old.png proposes /art/cat.old.gif: only the last extension is
// replaced. A drawing without a name gets the place of the last animation.
DialogPlace AnimationSaver::proposedPlace() const {
    // The picture's name with the animation's extension, in the picture's folder.
    const QString picture = m_ctx.files->savePlace().fileName;
    if (picture.isEmpty()) return m_lastPlace;
    const QFileInfo info(picture);
    return {info.absolutePath(), info.dir().filePath(info.completeBaseName() + u'.' + m_suffix)};
}

void AnimationSaver::start() {
    if (isRunning()) { // the action is disabled meanwhile; a queued trigger only shows it
        showProgress();
        return;
    }
    FileDialogs& dialogs = m_ctx.files->dialogs();
    QString path = dialogs.chooseAnimationFile(proposedPlace(), fileFilter());
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += u'.' + m_suffix;
    const std::optional<AnimationFormat> format = animationFormatForFile(path);
    if (!format) {
        dialogs.showError(tr("Cannot save the animation %1: an animation is saved as .gif or "
                             ".webp.")
                              .arg(QDir::toNativeSeparators(path)));
        return;
    }
    // Remembered only once the format is accepted, so a refused extension is never proposed next
    // time.
    m_suffix = QFileInfo(path).suffix().toLower();
    m_lastPlace = {QFileInfo(path).absolutePath(), path};

    const Document& document = *m_ctx.document;
    AnimationJob job;
    job.script = document.script();
    job.undoCount = document.undoCount();
    job.background = document.background();
    job.size = document.canvasSize();
    job.format = *format;
    start(std::move(job), path);
}

void AnimationSaver::start(AnimationJob job, const QString& path) {
    auto run = std::make_shared<Run>();
    run->path = path;
    m_run = run;
    // The worker gets copies and the stamps, which outlive the saver: never the window.
    m_exportCancel = CancelToken();
    // Left true from a cancelled export, this would keep the poll from ever moving the new bar.
    m_cancelled = false;
    // The task's own token is ignored on purpose: the user's Cancel goes through m_exportCancel,
    // which stops the export but leaves the delivery of finish(false) in place.
    m_task = BackgroundWork::instance().run(
        this,
        [run, job = std::move(job), stamps = m_ctx.stamps, hook = m_frameHook,
         cancel = m_exportCancel](const CancelToken&) {
            run->result = exportAnimation(
                job, *stamps, run->path,
                [&](int done, int total) {
                    // Relaxed order is enough, as these numbers only move the bar; the result is
                    // read after a wait.
                    run->total.store(total, std::memory_order_relaxed);
                    run->done.store(done, std::memory_order_relaxed);
                    if (hook) hook(done, total);
                },
                cancel);
        },
        [this] { finish(false); });

    m_progress = new QProgressDialog(m_ctx.dialogParent);
    m_progress->setObjectName(QStringLiteral("saveAnimationProgress"));
    m_progress->setWindowTitle(QCoreApplication::applicationName());
    m_progress->setLabelText(tr("Saving the animation %1").arg(QFileInfo(path).fileName()));
    m_progress->setCancelButtonText(tr("Cancel"));
    m_progress->setRange(0, 0); // busy until the number of frames is known
    // Otherwise the dialog would reset and hide itself at the last frame; it stays until finish()
    // deletes it.
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    m_progress->setWindowModality(Qt::NonModal); // drawing goes on meanwhile
    // Shown by us after a moment, never by its own estimate.
    m_progress->setMinimumDuration(std::numeric_limits<int>::max());
    // The dialog is the timer's context: when a short export deletes it first, the callback never
    // runs.
    QTimer::singleShot(ProgressDelayMs, m_progress,
                       [progress = m_progress.data()] { progress->show(); });
    connect(m_progress, &QProgressDialog::canceled, this, [this] {
        // The export stops after its frame; the result still comes, as Cancelled.
        m_cancelled = true;
        m_exportCancel.cancel();
    });

    m_poll = new QTimer(this);
    m_poll->setInterval(50);
    connect(m_poll, &QTimer::timeout, this, [this, run] {
        const int total = run->total.load(std::memory_order_relaxed);
        if (!m_progress || total <= 0 || m_cancelled) return;
        m_progress->setMaximum(total);
        m_progress->setValue(run->done.load(std::memory_order_relaxed));
    });
    m_poll->start();

    // Sent last, when isRunning() and progressDialog() already answer for the new export.
    emit runningChanged(true);
}

QProgressDialog* AnimationSaver::progressDialog() const {
    return m_progress;
}

void AnimationSaver::showProgress() {
    if (!m_progress) return;
    m_progress->show();
    m_progress->raise();
    m_progress->activateWindow();
}

void AnimationSaver::cancelAndWait() {
    if (!m_task.isValid()) return;
    m_exportCancel.cancel();
    m_task.cancel(); // finished here, not by its delivery
    m_task.wait();
    finish(true);
}

void AnimationSaver::finish(bool quiet) {
    // Ensures that the worker's write of the result is complete before it is read below.
    m_task.wait();
    m_task = Task();
    delete m_poll;
    m_poll = nullptr;
    // The QPointer clears itself, so progressDialog() gives nullptr from here on.
    delete m_progress;
    emit runningChanged(false);

    const AnimationResult result = m_run->result;
    const QString path = m_run->path;
    m_run.reset();
    if (result.status == AnimationResult::Failed && !quiet)
        m_ctx.files->dialogs().showError(tr("Cannot save the animation %1: %2")
                                             .arg(QDir::toNativeSeparators(path), result.reason));
    emit exportFinished(result.status);
}

} // namespace crayonix
