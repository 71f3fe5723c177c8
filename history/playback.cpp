#include "history/playback.h"

#include <algorithm>

#include <QAction>
#include <QScrollBar>
#include <QTimer>

#include "assets/pictures.h"
#include "engine/colors.h"
#include "engine/rounding.h"

namespace crayonix {

Playback::Playback(const PlaybackContext& context, QObject* parent)
    : QObject(parent), m_ctx(context) {
    Q_ASSERT(m_ctx.drawing && m_ctx.tmrDraw && m_ctx.tmrPause && m_ctx.actPlay && m_ctx.actPause &&
             m_ctx.actStop && m_ctx.actSlide && m_ctx.scbPlayPos && m_ctx.view);
    connect(m_ctx.tmrPause, &QTimer::timeout, this, &Playback::tmrPauseTimer);
}

Playback::~Playback() {
    *m_alive = false;
    detachDrawHandler();
}

void Playback::attachDrawHandler() {
    if (!m_drawConnection)
        m_drawConnection = connect(m_ctx.tmrDraw, &QTimer::timeout, this, &Playback::tmrDrawTimer);
}

void Playback::detachDrawHandler() {
    if (m_drawConnection) disconnect(m_drawConnection);
    m_drawConnection = {};
}

void Playback::showPlayButtons(bool playing) {
    m_ctx.actPlay->setVisible(!playing);
    m_ctx.actSlide->setVisible(!playing);
    m_ctx.actPause->setVisible(playing);
    m_ctx.actStop->setVisible(playing);
}

void Playback::setPauseIcon(int index) {
    m_pauseIcon = index;
    m_ctx.actPause->setIcon(pictures::mainIcon(index));
}

void Playback::whiteCanvas() {
    m_ctx.drawing->fillWhite();
}

void Playback::interruptStep() {
    if (!m_inStep) return;
    m_stepInterrupted = true;
    m_resumeIndex = m_ctx.drawing->state().FPlayIndex;
}

void Playback::actPlayExecute() {
    EditorState& s = m_ctx.drawing->state();
    whiteCanvas();
    m_ctx.view->repaintCanvas(); // white before the first pause
    s.FPlayIndex = 0;
    m_ctx.drawing->FixUndo();
    m_ctx.tmrPause->stop();
    attachDrawHandler();
    if (!m_inStep) m_ctx.tmrDraw->start(); // else the waiting step starts it when it ends

    const int count = s.FScript.count();
    QScrollBar* bar = m_ctx.scbPlayPos;
    bar->setMinimum(0);
    bar->setMaximum(std::max(0, count - 1));
    bar->setSingleStep(count / 50);
    // Qt has one page step for the page click and the thumb; the click distance matters.
    bar->setPageStep(count / 5);

    showPlayButtons(true);
    m_state = State::Playing;
    m_movingBar = false;
    interruptStep();
}

void Playback::tmrDrawTimer() {
    // A wait inside the running step processes events, tmrDraw's ticks among them.
    if (m_inStep) return;
    Drawing& d = *m_ctx.drawing;
    EditorState& s = d.state();
    const std::shared_ptr<bool> alive = m_alive;

    m_inStep = true;
    m_stepInterrupted = false;
    d.host().lockCanvases();
    m_ctx.tmrDraw->stop();
    for (int i = 0; i < LinesPerStep; ++i) {
        const int kind = d.replay().Draw_(s.FPlayIndex, false, false);
        if (!*alive) return;
        if (m_stepInterrupted) {
            // Stop, Play or a bar move ran during a pause inside Draw_: its position stands.
            s.FPlayIndex = m_resumeIndex;
            break;
        }
        if (m_state != State::Playing || m_movingBar) break; // paused during a pause
        if (kind == KindSlide) break;                        // a whole frame was shown
    }
    m_inStep = false;
    m_stepInterrupted = false;
    if (m_state == State::Playing && !m_movingBar && m_drawConnection) m_ctx.tmrDraw->start();
    d.host().unlockCanvases();
    m_ctx.view->repaintCanvas();

    if (m_state == State::Idle || m_movingBar) return;
    if (s.FPlayIndex < s.FScript.count()) return;
    endOfPlayback();
}

void Playback::endOfPlayback() {
    Drawing& d = *m_ctx.drawing;
    EditorState& s = d.state();
    m_ctx.tmrDraw->stop();
    s.FPlayIndex = 0;
    d.symmetry().setPenColor(s.ColorF);
    d.symmetry().setBrushColor(White);
    d.symmetry().setPenWidth(RoundHalfEven(s.FPenWidth));
    actStopExecute();
}

void Playback::actPauseExecute() {
    switch (m_state) {
    case State::Playing:
        m_ctx.tmrPause->start();
        m_ctx.tmrDraw->stop();
        detachDrawHandler();
        m_state = State::Paused;
        m_ctx.view->repaintCanvas(); // the picture stays as far as it got
        // A first step on by key lands on a readied picture too.
        readyStep(m_ctx.scbPlayPos->singleStep());
        break;
    case State::Paused:
        m_ctx.tmrPause->stop();
        setPauseIcon(PauseIcon);
        attachDrawHandler();
        m_state = State::Playing;
        if (!m_inStep && !m_movingBar) m_ctx.tmrDraw->start();
        break;
    case State::Idle:
        break; // Pause is hidden while idle
    }
}

void Playback::tmrPauseTimer() {
    setPauseIcon(m_pauseIcon == PauseIcon ? PauseIconBlink : PauseIcon);
}

void Playback::shutdown() {
    showPlayButtons(false);
    m_ctx.tmrPause->stop();
    m_ctx.tmrDraw->stop();
    detachDrawHandler();
    m_ctx.scbPlayPos->hide();
    m_state = State::Idle;
    m_movingBar = false;
    m_ctx.drawing->state().FPlayIndex = 0;
    interruptStep();
}

void Playback::actStopExecute() {
    // FPlayIndex is 0 whenever playback is idle, also when the script is empty.
    shutdown();
    Drawing& d = *m_ctx.drawing;
    if (d.state().FScript.empty()) return;
    d.replay().Draw(d.state().FUndoCount, false);
    m_ctx.view->updateWindow();
}

void Playback::scbPlayPosScroll(ScrollCode code, int newPosition) {
    if (m_state == State::Idle) return; // the bar only shows during playback
    if (code != ScrollCode::EndScroll) {
        m_ctx.tmrDraw->stop();
        m_movingBar = true;
        return;
    }
    m_movingBar = false;
    Drawing& d = *m_ctx.drawing;
    // Seeking renders the skipped lines at once (from a snapshot where one is near); only
    // the end of the script stops it.
    d.replay().seekTo(newPosition);
    interruptStep();
    // While paused the picture shows the new position and stays still; one press of
    // Pause then resumes.
    if (m_state == State::Playing && !m_inStep) m_ctx.tmrDraw->start();
    m_ctx.view->repaintCanvas();
}

void Playback::connectPlayPosBar() {
    QScrollBar* bar = m_ctx.scbPlayPos;
    connect(bar, &QScrollBar::sliderPressed, this,
            [this, bar] { scbPlayPosScroll(ScrollCode::Moving, bar->sliderPosition()); });
    connect(bar, &QScrollBar::sliderReleased, this,
            [this, bar] { scbPlayPosScroll(ScrollCode::EndScroll, bar->sliderPosition()); });
    // Arrow and page clicks, keys and the wheel move the bar in one go; dragging the
    // thumb ends at the release.
    connect(bar, &QScrollBar::actionTriggered, this, [this, bar](int action) {
        scbPlayPosScroll(ScrollCode::Moving, bar->sliderPosition());
        if (action == QAbstractSlider::SliderMove && bar->isSliderDown()) {
            // The release lands where the drag is now: its snapshot is readied meanwhile.
            if (m_state != State::Idle) m_ctx.drawing->replay().prepareSeek(bar->sliderPosition());
            return;
        }
        scbPlayPosScroll(ScrollCode::EndScroll, bar->sliderPosition());
        readyNextStep(action);
    });
}

void Playback::readyNextStep(int action) {
    QScrollBar* bar = m_ctx.scbPlayPos;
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

void Playback::readyStep(int step) {
    // While playing, the position moves on and the picture would be stale.
    QScrollBar* bar = m_ctx.scbPlayPos;
    const int from = bar->sliderPosition();
    const int next = std::clamp(from + step, bar->minimum(), bar->maximum());
    if (m_state != State::Paused || step == 0 || next == from) return;
    QTimer::singleShot(0, this, [this, bar, from, next] {
        if (m_state == State::Paused && bar->sliderPosition() == from)
            m_ctx.drawing->replay().prepareSeek(next);
    });
}

} // namespace crayonix
