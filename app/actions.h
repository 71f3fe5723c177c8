#pragma once

#include <QStringList>
#include <array>
#include <functional>

#include "app/action_table.h"

class QAction;
class QActionGroup;
class QWidget;

namespace crayonix {

/// The actions of the action table as QActions of the window, and the handlers they run.
/// Every handler is bound by its id; requireAllBound() stops the program at start-up when
/// one is missing, so no button can silently do nothing.
class ActionList {
public:
    /// Runs with the action that fired.
    using Handler = std::function<void(ActionId sender)>;

    /// Makes every action of the table as a child of window, whose shortcuts they answer.
    explicit ActionList(QWidget& window);

    QAction* action(ActionId id) const { return m_actions.at(static_cast<int>(id)); }
    QActionGroup* group(RadioGroup group) const;

    /// Every action naming handler runs run from now on.
    void bind(ActionHandler handler, Handler run);
    /// The names of the handlers not bound yet, in table order.
    QStringList unboundHandlers() const;
    /// Ends the program with a message naming them when any handler is unbound.
    void requireAllBound() const;

private:
    void run(ActionId id);

    std::array<QAction*, ActionCount> m_actions{};
    std::array<Handler, ActionHandlerCount> m_handlers;
    QActionGroup* m_pens = nullptr;
    QActionGroup* m_mirrors = nullptr;
};

/// Which actions may run now: the one place that enables and disables them. Long work on the
/// drawing (a render, a read) holds back what would change or read it; an export under way
/// holds Save Animation.
class ActionAvailability {
public:
    explicit ActionAvailability(const ActionList& actions) : m_actions(actions) {}
    /// Long work begins (true) or ends (false); nested.
    void setBusy(bool busy);
    bool isBusy() const { return m_busy > 0; }
    void setExporting(bool exporting);
    /// What a classroom profile forbids: printing, quitting, the file dialogs (Save Animation
    /// has no other way to choose its file), switching the sound.
    void setForbidden(bool print, bool quit, bool fileDialogs, bool sound = false);

private:
    void apply();

    const ActionList& m_actions;
    int m_busy = 0;
    bool m_exporting = false;
    bool m_printForbidden = false;
    bool m_quitForbidden = false;
    bool m_fileDialogsForbidden = false;
    bool m_soundForbidden = false;
};

} // namespace crayonix
