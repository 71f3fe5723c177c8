#pragma once

#include <QMetaObject>
#include <QObject>
#include <memory>

#include "engine/drawing.h"

class QAction;
class QScrollBar;
class QTimer;

namespace crayonix {

/// What playback needs from the window besides its components.
class PlaybackView {
public:
    virtual ~PlaybackView() = default;
    /// Repaint at once what changed on the canvas view (imgMain) since it last painted.
    virtual void repaintCanvas() = 0;
    /// Bring the whole window up to date at once.
    virtual void updateWindow() = 0;
};

/// The window's components that playback drives. Never the window itself.
struct PlaybackContext {
    Drawing* drawing = nullptr;
    QTimer* tmrDraw = nullptr;  // 5 ms, one playback step
    QTimer* tmrPause = nullptr; // 1000 ms, blinks the Pause icon
    QAction* actPlay = nullptr;
    QAction* actPause = nullptr;
    QAction* actStop = nullptr;
    QAction* actSlide = nullptr;
    QScrollBar* scbPlayPos = nullptr;
    PlaybackView* view = nullptr;
};

/// Animated playback of the script: Play, Pause, Stop, the playback step and the
/// play-position bar.
///
/// Steps never nest: the step stops tmrDraw while it runs, and a tick that still arrives
/// while a wait inside the step processes events is ignored. Stop, Play, Pause and a bar
/// move made during such a wait take effect at once; the waiting step then ends without
/// playing the rest of its lines and keeps the position the interrupting action chose.
class Playback : public QObject {
    Q_OBJECT
public:
    enum class State { Idle, Playing, Paused };
    /// Scroll events of the play-position bar: the user is moving it, or a move ended.
    enum class ScrollCode { Moving, EndScroll };

    static constexpr int PauseIcon = 34;
    static constexpr int PauseIconBlink = 36;
    static constexpr int LinesPerStep = 10;

    explicit Playback(const PlaybackContext& context, QObject* parent = nullptr);
    ~Playback() override;

    /// Starts playback from line 0 (undone lines are deleted for good).
    void actPlayExecute();
    /// One playback step: up to ten lines, fewer after a shown frame.
    void tmrDrawTimer();
    /// Pauses while playing, resumes while paused; one press always does what it says.
    void actPauseExecute();
    /// Swaps the Pause icon between 34 and 36.
    void tmrPauseTimer();
    /// Ends playback and shows the whole picture (also used by Clear and Open).
    void actStopExecute();
    /// The user moved the play-position bar.
    void scbPlayPosScroll(ScrollCode code, int newPosition);
    /// The window is closing: back to idle without rendering anything.
    void shutdown();

    /// Connects the bar's user signals to scbPlayPosScroll (programmatic moves stay silent).
    void connectPlayPosBar();

    State state() const { return m_state; }
    bool isMovingBar() const { return m_movingBar; }
    bool isInStep() const { return m_inStep; }
    /// Whether tmrDrawTimer is attached to tmrDraw.
    bool drawHandlerAttached() const { return static_cast<bool>(m_drawConnection); }
    int pauseIcon() const { return m_pauseIcon; }

private:
    // After a step of the bar by arrow, page or key: readies the picture one more such step
    // away.
    void readyNextStep(int action);
    // Once the picture shown is painted, and while still paused there, readies the picture
    // `step` lines on along the bar.
    void readyStep(int step);
    void attachDrawHandler();
    void detachDrawHandler();
    void showPlayButtons(bool playing);
    void setPauseIcon(int index);
    void whiteCanvas();
    void endOfPlayback();
    // An action changed the playback position while a step waits inside a pause.
    void interruptStep();

    PlaybackContext m_ctx;
    State m_state = State::Idle;
    bool m_movingBar = false;
    bool m_inStep = false;
    bool m_stepInterrupted = false;
    int m_resumeIndex = 0; // FPlayIndex as the last interrupting action left it
    int m_pauseIcon = PauseIcon;
    QMetaObject::Connection m_drawConnection;
    // Lets a step that waits inside a pause notice that this object is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace crayonix
