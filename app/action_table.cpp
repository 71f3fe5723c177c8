#include "app/action_table.h"

namespace crayonix {

namespace {

ActionEntry plain(const char* name, const char* caption, int icon, QStringList shortcuts,
                  const char* handler, const char* hint = nullptr) {
    ActionEntry a;
    a.name = QString::fromLatin1(name);
    a.caption = QString::fromLatin1(caption);
    a.hint = hint ? QString::fromLatin1(hint) : a.caption;
    a.icon = icon;
    a.shortcuts = std::move(shortcuts);
    a.handler = QString::fromLatin1(handler);
    return a;
}

ActionEntry pen(const char* name, const char* caption, int icon, const char* shortcut,
                const char* handler) {
    ActionEntry a = plain(name, caption, icon, {QString::fromLatin1(shortcut)}, handler);
    a.group = PenGroup;
    return a;
}

std::vector<ActionEntry> makeTable() {
    std::vector<ActionEntry> t;
    t.push_back(pen("actPenNormal", "Normal Pen", 0, "Ctrl+1", "actPenNormalExecute"));
    t.back().checked = true;
    t.push_back(pen("actPenClock", "Clock Pen", 1, "Ctrl+2", "actPenClockExecute"));
    t.push_back(pen("actPenCorner", "Corner Pen", 2, "Ctrl+3", "actPenCornerExecute"));
    t.push_back(pen("actPenPaint", "Paint", 3, "Ctrl+4", "actPenPaintExecute"));
    t.push_back(pen("actPenLine", "Line", 39, "Ctrl+5", "actPenLineExecute"));
    t.push_back(pen("actPenRect", "Rectangle", 40, "Ctrl+6", "actPenRectExecute"));
    t.push_back(pen("actPenEllipse", "Ellipse", 41, "Ctrl+7", "actPenEllipseExecute"));
    t.push_back(pen("actPenTriangle", "Triangle", 42, "Ctrl+8", "actPenTriangleExecute"));

    // Stamps: the icon index is the stamp index the handler selects.
    for (int i = 0; i < 20; ++i) {
        ActionEntry a;
        a.name = QStringLiteral("actPenStamp%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        a.iconList = IconList::Stamp;
        a.icon = i;
        a.group = PenGroup;
        a.category = QStringLiteral("Stamp");
        a.handler = QStringLiteral("actPenStampExecute");
        t.push_back(a);
    }

    // Mirrors: the tag is the mode, count * 10 + 1 with reflections, + 0 without.
    static const int tags[] = {0, 11, 20, 21, 30, 31, 40, 41, 50, 51, 60, 61, 80, 81, 100, 101};
    for (int i = 0; i < 16; ++i) {
        ActionEntry a;
        a.name = QStringLiteral("actMirror%1").arg(tags[i], 2, 10, QLatin1Char('0'));
        a.icon = 4 + i;
        a.tag = tags[i];
        a.group = MirrorGroup;
        a.category = QStringLiteral("Mirror");
        a.handler = QStringLiteral("actMirrorExecute");
        if (i == 0) {
            a.caption = a.hint = QStringLiteral("Off");
            a.checked = true;
        }
        t.push_back(a);
    }

    t.push_back(plain("actUndo", "Undo", 20, {"Ctrl+Z"}, "actUndoExecute"));
    t.push_back(plain("actRedo", "Redo", 21, {"Ctrl+Shift+Z"}, "actUndoExecute"));
    t.push_back(plain("actClearColor", "Clear with Color", 38, {}, "actClearColorExecute"));
    t.push_back(plain("actClear", "Clear All", 22, {"Ctrl+Del"}, "actClearExecute"));
    t.push_back(plain("actMoveLeft", "Move Left", 23, {"Ctrl+Left"}, "actMoveLeftExecute"));
    t.push_back(plain("actMoveRight", "Move Right", 24, {"Ctrl+Right"}, "actMoveRightExecute"));
    t.push_back(plain("actMoveUp", "Move Up", 25, {"Ctrl+Up"}, "actMoveUpExecute"));
    t.push_back(plain("actMoveDown", "Move Down", 26, {"Ctrl+Down"}, "actMoveDownExecute"));
    t.push_back(plain("actCenter", "Move to Center", 46, {}, "actCenterExecute"));
    // "=" and "+" share a key; either one answers.
    t.push_back(plain("actZoomIn", "Zoom In", 27, {"Ctrl+=", "Ctrl++"}, "actZoomInExecute"));
    t.push_back(plain("actZoomOut", "Zoom Out", 28, {"Ctrl+-"}, "actZoomOutExecute"));
    t.push_back(plain("actFlipH", "Flip Horizontal", 29, {}, "actFlipHExecute"));
    t.push_back(plain("actFlipV", "Flip Vertical", 30, {}, "actFlipVExecute"));
    t.push_back(plain("actRotateLeft", "Rotate Left", 44, {"Shift+Left"}, "actRotateLeftExecute",
                      "Rotate Left (5 degrees)"));
    t.push_back(plain("actRotateRight", "Rotate Right", 45, {"Shift+Right"},
                      "actRotateRightExecute", "Rotate Right (5 degrees)"));
    t.push_back(plain("actInvert", "Invert Colors", 43, {}, "actInvertExecute"));
    t.push_back(plain("actOpen", "Open", 31, {"Ctrl+O"}, "actOpenExecute"));
    t.push_back(plain("actSave", "Save", 32, {"Ctrl+S"}, "actSaveExecute"));
    t.push_back(plain("actPlay", "Play", 33, {}, "actPlayExecute"));
    t.push_back(plain("actPause", "Pause", 34, {}, "actPauseExecute"));
    t.back().visible = false;
    t.push_back(plain("actStop", "Stop", 35, {}, "actStopExecute"));
    t.back().visible = false;
    t.push_back(plain("actSlide", "Add Frame", 37, {}, "actSlideExecute"));
    return t;
}

} // namespace

const std::vector<ActionEntry>& actionTable() {
    static const std::vector<ActionEntry> table = makeTable();
    return table;
}

const ActionEntry* findAction(const QString& name) {
    for (const ActionEntry& a : actionTable())
        if (a.name == name) return &a;
    return nullptr;
}

} // namespace crayonix
