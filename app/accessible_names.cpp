/*
 * Gives the widgets below a root the accessible names and descriptions they lack. A name comes
 * from the first source that applies, starting with a fixed table keyed by object name and ending
 * with the tool tip. Tool buttons take theirs from their default action, and an action without
 * text is traced back to the action table by its object name to build a numbered name. Object
 * names are thus the link between the widgets and both tables, and renaming one breaks its match.
 */
#include "app/accessible_names.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QScrollBar>
#include <QToolButton>
#include <QWidget>

#include "app/action_table.h"
#include "app/tool_grid.h"

namespace crayonix {

namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP markers, or the lookup misses and the
// English text comes back.
QString translated(const char* text) {
    return QCoreApplication::translate("AccessibleNames", text);
}

// The controls that show a picture or a value rather than a caption.
const struct {
    const char* objectName;
    const char* name;
} PictureControls[] = {
    {"canvasArea", QT_TRANSLATE_NOOP("AccessibleNames", "Drawing area")},
    {"penBar", QT_TRANSLATE_NOOP("AccessibleNames", "Pens")},
    {"stampBar", QT_TRANSLATE_NOOP("AccessibleNames", "Stamps")},
    {"mirrorBar", QT_TRANSLATE_NOOP("AccessibleNames", "Mirrors")},
    {"editBar", QT_TRANSLATE_NOOP("AccessibleNames", "Changes to the whole picture")},
    {"fileBar", QT_TRANSLATE_NOOP("AccessibleNames", "Files")},
    {"playBar", QT_TRANSLATE_NOOP("AccessibleNames", "Playing the drawing")},
    {"drawingOptions", QT_TRANSLATE_NOOP("AccessibleNames", "Ways to draw")},
    {"canvasOverlay", QT_TRANSLATE_NOOP("AccessibleNames", "Canvas")},
    {"canvasView", QT_TRANSLATE_NOOP("AccessibleNames", "Canvas")},
    {"palette", QT_TRANSLATE_NOOP("AccessibleNames", "Colors to choose from")},
    {"foregroundSwatch", QT_TRANSLATE_NOOP("AccessibleNames", "Drawing color")},
    {"backgroundSwatch", QT_TRANSLATE_NOOP("AccessibleNames", "Background color")},
    {"multiColorSwatch", QT_TRANSLATE_NOOP("AccessibleNames", "Multi color")},
    {"swapColorsButton", QT_TRANSLATE_NOOP("AccessibleNames", "Swap the colors")},
    {"penWidthGauge", QT_TRANSLATE_NOOP("AccessibleNames", "Pen width")},
    {"noiseGauge", QT_TRANSLATE_NOOP("AccessibleNames", "Noise")},
    {"transparencySlider", QT_TRANSLATE_NOOP("AccessibleNames", "Transparency")},
    {"mirrorCountBox", QT_TRANSLATE_NOOP("AccessibleNames", "Mirror count")},
    {"frameStrip", QT_TRANSLATE_NOOP("AccessibleNames", "Frames")},
    {"frameStripHandle", QT_TRANSLATE_NOOP("AccessibleNames", "Show or hide the frames")},
    {"playPositionBar", QT_TRANSLATE_NOOP("AccessibleNames", "Play position")},
};

// Looks for one letter of any script. A button labelled "+" or "..." fails and goes on to the
// later sources, down to its tool tip.
bool hasWords(const QString& text) {
    static const QRegularExpression letters(QStringLiteral("\\p{L}"));
    return letters.match(text).hasMatch();
}

// Stamps and most mirrors have a picture and no caption.
QString actionName(const QAction* action) {
    if (!action->text().isEmpty()) return action->text();
    const ActionEntry* entry = findAction(action->objectName());
    if (!entry) return {};
    // Icons count from 0 and the spoken numbers from 1, so icon 4 is read as "Stamp 5".
    if (entry->category == QLatin1String("Stamp"))
        return translated(QT_TRANSLATE_NOOP("AccessibleNames", "Stamp %1")).arg(entry->icon + 1);
    // The last digit of the tag tells whether there are reflections and the rest is the count: 61
    // gives "Mirror 6 with reflections", 100 gives "Mirror 10". Tag 0 has a caption and has
    // already returned above.
    if (entry->category == QLatin1String("Mirror"))
        return (entry->tag % 10
                    ? translated(QT_TRANSLATE_NOOP("AccessibleNames", "Mirror %1 with reflections"))
                    : translated(QT_TRANSLATE_NOOP("AccessibleNames", "Mirror %1")))
            .arg(entry->tag / 10);
    return {};
}

QString nameOf(const QWidget* widget) {
    for (const auto& control : PictureControls)
        if (widget->objectName() == QLatin1String(control.objectName))
            return translated(control.name);
    // Has to precede the general button test, because a QToolButton is a QAbstractButton too. One
    // without a default action falls through to that test.
    if (auto* tool = qobject_cast<const QToolButton*>(widget); tool && tool->defaultAction())
        return actionName(tool->defaultAction());
    // The ampersand that marks a keyboard mnemonic is dropped, so "&Close" is read as "Close".
    if (auto* button = qobject_cast<const QAbstractButton*>(widget);
        button && hasWords(button->text()))
        return button->text().remove(QLatin1Char('&'));
    if (auto* bar = qobject_cast<const TitleBar*>(widget)) return bar->caption();
    if (auto* link = qobject_cast<const LinkLabel*>(widget)) return link->text();
    if (auto* scroll = qobject_cast<const QScrollBar*>(widget))
        return scroll->orientation() == Qt::Horizontal
                   ? translated(QT_TRANSLATE_NOOP("AccessibleNames", "Scroll sideways"))
                   : translated(QT_TRANSLATE_NOOP("AccessibleNames", "Scroll up and down"));
    return widget->toolTip();
}

QString descriptionOf(const QWidget* widget) {
    if (auto* tool = qobject_cast<const QToolButton*>(widget); tool && tool->defaultAction())
        return tool->defaultAction()->toolTip();
    return widget->toolTip();
}

} // namespace

// Covers descendants at every depth but not root itself. Name and description are checked
// separately, and a later call fills only what is still empty, so it does not retranslate names
// given earlier.
void nameControls(QWidget* root) {
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (widget->accessibleName().isEmpty()) widget->setAccessibleName(nameOf(widget));
        if (widget->accessibleDescription().isEmpty())
            widget->setAccessibleDescription(descriptionOf(widget));
    }
}

} // namespace crayonix
