#include "app/history_wiring.h"

#include <QAction>
#include <QEvent>

#include "app/main_window.h"
#include "history/frame_strip.h"
#include "history/undo.h"

namespace crayonix {

HistoryWiring::HistoryWiring(MainWindow& w) : m_window(w) {
    PlaybackContext ctx;
    ctx.drawing = &w.drawing();
    ctx.tmrDraw = w.tmrDraw();
    ctx.tmrPause = w.tmrPause();
    ctx.actPlay = w.action(QStringLiteral("actPlay"));
    ctx.actPause = w.action(QStringLiteral("actPause"));
    ctx.actStop = w.action(QStringLiteral("actStop"));
    ctx.actSlide = w.action(QStringLiteral("actSlide"));
    ctx.scbPlayPos = w.scbPlayPos();
    ctx.view = this;
    m_playback = std::make_unique<Playback>(ctx);
    m_playback->connectPlayPosBar();
    m_frames = std::make_unique<Frames>(w.drawing(), *this);

    FrameStrip* strip = w.scbSlide();
    connect(strip, &FrameStrip::areaMouseDown, this, [this] { m_frames->scbSlideClick(); });
    connect(strip, &FrameStrip::thumbnailMouseDown, this,
            [this](int tag) { m_frames->imgSlideMouseDown(tag); });
    // Every release ends the preview, over the thumbnail or not.
    connect(strip, &FrameStrip::thumbnailMouseUp, this, [this] { m_frames->imgSlideMouseUp(); });

    w.installEventFilter(this);
}

HistoryWiring::~HistoryWiring() {
    m_window.removeEventFilter(this);
}

void HistoryWiring::actUndoExecute(HistoryStep step) {
    crayonix::actUndoExecute(m_window.drawing(), step);
    repaintCanvas();
}

void HistoryWiring::repaintCanvas() {
    m_window.repaintCanvas();
}

void HistoryWiring::updateWindow() {
    m_window.repaintCanvas();
    m_window.repaint();
}

int HistoryWiring::thumbnailCount() const {
    return m_window.scbSlide()->count();
}

void HistoryWiring::addThumbnail() {
    m_window.addThumbnail();
}

bool HistoryWiring::stripVisible() const {
    return !m_window.scbSlide()->isHidden();
}

void HistoryWiring::toggleStrip() {
    m_window.pnbSlide()->toggleStrip();
}

bool HistoryWiring::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && event->type() == QEvent::Hide && !event->spontaneous() &&
        m_playback->state() != Playback::State::Idle)
        m_playback->shutdown();
    return false;
}

} // namespace crayonix
