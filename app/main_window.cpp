#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <algorithm>

#include "app/action_table.h"
#include "app/actions.h"
#include "app/animation_saver.h"
#include "app/history_wiring.h"
#include "app/os_init.h"
#include "app/tool_grid.h"
#include "app/window_files.h"
#include "app/window_recovery.h"
#include "app/window_settings.h"
#include "engine/version.h"
#include "history/frame_strip.h"
#include "history/undo.h"
#include "tools/canvas_view.h"
#include "tools/choosers.h"
#include "tools/input_events.h"
#include "tools/overlay_painter.h"
#include "tools/overlay_widget.h"
#include "tools/paint_box.h"
#include "tools/panels.h"
#include "transforms/transforms.h"

namespace crayonix {

namespace {

// Tooltips wake up at once; everything else is the platform's style.
class ToolTipStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == QStyle::SH_ToolTip_WakeUpDelay) return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

int modifierKeyBit(int key) {
    switch (key) {
    case Qt::Key_Shift:
        return ShiftKey;
    case Qt::Key_Alt:
        return AltKey;
    case Qt::Key_Control:
        return CtrlKey;
    case Qt::Key_Meta:
        return MetaKey;
    default:
        return 0;
    }
}

constexpr bool IsMacOS =
#ifdef Q_OS_MACOS
    true;
#else
    false;
#endif

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), m_drawing(m_state, m_stamps, *this, m_random),
      m_input(m_drawing, *this) {
    setObjectName(QStringLiteral("frmMain"));
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    m_delayClock = [elapsed] { return elapsed->elapsed(); };
    m_sinceActivity.start();

    buildActions();
    buildLayout();
    wireHistory();
    FormCreate();
    wirePanels();
    wireFiles();
    wireRecovery();
    bindHandlers();

    setWindowIcon(pictures::appIcon());
    resize(1000, 700);
    setMinimumSize(800, 700);
    setAcceptDrops(true);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(500, 350));
    // Key preview: the window sees every key event whichever control has the focus.
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
    m_drawing.replay().cancelRender();        // its thread reads the stamps and calls this window
    while (m_inputHeld > 0) holdInput(false); // a script still being read lets go with us
    qApp->removeEventFilter(this);
    m_animation.reset(); // a running export is cancelled and waited for
}

Playback& MainWindow::playback() {
    return m_history->playback();
}

void MainWindow::wireHistory() {
    HistoryContext ctx;
    ctx.playback.drawing = &m_drawing;
    ctx.playback.tmrDraw = m_tmrDraw;
    ctx.playback.tmrPause = m_tmrPause;
    ctx.playback.actPlay = action(ActionId::Play);
    ctx.playback.actPause = action(ActionId::Pause);
    ctx.playback.actStop = action(ActionId::Stop);
    ctx.playback.actSlide = action(ActionId::Slide);
    ctx.playback.scbPlayPos = m_scbPlayPos;
    ctx.scbSlide = m_scbSlide;
    ctx.pnbSlide = m_pnbSlide;
    ctx.canvas = this;
    ctx.window = this;
    m_history = std::make_unique<HistoryWiring>(ctx);
}

void MainWindow::wireFiles() {
    WindowFilesContext files;
    files.state = &m_state;
    files.drawing = &m_drawing;
    files.dialogParent = this;
    files.canvas = this;
    files.scbMain = m_scbMain;
    files.imgMain = m_imgMain;
    files.pnbMain = m_pnbMain;
    files.tmrDraw = m_tmrDraw;
    files.actStop = action(ActionId::Stop);
    files.scbSlide = m_scbSlide;
    files.pnbSlide = m_pnbSlide;
    files.panels = m_panels;
    files.setResizeAttached = [this](bool attached) { setResizeAttached(attached); };
    files.pictureShown = [this](const QImage& picture) { m_animation->setBackground(picture); };
    files.holdInput = [this](bool held) { holdInput(held); };
    m_files = std::make_unique<WindowFiles>(files);

    AnimationSaverContext animation;
    animation.state = &m_state;
    animation.drawing = &m_drawing;
    animation.stamps = &m_stamps;
    animation.files = &m_files->fileOps();
    animation.dialogParent = this;
    animation.actSaveAnimation = action(ActionId::SaveAnimation);
    m_animation = std::make_unique<AnimationSaver>(animation);

    WindowSettingsContext settings;
    settings.state = &m_state;
    settings.window = this;
    settings.canvas = this;
    settings.panels = m_panels;
    settings.actions = m_actions.get();
    settings.chbMirrorLines = m_chbMirrorLines;
    settings.speMirrorCount = m_speMirrorCount;
    settings.chbMirrorDouble = m_chbMirrorDouble;
    settings.btnMirrorOk = m_btnMirrorOk;
    settings.trbBlend = m_trbBlend;
    m_settings = std::make_unique<WindowSettings>(settings);
}

void MainWindow::wireRecovery() {
    WindowRecoveryContext recovery;
    recovery.drawing = &m_drawing;
    recovery.fileOps = &m_files->fileOps();
    recovery.files = m_files.get();
    m_recovery = std::make_unique<WindowRecovery>(recovery);
    m_history->setJournal(m_recovery.get());
    m_files->setJournal(m_recovery.get());
}

// ---- FormCreate --------------------------------------------------------------------------

void MainWindow::FormCreate() {
    OSInit(IsMacOS);

    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    setAutoFillBackground(true);
    setWindowTitle(QStringLiteral("Crayonix v%1 - Velmora\u00AE").arg(QLatin1String(Version)));

    if (!qobject_cast<ToolTipStyle*>(QApplication::style()))
        QApplication::setStyle(new ToolTipStyle(QApplication::style()->name()));
    for (const ActionEntry& entry : actionTable()) {
        QAction* a = action(entry.id);
        a->setToolTip(toolTipText(a->property("hint").toString(), a->shortcuts(), IsMacOS));
    }

    m_state.FScript.clear();
    m_state.FPlayIndex = 0;
    m_state.FUndoCount = 0;
    m_state.FPenWidth = 5.0;
    m_state.FNoise = 10;
    m_state.FColorPanel = 0;
    m_state.FShift = 0;
    m_state.FButtons = 0;
    m_state.FModified = false;

    // Drawn from the generator's fixed initial state: the same colours on every run.
    for (int& color : m_randomColors) {
        const int b = m_random.R(200) + 50;
        const int g = m_random.R(200) + 50;
        const int r = m_random.R(200) + 50;
        color = r + g * 256 + b * 65536;
    }
    m_random.seedFromClock();
}

void MainWindow::OSInit(bool macOS) {
    if (!macOS) return;
    // The first top-level item becomes the application menu.
    QMenuBar* bar = menuBar();
    auto* appMenu = new QMenu(QString(QChar(0xF8FF)), bar);
    const QList<QAction*> items = bar->actions();
    bar->insertMenu(items.isEmpty() ? nullptr : items.first(), appMenu);
    // Qt's Ctrl already is the Command key there: only the texts change.
    for (const ActionEntry& entry : actionTable()) {
        QAction* a = action(entry.id);
        a->setProperty("hint",
                       StrArrayReplace(a->property("hint").toString(),
                                       {QStringLiteral("Ctrl+"), QStringLiteral("Alt+")},
                                       {QStringLiteral("Command+"), QStringLiteral("Option+")}));
    }
}

QString MainWindow::toolTipText(const QString& hint, const QList<QKeySequence>& shortcuts,
                                bool macOS) {
    if (shortcuts.isEmpty() || hint.isEmpty()) return hint;
    // The keys as the keyboard names them in the user's language ("Strg+O" in German).
    QString keys = shortcuts.first().toString(QKeySequence::NativeText);
    if (macOS)
        keys = StrArrayReplace(
            shortcuts.first().toString(QKeySequence::PortableText),
            {QStringLiteral("Ctrl+"), QStringLiteral("Alt+"), QStringLiteral("Meta+")},
            {QStringLiteral("Command+"), QStringLiteral("Option+"), QStringLiteral("Control+")});
    return hint + QStringLiteral(" (") + keys + QLatin1Char(')');
}

// ---- Actions -----------------------------------------------------------------------------

void MainWindow::buildActions() {
    m_actions = std::make_unique<ActionList>(*this);
}

QAction* MainWindow::action(ActionId id) const {
    return m_actions->action(id);
}

void MainWindow::bindHandlers() {
    using H = ActionHandler;
    ActionList& actions = *m_actions;

    // Pens and stamps share a radio group; a handler checks its own action.
    const auto selectPen = [this](ActionId sender) {
        m_state.FPenMode = actionEntry(sender).penMode;
        action(sender)->setChecked(true);
    };
    for (H pen : {H::actPenNormalExecute, H::actPenClockExecute, H::actPenCornerExecute,
                  H::actPenPaintExecute, H::actPenLineExecute, H::actPenRectExecute,
                  H::actPenEllipseExecute, H::actPenTriangleExecute})
        actions.bind(pen, selectPen);
    actions.bind(H::actPenStampExecute, [this](ActionId sender) {
        selectStamp(m_state, actionEntry(sender).icon);
        action(sender)->setChecked(true);
    });
    actions.bind(H::actMirrorExecute, [this](ActionId sender) {
        applyMirrorTag(m_state, actionEntry(sender).tag);
        repaintOverlay();
        action(sender)->setChecked(true);
    });

    // One handler for both: the sender says which.
    actions.bind(H::actUndoExecute, [this](ActionId sender) {
        m_history->actUndoExecute(sender == ActionId::Undo ? HistoryStep::Undo : HistoryStep::Redo);
    });
    actions.bind(H::actPlayExecute, [this](ActionId) {
        m_animation->clearBackground(); // Play paints the canvas white
        m_history->actPlayExecute();
    });
    actions.bind(H::actPauseExecute, [this](ActionId) { playback().actPauseExecute(); });
    actions.bind(H::actStopExecute, [this](ActionId) { m_history->actStopExecute(); });
    actions.bind(H::actSlideExecute, [this](ActionId) { m_history->actSlideExecute(); });

    actions.bind(H::actClearExecute, [this](ActionId) { m_files->fileOps().actClearExecute(); });
    actions.bind(H::actClearColorExecute,
                 [this](ActionId) { m_files->fileOps().actClearColorExecute(); });
    actions.bind(H::actOpenExecute, [this](ActionId) { m_files->fileOps().actOpenExecute(); });
    actions.bind(H::actSaveExecute, [this](ActionId) { m_files->fileOps().actSaveExecute(); });
    actions.bind(H::actSaveAnimationExecute,
                 [this](ActionId) { m_animation->actSaveAnimationExecute(); });

    // Whole-drawing transforms: Shift (bit 0 of FShift) picks the large step. A long drawing
    // is transformed in the background; the journal hears of it once it is shown.
    const auto done = [this](std::string op) { return [this, op] { transformDone(op); }; };
    const auto move = [this, done](int dx, int dy) {
        const int step = shiftHeld() ? 100 : 10;
        Move(m_drawing, m_state.FUndoCount, dx * step, dy * step,
             done("move:" + std::to_string(dx * step) + ',' + std::to_string(dy * step)));
    };
    actions.bind(H::actMoveLeftExecute, [move](ActionId) { move(-1, 0); });
    actions.bind(H::actMoveRightExecute, [move](ActionId) { move(1, 0); });
    actions.bind(H::actMoveUpExecute, [move](ActionId) { move(0, -1); });
    actions.bind(H::actMoveDownExecute, [move](ActionId) { move(0, 1); });
    actions.bind(H::actCenterExecute, [this, done](ActionId) {
        Center(m_drawing, m_state.FUndoCount, done("center")); // no anchor: only a re-render
    });
    const auto zoom = [this, done](int normal, int large) {
        const int z = shiftHeld() ? large : normal;
        Zoom(m_drawing, m_state.FUndoCount, z, z, m_drawing.width() * 0.5L,
             m_drawing.height() * 0.5L, done("zoom:" + std::to_string(z)));
    };
    actions.bind(H::actZoomInExecute, [zoom](ActionId) { zoom(11, 20); });
    actions.bind(H::actZoomOutExecute, [zoom](ActionId) { zoom(9, 5); });
    actions.bind(H::actFlipHExecute, [this, done](ActionId) {
        Mirror(m_drawing, m_state.FUndoCount, m_drawing.width(), true, done("flip-h"));
    });
    actions.bind(H::actFlipVExecute, [this, done](ActionId) {
        Mirror(m_drawing, m_state.FUndoCount, m_drawing.height(), false, done("flip-v"));
    });
    const auto rotate = [this, done](int sign) {
        const int angle = sign * (shiftHeld() ? 45 : 2);
        Rotate(m_drawing, m_state.FUndoCount, angle, done("rotate:" + std::to_string(angle)));
    };
    actions.bind(H::actRotateLeftExecute, [rotate](ActionId) { rotate(-1); });
    actions.bind(H::actRotateRightExecute, [rotate](ActionId) { rotate(1); });
    actions.bind(H::actInvertExecute,
                 [this, done](ActionId) { Invert(m_drawing, m_state.FUndoCount, done("invert")); });

    actions.requireAllBound();
}

void MainWindow::transformDone(std::string_view op) {
    updateCanvas();
    m_pnbMain->update();
    m_recovery->transformed(op);
}

// ---- Window events -----------------------------------------------------------------------

void MainWindow::FormResize() {
    if (!m_resizeAttached || !m_state.FScript.empty()) return;
    m_drawing.resetCanvas(m_scbMain->width(), m_scbMain->height());
    m_recovery->resized();
    m_imgMain->move(0, 0);
    updateCanvas();
    // The overlay follows at once rather than at the next tick: the mirror centre is its centre.
    m_pnbMain->setGeometry(m_imgMain->geometry());
}

void MainWindow::FormKeyDown(int shift) {
    m_state.FShift = shift;
    m_pnbMain->repaint();
}

void MainWindow::FormShow() {
    m_settings->restore();
    // Once the window is up: the recovery question first, then the picture named on the
    // command line.
    QTimer::singleShot(0, this, [this] {
        m_recovery->startUp();
        m_files->openCommandLinePicture();
    });
}

void MainWindow::FormHide() {
    m_settings->store();
}

void MainWindow::showEvent(QShowEvent* event) {
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
    QMainWindow::showEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!m_files->fileOps().FormCloseQuery()) {
        event->ignore();
        return;
    }
    m_animation->cancelAndWait(); // closing stops an unfinished animation; no file is left
    m_drawing.replay().cancelRender();
    FormHide();
    m_recovery->finish();
    QMainWindow::closeEvent(event);
}

void MainWindow::hideEvent(QHideEvent* event) {
    // A window hidden on request is closing; a minimised one is not.
    if (!event->spontaneous()) m_history->windowClosing();
    QMainWindow::hideEvent(event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) paths.append(url.toLocalFile());
    event->acceptProposedAction();
    m_files->filesDropped(paths);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::Show:
    case QEvent::WindowActivate:
        noteActivity();
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        noteActivity();
        keyPreview(watched, static_cast<QKeyEvent*>(event));
        break;
    case QEvent::Resize:
    case QEvent::Move:
        canvasGeometryChanged(watched, event);
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::keyPreview(QObject* watched, QKeyEvent* key) {
    // A key event travelling up the parents is seen once.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this) return;
    int shift = shiftState(key->modifiers(), QGuiApplication::mouseButtons());
    // Some platforms report a modifier key's own press or release in the state before the
    // event; the key itself says what is held now.
    if (const int bit = modifierKeyBit(key->key()))
        shift = key->type() == QEvent::KeyRelease ? shift & ~bit : shift | bit;
    const KeySeen seen{key, key->type(), key->key(), shift, key->timestamp()};
    if (seen == m_lastKey) return; // the same event again, one parent up
    m_lastKey = seen;
    FormKeyDown(shift);
}

void MainWindow::canvasGeometryChanged(QObject* watched, QEvent* event) {
    const bool resized = event->type() == QEvent::Resize;
    if (watched == m_scbMain) {
        if (resized) {
            noteActivity();
            FormResize();
        }
        return;
    }
    if (watched != m_imgMain && watched != m_pnbMain) return;
    noteActivity();
    if (resized && watched == m_pnbMain)
        m_drawing.symmetry().setOverlaySize(m_pnbMain->width(), m_pnbMain->height());
    // The scroll box's content covers both.
    const QRect r = m_imgMain->geometry() | m_pnbMain->geometry();
    m_canvasHost->resize(std::max(r.right() + 1, 1), std::max(r.bottom() + 1, 1));
}

void MainWindow::tmrPaintTimer() {
    m_imgMain->syncSize(); // the view is always the size of its picture
    m_pnbMain->setGeometry(m_imgMain->geometry());
    const int ow = m_pnbMain->width(), oh = m_pnbMain->height();
    const int sw = m_scbMain->width(), sh = m_scbMain->height();
    m_scbPlayPos->setGeometry(50, std::min(oh, sh) - 50, std::max(0, std::min(ow, sw) - 100),
                              m_scbPlayPos->height());
    m_state.FIgnoreMouse = false;
}

void MainWindow::noteActivity() {
    m_sinceActivity.start();
    if (!m_idle) return;
    m_idle = false;
    m_tmrPaint->setInterval(TickInterval); // restarts it when running
    m_tmrMain->setInterval(TickInterval);
}

void MainWindow::idleCheck() {
    if (m_idle || m_sinceActivity.elapsed() < m_idleAfterMs || m_tmrDraw->isActive() ||
        m_tmrPause->isActive())
        return;
    // Nothing the ticks keep in place can change without an event, and every event puts
    // them back to 10 ms: a slower beat meanwhile saves the wake-ups of an idle window.
    m_idle = true;
    m_tmrPaint->setInterval(IdleInterval);
    m_tmrMain->setInterval(IdleInterval);
}

void MainWindow::tmrMainTimer() {
    idleCheck();
    m_pnlMirror->move(m_pnlMirror->x(), m_pnlTitleMirror->y() + m_pnlTitleMirror->height());
    m_imgColorRandomF->setVisible(m_state.ColorF == MultiColor);
    m_recovery->tick();
}

void MainWindow::paintOverlay(QPainter& painter) {
    OverlayView view;
    view.width = m_pnbMain->width();
    view.height = m_pnbMain->height();
    view.viewportHeight = m_scbMain->height();
    // The swatch shows the colour under the pointer on the palette or, while grabbing, on the
    // canvas; never over a dialog, nor while the paint timer is only held for another reason
    // (the mouse lock of opening a picture).
    view.swatchMode = !m_tmrPaint->isActive() &&
                      (m_panels->colors().pointerOverPalette() || m_state.FGrabbing) &&
                      !QApplication::activeModalWidget();
    view.showLines = m_chbMirrorLines->isChecked();
    view.pointer = m_pnbMain->pointerPosition();
    view.canvasPenWidth = m_drawing.symmetry().penWidth();
    crayonix::paintOverlay(painter, m_state, view);
}

void MainWindow::pnbMainMouseMove(int shift, int x, int y) {
    if (!m_pressRefused) m_input.imgMainMouseMove(true, shift, x, y);
    // The play-position bar shows during playback, near the bottom of the visible canvas.
    const bool show = y > std::min(m_scbMain->height(), m_pnbMain->height()) - 100 &&
                      !action(ActionId::Play)->isVisible();
    m_scbPlayPos->setVisible(show);
}

// ---- CanvasContext -----------------------------------------------------------------------

void MainWindow::repaintCanvas() {
    if (m_viewsHidden > 0) return; // the render in progress shows as one change
    m_imgMain->syncSize();
    const QRect changed = m_drawing.takeChanged();
    if (!changed.isEmpty()) m_imgMain->repaint(changed);
}

void MainWindow::updateCanvas() {
    m_imgMain->syncSize();
    const QRect changed = m_drawing.takeChanged();
    if (!changed.isEmpty()) m_imgMain->update(changed);
}

void MainWindow::repaintOverlay() {
    m_pnbMain->repaint();
}

void MainWindow::repaintGauges() {
    m_pnbPenWidth->repaint();
    m_pnbPenNoise->repaint();
    m_shpColorF->update();
    m_shpColorB->update();
}

void MainWindow::refreshLastThumbnail() {
    m_scbSlide->refreshLastThumbnail(m_drawing.image());
}

void MainWindow::setPaintTimerRunning(bool running) {
    if (running)
        m_tmrPaint->start();
    else
        m_tmrPaint->stop();
}

// ---- ReplayHost --------------------------------------------------------------------------

// Nothing processes events during a render, so no paint can come between these two; the
// canvas repaints stay back until the render is complete, then show what it changed.
void MainWindow::hideViews() {
    // A full render paints white over an opened picture (a frame shown during playback
    // comes here too, after Play already did).
    if (m_animation) m_animation->clearBackground();
    ++m_viewsHidden;
}

void MainWindow::showViews() {
    if (m_viewsHidden > 0) --m_viewsHidden;
    repaintCanvas();
}

void MainWindow::removeAllThumbnails() {
    m_scbSlide->removeAllThumbnails();
}

int64_t MainWindow::thumbnailId(int index) const {
    return index >= 0 && index < m_scbSlide->count() ? m_scbSlide->thumbnail(index)->paintId() : -1;
}

void MainWindow::removeThumbnailsFrom(int first) {
    m_scbSlide->removeThumbnailsFrom(first);
}

void MainWindow::replaceAllThumbnails(const std::vector<QImage>& pictures) {
    m_scbSlide->replaceAllThumbnails(pictures);
}

void MainWindow::addThumbnail() {
    m_scbSlide->addThumbnail(m_drawing.image());
}

void MainWindow::setPlayPosition(int index) {
    m_scbPlayPos->setValue(index);
}

// ---- Background renders ------------------------------------------------------------------
//
// A long render runs on a worker with a copy of the script (see Replay), and a long script
// file is read on one (see FileOps::Open). Everything here runs on this thread: the worker
// only posts the call that shows its result, which comes like any other event (also inside
// a playback pause's Delay). Until it comes, input is held: the actions that would change or
// read the drawing are disabled and canvas presses are refused; Clear and Open stay (their
// own render drops this one), and so does closing.

bool MainWindow::renderInBackground(int lines) const {
    return m_backgroundLines >= 0 && lines >= m_backgroundLines;
}

void MainWindow::backgroundRenderStarted() {
    holdInput(true);
}

void MainWindow::holdInput(bool held) {
    if (!held) {
        if (m_inputHeld == 0 || --m_inputHeld > 0) return;
        for (QAction* a : m_heldBack) a->setEnabled(true);
        m_heldBack.clear();
        m_scbSlide->setEnabled(true);
        m_scbPlayPos->setEnabled(true);
        QGuiApplication::restoreOverrideCursor();
        return;
    }
    if (m_inputHeld++ > 0) return;
    static constexpr ActionId changers[] = {
        ActionId::Undo,        ActionId::Redo,     ActionId::MoveLeft, ActionId::MoveRight,
        ActionId::MoveUp,      ActionId::MoveDown, ActionId::Center,   ActionId::ZoomIn,
        ActionId::ZoomOut,     ActionId::FlipH,    ActionId::FlipV,    ActionId::RotateLeft,
        ActionId::RotateRight, ActionId::Invert,   ActionId::Save,     ActionId::Play,
        ActionId::Pause,       ActionId::Stop,     ActionId::Slide,    ActionId::SaveAnimation};
    for (ActionId id : changers) {
        QAction* a = action(id);
        if (!a->isEnabled()) continue; // someone else's to enable again
        a->setEnabled(false);
        m_heldBack.push_back(a);
    }
    m_scbSlide->setEnabled(false);
    m_scbPlayPos->setEnabled(false);
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
}

void MainWindow::backgroundRenderDone() {
    // On the worker's thread: only a call posted to this one.
    QMetaObject::invokeMethod(
        this, [this] { m_drawing.replay().finishRender(); }, Qt::QueuedConnection);
}

void MainWindow::backgroundRenderFinished() {
    holdInput(false);
}

QImage MainWindow::thumbnailPicture(const QImage& canvas) const {
    return Thumbnail::pictureOf(canvas);
}

void MainWindow::addThumbnailPicture(const QImage& picture) {
    m_scbSlide->addThumbnailPicture(picture);
}

void MainWindow::setDelayClock(DelayClock clock) {
    m_delayClock = std::move(clock);
}

void MainWindow::Delay(double d) {
    // D / 100000 of a day: D x 864 ms. Events keep flowing while we wait.
    const qint64 end = m_delayClock() + static_cast<qint64>(d * 864.0 + 0.5);
    QTimer wake; // keeps the wait turning when nothing else happens
    wake.start(5);
    while (m_delayClock() < end)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace crayonix

#include "main_window.moc"
