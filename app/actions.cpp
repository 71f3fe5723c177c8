/*
 * Turns the action table into QActions on a window, sends each trigger to the handler bound for
 * it, and works out which actions are enabled. Handlers are looked up at the moment of the
 * trigger, so they can be bound after construction, but all must be bound before the user can act;
 * a missing one ends the program. Availability keeps its reasons for disabling apart and
 * recomputes every action whenever one of them changes.
 */
#include "app/actions.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QWidget>

#include "assets/pictures.h"

namespace crayonix {

namespace {
// The table keeps the English texts; the window shows them in the user's language.
QString translatedAction(const QString& text) {
    // An empty caption stays empty, which is how the accessible names recognise an action that
    // needs a numbered name.
    if (text.isEmpty()) return text;
    return QCoreApplication::translate("Actions", text.toUtf8().constData());
}
} // namespace

// The window owns the groups and the actions. The connections capture this list, so it must live
// as long as the actions can be triggered.
ActionList::ActionList(QWidget& window) {
    m_pens = new QActionGroup(&window);
    m_mirrors = new QActionGroup(&window);
    // Optional: the custom mirror leaves every preset unchecked.
    m_pens->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    m_mirrors->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);

    for (const ActionEntry& entry : actionTable()) {
        auto* a = new QAction(&window);
        a->setObjectName(entry.name);
        a->setText(translatedAction(entry.caption));
        a->setProperty("hint", translatedAction(entry.hint));
        a->setProperty("tag", entry.tag);
        a->setProperty("imageIndex", entry.icon);
        a->setProperty("category", entry.category);
        // Buttons take the picture drawn for the screen's density.
        a->setIcon(entry.iconList == IconList::Stamp ? pictures::stampIcon(entry.icon)
                                                     : pictures::mainIcon(entry.icon));
        QList<QKeySequence> keys;
        for (const QString& s : entry.shortcuts)
            keys.append(QKeySequence::fromString(s, QKeySequence::PortableText));
        a->setShortcuts(keys);
        // Setting the initial check emits toggled but not triggered, so no handler runs during
        // construction.
        if (entry.group != RadioGroup::None) {
            a->setCheckable(true);
            group(entry.group)->addAction(a);
            a->setChecked(entry.checked);
        } else if (entry.checkable) {
            a->setCheckable(true);
            a->setChecked(entry.checked);
        }
        a->setVisible(entry.visible);
        const ActionId id = entry.id;
        QObject::connect(a, &QAction::triggered, a, [this, id] { run(id); });
        window.addAction(a); // shortcuts answer even when the button is scrolled or folded away
        m_actions[static_cast<int>(id)] = a;
    }
}

QActionGroup* ActionList::group(RadioGroup group) const {
    switch (group) {
    case RadioGroup::Pens:
        return m_pens;
    case RadioGroup::Mirrors:
        return m_mirrors;
    case RadioGroup::None:
        break;
    }
    return nullptr;
}

void ActionList::bind(ActionHandler handler, Handler run) {
    m_handlers.at(static_cast<int>(handler)) = std::move(run);
}

// Handlers shared by several actions are reported once: without a stamp handler the list has a
// single "PenStamp", not twenty.
QStringList ActionList::unboundHandlers() const {
    QStringList names;
    for (const ActionEntry& entry : actionTable()) {
        const QString name = handlerName(entry.handler);
        if (!m_handlers[static_cast<int>(entry.handler)] && !names.contains(name)) names << name;
    }
    return names;
}

void ActionList::requireAllBound() const {
    const QStringList missing = unboundHandlers();
    if (!missing.isEmpty())
        qFatal("Actions without a handler: %s", qPrintable(missing.join(QStringLiteral(", "))));
}

// Counts overlapping work: after two starts and one end the count is 1 and the actions stay held.
// An end without a start is ignored, so the count cannot go below zero.
void ActionAvailability::setBusy(bool busy) {
    if (!busy && m_busy == 0) return;
    m_busy += busy ? 1 : -1;
    apply();
}

void ActionAvailability::setExporting(bool exporting) {
    m_exporting = exporting;
    apply();
}

void ActionAvailability::setForbidden(bool print, bool quit, bool fileDialogs, bool sound) {
    m_printForbidden = print;
    m_quitForbidden = quit;
    m_fileDialogsForbidden = fileDialogs;
    m_soundForbidden = sound;
    apply();
}

// Starts from all the reasons each time, so ending one does not enable an action that another
// still holds. SaveAnimation, for example, waits for busy work, a running export and the ban on
// file dialogs.
void ActionAvailability::apply() {
    for (const ActionEntry& entry : actionTable()) {
        const bool forbidden = (entry.id == ActionId::Print && m_printForbidden) ||
                               (entry.id == ActionId::Quit && m_quitForbidden) ||
                               (entry.id == ActionId::SaveAnimation && m_fileDialogsForbidden) ||
                               (entry.id == ActionId::Sound && m_soundForbidden);
        const bool held = forbidden || (entry.heldWhileBusy && m_busy > 0) ||
                          (entry.id == ActionId::SaveAnimation && m_exporting);
        m_actions.action(entry.id)->setEnabled(!held);
    }
}

void ActionList::run(ActionId id) {
    const Handler& handler = m_handlers[static_cast<int>(actionEntry(id).handler)];
    if (!handler) qFatal("%s has no handler", qPrintable(actionEntry(id).name));
    handler(id);
}

} // namespace crayonix
