/*
 * Merges the settings a classroom decides from three layers: defaults, the user's own file and an
 * administrator's profile. readClassroom() walks classroomTable() and hands each text it finds to
 * apply(), the profile's after the user's so that it wins, noting origins, locks and problems on
 * the way. valueText() turns the merged result back into text, and classroomReport() prints that
 * with the rest of the user's file. Keys are matched by name in the table, in apply() and in
 * valueText(), so a new key has to be added to all three. PrintGate stands apart and only measures
 * the time since the last print.
 */
#include "app/classroom.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/settings.h"
#include "app/translations.h"

namespace crayonix {

namespace {

using Type = ClassroomKey::Type;

// Must give the same "Section/Key" form that isLocked() builds, or a locked key would pass as
// free.
QString keyName(const ClassroomKey& k) {
    return QString::fromLatin1(k.section) + QLatin1Char('/') + QString::fromLatin1(k.key);
}

// A profile is written by hand: only clear words count.
std::optional<bool> parseStrictBool(const QString& text) {
    const QString t = text.toLower();
    if (t == u"1" || t == u"true" || t == u"yes" || t == u"on") return true;
    if (t == u"0" || t == u"false" || t == u"no" || t == u"off") return false;
    return std::nullopt;
}

// Accepts the three words valueText() writes (yes, hold, no), so a reported value can be copied
// back into a profile.
std::optional<QuitRule> parseQuit(const QString& text) {
    const QString t = text.toLower();
    if (t == u"yes" || t == u"1" || t == u"allowed") return QuitRule::Allowed;
    if (t == u"hold") return QuitRule::Hold;
    if (t == u"no" || t == u"0" || t == u"never") return QuitRule::Never;
    return std::nullopt;
}

// The user name goes in first, then the home folder: with home /home/kid1 and user kid1,
// "~/art/%user%" becomes /home/kid1/art/kid1. Only "~" alone or "~/" is expanded; "~kid2/art"
// stays as it is, counts as relative and is refused by apply().
QString expandFolder(QString text, const QString& userName) {
    text.replace(QLatin1String("%USER%"), userName, Qt::CaseInsensitive);
    if (text == u"~" || text.startsWith(QLatin1String("~/"))) text = QDir::homePath() + text.mid(1);
    return QDir::cleanPath(text);
}

// Applies one value to the settings; false when it makes no sense.
bool apply(Classroom& c, const ClassroomKey& k, const QString& text, bool strict,
           const QString& userName) {
    const QString key = QString::fromLatin1(k.key);
    switch (k.type) {
    case Type::Boolean: {
        std::optional<bool> v = strict ? parseStrictBool(text) : parseIniBool(text);
        if (!v) return false;
        // Each Boolean row of the table needs its branch here: without one, its value would be
        // accepted and reported as set but stored nowhere.
        if (key == u"Gallery")
            c.gallery = *v;
        else if (key == u"Print")
            c.printAllowed = *v;
        else if (key == u"FullScreen")
            c.fullScreen = *v;
        else if (key == u"HideFileDialogs")
            c.fileDialogsHidden = *v;
        else if (key == u"Sound")
            c.sound = *v;
        return true;
    }
    case Type::Seconds: {
        bool ok = false;
        const int v = text.toInt(&ok);
        // From no wait up to one day: 86400 passes, 86401 does not. Text such as "90s" or an empty
        // value fails in toInt().
        if (!ok || v < 0 || v > 24 * 3600) return false;
        c.printInterval = std::chrono::seconds(v);
        return true;
    }
    case Type::Quit: {
        const std::optional<QuitRule> v = parseQuit(text);
        if (!v) return false;
        c.quit = *v;
        return true;
    }
    case Type::Folder: {
        const QString folder = expandFolder(text, userName);
        // A relative folder would depend on where the program was started. An empty value is
        // refused as well, so "PagesFolder=" in a profile is noted as a problem and does not clear
        // the folder.
        if (folder.isEmpty() || QDir::isRelativePath(folder)) return false;
        (key == u"PagesFolder" ? c.pagesFolder : c.drawingsFolder) = folder;
        return true;
    }
    // In a profile, an empty text (the system's language) and "en" pass without being looked up
    // among the shipped languages.
    case Type::Language: {
        // The user's own file is taken as it always was; a profile names a shipped language.
        if (strict && !text.isEmpty() && text != u"en" && !shippedLanguages().contains(text))
            return false;
        c.language = text;
        return true;
    }
    case Type::Text:
        return true;
    }
    return false;
}

// Writes the value in force, not the text of the file: "on" comes back as 1, and a folder comes
// back expanded.
QString valueText(const Classroom& c, const ClassroomKey& k) {
    const QString key = QString::fromLatin1(k.key);
    switch (k.type) {
    case Type::Boolean:
        if (key == u"Gallery") return QString::number(int(c.gallery));
        if (key == u"Print") return QString::number(int(c.printAllowed));
        if (key == u"FullScreen") return QString::number(int(c.fullScreen));
        // Empty means that nothing forces the sound, which neither 0 nor 1 could say.
        if (key == u"Sound") return c.sound ? QString::number(int(*c.sound)) : QString();
        return QString::number(int(c.fileDialogsHidden));
    case Type::Seconds:
        return QString::number(c.printInterval.count());
    case Type::Quit:
        return c.quit == QuitRule::Allowed ? QStringLiteral("yes")
               : c.quit == QuitRule::Hold  ? QStringLiteral("hold")
                                           : QStringLiteral("no");
    case Type::Folder:
        return key == u"PagesFolder" ? c.pagesFolder : c.drawingsFolder;
    case Type::Language:
    case Type::Text:
        return c.language;
    }
    return {};
}

} // namespace

bool Classroom::isLocked(const QString& section, const QString& key) const {
    return locked.contains(section + QLatin1Char('/') + key, Qt::CaseInsensitive);
}

// The position of a row also indexes the origins in readClassroom(). The defaults in force come
// from Classroom and defaultDrawingsFolder(), not from the texts here, so a changed default must
// be changed in both places.
const std::vector<ClassroomKey>& classroomTable() {
    static const std::vector<ClassroomKey> table = {
        {"Main", "Gallery", Type::Boolean, "0", true},
        {"Main", "Language", Type::Language, "", true},
        {"Classroom", "DrawingsFolder", Type::Folder, "", false},
        {"Classroom", "Print", Type::Boolean, "1", false},
        {"Classroom", "PrintInterval", Type::Seconds, "0", false},
        {"Classroom", "FullScreen", Type::Boolean, "0", false},
        {"Classroom", "Quit", Type::Quit, "yes", false},
        {"Classroom", "HideFileDialogs", Type::Boolean, "0", false},
        {"Classroom", "Sound", Type::Boolean, "", false},
        {"Classroom", "PagesFolder", Type::Folder, "", false},
    };
    return table;
}

QString findClassroomProfile() {
    const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        // Both sides are cleaned because "/etc/xdg/" and "/etc/xdg" name the same folder.
        if (QDir::cleanPath(folder) == QDir::cleanPath(own)) continue;
        const QString path = folder + QLatin1Char('/') + QLatin1String(ProfileFileName);
        if (QFileInfo::exists(path)) return path;
    }
    return {};
}

QString defaultDrawingsFolder() {
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (pictures.isEmpty()) pictures = QDir::homePath();
    return pictures + QLatin1String("/Crayonix");
}

Classroom readClassroom(const QString& userPath, const QString& profilePath,
                        const QString& userName, std::vector<ClassroomValue>* values) {
    Classroom c;
    c.drawingsFolder = defaultDrawingsFolder();
    std::vector<QString> origins(classroomTable().size(), QStringLiteral("default"));

    IniFile user;
    if (!userPath.isEmpty()) user.load(userPath);
    IniFile profile;
    bool haveProfile = false;
    if (!profilePath.isEmpty()) {
        haveProfile = profile.load(profilePath);
        if (!haveProfile)
            c.problems << QCoreApplication::translate(
                              "Classroom",
                              "The classroom settings %1 cannot be read; they are ignored.")
                              .arg(QDir::toNativeSeparators(profilePath));
    }

    // Example: the user has Gallery=1 and the profile Gallery=no. The gallery is first on, then
    // off; the origin ends as the profile and Main/Gallery is locked. With Gallery=perhaps in the
    // profile, the user's 1 stays, the key is not locked and a problem is noted.
    for (size_t i = 0; i < classroomTable().size(); ++i) {
        const ClassroomKey& k = classroomTable()[i];
        const QString section = QString::fromLatin1(k.section), key = QString::fromLatin1(k.key);
        if (k.userMay) {
            // The user's own file: a value that makes no sense keeps the default, as every
            // other key of that file does.
            if (const auto text = user.value(section, key);
                text && apply(c, k, *text, false, userName))
                origins[i] = userPath;
        }
        if (!haveProfile) continue;
        const auto text = profile.value(section, key);
        if (!text) continue;
        if (apply(c, k, *text, true, userName)) {
            origins[i] = profilePath;
            c.locked << keyName(k);
        } else {
            c.problems << QCoreApplication::translate(
                              "Classroom",
                              "The classroom setting %1=%2 makes no sense; it is ignored.")
                              .arg(keyName(k), *text);
        }
    }
    if (haveProfile) {
        // A key the program does not know is most likely a typing error.
        for (const QString& key : profile.keys(QStringLiteral("Classroom"))) {
            const bool known = std::any_of(
                classroomTable().begin(), classroomTable().end(), [&](const ClassroomKey& k) {
                    // The section counts too: Gallery under Classroom is reported as unknown,
                    // since the table has it under Main.
                    return key.compare(QLatin1String(k.key), Qt::CaseInsensitive) == 0 &&
                           qstrcmp(k.section, "Classroom") == 0;
                });
            if (!known)
                c.problems << QCoreApplication::translate(
                                  "Classroom",
                                  "The classroom setting %1 is unknown; it is ignored.")
                                  .arg(QStringLiteral("Classroom/") + key);
        }
    }
    if (values) {
        // Filled after the whole merge, so a refused text never shows up here.
        values->clear();
        for (size_t i = 0; i < classroomTable().size(); ++i) {
            const ClassroomKey& k = classroomTable()[i];
            values->push_back({QString::fromLatin1(k.section), QString::fromLatin1(k.key),
                               valueText(c, k), origins[i]});
        }
    }
    return c;
}

QString classroomReport(const std::vector<ClassroomValue>& values, const IniFile& user,
                        const QString& userPath) {
    QString text;
    QStringList listed;
    for (const ClassroomValue& v : values) {
        // All the texts go into one arg() call, which fills the places in a single pass; with
        // chained calls, a "%2" inside a value would be replaced too.
        text += QStringLiteral("%1/%2=%3  (%4)\n").arg(v.section, v.key, v.value, v.origin);
        listed << v.section + QLatin1Char('/') + v.key;
    }
    for (const QString& section : user.sections())
        for (const QString& key : user.keys(section)) {
            const QString name = section + QLatin1Char('/') + key;
            // Keys of the table already stand above with the value in force. A Classroom/Print in
            // the user's own file is therefore not printed, and readClassroom() does not heed it
            // either.
            if (listed.contains(name, Qt::CaseInsensitive)) continue;
            text += QStringLiteral("%1=%2  (%3)\n")
                        .arg(name, user.value(section, key).value_or(QString()), userPath);
        }
    return text;
}

PrintGate::PrintGate(std::chrono::seconds interval, Clock clock)
    : m_interval(interval), m_clock(std::move(clock)) {
    // The steady clock keeps the wait the same when the computer's time is changed. setClock() has
    // no such fallback and needs a callable clock.
    if (!m_clock) m_clock = [] { return std::chrono::steady_clock::now(); };
}

// With an interval of 30 seconds and 12.4 gone since the last print, 17.6 remain and the answer is
// 18. At exactly 30 the next print may start. Before the first print, or with an interval of zero,
// there is no wait.
std::chrono::seconds PrintGate::waitLeft() const {
    if (!m_last || m_interval.count() <= 0) return {};
    const auto since = m_clock() - *m_last;
    if (since >= m_interval) return {};
    // Rounded up: "wait 0 seconds" would be no answer.
    return std::chrono::ceil<std::chrono::seconds>(m_interval - since);
}

// Only this call starts the wait: waitLeft() records nothing, so a print not reported here does
// not hold back the next one.
void PrintGate::printed() {
    m_last = m_clock();
}

} // namespace crayonix
