#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "app/ini_file.h"

namespace crayonix {

/// When the program may be quit.
enum class QuitRule { Allowed, Hold, Never };

/// What the user's settings and an administrator's classroom profile decide beyond the
/// window's own state: gallery, printing, quitting, full screen, language and dialogs.
struct Classroom {
    bool gallery = false;
    QString drawingsFolder; // where gallery saves go and the gallery reads
    bool printAllowed = true;
    std::chrono::seconds printInterval{0}; // the least time between two prints
    bool fullScreen = false;
    QuitRule quit = QuitRule::Allowed;
    QString language; // empty: the system's
    bool fileDialogsHidden = false;
    std::optional<bool> sound; // forced on or off; none: the speaker button decides
    QString pagesFolder;       // colouring pages shown after ours and the user's own
    /// The keys the profile set ("Classroom/Print"): the program offers no way to change them.
    QStringList locked;
    /// What was wrong with the profile, said once at start-up.
    QStringList problems;

    /// Saves and opens go through the gallery: asked for, or the dialogs are hidden.
    bool usesGallery() const { return gallery || fileDialogsHidden; }
    bool isLocked(const QString& section, const QString& key) const;
};

/// One key the user's settings or the profile may set.
struct ClassroomKey {
    enum class Type { Boolean, Seconds, Quit, Text, Folder, Language };
    const char* section;
    const char* key;
    Type type;
    const char* defaultText; // as written in a file
    bool userMay;            // also read from the user's own file
};

/// Every key, in the order --print-settings lists them.
const std::vector<ClassroomKey>& classroomTable();

/// Where a value came from, for --print-settings.
struct ClassroomValue {
    QString section, key, value;
    QString origin; // "default", or the file it was read from
};

/// The profile's file name inside a configuration folder.
inline constexpr char ProfileFileName[] = "Crayonix/classroom.ini";
/// The first profile found in the system's configuration folders (XDG_CONFIG_DIRS, /etc/xdg),
/// or "" when there is none. The user's own configuration folder is skipped: a child must not
/// be able to write one.
QString findClassroomProfile();
/// The default drawings folder: the user's Pictures folder + "/Crayonix".
QString defaultDrawingsFolder();

/// Reads the user's settings (userPath; missing is fine), then the profile (profilePath;
/// empty: none), which wins. A profile that cannot be read, and each value that makes no sense,
/// is noted in problems and ignored. %USER% in a folder becomes userName; a leading ~ the home
/// folder. values, when given, receives every key's value and origin.
Classroom readClassroom(const QString& userPath, const QString& profilePath,
                        const QString& userName, std::vector<ClassroomValue>* values = nullptr);

/// The text --print-settings writes: "Section/Key=value  (origin)" a line, the window's own
/// settings from the user's file after them.
QString classroomReport(const std::vector<ClassroomValue>& values, const IniFile& user,
                        const QString& userPath);

/// Whether a print may start now, given the least time between two prints. The clock is
/// replaceable for tests.
class PrintGate {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    explicit PrintGate(std::chrono::seconds interval = {}, Clock clock = {});
    void setInterval(std::chrono::seconds interval) { m_interval = interval; }
    void setClock(Clock clock) { m_clock = std::move(clock); }
    /// How long until the next print may start (zero: now).
    std::chrono::seconds waitLeft() const;
    /// A print was made now.
    void printed();

private:
    std::chrono::seconds m_interval;
    Clock m_clock;
    std::optional<std::chrono::steady_clock::time_point> m_last;
};

} // namespace crayonix
