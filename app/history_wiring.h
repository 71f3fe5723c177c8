#pragma once

#include <QObject>
#include <memory>

#include "history/frames.h"
#include "history/playback.h"
#include "history/undo.h"

class QWidget;

namespace crayonix {

class CanvasContext;
class DrawingJournal;
class FrameStrip;
class SlideHandle;

/// The parts of the window that undo, playback and frames reach. Never the main window
/// itself: only the widgets named here and the canvas context.
struct HistoryContext {
    /// Timers, play actions and the play-position bar; the view is the wiring's own.
    PlaybackContext playback;
    FrameStrip* scbSlide = nullptr;
    SlideHandle* pnbSlide = nullptr;
    CanvasContext* canvas = nullptr; // repaints the canvas view
    QWidget* window = nullptr;       // the top-level window, brought up to date at once
};

/// Undo and redo, playback and frames on the window's widgets: the views they need and the
/// objects that run them.
class HistoryWiring : public QObject, public PlaybackView, public FrameStripView {
    Q_OBJECT
public:
    explicit HistoryWiring(const HistoryContext& context);
    ~HistoryWiring() override;

    Playback& playback() { return *m_playback; }
    Frames& frames() { return *m_frames; }
    /// Changes of the drawing are reported there from now on.
    void setJournal(DrawingJournal* journal) { m_journal = journal; }
    /// actUndoExecute, then the canvas repainted.
    void actUndoExecute(HistoryStep step);
    /// "Add Frame" as a user action (the button, or a click on the strip).
    void actSlideExecute();
    void actPlayExecute();
    void actStopExecute();
    /// The window is closing (hidden on request): playback ends first.
    void windowClosing();

    // PlaybackView
    void repaintCanvas() override;
    void updateWindow() override;
    // FrameStripView
    int thumbnailCount() const override;
    void addThumbnail() override;
    bool stripVisible() const override;
    void toggleStrip() override;

private:
    HistoryContext m_ctx;
    std::unique_ptr<Playback> m_playback;
    std::unique_ptr<Frames> m_frames;
    DrawingJournal* m_journal = nullptr;
};

} // namespace crayonix
