#include "history/player.h"

#include <QAction>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cmath>

#include "assets/pictures.h"
#include "engine/command.h"

namespace crayonix {

Player::Player(Document& document, Canvas& canvas, Replay& replay, const PlayerWidgets& widgets,
               QObject* parent)
    : QObject(parent), m_document(document), m_canvas(canvas), m_replay(replay), m_w(widgets),
      m_stepTimer(new QTimer(this)), m_pauseTimer(new QTimer(this)),
      m_blinkTimer(new QTimer(this)) {
    m_stepTimer->setObjectName(QStringLiteral("playTimer"));
    m_stepTimer->setInterval(playback::StepMs);
    m_stepTimer->setTimerType(Qt::PreciseTimer);
    connect(m_stepTimer, &QTimer::timeout, this, &Player::step);
    m_pauseTimer->setObjectName(QStringLiteral("playPauseTimer"));
    m_pauseTimer->setSingleShot(true);
    m_pauseTimer->setTimerType(Qt::PreciseTimer);
    connect(m_pauseTimer, &QTimer::timeout, this, &Player::pauseElapsed);
    m_blinkTimer->setObjectName(QStringLiteral("pauseBlinkTimer"));
    m_blinkTimer->setInterval(1000);
    connect(m_blinkTimer, &QTimer::timeout, this,
            [this] { setPauseIcon(m_pauseIcon == PauseIcon ? PauseIconBlink : PauseIcon); });
    connectPositionBar();
}

Player::~Player() = default;

bool Player::isPausing() const {
    return m_pauseTimer->isActive();
}

bool Player::isActive() const {
    return m_stepTimer->isActive() || m_pauseTimer->isActive() || m_blinkTimer->isActive();
}

void Player::showPlayButtons(bool playing) {
    m_w.play->setVisible(!playing);
    m_w.addFrame->setVisible(!playing);
    m_w.pause->setVisible(playing);
    m_w.stop->setVisible(playing);
}

void Player::setPauseIcon(int index) {
    m_pauseIcon = index;
    m_w.pause->setIcon(pictures::mainIcon(index));
}

void Player::cancelPause() {
    m_pauseTimer->stop();
}

void Player::play() {
    m_canvas.fillWhite();
    emit repaintCanvas(); // white before the first pause
    m_position = 0;
    m_document.dropUndone();
    m_document.dropBackground(); // painted white
    m_blinkTimer->stop();
    cancelPause();
    m_callsLeft = 0;
    m_stepTimer->start();

    const int count = m_document.lineCount();
    QScrollBar* bar = m_w.positionBar;
    bar->setMinimum(0);
    bar->setMaximum(std::max(0, count - 1));
    bar->setSingleStep(count / 50);
    // Qt has one page step for the page click and the thumb; the click distance matters.
    bar->setPageStep(count / 5);

    showPlayButtons(true);
    m_state = State::Playing;
    m_movingBar = false;
    emit started();
}

void Player::step() {
    if (m_state != State::Playing || m_movingBar || isPausing()) return;
    m_stepTimer->stop(); // no step starts while this one runs, its pauses included
    m_callsLeft = playback::LinesPerStep;
    continueStep();
}

void Player::continueStep() {
    const Script& script = m_document.script();
    const auto kindAt = [&script](int i) { return commandKind(script.line(i)); };
    while (m_callsLeft > 0 && m_position >= 0 && m_position < script.count()) {
        const PlaybackSegment s =
            nextPlaybackSegment(kindAt, script.count(), m_position, m_callsLeft);
        m_callsLeft -= s.calls;
        m_replay.playLines(s.drawFrom, s.drawTo);
        if (s.position >= 0) m_w.positionBar->setValue(s.position);
        m_position = s.next;
        if (s.pauseMs > 0) {
            if (s.frame) m_callsLeft = 0; // a whole frame is a step of its own
            emit repaintCanvas();         // the pause shows the picture so far
            const double ms = m_timeScale > 0 ? s.pauseMs / m_timeScale : double(INT_MAX);
            m_pauseTimer->start(int(std::clamp(std::round(ms), 0.0, double(INT_MAX))));
            return;
        }
    }
    endStep();
}

void Player::skipPause() {
    if (!isPausing()) return;
    m_pauseTimer->stop();
    pauseElapsed();
}

void Player::pauseElapsed() {
    if (m_state == State::Playing && !m_movingBar)
        continueStep();
    else
        m_callsLeft = 0;
}

void Player::endStep() {
    m_callsLeft = 0;
    if (m_state == State::Playing && !m_movingBar) m_stepTimer->start();
    emit repaintCanvas();
    if (m_state == State::Idle || m_movingBar) return;
    if (m_position < m_document.lineCount()) return;
    endOfPlayback();
}

void Player::endOfPlayback() {
    m_stepTimer->stop();
    m_position = 0;
    m_canvas.resetPen();
    emit reachedEnd();
    stop();
}

void Player::togglePause() {
    switch (m_state) {
    case State::Playing:
        m_blinkTimer->start();
        m_stepTimer->stop();
        m_state = State::Paused;
        if (isPausing()) {
            // The step ends where it is; the picture stays as far as it got.
            cancelPause();
            endStep();
            if (m_state != State::Paused) return; // that was the end of playback
        } else {
            emit repaintCanvas();
        }
        // A first step on by key lands on a readied picture too.
        readyStep(m_w.positionBar->singleStep());
        break;
    case State::Paused:
        m_blinkTimer->stop();
        setPauseIcon(PauseIcon);
        m_state = State::Playing;
        if (!m_movingBar) m_stepTimer->start();
        break;
    case State::Idle:
        break; // Pause is hidden while idle
    }
}

void Player::shutdown() {
    showPlayButtons(false);
    m_blinkTimer->stop();
    m_stepTimer->stop();
    cancelPause();
    m_callsLeft = 0;
    m_w.positionBar->hide();
    m_state = State::Idle;
    m_movingBar = false;
    m_position = 0;
}

void Player::stop() {
    shutdown();
    if (m_document.script().empty()) return;
    m_document.dropBackground();
    m_replay.render(m_document.undoCount(), false);
    emit stopped();
}

void Player::barMoving() {
    if (m_state == State::Idle) return; // the bar only shows during playback
    m_stepTimer->stop();
    m_movingBar = true;
    if (isPausing()) {
        cancelPause();
        endStep();
    }
}

void Player::barReleased(int position) {
    if (m_state == State::Idle) return;
    m_movingBar = false;
    // Seeking renders the skipped lines at once (from a snapshot where one is near); only
    // the end of the script stops it.
    m_position = m_replay.seek(m_position, position);
    // While paused the picture shows the new position and stays still; one press of Pause
    // then resumes.
    if (m_state == State::Playing) m_stepTimer->start();
    emit repaintCanvas();
}

void Player::connectPositionBar() {
    QScrollBar* bar = m_w.positionBar;
    connect(bar, &QScrollBar::sliderPressed, this, [this] { barMoving(); });
    connect(bar, &QScrollBar::sliderReleased, this,
            [this, bar] { barReleased(bar->sliderPosition()); });
    // Arrow and page clicks, keys and the wheel move the bar in one go; dragging the thumb
    // ends at the release.
    connect(bar, &QScrollBar::actionTriggered, this, [this, bar](int action) {
        barMoving();
        if (action == QAbstractSlider::SliderMove && bar->isSliderDown()) {
            // The release lands where the drag is now: its snapshot is readied meanwhile.
            if (m_state != State::Idle) m_replay.prepareSeek(m_position, bar->sliderPosition());
            return;
        }
        barReleased(bar->sliderPosition());
        readyNextStep(action);
    });
}

void Player::readyNextStep(int action) {
    QScrollBar* bar = m_w.positionBar;
    using Slider = QAbstractSlider;
    int step = 0;
    if (action == Slider::SliderSingleStepAdd || action == Slider::SliderSingleStepSub)
        step = bar->singleStep();
    else if (action == Slider::SliderPageStepAdd || action == Slider::SliderPageStepSub)
        step = bar->pageStep();
    if (action == Slider::SliderSingleStepSub || action == Slider::SliderPageStepSub) step = -step;
    // A key held down or clicked again goes on the same way.
    readyStep(step);
}

void Player::readyStep(int step) {
    // While playing, the position moves on and the picture would be stale.
    QScrollBar* bar = m_w.positionBar;
    const int from = bar->sliderPosition();
    const int next = std::clamp(from + step, bar->minimum(), bar->maximum());
    if (m_state != State::Paused || step == 0 || next == from) return;
    QTimer::singleShot(0, this, [this, bar, from, next] {
        if (m_state == State::Paused && bar->sliderPosition() == from)
            m_replay.prepareSeek(m_position, next);
    });
}

} // namespace crayonix
