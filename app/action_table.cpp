/*
 * Builds the list of user commands once, on first use, and answers lookups on it. Entries are
 * appended in the order of ActionId, because both the lookup by id and the marking of held actions
 * use the id's number as the index. Button order is independent of that: each entry stores its
 * places, and a bar's sequence is sorted out of them on request. Texts stay in English here and
 * are only marked for translation, which happens where the QActions are made.
 */
#include "app/action_table.h"

#include <algorithm>
#include <iterator>

#include "tools/choosers.h"

namespace crayonix {

namespace {

using H = ActionHandler;
using T = ToolBarId;

// Indexed by the number of the ActionHandler, so the names must keep the order of that enum. The
// assertion below checks the count alone; two swapped names would still compile.
constexpr const char* HandlerNames[] = {
    "PenNormal",  "PenClock",      "PenCorner",  "PenPaint", "PenLine",    "PenRect",
    "PenEllipse", "PenTriangle",   "PenStamp",   "Mirror",   "Undo",       "ClearColor",
    "Clear",      "MoveLeft",      "MoveRight",  "MoveUp",   "MoveDown",   "Center",
    "ZoomIn",     "ZoomOut",       "FlipH",      "FlipV",    "RotateLeft", "RotateRight",
    "Invert",     "Open",          "Save",       "Play",     "Pause",      "Stop",
    "Slide",      "SaveAnimation", "FullScreen", "Sound",    "NewPage",    "Print",
    "Quit"};
static_assert(std::size(HandlerNames) == ActionHandlerCount);

// Follows the order of ToolBarId in the same way, again with only the count checked.
constexpr const char* ToolBarNames[] = {"penBar",  "stampBar", "mirrorBar",
                                        "editBar", "fileBar",  "playBar"};
static_assert(std::size(ToolBarNames) == static_cast<int>(ToolBarId::Count));

// Fills the fields an ordinary command needs and leaves the others at their defaults: no radio
// group, no category, visible, not checkable. Callers that need something else change the entry
// after it has been appended.
ActionEntry plain(ActionId id, const char* name, const char* caption, int icon,
                  QStringList shortcuts, H handler, std::vector<ToolBarPlace> places,
                  const char* hint = nullptr) {
    ActionEntry a;
    a.id = id;
    a.name = QString::fromLatin1(name);
    a.caption = QString::fromLatin1(caption);
    // Without a hint of its own the entry repeats its caption, so the hint is empty only when the
    // caption is.
    a.hint = hint ? QString::fromLatin1(hint) : a.caption;
    a.icon = icon;
    a.shortcuts = std::move(shortcuts);
    a.handler = handler;
    a.places = std::move(places);
    return a;
}

// Adds to a plain entry what makes it a pen: membership in the pens' radio group and the pen mode
// it selects. It takes exactly one shortcut and one place, on the pen bar.
ActionEntry pen(ActionId id, const char* name, const char* caption, int icon, const char* shortcut,
                H handler, PenMode mode, int position) {
    ActionEntry a = plain(id, name, caption, icon, {QString::fromLatin1(shortcut)}, handler,
                          {{T::Pens, position}});
    a.group = RadioGroup::Pens;
    a.penMode = mode;
    return a;
}

// Relies on the ids of a series being consecutive in ActionId: PenStamp01 with i = 4 gives
// PenStamp05. The range is not checked.
ActionId offset(ActionId first, int i) {
    return static_cast<ActionId>(static_cast<int>(first) + i);
}

// The entries have to be appended exactly in ActionId order. One left out or put elsewhere would
// shift those after it, so that ids find the wrong entry and the busy flags at the end land on
// other commands.
std::vector<ActionEntry> makeTable() {
    using A = ActionId;
    using P = PenMode;
    std::vector<ActionEntry> t;
    t.push_back(pen(A::PenNormal, "actPenNormal", QT_TRANSLATE_NOOP("Actions", "Normal Pen"), 0,
                    "Ctrl+1", H::PenNormal, P::Normal, 0));
    // back() is the entry just appended, so such an adjustment must directly follow its own
    // push_back. This one makes the normal pen the choice at start.
    t.back().checked = true;
    t.push_back(pen(A::PenClock, "actPenClock", QT_TRANSLATE_NOOP("Actions", "Clock Pen"), 1,
                    "Ctrl+2", H::PenClock, P::Clock, 1));
    t.push_back(pen(A::PenCorner, "actPenCorner", QT_TRANSLATE_NOOP("Actions", "Corner Pen"), 2,
                    "Ctrl+3", H::PenCorner, P::Corner, 2));
    t.push_back(pen(A::PenPaint, "actPenPaint", QT_TRANSLATE_NOOP("Actions", "Paint"), 3, "Ctrl+4",
                    H::PenPaint, P::Paint, 3));
    // The icon number is independent of the place on the bar: this pen has picture 39 but stands
    // at position 4, right after Paint.
    t.push_back(pen(A::PenLine, "actPenLine", QT_TRANSLATE_NOOP("Actions", "Line"), 39, "Ctrl+5",
                    H::PenLine, P::Line, 4));
    t.push_back(pen(A::PenRect, "actPenRect", QT_TRANSLATE_NOOP("Actions", "Rectangle"), 40,
                    "Ctrl+6", H::PenRect, P::Rectangle, 5));
    t.push_back(pen(A::PenEllipse, "actPenEllipse", QT_TRANSLATE_NOOP("Actions", "Ellipse"), 41,
                    "Ctrl+7", H::PenEllipse, P::Ellipse, 6));
    t.push_back(pen(A::PenTriangle, "actPenTriangle", QT_TRANSLATE_NOOP("Actions", "Triangle"), 42,
                    "Ctrl+8", H::PenTriangle, P::Triangle, 7));

    // Stamps: the icon index is the stamp index the handler selects.
    for (int i = 0; i < 20; ++i) {
        ActionEntry a;
        a.id = offset(A::PenStamp01, i);
        // Pads to two digits, so i = 0 gives "actPenStamp01" and i = 11 gives "actPenStamp12".
        a.name = QStringLiteral("actPenStamp%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        a.iconList = IconList::Stamp;
        a.icon = i;
        // Sharing the group with the pens means that choosing a stamp unchecks the pen, and the
        // other way round.
        a.group = RadioGroup::Pens;
        a.category = QStringLiteral("Stamp");
        // All the stamps run one handler, which receives the action's id and can tell from it
        // which stamp was chosen.
        a.handler = H::PenStamp;
        a.penMode = P::Stamp;
        a.places = {{T::Stamps, i}};
        t.push_back(a);
    }

    // Mirrors: the tag is the mode.
    for (int i = 0; i < static_cast<int>(MirrorTags.size()); ++i) {
        ActionEntry a;
        // MirrorTags must have one tag for each id from Mirror00 to Mirror101, in that order. Any
        // other number would shift Undo and all that follows it.
        a.id = offset(A::Mirror00, i);
        // Two digits are a minimum, not a limit: tag 0 gives "actMirror00" and tag 100 gives
        // "actMirror100".
        a.name = QStringLiteral("actMirror%1").arg(MirrorTags[i], 2, 10, QLatin1Char('0'));
        // The sixteen mirror ids take pictures 4 to 19, between Paint's 3 and Undo's 20.
        a.icon = 4 + i;
        a.tag = MirrorTags[i];
        a.group = RadioGroup::Mirrors;
        a.category = QStringLiteral("Mirror");
        a.handler = H::Mirror;
        a.places = {{T::Mirrors, i}};
        // Only the first mirror gets a caption. The others stay without text, and the accessible
        // name is then built from the tag.
        if (i == 0) {
            a.caption = a.hint = QStringLiteral(QT_TRANSLATE_NOOP("Actions", "Off"));
            a.checked = true;
        }
        t.push_back(a);
    }

    // The edit bar's order differs from the list's.
    t.push_back(plain(A::Undo, "actUndo", QT_TRANSLATE_NOOP("Actions", "Undo"), 20, {"Ctrl+Z"},
                      H::Undo, {{T::Edit, 0}}));
    // Runs the same handler as Undo; the id passed along is what tells the two apart.
    t.push_back(plain(A::Redo, "actRedo", QT_TRANSLATE_NOOP("Actions", "Redo"), 21,
                      {"Ctrl+Shift+Z"}, H::Undo, {{T::Edit, 1}}));
    t.push_back(plain(A::ClearColor, "actClearColor",
                      QT_TRANSLATE_NOOP("Actions", "Clear with Color"), 38, {}, H::ClearColor,
                      {{T::Edit, 2}}));
    // One action with a button on two bars, so both buttons share its shortcut and its enabled
    // state.
    t.push_back(plain(A::Clear, "actClear", QT_TRANSLATE_NOOP("Actions", "Clear All"), 22,
                      {"Ctrl+Del"}, H::Clear, {{T::Edit, 3}, {T::File, 0}}));
    t.push_back(plain(A::MoveLeft, "actMoveLeft", QT_TRANSLATE_NOOP("Actions", "Move Left"), 23,
                      {"Ctrl+Left"}, H::MoveLeft, {{T::Edit, 4}}));
    t.push_back(plain(A::MoveRight, "actMoveRight", QT_TRANSLATE_NOOP("Actions", "Move Right"), 24,
                      {"Ctrl+Right"}, H::MoveRight, {{T::Edit, 5}}));
    t.push_back(plain(A::MoveUp, "actMoveUp", QT_TRANSLATE_NOOP("Actions", "Move Up"), 25,
                      {"Ctrl+Up"}, H::MoveUp, {{T::Edit, 6}}));
    t.push_back(plain(A::MoveDown, "actMoveDown", QT_TRANSLATE_NOOP("Actions", "Move Down"), 26,
                      {"Ctrl+Down"}, H::MoveDown, {{T::Edit, 7}}));
    // Stands here because of its id, yet comes last on the edit bar with position 15.
    t.push_back(plain(A::Center, "actCenter", QT_TRANSLATE_NOOP("Actions", "Move to Center"), 46,
                      {}, H::Center, {{T::Edit, 15}}));
    // "=" and "+" share a key; either one answers.
    t.push_back(plain(A::ZoomIn, "actZoomIn", QT_TRANSLATE_NOOP("Actions", "Zoom In"), 27,
                      {"Ctrl+=", "Ctrl++"}, H::ZoomIn, {{T::Edit, 10}}));
    t.push_back(plain(A::ZoomOut, "actZoomOut", QT_TRANSLATE_NOOP("Actions", "Zoom Out"), 28,
                      {"Ctrl+-"}, H::ZoomOut, {{T::Edit, 11}}));
    t.push_back(plain(A::FlipH, "actFlipH", QT_TRANSLATE_NOOP("Actions", "Flip Horizontal"), 29, {},
                      H::FlipH, {{T::Edit, 8}}));
    t.push_back(plain(A::FlipV, "actFlipV", QT_TRANSLATE_NOOP("Actions", "Flip Vertical"), 30, {},
                      H::FlipV, {{T::Edit, 9}}));
    t.push_back(plain(A::RotateLeft, "actRotateLeft", QT_TRANSLATE_NOOP("Actions", "Rotate Left"),
                      44, {"Shift+Left"}, H::RotateLeft, {{T::Edit, 12}},
                      QT_TRANSLATE_NOOP("Actions", "Rotate Left (2 degrees, 45 with Shift)")));
    t.push_back(plain(A::RotateRight, "actRotateRight",
                      QT_TRANSLATE_NOOP("Actions", "Rotate Right"), 45, {"Shift+Right"},
                      H::RotateRight, {{T::Edit, 13}},
                      QT_TRANSLATE_NOOP("Actions", "Rotate Right (2 degrees, 45 with Shift)")));
    t.push_back(plain(A::Invert, "actInvert", QT_TRANSLATE_NOOP("Actions", "Invert Colors"), 43, {},
                      H::Invert, {{T::Edit, 14}}));
    t.push_back(plain(A::Open, "actOpen", QT_TRANSLATE_NOOP("Actions", "Open"), 31, {"Ctrl+O"},
                      H::Open, {{T::File, 2}}));
    t.push_back(plain(A::Save, "actSave", QT_TRANSLATE_NOOP("Actions", "Save"), 32, {"Ctrl+S"},
                      H::Save, {{T::File, 3}}));
    t.push_back(plain(A::Play, "actPlay", QT_TRANSLATE_NOOP("Actions", "Play"), 33, {}, H::Play,
                      {{T::Play, 0}}));
    t.push_back(plain(A::Pause, "actPause", QT_TRANSLATE_NOOP("Actions", "Pause"), 34, {}, H::Pause,
                      {{T::Play, 1}}));
    // Starts hidden, as Stop does, which leaves Play and the two buttons after Stop showing on the
    // play bar.
    t.back().visible = false;
    t.push_back(plain(A::Stop, "actStop", QT_TRANSLATE_NOOP("Actions", "Stop"), 35, {}, H::Stop,
                      {{T::Play, 2}}));
    t.back().visible = false;
    t.push_back(plain(A::Slide, "actSlide", QT_TRANSLATE_NOOP("Actions", "Add Frame"), 37, {},
                      H::Slide, {{T::Play, 3}}));
    // Stays during playback: what is playing can be saved at once (the whole drawing).
    t.push_back(plain(A::SaveAnimation, "actSaveAnimation",
                      QT_TRANSLATE_NOOP("Actions", "Save Animation"), 47, {"Ctrl+Shift+S"},
                      H::SaveAnimation, {{T::Play, 4}}));
    // The platform's full-screen key; no button: a child would leave full screen by mistake.
    t.push_back(plain(A::FullScreen, "actFullScreen", QT_TRANSLATE_NOOP("Actions", "Full Screen"),
                      -1, {"F11"}, H::FullScreen, {}));
    // Its button is in the pens' title, not in a tool bar.
    t.push_back(
        plain(A::Sound, "actSound", QT_TRANSLATE_NOOP("Actions", "Sound"), 50, {}, H::Sound, {}));
    // An on/off switch of its own: it belongs to no radio group, so it has to be made checkable
    // explicitly. It starts switched on.
    t.back().checkable = true;
    t.back().checked = true;
    // Between Clear All and Open: the other ways to a new drawing.
    t.push_back(plain(A::NewPage, "actNewPage", QT_TRANSLATE_NOOP("Actions", "New Page"), 49,
                      {"Ctrl+N"}, H::NewPage, {{T::File, 1}},
                      QT_TRANSLATE_NOOP("Actions", "New Page to Color In")));
    t.push_back(plain(A::Print, "actPrint", QT_TRANSLATE_NOOP("Actions", "Print"), 48, {"Ctrl+P"},
                      H::Print, {{T::File, 4}}, QT_TRANSLATE_NOOP("Actions", "Print the picture")));
    // Closes the window as its close button does; no button of its own.
    t.push_back(plain(A::Quit, "actQuit", QT_TRANSLATE_NOOP("Actions", "Quit"), -1, {"Ctrl+Q"},
                      H::Quit, {}));

    // What would change or read the drawing waits for long work on it; Clear and Open stay
    // (they drop that work), and so do the tools.
    for (A id :
         {A::Undo,        A::Redo,          A::MoveLeft, A::MoveRight, A::MoveUp, A::MoveDown,
          A::Center,      A::ZoomIn,        A::ZoomOut,  A::FlipH,     A::FlipV,  A::RotateLeft,
          A::RotateRight, A::Invert,        A::Save,     A::Play,      A::Pause,  A::Stop,
          A::Slide,       A::SaveAnimation, A::Print})
        t[size_t(id)].heldWhileBusy = true;
    return t;
}

} // namespace

// The handler must be a real one; Count, the default of an entry not filled in, lies one past the
// end of the names.
QString handlerName(ActionHandler handler) {
    return QString::fromLatin1(HandlerNames[static_cast<int>(handler)]);
}

QString toolBarName(ToolBarId bar) {
    return QString::fromLatin1(ToolBarNames[static_cast<int>(bar)]);
}

// Initialised on the first call and constant afterwards, so references and pointers to entries
// stay valid while the program runs.
const std::vector<ActionEntry>& actionTable() {
    static const std::vector<ActionEntry> table = makeTable();
    return table;
}

// The id's number is the index. ActionId::Count is out of range, and at() throws std::out_of_range
// for it.
const ActionEntry& actionEntry(ActionId id) {
    return actionTable().at(static_cast<int>(id));
}

// Compares the full name with regard to case. A name not in the table, the empty one included,
// gives nullptr, which callers must check.
const ActionEntry* findAction(const QString& name) {
    for (const ActionEntry& a : actionTable())
        if (a.name == name) return &a;
    return nullptr;
}

// Collects position and id for each place on this bar. The file bar comes out as Clear, NewPage,
// Open, Save, Print, although NewPage is listed long after Save. Only the order of the positions
// counts, so a gap between them leaves no empty slot in the result.
std::vector<ActionId> toolBarActions(ToolBarId bar) {
    std::vector<std::pair<int, ActionId>> placed;
    for (const ActionEntry& a : actionTable())
        for (const ToolBarPlace& place : a.places)
            if (place.bar == bar) placed.emplace_back(place.position, a.id);
    // Pairs compare by position first and then by id, so two actions given the same position would
    // follow table order.
    std::sort(placed.begin(), placed.end());
    std::vector<ActionId> ids;
    for (const auto& [position, id] : placed) ids.push_back(id);
    return ids;
}

} // namespace crayonix
