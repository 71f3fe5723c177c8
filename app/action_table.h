#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace crayonix {

/// Which image list an action's icon comes from.
enum class IconList { Main, Stamp };

/// One user command: everything the buttons, the shortcuts and the settings are made from.
struct ActionEntry {
    QString name;    // actPenNormal
    QString caption; // "Normal Pen"; empty for stamps and most mirrors
    QString hint;    // equal to the caption unless given
    IconList iconList = IconList::Main;
    int icon = 0;          // index into imlMain or imlStamp
    QStringList shortcuts; // declared with Ctrl, portable text; the first is the main one
    int group = 0;         // radio group: 1 pens and stamps, 2 mirrors, 0 none
    int tag = 0;           // mirror mode (count * 10 + reflect)
    QString category;      // "Stamp", "Mirror" or empty
    QString handler;       // actPenNormalExecute
    bool visible = true;   // Pause and Stop start hidden
    bool checked = false;  // actPenNormal and actMirror00 start checked
};

/// The action list aclMain, in declaration order.
const std::vector<ActionEntry>& actionTable();
/// The entry of that name, or nullptr.
const ActionEntry* findAction(const QString& name);

/// Radio groups.
inline constexpr int PenGroup = 1;
inline constexpr int MirrorGroup = 2;

} // namespace crayonix
