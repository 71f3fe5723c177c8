#pragma once

#include <QObject>
#include <memory>

#include "history/frames.h"
#include "history/player.h"

class QWidget;

namespace crayonix {

class FrameStrip;
class SlideHandle;

/// The parts of the window that undo, playback and frames reach. Never the main window
/// itself: only the drawing and the widgets named here.
struct HistoryContext {
    Document* document = nullptr;
    Canvas* canvas = nullptr;
    Replay* replay = nullptr;
    FrameList* frames = nullptr;
    PlayerWidgets player;
    FrameStrip* frameStrip = nullptr;
    SlideHandle* frameStripHandle = nullptr;
};

/// Playback and frames on the window's widgets: the frame strip's presses, its handle and
/// the objects that run them.
class HistoryWiring : public QObject {
    Q_OBJECT
public:
    explicit HistoryWiring(const HistoryContext& context, QObject* parent = nullptr);
    ~HistoryWiring() override;

    Player& player() { return *m_player; }
    Frames& frames() { return *m_frames; }
    /// The window is closing (hidden on request): playback ends first.
    void windowClosing();

private:
    HistoryContext m_ctx;
    Player* m_player = nullptr;
    std::unique_ptr<Frames> m_frames;
};

} // namespace crayonix
