/*
 * Turns clicks on mirror, stamp and tool bar controls into tool settings and widget states. The
 * free functions write the settings directly, while the mirror panel keeps edits in its widgets
 * until OK copies them to the settings and asks for a repaint. The tool bar folder watches two
 * plain widgets through an event filter and keeps no state flag: which of the two is hidden tells
 * whether the bar is expanded.
 */
#include "tools/choosers.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QMouseEvent>
#include <QSpinBox>
#include <QWidget>
#include <algorithm>

namespace crayonix {

// Tag 81 gives 8 sectors with reflections, 80 gives 8 with rotated copies only, and 0 gives a
// count of 0.
void applyMirrorTag(ToolSettings& settings, int tag) {
    settings.mirrorCount = tag / 10;
    settings.mirrorRotateOnly = tag % 10 == 0;
}

void selectStamp(ToolSettings& settings, int index) {
    settings.penMode = PenMode::Stamp;
    settings.stampIndex = index;
    settings.stampMultiColor = false;
}

void chooseMultiColorStamps(ToolSettings& settings, const std::function<void()>& selectFirstStamp) {
    // Must come before the flag is set: selecting a stamp through selectStamp turns multi-colour
    // off again.
    if (settings.penMode != PenMode::Stamp) selectFirstStamp();
    settings.stampMultiColor = true;
}

void uncheckAll(QActionGroup* group) {
    if (!group) return;
    const auto policy = group->exclusionPolicy();
    // Lifted for the loop so that the actions change independently. setChecked emits toggled but
    // not triggered, so slots on triggered do not run.
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (QAction* action : group->actions()) action->setChecked(false);
    group->setExclusionPolicy(policy);
}

int toolBarHeight(int buttonCount, bool expanded) {
    constexpr int button = 34, perRow = 4;
    // Rounds up to whole rows: 10 buttons give 13 / 4 = 3 rows and a height of 104. No buttons
    // still give one row.
    const int rows = expanded ? std::max(1, (buttonCount + perRow - 1) / perRow) : 2;
    return rows * button + 2;
}

// ---- MirrorPanelController ---------------------------------------------------

MirrorPanelController::MirrorPanelController(ToolSettings& settings, const Widgets& widgets,
                                             std::function<void()> repaintOverlay, QObject* parent)
    : QObject(parent), m_settings(settings), m_w(widgets),
      m_repaintOverlay(std::move(repaintOverlay)) {
    // Set before any setValue, because a spin box clamps to its range, which ends at 99 by
    // default. Apart from toggle and mirrorGroup, the widgets must not be null.
    m_w.count->setRange(0, MirrorCountMax);
    if (m_w.toggle)
        connect(m_w.toggle, &QAbstractButton::clicked, this,
                &MirrorPanelController::mirrorButtonClicked);
    connect(m_w.ok, &QAbstractButton::clicked, this, &MirrorPanelController::mirrorOkClicked);
    connect(m_w.cancel, &QAbstractButton::clicked, this,
            &MirrorPanelController::mirrorCancelClicked);
    connect(m_w.lines, &QCheckBox::toggled, this, &MirrorPanelController::mirrorLinesChanged);
}

void MirrorPanelController::mirrorButtonClicked() {
    m_w.panel->setVisible(!m_w.panel->isVisible());
    if (m_w.panel->isVisible()) m_w.panel->raise();
    // Reloaded from the settings on each click, so edits left behind by Cancel do not come back.
    m_w.count->setValue(m_settings.mirrorCount);
    m_w.doubled->setChecked(!m_settings.mirrorRotateOnly);
}

void MirrorPanelController::mirrorOkClicked() {
    // A custom setting never shows as a preset, even when it equals one.
    uncheckAll(m_w.mirrorGroup);
    // Takes over typed text that the spin box has not yet turned into its value.
    m_w.count->interpretText();
    m_settings.mirrorCount = std::clamp(m_w.count->value(), 0, MirrorCountMax);
    m_settings.mirrorRotateOnly = !m_w.doubled->isChecked();
    if (m_repaintOverlay) m_repaintOverlay();
    m_w.panel->hide();
}

void MirrorPanelController::mirrorCancelClicked() {
    m_w.panel->hide();
}

void MirrorPanelController::mirrorLinesChanged() {
    if (m_repaintOverlay) m_repaintOverlay();
}

// ---- ToolBarFolder -------------------------------------------------------------

ToolBarFolder::ToolBarFolder(QWidget* toolBar, QWidget* more, QWidget* less, int buttonCount,
                             QObject* parent)
    : QObject(parent), m_toolBar(toolBar), m_more(more), m_less(less), m_buttonCount(buttonCount) {
    m_more->installEventFilter(this);
    m_less->installEventFilter(this);
}

void ToolBarFolder::expand() {
    m_toolBar->setFixedHeight(toolBarHeight(m_buttonCount, true));
    m_more->hide();
    m_less->show();
}

void ToolBarFolder::collapse() {
    m_toolBar->setFixedHeight(toolBarHeight(m_buttonCount, false));
    m_more->show();
    m_less->hide();
}

bool ToolBarFolder::expanded() const {
    // isHidden reports the explicit hide(), so the answer holds even while the window itself is
    // not shown.
    return m_more->isHidden();
}

bool ToolBarFolder::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        // A release outside the widget does not count, so a press can be called off by dragging
        // away.
        if (me->button() == Qt::LeftButton && widget->rect().contains(me->position().toPoint())) {
            if (watched == m_more) expand();
            if (watched == m_less) collapse();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace crayonix
