#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "app/file_dialogs.h"
#include "engine/background_work.h"
#include "engine/document.h"
#include "engine/stamp_source.h"
#include "export/animation_export.h"

class QProgressDialog;
class QTimer;
class QWidget;

namespace crayonix {

class FileOps;

/// What Save Animation reaches in the window.
struct AnimationSaverContext {
    const Document* document = nullptr;
    /// Read on the exporting thread; must outlive the saver.
    const StampSource* stamps = nullptr;
    /// The dialogs (tests answer them) and the picture's name.
    FileOps* files = nullptr;
    QWidget* dialogParent = nullptr; // the window: the progress dialog's parent
};

/// Save Animation: asks for a file, writes the playback of the drawing as GIF or WebP on a
/// worker behind a progress dialog that can cancel, and shows why a save failed.
/// The file is replaced only when complete. The editor goes on meanwhile (the export has its
/// own copy of the script and of the picture under it); one export runs at a time.
class AnimationSaver : public QObject {
    Q_OBJECT
public:
    explicit AnimationSaver(const AnimationSaverContext& context, QObject* parent = nullptr);
    /// Cancels a running export and waits for it.
    ~AnimationSaver() override;

    void start();

    bool isRunning() const { return m_task.isValid(); }
    /// Stops a running export and waits for it; no file is written, nothing is shown.
    void cancelAndWait();
    /// The progress dialog of the running export, or nullptr.
    QProgressDialog* progressDialog() const;

    /// Runs on the exporting thread after each frame (tests hold the export there).
    using FrameHook = std::function<void(int done, int total)>;
    void setFrameHook(FrameHook hook) { m_frameHook = std::move(hook); }

    /// The save dialog's filters: GIF first.
    static QString fileFilter();
    /// Milliseconds before the progress dialog shows: a short export never flashes it.
    static constexpr int ProgressDelayMs = 400;

signals:
    /// An export began (true) or ended (false).
    void runningChanged(bool running);
    /// An export ended (written, cancelled or failed; a failure's message already shown).
    void exportFinished(AnimationResult::Status status);

private:
    struct Run;
    DialogPlace proposedPlace() const;
    void start(AnimationJob job, const QString& path);
    void showProgress();
    void finish(bool quiet);

    AnimationSaverContext m_ctx;
    QString m_suffix = QStringLiteral("gif"); // the format chosen last
    DialogPlace m_lastPlace;                  // the animation saved last
    FrameHook m_frameHook;

    std::shared_ptr<Run> m_run;
    Task m_task;
    CancelToken m_exportCancel; // the user's Cancel: the export stops, its result still comes
    bool m_cancelled = false;
    QPointer<QProgressDialog> m_progress;
    QTimer* m_poll = nullptr;
};

} // namespace crayonix
