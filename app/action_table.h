#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "engine/tool_settings.h"

namespace crayonix {

/// Every action of the action list aclMain, in list order.
enum class ActionId : int {
    PenNormal,
    PenClock,
    PenCorner,
    PenPaint,
    PenLine,
    PenRect,
    PenEllipse,
    PenTriangle,
    PenStamp01,
    PenStamp02,
    PenStamp03,
    PenStamp04,
    PenStamp05,
    PenStamp06,
    PenStamp07,
    PenStamp08,
    PenStamp09,
    PenStamp10,
    PenStamp11,
    PenStamp12,
    PenStamp13,
    PenStamp14,
    PenStamp15,
    PenStamp16,
    PenStamp17,
    PenStamp18,
    PenStamp19,
    PenStamp20,
    Mirror00,
    Mirror11,
    Mirror20,
    Mirror21,
    Mirror30,
    Mirror31,
    Mirror40,
    Mirror41,
    Mirror50,
    Mirror51,
    Mirror60,
    Mirror61,
    Mirror80,
    Mirror81,
    Mirror100,
    Mirror101,
    Undo,
    Redo,
    ClearColor,
    Clear,
    MoveLeft,
    MoveRight,
    MoveUp,
    MoveDown,
    Center,
    ZoomIn,
    ZoomOut,
    FlipH,
    FlipV,
    RotateLeft,
    RotateRight,
    Invert,
    Open,
    Save,
    Play,
    Pause,
    Stop,
    Slide,
    SaveAnimation,
    FullScreen,
    Sound,
    NewPage,
    Print,
    Quit,
    Count
};
inline constexpr int ActionCount = static_cast<int>(ActionId::Count);

/// The handlers the actions run; several actions may share one.
enum class ActionHandler : int {
    PenNormal,
    PenClock,
    PenCorner,
    PenPaint,
    PenLine,
    PenRect,
    PenEllipse,
    PenTriangle,
    PenStamp,
    Mirror,
    Undo,
    ClearColor,
    Clear,
    MoveLeft,
    MoveRight,
    MoveUp,
    MoveDown,
    Center,
    ZoomIn,
    ZoomOut,
    FlipH,
    FlipV,
    RotateLeft,
    RotateRight,
    Invert,
    Open,
    Save,
    Play,
    Pause,
    Stop,
    Slide,
    SaveAnimation,
    FullScreen,
    Sound,
    NewPage,
    Print,
    Quit,
    Count
};
inline constexpr int ActionHandlerCount = static_cast<int>(ActionHandler::Count);
/// The handler's name, "Undo".
QString handlerName(ActionHandler handler);

/// The tool bars made of action buttons.
enum class ToolBarId : int { Pens, Stamps, Mirrors, Edit, File, Play, Count };
/// The tool bar's component name, "editBar".
QString toolBarName(ToolBarId bar);

/// Which image list an action's icon comes from.
enum class IconList { Main, Stamp };

/// Check-actions come in two radio groups: the pens with the stamps, and the mirrors.
enum class RadioGroup { None = 0, Pens = 1, Mirrors = 2 };

/// An action's button: its tool bar and its place there, counted from 0 in reading order.
struct ToolBarPlace {
    ToolBarId bar;
    int position;
};

/// One user command: everything its buttons, shortcuts and settings key are made from.
struct ActionEntry {
    ActionId id = ActionId::Count;
    QString name;    // actPenNormal
    QString caption; // "Normal Pen"; empty for stamps and most mirrors
    QString hint;    // equal to the caption unless given
    IconList iconList = IconList::Main;
    int icon = 0;          // index into imlMain or imlStamp; a stamp's is its stamp index
    QStringList shortcuts; // declared with Ctrl, portable text; the first is the main one
    RadioGroup group = RadioGroup::None;
    int tag = 0;      // mirror mode (count * 10 + reflect)
    QString category; // "Stamp", "Mirror" or empty
    ActionHandler handler = ActionHandler::Count;
    PenMode penMode = PenMode::Normal; // the pen a pen or stamp action selects
    bool visible = true;               // Pause and Stop start hidden
    bool checked = false;              // actPenNormal and actMirror00 start checked
    bool checkable = false;            // an on/off switch outside the radio groups
    bool heldWhileBusy = false;        // waits while long work on the drawing is under way
    std::vector<ToolBarPlace> places;  // actClear has a button in two bars
};

/// The action list, in declaration order: entry i has the id i.
const std::vector<ActionEntry>& actionTable();
const ActionEntry& actionEntry(ActionId id);
/// The entry of that name, or nullptr.
const ActionEntry* findAction(const QString& name);
/// The actions with a button on the bar, in the order of the buttons.
std::vector<ActionId> toolBarActions(ToolBarId bar);

} // namespace crayonix
