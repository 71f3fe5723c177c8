/*
 * Adapts the live window to the SettingsHost interface, so that loadSettings and saveSettings work
 * on plain values while this class reaches the widgets and tool state behind them. All state
 * except the file location lies behind the pointers and callbacks of the context. Getters read the
 * tool settings, a widget or a callback; setters go through the widget or action where one is
 * used, and otherwise write the field and ask for the repaint themselves. A location has to be set
 * before restore or store does anything.
 */
#include "app/window_settings.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QWidget>

#include "app/actions.h"
#include "tools/canvas_input.h"
#include "tools/panels.h"

namespace crayonix {

namespace {

// Edit breaks out to the final return, which therefore also catches a value outside the enum.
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

// Copies the context but owns nothing in it: the objects pointed at must outlive this one, and the
// methods use the pointers without a null check.
WindowSettings::WindowSettings(const WindowSettingsContext& context) : m_ctx(context) {}

void WindowSettings::restore() {
    if (m_location) loadSettings(*m_location, *this);
}

void WindowSettings::store() {
    if (m_location) saveSettings(*m_location, *this);
}

// A colour shows in both the swatches and the gauges, whereas pen width and noise repaint the
// gauges alone.
void WindowSettings::colorsChanged() {
    m_ctx.panels->repaintSwatches();
    m_ctx.canvas->repaintGauges();
}

bool WindowSettings::mirrorLines() const {
    return m_ctx.mirrorLinesBox->isChecked();
}

void WindowSettings::setMirrorLines(bool on) {
    m_ctx.mirrorLinesBox->setChecked(on);
}

// Reads the tool settings, not the spin box: nothing in this class copies what
// setCustomMirrorCount puts in the box over to them.
int WindowSettings::mirrorCount() const {
    return m_ctx.settings->mirrorCount;
}

void WindowSettings::setCustomMirrorCount(int count) {
    m_ctx.mirrorCountBox->setValue(count);
}

bool WindowSettings::mirrorRotateOnly() const {
    return m_ctx.settings->mirrorRotateOnly;
}

void WindowSettings::setMirrorDouble(bool on) {
    m_ctx.mirrorDoubleBox->setChecked(on);
}

// Emits clicked as a user's press would; a disabled button ignores it.
void WindowSettings::clickMirrorOk() {
    m_ctx.mirrorOkButton->click();
}

bool WindowSettings::panelExpanded(Panel panel) const {
    return m_ctx.panels->expanded(barOf(panel));
}

void WindowSettings::setPanelExpanded(Panel panel, bool expanded) {
    m_ctx.panels->setExpanded(barOf(panel), expanded);
}

int WindowSettings::transparency() const {
    return m_ctx.transparencySlider->value();
}

void WindowSettings::setTransparency(int position) {
    m_ctx.transparencySlider->setValue(position);
    m_ctx.panels->transparencyChanged(position); // also when the position does not change
}

// Lists just the entries that belong to a radio group, in table order.
QStringList WindowSettings::checkActionNames() const {
    QStringList names;
    for (const ActionEntry& entry : actionTable())
        if (entry.group != RadioGroup::None) names << entry.name;
    return names;
}

// An unknown name counts as unchecked.
bool WindowSettings::actionChecked(const QString& name) const {
    const ActionEntry* entry = findAction(name);
    return entry && m_ctx.actions->action(entry->id)->isChecked();
}

// An unknown name, say from an old settings file, is ignored; a known one runs as if the user had
// chosen it.
void WindowSettings::executeAction(const QString& name) {
    if (const ActionEntry* entry = findAction(name)) m_ctx.actions->action(entry->id)->trigger();
}

int WindowSettings::foregroundColor() const {
    return m_ctx.settings->foreground;
}

void WindowSettings::setForegroundColor(int color) {
    m_ctx.settings->foreground = color;
    colorsChanged();
}

int WindowSettings::backgroundColor() const {
    return m_ctx.settings->background;
}

void WindowSettings::setBackgroundColor(int color) {
    m_ctx.settings->background = color;
    colorsChanged();
}

double WindowSettings::penWidth() const {
    return m_ctx.settings->penWidth;
}

void WindowSettings::setPenWidth(double width) {
    m_ctx.settings->penWidth = width;
    m_ctx.canvas->repaintGauges();
}

int WindowSettings::noise() const {
    return m_ctx.settings->noise;
}

void WindowSettings::setNoise(int noise) {
    m_ctx.settings->noise = noise;
    m_ctx.canvas->repaintGauges();
}

int WindowSettings::colorPanel() const {
    return m_ctx.panels->colors().paletteIndex();
}

void WindowSettings::setColorPanel(int index) {
    m_ctx.panels->setColorPanel(index);
}

namespace {
// Returns a reference so that one switch serves both reading and writing.
bool& optionField(GestureOptions& options, SettingsHost::InputOption option) {
    switch (option) {
    case SettingsHost::InputOption::Pressure:
        return options.pressure;
    case SettingsHost::InputOption::ClickLock:
        return options.clickLock;
    case SettingsHost::InputOption::KeyboardDrawing:
        break;
    }
    return options.keyboardDrawing;
}
} // namespace

bool WindowSettings::inputOption(InputOption option) const {
    return optionField(*m_ctx.gestures, option);
}

void WindowSettings::setInputOption(InputOption option, bool on) {
    optionField(*m_ctx.gestures, option) = on;
    // This callback may be left empty, while soundOn and setSoundOn are called unchecked and throw
    // std::bad_function_call if unset.
    if (m_ctx.gesturesChanged) m_ctx.gesturesChanged();
}

bool WindowSettings::soundOn() const {
    return m_ctx.soundOn();
}

void WindowSettings::setSoundOn(bool on) {
    m_ctx.setSoundOn(on);
}

QRect WindowSettings::windowBounds() const {
    // pos() includes the window frame and size() does not, which matches move() and resize() in
    // setWindowBounds; with geometry() the window would drift by its frame on each restart.
    return QRect(m_ctx.window->pos(), m_ctx.window->size());
}

bool WindowSettings::windowIsNormal() const {
    return !(m_ctx.window->windowState() &
             (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

void WindowSettings::setWindowBounds(const QRect& bounds) {
    QList<QRect> screens;
    // availableGeometry leaves out task bars and docks, so the window is not placed under them.
    for (const QScreen* screen : QGuiApplication::screens()) screens << screen->availableGeometry();
    const QRect placed = keepOnScreen(bounds, screens);
    m_ctx.window->move(placed.topLeft());
    m_ctx.window->resize(placed.size());
}

} // namespace crayonix
