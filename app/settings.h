#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "app/ini_file.h"

namespace crayonix {

/// The few things the settings read and restore: tool panels, colours, pen and window.
/// The main window implements it; tests use a fake.
class SettingsHost {
public:
    virtual ~SettingsHost() = default;

    enum class Panel { Stamp, Mirror, Edit };

    // Mirror: mirrorLinesBox, mirrorCountBox, mirrorDoubleBox, mirrorOkButton.
    virtual bool mirrorLines() const = 0;
    virtual void setMirrorLines(bool on) = 0;
    virtual int mirrorCount() const = 0;
    virtual void setCustomMirrorCount(int count) = 0; // mirrorCountBox
    virtual bool mirrorRotateOnly() const = 0;
    virtual void setMirrorDouble(bool on) = 0; // mirrorDoubleBox
    virtual void clickMirrorOk() = 0;          // mirrorOkClicked
    // The More/Less panels: expanded when "More" is hidden.
    virtual bool panelExpanded(Panel panel) const = 0;
    virtual void setPanelExpanded(Panel panel, bool expanded) = 0; // the Plus/Minus click
    virtual int transparency() const = 0;                          // transparencySlider
    virtual void setTransparency(int position) = 0;
    // The check-actions of the two radio groups, in action-list order.
    virtual QStringList checkActionNames() const = 0;
    virtual bool actionChecked(const QString& name) const = 0;
    virtual void executeAction(const QString& name) = 0;
    // Pen.
    virtual int foregroundColor() const = 0;
    virtual void setForegroundColor(int color) = 0;
    virtual int backgroundColor() const = 0;
    virtual void setBackgroundColor(int color) = 0;
    virtual double penWidth() const = 0;
    virtual void setPenWidth(double width) = 0;
    virtual int noise() const = 0;
    virtual void setNoise(int noise) = 0;
    virtual int colorPanel() const = 0;
    virtual void setColorPanel(int index) = 0; // also draws that palette picture
    // Ways of drawing without holding a mouse button (off by default).
    enum class InputOption { Pressure, ClickLock, KeyboardDrawing };
    virtual bool inputOption(InputOption option) const = 0;
    virtual void setInputOption(InputOption option, bool on) = 0;
    virtual bool soundOn() const = 0; // the speaker button
    virtual void setSoundOn(bool on) = 0;
    // Window bounds (frame position and client size) and whether it is in the normal state.
    virtual QRect windowBounds() const = 0;
    virtual bool windowIsNormal() const = 0;
    virtual void setWindowBounds(const QRect& bounds) = 0;
};

/// One key of the settings file.
struct SettingKey {
    enum class Type { Boolean, Integer, Checks };
    const char* section;
    const char* key; // empty for the Check rows, which take the action names
    Type type;
    int (*defaultValue)(const SettingsHost&);
    int min, max; // values read are clamped to this range
    void (*restore)(SettingsHost& host, int value);
    int (*save)(const SettingsHost& host);
    bool normalStateOnly; // written only while the window is in its normal state
};

/// The settings table, in the order the keys are read and written.
const std::vector<SettingKey>& settingsTable();

/// A Boolean value: false exactly when its first character is "0"; empty gives nothing.
std::optional<bool> parseIniBool(const QString& text);
/// A decimal 32-bit integer, optionally signed; anything else gives nothing.
std::optional<int> parseIniInt(const QString& text);

/// Applies every key of the file to the host, in table order.
void restoreSettings(const IniFile& ini, SettingsHost& host);
/// Puts every key into the file, in table order (bounds only in the normal state).
void storeSettings(IniFile& ini, const SettingsHost& host);

/// Restored bounds that would leave the window out of reach (a screen removed since) are
/// moved onto the first available screen area, centred, and shrunk to fit it.
QRect keepOnScreen(const QRect& bounds, const QList<QRect>& availableScreens);

/// Where the settings file is read from and written to.
struct SettingsLocation {
    QString readPath;
    QString writePath;
};
/// Beside the executable, named after it with the extension "ini"; in configDir when the
/// executable's folder cannot be written or the program is installed. An existing file beside
/// the executable is still read until one has been written in configDir.
SettingsLocation settingsLocation(const QString& executablePath, const QString& configDir);
/// The same with the choice already made: beside the executable or in configDir.
SettingsLocation settingsLocation(const QString& executablePath, const QString& configDir,
                                  bool besideExecutableWritable);
/// Whether the executable is part of an installed tree: installedMark, a path relative to its
/// folder (where the install puts the desktop entry), names an existing file.
bool isInstalledProgram(const QString& executablePath, const QString& installedMark);
/// This build's mark: "../share/applications/<id>.desktop" for the usual install folders.
QString installedProgramMark();
/// The location for this program (QStandardPaths::AppConfigLocation as configDir).
SettingsLocation settingsLocation();

/// firstShow's part: reads the file (when it exists) and restores it.
void loadSettings(const SettingsLocation& where, SettingsHost& host);
/// storeSettings's part: writes the settings, keeping the other keys of the file. A file that
/// cannot be written changes nothing and reports nothing; the result is for tests.
bool saveSettings(const SettingsLocation& where, const SettingsHost& host);

} // namespace crayonix
