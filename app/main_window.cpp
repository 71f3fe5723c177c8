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
#include <QPen>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "app/accessible_names.h"
#include "app/action_table.h"
#include "app/actions.h"
#include "app/animation_saver.h"
#include "app/data_folders.h"
#include "app/history_wiring.h"
#include "app/os_init.h"
#include "app/page_gallery.h"
#include "app/sounds.h"
#include "app/tool_grid.h"
#include "app/window_classroom.h"
#include "app/window_files.h"
#include "app/window_recovery.h"
#include "app/window_settings.h"
#include "engine/version.h"
#include "history/frame_strip.h"
#include "history/player.h"
#include "tools/canvas_view.h"
#include "tools/choosers.h"
#include "tools/input_events.h"
#include "tools/overlay_painter.h"
#include "tools/overlay_widget.h"
#include "tools/paint_box.h"
#include "tools/panels.h"
#include "transforms/transform_ops.h"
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
    : QMainWindow(parent), m_canvas(m_document, m_tools, m_stamps, m_random),
      m_replay(m_document, m_canvas, m_frames), m_input(m_document, m_canvas, m_tools, *this),
      m_gestures(m_input, [this] { return m_availability->isBusy(); }) {
    setObjectName(QStringLiteral("mainWindow"));
    m_replay.setBackgroundLines(BackgroundLines);
    m_sinceActivity.start();

    buildActions();
    buildLayout();
    wireHistory();
    wireSounds();
    setUpWindow();
    wirePanels();
    wireFiles();
    wireRecovery();
    m_classroom = std::make_unique<WindowClassroom>(
        WindowClassroomContext{this, &m_document, &m_canvas, &m_replay, m_files.get(),
                               m_availability.get(), m_canvasArea});
    m_classroom->onSoundForced = [this](std::optional<bool> on) {
        m_soundForced = on;
        setSoundOn(m_soundWanted);
    };
    bindHandlers();
    nameControls(this);
    updateCanvasScale();
    // After the replay and the journal: the view shows what the replay rendered.
    connect(&m_document, &Document::changed, this, &MainWindow::documentChanged);
    connect(&m_replay, &Replay::busyChanged, this, &MainWindow::holdInput);
    // A render reaches the screen at once, as one change.
    connect(&m_replay, &Replay::canvasChanged, this, [this] {
        repaintCanvas();
        m_canvasOverlay->update();
    });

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
    m_replay.cancelRender();                           // its worker reads the stamps
    while (m_availability->isBusy()) holdInput(false); // a script still being read lets go with us
    qApp->removeEventFilter(this);
    m_animation.reset(); // a running export is cancelled and waited for
}

Player& MainWindow::player() {
    return m_history->player();
}

void MainWindow::wireHistory() {
    HistoryContext ctx;
    ctx.document = &m_document;
    ctx.canvas = &m_canvas;
    ctx.replay = &m_replay;
    ctx.frames = &m_frames;
    ctx.player.play = action(ActionId::Play);
    ctx.player.pause = action(ActionId::Pause);
    ctx.player.stop = action(ActionId::Stop);
    ctx.player.addFrame = action(ActionId::Slide);
    ctx.player.positionBar = m_playPositionBar;
    ctx.frameStrip = m_frameStrip;
    ctx.frameStripHandle = m_frameStripHandle;
    m_history = new HistoryWiring(ctx, this);
    connect(&player(), &Player::repaintCanvas, this, &MainWindow::repaintCanvas);
    connect(&player(), &Player::stopped, this, [this] {
        repaintCanvas();
        repaint();
    });
}

void MainWindow::wireSounds() {
    m_sounds = new SoundBoard(this);
    m_sounds->follow(m_document);
    m_sounds->follow(player());
    m_gestures.onPressed = [this](int button) {
        if (m_document.inStroke()) m_sounds->canvasPressed(m_tools.penMode, button);
    };
}

void MainWindow::setSoundOn(bool on) {
    m_soundWanted = on;
    // A classroom profile's choice wins; the user's own is kept for the settings file.
    const bool sounding = m_soundForced.value_or(on);
    action(ActionId::Sound)->setChecked(sounding);
    action(ActionId::Sound)->setIcon(pictures::mainIcon(sounding ? SoundOnIcon : SoundOffIcon));
    m_sounds->setEnabled(sounding);
}

void MainWindow::showPageGallery() {
    const QString ours = dataFolder(QLatin1String(pages::PagesFolder));
    // Ours, then the user's own, then the classroom's.
    QStringList folders{ownPagesFolder()};
    if (const QString& school = m_classroom->classroom().pagesFolder; !school.isEmpty())
        folders << school;
    auto* gallery = new PageGallery(pageEntries(ours, m_canvasArea->size(), folders), this);
    gallery->setObjectName(QStringLiteral("pageGallery"));
    gallery->setAttribute(Qt::WA_DeleteOnClose);
    connect(gallery, &PageGallery::pageChosen, this, &MainWindow::openPage);
    gallery->open();
}

void MainWindow::openPage(const QString& path) {
    FileOps& files = m_files->fileOps();
    if (files.confirmSaveChanges() && files.openPage(path))
        m_sounds->request(sounds::Sound::NewPage);
}

void MainWindow::wireFiles() {
    WindowFilesContext files;
    files.document = &m_document;
    files.canvas = &m_canvas;
    files.replay = &m_replay;
    files.settings = &m_tools;
    files.dialogParent = this;
    files.canvasContext = this;
    files.canvasArea = m_canvasArea;
    files.canvasView = m_canvasView;
    files.overlay = m_canvasOverlay;
    files.frameStrip = m_frameStrip;
    files.frameStripHandle = m_frameStripHandle;
    files.panels = m_panels;
    files.stopPlayback = [this] { player().shutdown(); };
    files.setIgnoreMouse = [this](bool ignore) { m_input.state().ignoreMouse = ignore; };
    files.setResizeAttached = [this](bool attached) { setResizeAttached(attached); };
    files.holdInput = [this](bool held) { holdInput(held); };
    m_files = std::make_unique<WindowFiles>(files);

    AnimationSaverContext animation;
    animation.document = &m_document;
    animation.stamps = &m_stamps;
    animation.files = &m_files->fileOps();
    animation.dialogParent = this;
    m_animation = std::make_unique<AnimationSaver>(animation);
    connect(m_animation.get(), &AnimationSaver::runningChanged, this,
            [this](bool running) { m_availability->setExporting(running); });

    WindowSettingsContext settings;
    settings.settings = &m_tools;
    settings.window = this;
    settings.canvas = this;
    settings.panels = m_panels;
    settings.actions = m_actions.get();
    settings.mirrorLinesBox = m_mirrorLinesBox;
    settings.mirrorCountBox = m_mirrorCountBox;
    settings.mirrorDoubleBox = m_mirrorDoubleBox;
    settings.mirrorOkButton = m_mirrorOkButton;
    settings.transparencySlider = m_transparencySlider;
    settings.gestures = &m_gestures.options();
    settings.gesturesChanged = [this] { m_canvasOverlay->update(); };
    settings.setSoundOn = [this](bool on) { setSoundOn(on); };
    settings.soundOn = [this] { return m_soundWanted; };
    m_settings = std::make_unique<WindowSettings>(settings);
}

void MainWindow::wireRecovery() {
    WindowRecoveryContext recovery;
    recovery.document = &m_document;
    recovery.fileOps = &m_files->fileOps();
    recovery.files = m_files.get();
    recovery.drawing = [this] { return m_input.state().buttons != 0; };
    m_recovery = std::make_unique<WindowRecovery>(recovery);
}

// ---- setUpWindow --------------------------------------------------------------------------

void MainWindow::setUpWindow() {
    adaptToMacOS(IsMacOS);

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

    // Drawn from the generator's fixed initial state: the same colours on every run.
    for (int& color : m_randomColors) {
        const int b = m_random.bounded(200) + 50;
        const int g = m_random.bounded(200) + 50;
        const int r = m_random.bounded(200) + 50;
        color = r + g * 256 + b * 65536;
    }
    m_random.seedFromClock();
}

void MainWindow::adaptToMacOS(bool macOS) {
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
                       replaceEach(a->property("hint").toString(),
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
        keys = replaceEach(
            shortcuts.first().toString(QKeySequence::PortableText),
            {QStringLiteral("Ctrl+"), QStringLiteral("Alt+"), QStringLiteral("Meta+")},
            {QStringLiteral("Command+"), QStringLiteral("Option+"), QStringLiteral("Control+")});
    return hint + QStringLiteral(" (") + keys + QLatin1Char(')');
}

// ---- Actions -----------------------------------------------------------------------------

void MainWindow::buildActions() {
    m_actions = std::make_unique<ActionList>(*this);
    m_availability = std::make_unique<ActionAvailability>(*m_actions);
}

QAction* MainWindow::action(ActionId id) const {
    return m_actions->action(id);
}

void MainWindow::bindHandlers() {
    using H = ActionHandler;
    ActionList& actions = *m_actions;

    // Pens and stamps share a radio group; a handler checks its own action.
    const auto selectPen = [this](ActionId sender) {
        m_tools.penMode = actionEntry(sender).penMode;
        action(sender)->setChecked(true);
    };
    for (H pen : {H::PenNormal, H::PenClock, H::PenCorner, H::PenPaint, H::PenLine, H::PenRect,
                  H::PenEllipse, H::PenTriangle})
        actions.bind(pen, selectPen);
    actions.bind(H::PenStamp, [this](ActionId sender) {
        selectStamp(m_tools, actionEntry(sender).icon);
        action(sender)->setChecked(true);
    });
    actions.bind(H::Mirror, [this](ActionId sender) {
        applyMirrorTag(m_tools, actionEntry(sender).tag);
        repaintOverlay();
        action(sender)->setChecked(true);
    });

    // One handler for both: the sender says which.
    actions.bind(H::Undo, [this](ActionId sender) {
        if (sender == ActionId::Undo)
            m_document.undo();
        else
            m_document.redo();
    });
    actions.bind(H::Play, [this](ActionId) { player().play(); });
    actions.bind(H::Pause, [this](ActionId) { player().togglePause(); });
    actions.bind(H::Stop, [this](ActionId) { player().stop(); });
    actions.bind(H::Slide, [this](ActionId) { m_history->frames().addFrame(); });

    actions.bind(H::Clear, [this](ActionId) { m_files->fileOps().clearAll(); });
    actions.bind(H::ClearColor, [this](ActionId) { m_files->fileOps().clearWithColor(); });
    actions.bind(H::Open, [this](ActionId) { m_files->fileOps().openWithDialog(); });
    actions.bind(H::Save, [this](ActionId) { m_files->fileOps().save(); });
    actions.bind(H::SaveAnimation, [this](ActionId) { m_animation->start(); });
    // The canvas area's resize makes a blank canvas follow, as any resize does.
    actions.bind(H::FullScreen,
                 [this](ActionId) { setWindowState(windowState() ^ Qt::WindowFullScreen); });
    actions.bind(H::NewPage, [this](ActionId) { showPageGallery(); });
    actions.bind(H::Sound, [this](ActionId) { setSoundOn(action(ActionId::Sound)->isChecked()); });
    actions.bind(H::Print, [this](ActionId) { m_classroom->print(); });
    actions.bind(H::Quit, [this](ActionId) { close(); });

    // Whole-drawing transforms: Shift picks the large step. A long drawing is transformed in
    // the background; the document takes the result when it is shown.
    const auto transform = [this](const std::string& op) {
        std::string error;
        Replay::Rewrite rewrite =
            transformRewrite(m_document.undoCount(), m_canvas.size(), op, error);
        if (rewrite) m_replay.transform(std::move(rewrite), op);
    };
    const auto move = [transform, this](int dx, int dy) {
        const int step = shiftHeld() ? 100 : 10;
        transform("move:" + std::to_string(dx * step) + ',' + std::to_string(dy * step));
    };
    actions.bind(H::MoveLeft, [move](ActionId) { move(-1, 0); });
    actions.bind(H::MoveRight, [move](ActionId) { move(1, 0); });
    actions.bind(H::MoveUp, [move](ActionId) { move(0, -1); });
    actions.bind(H::MoveDown, [move](ActionId) { move(0, 1); });
    actions.bind(H::Center, [transform](ActionId) { transform("center"); });
    const auto zoom = [transform, this](int normal, int large) {
        transform("zoom:" + std::to_string(shiftHeld() ? large : normal));
    };
    actions.bind(H::ZoomIn, [zoom](ActionId) { zoom(11, 20); });
    actions.bind(H::ZoomOut, [zoom](ActionId) { zoom(9, 5); });
    actions.bind(H::FlipH, [transform](ActionId) { transform("flip-h"); });
    actions.bind(H::FlipV, [transform](ActionId) { transform("flip-v"); });
    const auto rotate = [transform, this](int sign) {
        transform("rotate:" + std::to_string(sign * (shiftHeld() ? 45 : 2)));
    };
    actions.bind(H::RotateLeft, [rotate](ActionId) { rotate(-1); });
    actions.bind(H::RotateRight, [rotate](ActionId) { rotate(1); });
    actions.bind(H::Invert, [transform](ActionId) { transform("invert"); });

    actions.requireAllBound();
}

// ---- Window events -----------------------------------------------------------------------

void MainWindow::followWindowSize() {
    if (!m_resizeAttached || !m_document.script().empty()) return;
    m_document.resize(m_canvasView->scale().canvasSize(m_canvasArea->size()));
    m_canvasView->move(0, 0);
    updateCanvas();
    // The overlay follows at once rather than at the next tick: the mirror centre is its centre.
    m_canvasOverlay->setGeometry(m_canvasView->geometry());
}

void MainWindow::shiftChanged(int shift) {
    m_input.state().shift = shift;
    m_canvasOverlay->repaint();
}

void MainWindow::documentChanged(const DocumentChange& change) {
    using Kind = DocumentChange::Kind;
    switch (change.kind) {
    case Kind::Stroke:
        // After the stroke is painted: a snapshot near the end, for the next undo.
        QTimer::singleShot(0, this, [this] { m_replay.keepUp(); });
        break;
    case Kind::Modified:
    case Kind::Saved:
    case Kind::UndoDropped:
    case Kind::BackgroundDropped:
    case Kind::Frame:
        break;
    default:
        // Rendered again: the whole picture, perhaps of a new size.
        repaintCanvas();
        m_canvasOverlay->update();
        break;
    }
}

void MainWindow::firstShow() {
    m_settings->restore();
    // Once the window is up: the recovery question first, then the picture named on the
    // command line.
    QTimer::singleShot(
        0, this, [this] { m_recovery->startUp([this] { m_files->openCommandLinePicture(); }); });
}

void MainWindow::storeSettings() {
    m_settings->store();
}

void MainWindow::showEvent(QShowEvent* event) {
    if (!m_shown) {
        m_shown = true;
        firstShow();
    }
    QMainWindow::showEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!m_classroom->mayClose()) {
        event->ignore();
        return;
    }
    m_animation->cancelAndWait(); // closing stops an unfinished animation; no file is left
    m_replay.cancelRender();
    storeSettings();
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
        if (drawingKey(watched, static_cast<QKeyEvent*>(event))) return true;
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
    shiftChanged(shift);
}

bool MainWindow::drawingKey(QObject* watched, QKeyEvent* key) {
    if (!m_gestures.options().keyboardDrawing) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this || QApplication::activeModalWidget() ||
        QApplication::activePopupWidget() || m_mirrorPanel->isVisible())
        return false;
    // Modified keys keep their actions (Ctrl+arrows move, Shift+arrows rotate); Alt is the
    // large step.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool large = modifiers == Qt::AltModifier;
    if (modifiers != Qt::NoModifier && !large) return false;
    DrawingKey which;
    switch (key->key()) {
    case Qt::Key_Left:
        which = DrawingKey::Left;
        break;
    case Qt::Key_Right:
        which = DrawingKey::Right;
        break;
    case Qt::Key_Up:
        which = DrawingKey::Up;
        break;
    case Qt::Key_Down:
        which = DrawingKey::Down;
        break;
    case Qt::Key_Space:
        which = DrawingKey::PenDownUp;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        which = DrawingKey::Stamp;
        break;
    default:
        return false;
    }
    // Swallowed whole (the override too, so no button takes Space), acted on once.
    if (key->type() != QEvent::KeyPress) return true;
    if (key->isAutoRepeat() && (which == DrawingKey::PenDownUp || which == DrawingKey::Stamp))
        return true;
    m_gestures.key(which, large, m_canvas.size());
    const QRect at = m_canvasView->viewRect(QRect(m_gestures.crossHair(), QSize(1, 1)));
    m_canvasArea->ensureVisible(at.x(), at.y(), 20, 20);
    m_canvasOverlay->repaint();
    return true;
}

void MainWindow::canvasGeometryChanged(QObject* watched, QEvent* event) {
    const bool resized = event->type() == QEvent::Resize;
    if (watched == m_canvasArea) {
        if (resized) {
            noteActivity();
            followWindowSize();
        }
        return;
    }
    if (watched != m_canvasView && watched != m_canvasOverlay) return;
    noteActivity();
    if (resized && watched == m_canvasOverlay) {
        // The mirror centre is the overlay's, counted in canvas pixels.
        const QSize size = m_canvasOverlay->scale().isLogical()
                               ? m_canvasOverlay->size()
                               : m_canvasOverlay->scale().canvasSize(m_canvasOverlay->size());
        m_canvas.symmetry().setOverlaySize(size.width(), size.height());
    }
    // The scroll box's content covers both.
    const QRect r = m_canvasView->geometry() | m_canvasOverlay->geometry();
    m_canvasHost->resize(std::max(r.right() + 1, 1), std::max(r.bottom() + 1, 1));
}

void MainWindow::updateCanvasScale() {
    const CanvasScale scale = CanvasScale::forRatio(m_canvasView->devicePixelRatioF());
    if (scale == m_canvasView->scale()) return;
    m_canvasView->setScale(scale);
    m_canvasOverlay->setScale(scale);
    m_canvasOverlay->setGeometry(m_canvasView->geometry());
    followWindowSize();
}

void MainWindow::paintTick() {
    updateCanvasScale();      // the window may have moved to a screen of another scale
    m_canvasView->syncSize(); // the view is always the size of its picture
    m_canvasOverlay->setGeometry(m_canvasView->geometry());
    const int ow = m_canvasOverlay->width(), oh = m_canvasOverlay->height();
    const int sw = m_canvasArea->width(), sh = m_canvasArea->height();
    m_playPositionBar->setGeometry(50, std::min(oh, sh) - 50, std::max(0, std::min(ow, sw) - 100),
                                   m_playPositionBar->height());
    m_input.state().ignoreMouse = false;
}

void MainWindow::noteActivity() {
    m_sinceActivity.start();
    if (!m_idle) return;
    m_idle = false;
    m_paintTimer->setInterval(TickInterval); // restarts it when running
    m_tickTimer->setInterval(TickInterval);
}

void MainWindow::idleCheck() {
    if (m_idle || m_sinceActivity.elapsed() < m_idleAfterMs || player().isActive()) return;
    // Nothing the ticks keep in place can change without an event, and every event puts
    // them back to 10 ms: a slower beat meanwhile saves the wake-ups of an idle window.
    m_idle = true;
    m_paintTimer->setInterval(IdleInterval);
    m_tickTimer->setInterval(IdleInterval);
}

void MainWindow::tick() {
    idleCheck();
    m_mirrorPanel->move(m_mirrorPanel->x(), m_mirrorPanelTitle->y() + m_mirrorPanelTitle->height());
    m_multiColorSwatch->setVisible(m_tools.foreground == MultiColor);
    m_recovery->tick();
}

void MainWindow::paintOverlay(QPainter& painter) {
    OverlayView view;
    view.width = m_canvasOverlay->width();
    view.height = m_canvasOverlay->height();
    view.viewportHeight = m_canvasArea->height();
    const CanvasScale& scale = m_canvasOverlay->scale();
    if (!scale.isLogical()) {
        // Drawn in canvas pixels, as the input gives them.
        painter.scale(scale.logicalPerPixel(), scale.logicalPerPixel());
        const QSize size = scale.canvasSize(m_canvasOverlay->size());
        view.width = size.width();
        view.height = size.height();
        view.viewportHeight = scale.toCanvas(m_canvasArea->height());
    }
    // The swatch shows the colour under the pointer on the palette or, while grabbing, on the
    // canvas; never over a dialog, nor while the paint timer is only held for another reason
    // (the mouse lock of opening a picture).
    view.swatchMode = !m_paintTimer->isActive() &&
                      (m_panels->colors().pointerOverPalette() || m_input.state().grabbing) &&
                      !QApplication::activeModalWidget();
    view.showLines = m_mirrorLinesBox->isChecked();
    view.pointer = m_canvasOverlay->pointerPosition();
    view.canvasPenWidth = m_canvas.pen().penWidth;
    crayonix::paintOverlay(painter, m_tools, m_input.state(), view);
    if (m_gestures.options().keyboardDrawing) {
        // Black arms with a white edge show on any colour.
        const QPoint c = m_gestures.crossHair();
        for (const auto& [color, width] : {std::pair{Qt::white, 3}, std::pair{Qt::black, 1}}) {
            painter.setPen(QPen(color, width));
            painter.drawLine(c.x() - 8, c.y(), c.x() - 3, c.y());
            painter.drawLine(c.x() + 3, c.y(), c.x() + 8, c.y());
            painter.drawLine(c.x(), c.y() - 8, c.x(), c.y() - 3);
            painter.drawLine(c.x(), c.y() + 3, c.x(), c.y() + 8);
        }
    }
}

void MainWindow::overlayMouseMove(int shift, int x, int y) {
    m_gestures.move(shift, x, y, m_canvasOverlay->pressure());
    // The play-position bar shows during playback, near the bottom of the visible canvas.
    const CanvasScale& scale = m_canvasOverlay->scale();
    const int bottom = std::min(m_canvasArea->height(), m_canvasOverlay->height());
    const bool show = y > (scale.isLogical() ? bottom - 100 : scale.toCanvas(bottom - 100)) &&
                      !action(ActionId::Play)->isVisible();
    m_playPositionBar->setVisible(show);
}

// ---- CanvasContext -----------------------------------------------------------------------

void MainWindow::repaintCanvas() {
    m_canvasView->syncSize();
    const QRegion changed = m_canvas.takeChangedRegion();
    if (!changed.isEmpty()) m_canvasView->repaint(m_canvasView->viewRegion(changed));
}

void MainWindow::updateCanvas() {
    m_canvasView->syncSize();
    const QRegion changed = m_canvas.takeChangedRegion();
    if (!changed.isEmpty()) m_canvasView->update(m_canvasView->viewRegion(changed));
}

void MainWindow::repaintOverlay() {
    m_canvasOverlay->repaint();
}

void MainWindow::repaintGauges() {
    m_penWidthGauge->repaint();
    m_noiseGauge->repaint();
    m_foregroundSwatch->update();
    m_backgroundSwatch->update();
}

void MainWindow::refreshLastThumbnail() {
    m_frames.refreshLast(m_canvas.image());
}

void MainWindow::setPaintTimerRunning(bool running) {
    if (running)
        m_paintTimer->start();
    else
        m_paintTimer->stop();
}

// ---- Background renders ------------------------------------------------------------------
//
// A long render runs on a worker with a copy of the script (see Replay), and a long script
// file is read on one (see FileOps::open). The result comes back between events like any
// other. Until it comes, input is held: the actions that would change or read the drawing
// are disabled and canvas presses are refused; Clear and Open stay (their own render drops
// this one), and so does closing.

void MainWindow::holdInput(bool held) {
    const bool before = m_availability->isBusy();
    m_availability->setBusy(held);
    if (m_availability->isBusy() == before) return;
    m_frameStrip->setEnabled(!held);
    m_playPositionBar->setEnabled(!held);
    if (held)
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

} // namespace crayonix

#include "main_window.moc"
