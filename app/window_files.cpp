#include "app/window_files.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>

#include "app/action_table.h"
#include "app/main_window.h"
#include "engine/picture_files.h"
#include "history/frame_strip.h"
#include "tools/canvas_view.h"
#include "tools/overlay_widget.h"
#include "tools/paint_box.h"
#include "tools/panels.h"

namespace crayonix {

namespace {

Panels::Bar barOf(SettingsHost::Panel panel) {
    switch (panel) {
    case SettingsHost::Panel::Stamp:
        return Panels::Bar::Stamp;
    case SettingsHost::Panel::Mirror:
        return Panels::Bar::Mirror;
    case SettingsHost::Panel::Edit:
        break;
    }
    return Panels::Bar::Edit;
}

} // namespace

WindowFiles::WindowFiles(MainWindow& window)
    : m_window(window), m_qtDialogs(std::make_unique<QtFileDialogs>(&window)),
      m_ops(window.state(), window.drawing(), *this, *m_qtDialogs) {
    window.attachHandler(QStringLiteral("actClearExecute"),
                         [this](QAction*) { m_ops.actClearExecute(); });
    window.attachHandler(QStringLiteral("actClearColorExecute"),
                         [this](QAction*) { m_ops.actClearColorExecute(); });
    window.attachHandler(QStringLiteral("actOpenExecute"),
                         [this](QAction*) { m_ops.actOpenExecute(); });
    window.attachHandler(QStringLiteral("actSaveExecute"),
                         [this](QAction*) { m_ops.actSaveExecute(); });
    // After the drop has returned: the save question must not hold up the dragging program.
    connect(
        &window, &MainWindow::filesDropped, this,
        [this](const QStringList& names) { m_ops.FormDropFiles(names); }, Qt::QueuedConnection);
    window.installEventFilter(this);
}

WindowFiles::~WindowFiles() = default;

bool WindowFiles::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_window) return false;
    if (event->type() == QEvent::Show && !m_shown) {
        m_shown = true;
        FormShow();
    } else if (event->type() == QEvent::Close) {
        if (!m_ops.FormCloseQuery()) {
            event->ignore();
            return true;
        }
        FormHide();
    }
    return false;
}

void WindowFiles::FormShow() {
    if (m_settings) loadSettings(*m_settings, *this);
    // Opened once the window is up, so that a failure's message has its window.
    const QString picture = commandLinePicture(m_arguments);
    if (!picture.isEmpty()) QTimer::singleShot(0, this, [this, picture] { m_ops.Open(picture); });
}

void WindowFiles::FormHide() {
    if (m_settings) saveSettings(*m_settings, *this);
}

// ---- FileOpsHost -------------------------------------------------------------------------

QSize WindowFiles::visibleCanvasSize() const {
    return m_window.scbMain()->size();
}

void WindowFiles::canvasResized() {
    m_window.imgMain()->move(0, 0);
    m_window.repaintCanvas();
    m_window.pnbMain()->setGeometry(m_window.imgMain()->geometry());
}

void WindowFiles::stopPlaybackTimer() {
    m_window.tmrDraw()->stop();
}

void WindowFiles::setPaintTimerRunning(bool on) {
    m_window.setPaintTimerRunning(on);
}

void WindowFiles::stopPlayback() {
    if (QAction* stop = m_window.action(QStringLiteral("actStop"))) stop->trigger();
}

void WindowFiles::setResizeHandlerAttached(bool attached) {
    m_window.setResizeAttached(attached);
}

void WindowFiles::setSlideStripVisible(bool visible) {
    m_window.scbSlide()->setVisible(visible);
}

void WindowFiles::resetSlideHandle() {
    // The layout keeps the handle on the strip's top edge.
    m_window.pnbSlide()->update();
}

void WindowFiles::colorsChanged() {
    m_window.panels()->repaintSwatches();
    m_window.repaintGauges();
}

void WindowFiles::processPendingRepaints() {
    m_window.repaint();
}

// ---- SettingsHost ------------------------------------------------------------------------

bool WindowFiles::mirrorLines() const {
    return m_window.chbMirrorLines()->isChecked();
}

void WindowFiles::setMirrorLines(bool on) {
    m_window.chbMirrorLines()->setChecked(on);
}

int WindowFiles::mirrorCount() const {
    return m_window.state().FMirrorCount;
}

void WindowFiles::setCustomMirrorCount(int count) {
    m_window.speMirrorCount()->setValue(count);
}

bool WindowFiles::mirrorRotateOnly() const {
    return m_window.state().FMirrorRotateOnly;
}

void WindowFiles::setMirrorDouble(bool on) {
    m_window.chbMirrorDouble()->setChecked(on);
}

void WindowFiles::clickMirrorOk() {
    m_window.btnMirrorOk()->click();
}

bool WindowFiles::panelExpanded(Panel panel) const {
    return m_window.panels()->expanded(barOf(panel));
}

void WindowFiles::setPanelExpanded(Panel panel, bool expanded) {
    m_window.panels()->setExpanded(barOf(panel), expanded);
}

int WindowFiles::transparency() const {
    return m_window.trbBlend()->value();
}

void WindowFiles::setTransparency(int position) {
    m_window.trbBlend()->setValue(position);
    m_window.panels()->trbBlendChange(position); // also when the position does not change
}

QStringList WindowFiles::checkActionNames() const {
    QStringList names;
    for (const ActionEntry& entry : actionTable())
        if (entry.group != 0) names << entry.name;
    return names;
}

bool WindowFiles::actionChecked(const QString& name) const {
    const QAction* a = m_window.action(name);
    return a && a->isChecked();
}

void WindowFiles::executeAction(const QString& name) {
    if (QAction* a = m_window.action(name)) a->trigger();
}

int WindowFiles::colorF() const {
    return m_window.state().ColorF;
}

void WindowFiles::setColorF(int color) {
    m_window.state().ColorF = color;
    colorsChanged();
}

int WindowFiles::colorB() const {
    return m_window.state().ColorB;
}

void WindowFiles::setColorB(int color) {
    m_window.state().ColorB = color;
    colorsChanged();
}

double WindowFiles::penWidth() const {
    return m_window.state().FPenWidth;
}

void WindowFiles::setPenWidth(double width) {
    m_window.state().FPenWidth = width;
    m_window.repaintGauges();
}

int WindowFiles::noise() const {
    return m_window.state().FNoise;
}

void WindowFiles::setNoise(int noise) {
    m_window.state().FNoise = noise;
    m_window.repaintGauges();
}

int WindowFiles::colorPanel() const {
    return m_window.state().FColorPanel;
}

void WindowFiles::setColorPanel(int index) {
    m_window.panels()->setColorPanel(index);
}

QRect WindowFiles::windowBounds() const {
    return QRect(m_window.pos(), m_window.size());
}

bool WindowFiles::windowIsNormal() const {
    return !(m_window.windowState() &
             (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

void WindowFiles::setWindowBounds(const QRect& bounds) {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) screens << screen->availableGeometry();
    const QRect placed = keepOnScreen(bounds, screens);
    m_window.move(placed.topLeft());
    m_window.resize(placed.size());
}

} // namespace crayonix
