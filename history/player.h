#pragma once

#include <QObject>

#include "engine/canvas.h"
#include "engine/document.h"
#include "engine/playback_schedule.h"
#include "engine/replay.h"

class QAction;
class QScrollBar;
class QTimer;

namespace crayonix {

/// The window's parts that playback drives.
struct PlayerWidgets {
    QAction* play = nullptr;
    QAction* pause = nullptr;
    QAction* stop = nullptr;
    QAction* addFrame = nullptr;
    QScrollBar* positionBar = nullptr; // over the lower part of the canvas
};

/// Animated playback of the drawing: Play, Pause, Stop, the steps and the play-position bar.
///
/// A state machine on the window's event loop: the step timer plays a step every 5 ms, each
/// stretch of it as the playback schedule says; a pause inside a step is a single-shot timer
/// after which the step goes on. Nothing waits inside an event, so Pause, Stop, a move of the
/// bar and drawing take effect at once, also during a pause: Pause and a move of the bar end
/// the step where it is, Stop ends playback.
class Player : public QObject {
    Q_OBJECT
public:
    enum class State { Idle, Playing, Paused };

    static constexpr int PauseIcon = 34;
    static constexpr int PauseIconBlink = 36;

    Player(Document& document, Canvas& canvas, Replay& replay, const PlayerWidgets& widgets,
           QObject* parent = nullptr);
    ~Player() override;

    /// Starts from line 0 on a white canvas; the undone lines are deleted for good.
    void play();
    /// Pauses while playing, resumes while paused.
    void togglePause();
    /// Ends playback and shows the whole drawing.
    void stop();
    /// Back to idle without rendering anything (a clear, an open, the window closing).
    void shutdown();
    /// One step of playback: what the step timer runs every 5 ms while playing.
    void step();
    /// Ends the pause under way at once; the step goes on (tests that step through playback).
    void skipPause();

    State state() const { return m_state; }
    /// The next line to play; 0 while idle.
    int position() const { return m_position; }
    bool isMovingBar() const { return m_movingBar; }
    /// A pause inside a step is under way.
    bool isPausing() const;
    /// Whether a step or a pause is due: the window's ticks stay quick meanwhile.
    bool isActive() const;
    int pauseIcon() const { return m_pauseIcon; }
    /// Divides every pause by factor (tests play faster); with 0 a pause lasts until its timer
    /// (playPauseTimer) is started again or skipPause ends it.
    void setTimeScale(double factor) { m_timeScale = factor; }

signals:
    /// The canvas changed: show it now (before a pause, or a step's end).
    void repaintCanvas();
    /// Play started playback from the beginning.
    void started();
    /// Playback played the last line (not a Stop).
    void reachedEnd();
    /// Playback ended with the whole drawing rendered: bring the window up to date at once.
    void stopped();

private:
    // Plays the rest of the step: its stretches until a pause, a frame or its last line.
    void continueStep();
    void endStep();
    void endOfPlayback();
    void pauseElapsed();
    void cancelPause();
    void barMoving();
    void barReleased(int position);
    void connectPositionBar();
    // After a step of the bar by arrow, page or key: readies the picture one more such step
    // away.
    void readyNextStep(int action);
    // Once the picture shown is painted, and while still paused there, readies the picture
    // `step` lines on along the bar.
    void readyStep(int step);
    void showPlayButtons(bool playing);
    void setPauseIcon(int index);

    Document& m_document;
    Canvas& m_canvas;
    Replay& m_replay;
    PlayerWidgets m_w;
    QTimer* m_stepTimer;  // 5 ms, a step
    QTimer* m_pauseTimer; // single shot: a pause inside a step
    QTimer* m_blinkTimer; // 1000 ms, the Pause icon while paused
    State m_state = State::Idle;
    int m_position = 0;
    int m_callsLeft = 0; // of the step a pause interrupted
    bool m_movingBar = false;
    int m_pauseIcon = PauseIcon;
    double m_timeScale = 1.0;
};

} // namespace crayonix
