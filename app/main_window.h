#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "app/action_table.h"
#include "assets/pictures.h"
#include "engine/drawing.h"
#include "engine/editor_state.h"
#include "engine/random_source.h"
#include "engine/replay_host.h"
#include "tools/canvas_input.h"

class QAction;
class QActionGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QScrollBar;
class QSlider;
class QSpinBox;
class QTimer;
class QToolButton;

namespace crayonix {

class ActionList;
class CanvasView;
class FrameStrip;
class Frames;
class HistoryWiring;
class Playback;
class ImageBox;
class LinkLabel;
class OverlayWidget;
class Panels;
class PaintBox;
class SlideHandle;
class ToolGrid;
class WindowFiles;
class WindowSettings;

/// The main window (frmMain of class TfrmMain): builds the widgets, owns the editor state,
/// the drawing and the canvas input, and wires events and actions to them.
class MainWindow : public QMainWindow, public CanvasContext, public ReplayHost {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // ---- State ---------------------------------------------------------------------
    EditorState& state() { return m_state; }
    Drawing& drawing() { return m_drawing; }
    CanvasInput& canvasInput() { return m_input; }
    RandomSource& random() { return m_random; }
    /// Playback (Clear and Open stop it) and frames.
    Playback& playback();
    Frames& frames();
    /// RandomColors: 128 colours made at start-up, the same on every run.
    const std::array<int, 128>& randomColors() const { return m_randomColors; }

    // ---- Actions -------------------------------------------------------------------
    /// The action of that name (actPenNormal ...), or nullptr.
    QAction* action(const QString& name) const;
    QAction* action(ActionId id) const;
    /// The action's tooltip text, "Caption (Ctrl+1)".
    static QString toolTipText(const QString& hint, const QList<QKeySequence>& shortcuts,
                               bool macOS);

    // ---- Widgets (objectName = component name) -------------------------------------
    CanvasView* imgMain() const { return m_imgMain; }
    OverlayWidget* pnbMain() const { return m_pnbMain; }
    QScrollArea* scbMain() const { return m_scbMain; }
    FrameStrip* scbSlide() const { return m_scbSlide; }
    SlideHandle* pnbSlide() const { return m_pnbSlide; }
    QScrollBar* scbPlayPos() const { return m_scbPlayPos; }
    QTimer* tmrDraw() const { return m_tmrDraw; }
    QTimer* tmrPause() const { return m_tmrPause; }
    QTimer* tmrPaint() const { return m_tmrPaint; }
    QTimer* tmrMain() const { return m_tmrMain; }
    QFrame* pnlMirror() const { return m_pnlMirror; }
    QWidget* pnlTitleMirror() const { return m_pnlTitleMirror; }
    QCheckBox* chbMirrorLines() const { return m_chbMirrorLines; }
    QCheckBox* chbMirrorDouble() const { return m_chbMirrorDouble; }
    QSpinBox* speMirrorCount() const { return m_speMirrorCount; }
    QPushButton* btnMirror() const { return m_btnMirror; }
    QPushButton* btnMirrorOk() const { return m_btnMirrorOk; }
    QPushButton* btnMirrorCancel() const { return m_btnMirrorCancel; }
    ImageBox* imgColor() const { return m_imgColor; }
    ImageBox* imgColorRandomF() const { return m_imgColorRandomF; }
    PaintBox* shpColorF() const { return m_shpColorF; }
    PaintBox* shpColorB() const { return m_shpColorB; }
    PaintBox* pnbPenWidth() const { return m_pnbPenWidth; }
    PaintBox* pnbPenNoise() const { return m_pnbPenNoise; }
    QSlider* trbBlend() const { return m_trbBlend; }
    LinkLabel* lblAbout() const { return m_lblAbout; }
    /// The colour, gauge, transparency, stamp, mirror and fold handlers.
    Panels* panels() const { return m_panels; }
    ToolGrid* toolBar(const QString& name) const;
    /// Open, save, clear, dropped files and the command line.
    WindowFiles* files() const { return m_files.get(); }
    /// The settings file FormShow reads and FormHide writes.
    WindowSettings& settings() { return *m_settings; }

    // ---- Window events -------------------------------------------------------------
    /// FormResize: a blank white canvas the size of scbMain while the script is empty.
    void FormResize();
    /// Attach (true) or detach FormResize: an opened picture keeps its size.
    void setResizeAttached(bool attached) { m_resizeAttached = attached; }
    bool resizeAttached() const { return m_resizeAttached; }
    void tmrPaintTimer();
    void tmrMainTimer();
    /// The ticks' interval: 10 ms, or IdleInterval after 2 s without any event.
    static constexpr int TickInterval = 10;
    static constexpr int IdleInterval = 250;
    bool idle() const { return m_idle; }
    void setIdleAfter(int ms) { m_idleAfterMs = ms; }

    // ---- CanvasContext -------------------------------------------------------------
    void repaintCanvas() override;
    void repaintOverlay() override;
    void repaintGauges() override;
    void refreshLastThumbnail() override;
    void setPaintTimerRunning(bool running) override;

    // ---- ReplayHost ----------------------------------------------------------------
    void hideViews() override;
    void showViews() override;
    void removeAllThumbnails() override;
    void addThumbnail() override;
    void setPlayPosition(int index) override;
    void Delay(double d) override;
    /// The clock Delay waits on, in milliseconds; tests put a faster one in.
    using DelayClock = std::function<qint64()>;
    void setDelayClock(DelayClock clock);

protected:
    /// The window's own events in one place: FormShow the first time it shows,
    /// FormCloseQuery and FormHide when it closes, the end of playback when it hides on
    /// request, FormDropFiles after a drop.
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    /// Every event of the application passes here first (key preview): the activity that
    /// wakes the ticks, the keys that set FShift, and the canvas widgets' sizes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wirePanels();
    void wireHistory();
    void wireFiles();
    void FormCreate();
    void FormShow();
    void FormHide();
    /// The key preview: every key event of this window, whichever control has the focus.
    void keyPreview(QObject* watched, QKeyEvent* event);
    /// imgMain, pnbMain or scbMain changed its size or place.
    void canvasGeometryChanged(QObject* watched, QEvent* event);
    void OSInit(bool macOS);
    void FormKeyDown(int shift);
    void buildActions();
    void buildLayout();
    QWidget* buildLeftColumn();
    QWidget* buildRightColumn();
    QWidget* buildCanvasArea();
    void buildMirrorPanel(QWidget* column);
    /// Binds the handler of every action; the program stops here when one has none.
    void bindHandlers();
    ToolGrid* buildToolBar(ToolBarId bar, int columns, int height);
    void paintOverlay(QPainter& painter);
    void pnbMainMouseMove(int shift, int x, int y);
    bool shiftHeld() const { return (m_state.FShift & ShiftKey) != 0; }
    void transformDone();
    void noteActivity();
    void idleCheck();

    EditorState m_state;
    RandomSource m_random;
    pictures::ResourceStampSource m_stamps;
    Drawing m_drawing;
    CanvasInput m_input;
    std::array<int, 128> m_randomColors{};
    std::unique_ptr<HistoryWiring> m_history;
    std::unique_ptr<WindowFiles> m_files;
    std::unique_ptr<WindowSettings> m_settings;
    bool m_shown = false;
    bool m_resizeAttached = true;
    DelayClock m_delayClock;
    QElapsedTimer m_sinceActivity;
    bool m_idle = false;
    int m_idleAfterMs = 2000;

    std::unique_ptr<ActionList> m_actions;
    std::map<QString, ToolGrid*> m_toolBars;
    struct KeySeen {
        const QEvent* event = nullptr;
        int type = 0, key = 0, shift = 0;
        quint64 time = 0;
        bool operator==(const KeySeen&) const = default;
    };
    KeySeen m_lastKey;

    CanvasView* m_imgMain = nullptr;
    OverlayWidget* m_pnbMain = nullptr;
    QWidget* m_canvasHost = nullptr;
    QScrollArea* m_scbMain = nullptr;
    QWidget* m_panel3 = nullptr;
    FrameStrip* m_scbSlide = nullptr;
    SlideHandle* m_pnbSlide = nullptr;
    QScrollBar* m_scbPlayPos = nullptr;
    QTimer* m_tmrDraw = nullptr;
    QTimer* m_tmrPause = nullptr;
    QTimer* m_tmrPaint = nullptr;
    QTimer* m_tmrMain = nullptr;
    QFrame* m_pnlMirror = nullptr;
    QWidget* m_pnlTitleMirror = nullptr;
    QCheckBox* m_chbMirrorLines = nullptr;
    QCheckBox* m_chbMirrorDouble = nullptr;
    QSpinBox* m_speMirrorCount = nullptr;
    QPushButton* m_btnMirror = nullptr;
    QPushButton* m_btnMirrorOk = nullptr;
    QPushButton* m_btnMirrorCancel = nullptr;
    ImageBox* m_imgColor = nullptr;
    ImageBox* m_imgColorRandomF = nullptr;
    PaintBox* m_shpColorF = nullptr;
    PaintBox* m_shpColorB = nullptr;
    PaintBox* m_pnbPenWidth = nullptr;
    PaintBox* m_pnbPenNoise = nullptr;
    QSlider* m_trbBlend = nullptr;
    LinkLabel* m_lblAbout = nullptr;
    Panels* m_panels = nullptr;
};

} // namespace crayonix
