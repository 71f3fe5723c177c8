#include "app/history_wiring.h"

#include <QRect>
#include <QTimer>

#include "history/frame_strip.h"

namespace crayonix {

HistoryWiring::HistoryWiring(const HistoryContext& context, QObject* parent)
    : QObject(parent), m_ctx(context) {
    m_player = new Player(*m_ctx.document, *m_ctx.canvas, *m_ctx.replay, m_ctx.player, this);
    m_frames = std::make_unique<Frames>(*m_ctx.document, *m_ctx.canvas, *m_ctx.replay,
                                        *m_ctx.frames, [this] {
                                            if (m_ctx.frameStrip->isHidden())
                                                m_ctx.frameStripHandle->toggleStrip();
                                        });

    FrameStrip* strip = m_ctx.frameStrip;
    connect(strip, &FrameStrip::areaPressed, this, [this] { m_frames->addFrame(); });
    connect(strip, &FrameStrip::thumbnailPressed, this, [this](int tag) { m_frames->press(tag); });
    // Every release ends the preview, over the thumbnail or not.
    connect(strip, &FrameStrip::thumbnailReleased, this, [this](int tag, int, int, int x, int y) {
        m_frames->release();
        // The press took the readied preview; still over the thumbnail, the next press
        // finds it readied again once the release is shown.
        if (QRect(0, 0, Thumbnail::Width, Thumbnail::Height).contains(x, y))
            QTimer::singleShot(0, this, [this, tag] { m_frames->hover(tag); });
    });
    connect(strip, &FrameStrip::thumbnailEntered, this, [this](int tag) { m_frames->hover(tag); });
}

HistoryWiring::~HistoryWiring() = default;

void HistoryWiring::windowClosing() {
    if (m_player->state() != Player::State::Idle) m_player->shutdown();
}

} // namespace crayonix
