/*
 * Restores and stores the program's settings through one table and decides where the settings file
 * lies. A table row gives a key's section, default, range and the host calls that apply and read
 * it. restoreSettings and storeSettings both walk the table top to bottom, so the row order is the
 * order in which settings take effect. loadSettings and saveSettings wrap that walk in reading and
 * writing the ini file, with paths chosen by settingsLocation, where the file read and the file
 * written can differ.
 */
#include "app/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <climits>

#include "app/action_table.h"
#include "engine/rounding.h"

#ifndef CRAYONIX_INSTALLED_MARK
#define CRAYONIX_INSTALLED_MARK ""
#endif

namespace crayonix {

namespace {

using Type = SettingKey::Type;
using Panel = SettingsHost::Panel;
using Option = SettingsHost::InputOption;

constexpr int IntMin = INT_MIN;
constexpr int IntMax = INT_MAX;
// The width gauge's range grows with the window; this only keeps absurd values out.
constexpr int MaxPenWidth = 500;

int constant0(const SettingsHost&) {
    return 0;
}
int constant1(const SettingsHost&) {
    return 1;
}

} // namespace

// The order of the rows matters. Apart from the check row, a row without a restore function is
// taken for a window bound, and these are told apart only by their place, so the four must stay in
// the order left, top, width, height with no other such row before them.
const std::vector<SettingKey>& settingsTable() {
    static const std::vector<SettingKey> table = {
        {"Mirror", "Lines", Type::Boolean, constant1, 0, 1,
         [](SettingsHost& h, int v) { h.setMirrorLines(v != 0); },
         [](const SettingsHost& h) { return int(h.mirrorLines()); }, false},
        {"Mirror", "Mode", Type::Integer, constant0, 0, 1000,
         [](SettingsHost& h, int v) { h.setCustomMirrorCount(v); },
         [](const SettingsHost& h) { return h.mirrorCount(); }, false},
        {"Mirror", "Half", Type::Boolean, constant0, 0, 1,
         [](SettingsHost& h, int v) {
             // The custom mirror is applied here; a checked mirror action read later wins.
             h.setMirrorDouble(v == 0);
             // Has to come after the rows for the lines and the count, as it applies what they
             // have set.
             h.clickMirrorOk();
         },
         [](const SettingsHost& h) { return int(h.mirrorRotateOnly()); }, false},
        {"Main", "StampPlus", Type::Boolean, constant0, 0, 1,
         [](SettingsHost& h, int v) { h.setPanelExpanded(Panel::Stamp, v != 0); },
         [](const SettingsHost& h) { return int(h.panelExpanded(Panel::Stamp)); }, false},
        {"Main", "MirrorPlus", Type::Boolean, constant1, 0, 1,
         [](SettingsHost& h, int v) { h.setPanelExpanded(Panel::Mirror, v != 0); },
         [](const SettingsHost& h) { return int(h.panelExpanded(Panel::Mirror)); }, false},
        {"Main", "EditPlus", Type::Boolean, constant0, 0, 1,
         [](SettingsHost& h, int v) { h.setPanelExpanded(Panel::Edit, v != 0); },
         [](const SettingsHost& h) { return int(h.panelExpanded(Panel::Edit)); }, false},
        {"Main", "Transparency", Type::Integer, [](const SettingsHost&) { return 128; }, 128, 255,
         [](SettingsHost& h, int v) { h.setTransparency(v); },
         [](const SettingsHost& h) { return h.transparency(); }, false},
        // One key per check-action; the defaults are the action table's checked states.
        {"Check", "", Type::Checks, constant0, 0, 1, nullptr, nullptr, false},
        {"Pen", "ColorF", Type::Integer, constant0, -1, White,
         [](SettingsHost& h, int v) { h.setForegroundColor(v); },
         [](const SettingsHost& h) { return h.foregroundColor(); }, false},
        {"Pen", "ColorB", Type::Integer, [](const SettingsHost&) { return White; }, 0, White,
         [](SettingsHost& h, int v) { h.setBackgroundColor(v); },
         [](const SettingsHost& h) { return h.backgroundColor(); }, false},
        {"Pen", "Width", Type::Integer, [](const SettingsHost&) { return 5; }, 1, MaxPenWidth,
         [](SettingsHost& h, int v) { h.setPenWidth(v); },
         [](const SettingsHost& h) { return int(roundHalfEven(h.penWidth())); }, false},
        {"Pen", "Noise", Type::Integer, [](const SettingsHost&) { return 10; }, 0, 80,
         [](SettingsHost& h, int v) { h.setNoise(v); },
         [](const SettingsHost& h) { return h.noise(); }, false},
        {"Pen", "Pressure", Type::Boolean, constant0, 0, 1,
         [](SettingsHost& h, int v) { h.setInputOption(Option::Pressure, v != 0); },
         [](const SettingsHost& h) { return int(h.inputOption(Option::Pressure)); }, false},
        {"Main", "ColorPanel", Type::Integer, constant0, 0, 2,
         [](SettingsHost& h, int v) { h.setColorPanel(v); },
         [](const SettingsHost& h) { return h.colorPanel(); }, false},
        {"Main", "ClickLock", Type::Boolean, constant0, 0, 1,
         [](SettingsHost& h, int v) { h.setInputOption(Option::ClickLock, v != 0); },
         [](const SettingsHost& h) { return int(h.inputOption(Option::ClickLock)); }, false},
        {"Main", "KeyboardDrawing", Type::Boolean, constant0, 0, 1,
         [](SettingsHost& h, int v) { h.setInputOption(Option::KeyboardDrawing, v != 0); },
         [](const SettingsHost& h) { return int(h.inputOption(Option::KeyboardDrawing)); }, false},
        {"Main", "Sound", Type::Boolean, constant1, 0, 1,
         [](SettingsHost& h, int v) { h.setSoundOn(v != 0); },
         [](const SettingsHost& h) { return int(h.soundOn()); }, false},
        // The bounds are gathered by restoreSettings() and set together, left to height.
        {"Main", "Left", Type::Integer, [](const SettingsHost& h) { return h.windowBounds().x(); },
         IntMin, IntMax, nullptr, [](const SettingsHost& h) { return h.windowBounds().x(); }, true},
        {"Main", "Top", Type::Integer, [](const SettingsHost& h) { return h.windowBounds().y(); },
         IntMin, IntMax, nullptr, [](const SettingsHost& h) { return h.windowBounds().y(); }, true},
        {"Main", "Width", Type::Integer,
         [](const SettingsHost& h) { return h.windowBounds().width(); }, 1, IntMax, nullptr,
         [](const SettingsHost& h) { return h.windowBounds().width(); }, true},
        {"Main", "Height", Type::Integer,
         [](const SettingsHost& h) { return h.windowBounds().height(); }, 1, IntMax, nullptr,
         [](const SettingsHost& h) { return h.windowBounds().height(); }, true},
    };
    return table;
}

// Only the first character counts: "0" and "01" are false, "1" and "yes" are true. An empty text
// is no value, so the caller falls back to its default.
std::optional<bool> parseIniBool(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    return text[0] != u'0';
}

// Text such as "12px" and numbers too large for an int give no value, while spaces around the
// number are ignored.
std::optional<int> parseIniInt(const QString& text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return v;
}

namespace {

bool checkDefault(const QString& action) {
    const ActionEntry* entry = findAction(action);
    return entry && entry->checked;
}

// An absent or unreadable value gives the default, while a readable number outside the range is
// clamped: a pen width of "900" becomes 500, but "wide" becomes 5. The default itself is not
// clamped.
int readKey(const IniFile& ini, const SettingKey& k, const QString& key, int def) {
    const std::optional<QString> text = ini.value(QString::fromLatin1(k.section), key);
    if (!text) return def;
    if (k.type == Type::Integer) {
        const std::optional<int> v = parseIniInt(*text);
        return v ? std::clamp(*v, k.min, k.max) : def;
    }
    const std::optional<bool> b = parseIniBool(*text);
    return b ? int(*b) : def;
}

} // namespace

void restoreSettings(const IniFile& ini, SettingsHost& host) {
    const QRect current = host.windowBounds();
    // The order is that of the bounds' rows in the table, which fill this one after another
    // through boundIndex.
    int bounds[4] = {current.x(), current.y(), current.width(), current.height()};
    int boundIndex = 0;
    for (const SettingKey& k : settingsTable()) {
        if (k.type == Type::Checks) {
            // Only actions read as checked are run; one stored as "0" is left as the host has it.
            for (const QString& action : host.checkActionNames())
                if (readKey(ini, k, action, int(checkDefault(action)))) host.executeAction(action);
            continue;
        }
        const int value = readKey(ini, k, QString::fromLatin1(k.key), k.defaultValue(host));
        if (k.restore)
            k.restore(host, value);
        else if (boundIndex < 4)
            bounds[boundIndex++] = value;
    }
    host.setWindowBounds(QRect(bounds[0], bounds[1], bounds[2], bounds[3]));
}

void storeSettings(IniFile& ini, const SettingsHost& host) {
    const bool normal = host.windowIsNormal();
    for (const SettingKey& k : settingsTable()) {
        const QString section = QString::fromLatin1(k.section);
        if (k.type == Type::Checks) {
            for (const QString& action : host.checkActionNames())
                ini.setValue(section, action, host.actionChecked(action) ? "1" : "0");
            continue;
        }
        // Outside the normal window state the bounds are not written, so the values ini was loaded
        // with stay in it.
        if (k.normalStateOnly && !normal) continue;
        const int v = k.save(host);
        // Booleans are written as 1 or 0, which parseIniBool reads back.
        const QString text = k.type == Type::Boolean ? QString(v ? "1" : "0") : QString::number(v);
        ini.setValue(section, QString::fromLatin1(k.key), text);
    }
}

// Returns the bounds unchanged if the title strip can be reached on some screen, or if no screens
// are known; otherwise shrinks them to fit the first screen and centres them there. On a 1920 by
// 1080 screen starting at 0, 0, a window of 800 by 600 at left 1900 shows only 20 of the 50 pixels
// needed, so it moves to left 560, top 240.
QRect keepOnScreen(const QRect& bounds, const QList<QRect>& availableScreens) {
    // Reachable when a strip of the top edge (where the title bar is) lies on a screen.
    const QRect titleStrip(bounds.left(), bounds.top(), bounds.width(), 30);
    for (const QRect& screen : availableScreens) {
        const QRect common = screen.intersected(titleStrip);
        if (common.width() >= 50 && common.height() >= 10) return bounds;
    }
    if (availableScreens.isEmpty()) return bounds;
    const QRect screen = availableScreens.first();
    QRect placed(0, 0, std::min(bounds.width(), screen.width()),
                 std::min(bounds.height(), screen.height()));
    placed.moveCenter(screen.center());
    return placed;
}

namespace {

QString iniBesideExecutable(const QString& executablePath) {
    const QFileInfo exe(executablePath);
    const QString name = exe.fileName();
    // A dot at the very start is no suffix: "paint.exe" and "paint" both give "paint.ini", but
    // ".paint" gives ".paint.ini".
    const qsizetype dot = name.lastIndexOf(u'.');
    return QDir(exe.absolutePath()).filePath((dot > 0 ? name.left(dot) : name) + ".ini");
}

} // namespace

// A writable place beside the program, or no config folder, means one file for reading and
// writing. Otherwise the file in the config folder is written, and the one beside the program is
// read only as long as that file does not exist, so shipped settings serve the first start.
SettingsLocation settingsLocation(const QString& executablePath, const QString& configDir,
                                  bool besideExecutableWritable) {
    const QString besideExe = iniBesideExecutable(executablePath);
    if (besideExecutableWritable || configDir.isEmpty()) return {besideExe, besideExe};
    const QString inConfig = QDir(configDir).filePath(QFileInfo(besideExe).fileName());
    const bool readShipped = !QFileInfo::exists(inConfig) && QFileInfo::exists(besideExe);
    return {readShipped ? besideExe : inConfig, inConfig};
}

QString installedProgramMark() {
    return QStringLiteral(CRAYONIX_INSTALLED_MARK);
}

// The mark is a path relative to the program's folder: for /opt/app/bin/paint the mark
// ../share/mark is looked for at /opt/app/share/mark. It has to be a file; a folder of that name
// does not count.
bool isInstalledProgram(const QString& executablePath, const QString& installedMark) {
    if (installedMark.isEmpty()) return false;
    const QDir folder = QFileInfo(executablePath).absoluteDir();
    return QFileInfo(QDir::cleanPath(folder.filePath(installedMark))).isFile();
}

SettingsLocation settingsLocation(const QString& executablePath, const QString& configDir) {
    const QString besideExe = iniBesideExecutable(executablePath);
    const QFileInfo folder(QFileInfo(besideExe).absolutePath());
    const QFileInfo file(besideExe);
    // A settings file that does not exist yet is no hindrance, as it can be created in a writable
    // folder; an existing read-only one is.
    const bool writable = folder.isWritable() && (!file.exists() || file.isWritable());
    // Root can write /usr/bin: an installed program still keeps out of it.
    const bool installed =
        isInstalledProgram(executablePath, QStringLiteral(CRAYONIX_INSTALLED_MARK));
    return settingsLocation(executablePath, configDir, writable && !installed);
}

// Needs the application object for the program's path, and its name, on which the config folder
// depends.
SettingsLocation settingsLocation() {
    return settingsLocation(QCoreApplication::applicationFilePath(),
                            QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

void loadSettings(const SettingsLocation& where, SettingsHost& host) {
    IniFile ini;
    ini.load(where.readPath); // a missing file gives every default
    restoreSettings(ini, host);
}

bool saveSettings(const SettingsLocation& where, const SettingsHost& host) {
    IniFile ini;
    // Starts from the stored file so that keys storeSettings does not write, such as skipped
    // window bounds or ones the table does not know, are kept. The first save to a new place takes
    // them from the file that was read.
    if (!ini.load(where.writePath) && where.readPath != where.writePath) ini.load(where.readPath);
    storeSettings(ini, host);
    const QString folder = QFileInfo(where.writePath).absolutePath();
    // The config folder may not exist before the first save.
    if (!QDir().mkpath(folder)) return false;
    return ini.save(where.writePath);
}

} // namespace crayonix
