#include "app/history_wiring.h"

#include <QRect>
#include <QTimer>
#include <QWidget>

#include "app/drawing_journal.h"
#include "history/frame_strip.h"
#include "tools/canvas_input.h"

namespace crayonix {

HistoryWiring::HistoryWiring(const HistoryContext& context) : m_ctx(context) {
    PlaybackContext playback = m_ctx.playback;
    playback.view = this;
    m_playback = std::make_unique<Playback>(playback);
    m_playback->connectPlayPosBar();
    m_frames = std::make_unique<Frames>(*playback.drawing, *this);

    FrameStrip* strip = m_ctx.scbSlide;
    connect(strip, &FrameStrip::areaMouseDown, this, [this] { actSlideExecute(); });
    connect(strip, &FrameStrip::thumbnailMouseDown, this, [this](int tag) {
        m_frames->imgSlideMouseDown(tag);
        if (m_journal) m_journal->rendered();
    });
    // Every release ends the preview, over the thumbnail or not.
    connect(strip, &FrameStrip::thumbnailMouseUp, this, [this](int tag, int, int, int x, int y) {
        m_frames->imgSlideMouseUp();
        // The press took the readied preview; still over the thumbnail, the next press
        // finds it readied again once the release is shown.
        if (QRect(0, 0, Thumbnail::Width, Thumbnail::Height).contains(x, y))
            QTimer::singleShot(0, this, [this, tag] { m_frames->imgSlideMouseEnter(tag); });
    });
    connect(strip, &FrameStrip::thumbnailEntered, this,
            [this](int tag) { m_frames->imgSlideMouseEnter(tag); });
}

HistoryWiring::~HistoryWiring() = default;

void HistoryWiring::actUndoExecute(HistoryStep step) {
    crayonix::actUndoExecute(*m_ctx.playback.drawing, step);
    repaintCanvas();
    if (m_journal) m_journal->undoMoved();
}

void HistoryWiring::actSlideExecute() {
    m_frames->actSlideExecute();
    if (m_journal) m_journal->strokeEnded();
}

void HistoryWiring::actPlayExecute() {
    m_playback->actPlayExecute();
    if (m_journal) m_journal->playStarted();
}

void HistoryWiring::actStopExecute() {
    m_playback->actStopExecute();
    if (m_journal) m_journal->rendered();
}

void HistoryWiring::windowClosing() {
    if (m_playback->state() != Playback::State::Idle) m_playback->shutdown();
}

void HistoryWiring::repaintCanvas() {
    m_ctx.canvas->repaintCanvas();
}

void HistoryWiring::updateWindow() {
    m_ctx.canvas->repaintCanvas();
    m_ctx.window->repaint();
}

int HistoryWiring::thumbnailCount() const {
    return m_ctx.scbSlide->count();
}

void HistoryWiring::addThumbnail() {
    m_ctx.scbSlide->addThumbnail(m_ctx.playback.drawing->image());
}

bool HistoryWiring::stripVisible() const {
    return !m_ctx.scbSlide->isHidden();
}

void HistoryWiring::toggleStrip() {
    m_ctx.pnbSlide->toggleStrip();
}

} // namespace crayonix
