#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/action_table.h"
#include "assets/pictures.h"
#include "engine/canvas.h"
#include "engine/document.h"
#include "engine/frame_list.h"
#include "engine/random_source.h"
#include "engine/replay.h"
#include "engine/tool_settings.h"
#include "tools/canvas_gestures.h"
#include "tools/canvas_input.h"

class QAction;
class QCheckBox;
class QFrame;
class QPushButton;
class QScrollArea;
class QScrollBar;
class QSlider;
class QSpinBox;
class QTimer;

namespace crayonix {

class ActionAvailability;
class ActionList;
class AnimationSaver;
class CanvasView;
class DrawingOptions;
class FrameStrip;
class HistoryWiring;
class Player;
class ImageBox;
class LinkLabel;
class OverlayWidget;
class Panels;
class PaintBox;
class SoundBoard;
class SlideHandle;
class ToolGrid;
class WindowClassroom;
class WindowFiles;
class WindowRecovery;
class WindowSettings;

/// The main window: builds the widgets, owns the document and what follows it (the canvas,
/// its replay, the frames) and the canvas input, and wires events and actions to them.
class MainWindow : public QMainWindow, public CanvasContext {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // ---- State ---------------------------------------------------------------------
    // The widgets stay private: tests find them by their object names.
    Document& document() { return m_document; }
    ToolSettings& tools() { return m_tools; }
    Canvas& canvas() { return m_canvas; }
    Replay& replay() { return m_replay; }
    FrameList& frames() { return m_frames; }
    CanvasInput& input() { return m_input; }
    /// Click-lock, keyboard drawing and pen pressure, between the overlay and the input.
    CanvasGestures& gestures() { return m_gestures; }
    RandomSource& random() { return m_random; }
    /// 128 colours made at start-up, the same on every run (the gauges' multi-colour look).
    const std::array<int, 128>& randomColors() const { return m_randomColors; }
    Player& player();
    /// The colour, gauge, transparency, stamp, mirror and fold handlers.
    Panels& panels() { return *m_panels; }
    /// Open, save, clear, dropped files and the command line.
    WindowFiles& files() { return *m_files; }
    /// The settings file firstShow reads and storeSettings writes.
    WindowSettings& settings() { return *m_settings; }
    /// Save Animation and the picture under the drawing.
    AnimationSaver& animation() { return *m_animation; }
    /// The recovery journal and the question at the start.
    WindowRecovery& recovery() { return *m_recovery; }
    /// Which sounds the window makes; silent until an output is set.
    SoundBoard& sounds() { return *m_sounds; }
    /// The speaker button and the sounds on or off (a classroom profile may force them).
    void setSoundOn(bool on);
    /// "New Page": the gallery of colouring pages, over the window.
    void showPageGallery();
    /// A new drawing on that page, after the save question.
    void openPage(const QString& path);
    /// Gallery, printing and closing as the settings and a classroom profile want them.
    WindowClassroom& classroom() { return *m_classroom; }

    /// An action's tooltip text, "Caption (Ctrl+1)".
    static QString toolTipText(const QString& hint, const QList<QKeySequence>& shortcuts,
                               bool macOS);

    // ---- Window events -------------------------------------------------------------
    /// followWindowSize: a blank white canvas the size of canvasArea while the script is empty.
    void followWindowSize();
    /// Attach (true) or detach followWindowSize: an opened picture keeps its size.
    void setResizeAttached(bool attached) { m_resizeAttached = attached; }
    bool resizeAttached() const { return m_resizeAttached; }
    void paintTick();
    void tick();
    /// The canvas in whole device pixels at the window's display scale (CanvasScale).
    void updateCanvasScale();
    /// The ticks' interval: 10 ms, or IdleInterval after 2 s without any event.
    static constexpr int TickInterval = 10;
    static constexpr int IdleInterval = 250;
    /// The speaker button's pictures.
    static constexpr int SoundOnIcon = 50;
    static constexpr int SoundOffIcon = 51;
    bool idle() const { return m_idle; }
    void setIdleAfter(int ms) { m_idleAfterMs = ms; }

    // ---- CanvasContext --------------------------------------------------------------
    /// Repaints at once the part of the canvas view that changed since it last painted.
    void repaintCanvas() override;
    void repaintOverlay() override;
    void repaintGauges() override;
    void refreshLastThumbnail() override;
    void setPaintTimerRunning(bool running) override;

    /// Renders of at least this many lines run in the background; negative: none does.
    static constexpr int BackgroundLines = 20000;
    void setBackgroundLines(int lines) { m_replay.setBackgroundLines(lines); }
    /// While held (nested), the actions that would change or read the drawing are disabled
    /// and canvas presses refused, under a busy cursor.
    void holdInput(bool held);

protected:
    /// The window's own events in one place: firstShow the first time it shows,
    /// FormCloseQuery and storeSettings when it closes, the end of playback when it hides on
    /// request, FormDropFiles after a drop.
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    /// Every event of the application passes here first (key preview): the activity that
    /// wakes the ticks, the keys that set the shift state, and the canvas widgets' sizes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Built in this order by the constructor (main_window_layout.cpp, main_window_panels.cpp).
    void buildActions();
    void buildLayout();
    QWidget* buildLeftColumn();
    QWidget* buildRightColumn();
    QWidget* buildCanvasArea();
    void buildMirrorPanel(QWidget* column);
    ToolGrid* buildToolBar(ToolBarId bar, int columns, int height);
    void wireHistory();
    void setUpWindow();
    void adaptToMacOS(bool macOS);
    void wirePanels();
    void wireFiles();
    void wireRecovery();
    void wireSounds();
    /// Binds the handler of every action; the program stops here when one has none.
    void bindHandlers();
    QAction* action(ActionId id) const;

    void firstShow();
    void storeSettings();
    void shiftChanged(int shift);
    /// What follows the document in the window: the canvas view, the strip, the next undo.
    void documentChanged(const DocumentChange& change);
    /// The key preview: every key event of this window, whichever control has the focus.
    void keyPreview(QObject* watched, QKeyEvent* event);
    /// Keyboard drawing: true when the key moved the cross-hair or the pen.
    bool drawingKey(QObject* watched, QKeyEvent* event);
    /// canvasView, canvasOverlay or canvasArea changed its size or place.
    void canvasGeometryChanged(QObject* watched, QEvent* event);
    void paintOverlay(QPainter& painter);
    void overlayMouseMove(int shift, int x, int y);
    bool shiftHeld() const { return m_input.state().shiftHeld(); }
    /// repaintCanvas, at the next paint rather than at once.
    void updateCanvas();
    void noteActivity();
    void idleCheck();

    Document m_document;
    ToolSettings m_tools;
    RandomSource m_random;
    pictures::ResourceStampSource m_stamps;
    Canvas m_canvas;
    FrameList m_frames;
    Replay m_replay;
    CanvasInput m_input;
    CanvasGestures m_gestures;
    std::array<int, 128> m_randomColors{};
    HistoryWiring* m_history = nullptr;
    SoundBoard* m_sounds = nullptr;
    bool m_soundWanted = true;         // the speaker as the user left it
    std::optional<bool> m_soundForced; // by a classroom profile
    std::unique_ptr<WindowFiles> m_files;
    std::unique_ptr<WindowSettings> m_settings;
    std::unique_ptr<AnimationSaver> m_animation; // before the stamps its thread reads go
    std::unique_ptr<WindowRecovery> m_recovery;
    std::unique_ptr<WindowClassroom> m_classroom;
    bool m_shown = false;
    bool m_resizeAttached = true;
    QElapsedTimer m_sinceActivity;
    bool m_idle = false;
    int m_idleAfterMs = 2000;

    std::unique_ptr<ActionList> m_actions;
    std::unique_ptr<ActionAvailability> m_availability;
    struct KeySeen {
        const QEvent* event = nullptr;
        int type = 0, key = 0, shift = 0;
        quint64 time = 0;
        bool operator==(const KeySeen&) const = default;
    };
    KeySeen m_lastKey;

    CanvasView* m_canvasView = nullptr;
    OverlayWidget* m_canvasOverlay = nullptr;
    QWidget* m_canvasHost = nullptr;
    QScrollArea* m_canvasArea = nullptr;
    QWidget* m_panel3 = nullptr;
    FrameStrip* m_frameStrip = nullptr;
    SlideHandle* m_frameStripHandle = nullptr;
    QScrollBar* m_playPositionBar = nullptr;
    QTimer* m_paintTimer = nullptr;
    QTimer* m_tickTimer = nullptr;
    QFrame* m_mirrorPanel = nullptr;
    QWidget* m_mirrorPanelTitle = nullptr;
    QCheckBox* m_mirrorLinesBox = nullptr;
    QCheckBox* m_mirrorDoubleBox = nullptr;
    QSpinBox* m_mirrorCountBox = nullptr;
    QPushButton* m_mirrorButton = nullptr;
    QPushButton* m_mirrorOkButton = nullptr;
    QPushButton* m_mirrorCancelButton = nullptr;
    ImageBox* m_palette = nullptr;
    ImageBox* m_multiColorSwatch = nullptr;
    PaintBox* m_foregroundSwatch = nullptr;
    PaintBox* m_backgroundSwatch = nullptr;
    PaintBox* m_penWidthGauge = nullptr;
    PaintBox* m_noiseGauge = nullptr;
    QSlider* m_transparencySlider = nullptr;
    LinkLabel* m_aboutLink = nullptr;
    DrawingOptions* m_drawingOptions = nullptr;
    Panels* m_panels = nullptr;
};

} // namespace crayonix
