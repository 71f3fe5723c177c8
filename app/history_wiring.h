#pragma once

#include <QObject>
#include <memory>

#include "history/frames.h"
#include "history/playback.h"
#include "history/undo.h"

namespace crayonix {

class MainWindow;

/// Undo and redo, playback and frames wired into the main window: the views they need
/// and the objects that run them.
class HistoryWiring : public QObject, public PlaybackView, public FrameStripView {
    Q_OBJECT
public:
    explicit HistoryWiring(MainWindow& window);
    ~HistoryWiring() override;

    Playback& playback() { return *m_playback; }
    Frames& frames() { return *m_frames; }
    /// actUndoExecute, then the canvas repainted.
    void actUndoExecute(HistoryStep step);

    // PlaybackView
    void repaintCanvas() override;
    void updateWindow() override;
    // FrameStripView
    int thumbnailCount() const override;
    void addThumbnail() override;
    bool stripVisible() const override;
    void toggleStrip() override;

protected:
    /// A window that closes (hides on request) ends playback first.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainWindow& m_window;
    std::unique_ptr<Playback> m_playback;
    std::unique_ptr<Frames> m_frames;
};

} // namespace crayonix
