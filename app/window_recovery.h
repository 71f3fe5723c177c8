#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "engine/background_work.h"

namespace crayonix {

class Document;
class FileOps;
class FileOpsHost;
struct DocumentChange;

namespace recovery {
class JournalWriter;
class OrphanJournal;
} // namespace recovery

/// The parts of the window that bringing a drawing back reaches. Never the main window itself.
struct WindowRecoveryContext {
    Document* document = nullptr;
    FileOps* fileOps = nullptr;   // the dialogs, and the drawing's name
    FileOpsHost* files = nullptr; // the canvas view and the frame strip
    /// Whether a mouse button is held on the canvas (no message comes in mid-stroke).
    std::function<bool()> drawing;
};

/// The recovery journal of the window: every change of the document is journaled, so that a
/// drawing lost with the program (a crash, a killed process) is offered back at the next start.
class WindowRecovery : public QObject {
    Q_OBJECT
public:
    explicit WindowRecovery(const WindowRecoveryContext& context);
    ~WindowRecovery() override;

    /// Where the journals are kept (recoveryFolder() for the program); none, the default: no
    /// journal at all. Set before the window shows.
    void setFolder(const QString& folder) { m_folder = folder; }
    const QString& folder() const { return m_folder; }
    /// Once the window is up: reads the journals of copies that ended without saving their
    /// drawings on a worker (drawing waits meanwhile), offers them newest first, starts this
    /// copy's journal (with the drawing brought back, if any), then runs then.
    void startUp(std::function<void()> then = {});
    /// From the window's timer: syncs what waits, and says once that the journal cannot be
    /// written (between strokes, never over another dialog).
    void tick();
    /// The window closes for good: the journal goes.
    void finish();
    /// This copy's journal once started; null without a folder.
    recovery::JournalWriter* writer() { return m_writer.get(); }

    /// The question at the start.
    static QString questionText();

private:
    void documentChanged(const DocumentChange& change);
    // Asks about each journal found in turn; true when a drawing came back.
    bool offer(std::vector<recovery::OrphanJournal>& found);
    // Keeps or deletes a journal that cannot be read, as the user says.
    void offerUnreadable(recovery::OrphanJournal& orphan);
    void restore(recovery::OrphanJournal& orphan);

    WindowRecoveryContext m_ctx;
    QString m_folder;
    std::unique_ptr<recovery::JournalWriter> m_writer;
    bool m_startedUp = false;
    Task m_reading; // the journals read at the start
};

/// The journals' folder: "recovery" in the user's data folder of the program.
QString recoveryFolder();

} // namespace crayonix
