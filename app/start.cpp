#include "app/start.h"

#include <QApplication>
#include <QDir>

#include "app/classroom.h"
#include "app/data_folders.h"
#include "app/main_window.h"
#include "app/settings.h"
#include "app/sounds.h"
#include "app/translations.h"
#include "app/window_classroom.h"
#include "app/window_files.h"
#include "app/window_recovery.h"
#include "app/window_settings.h"

namespace crayonix {

QString userName() {
    const QString name = qEnvironmentVariable("USER");
    return name.isEmpty() ? QDir::home().dirName() : name;
}

std::unique_ptr<MainWindow> startWindow(const std::function<void(const char*)>& reached) {
    const auto step = [&reached](const char* name) {
        if (reached) reached(name);
    };
    QApplication::setApplicationName(QStringLiteral("Crayonix"));
    // Ties the windows to the installed desktop entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("example.velmora.Crayonix"));
    const SettingsLocation settings = settingsLocation();
    // The administrator's profile wins over the user's own settings.
    const Classroom classroom =
        readClassroom(settings.readPath, findClassroomProfile(), userName());
    installTranslations(chosenLocale(classroom.language));
    step("translations");
    auto window = std::make_unique<MainWindow>();
    step("window");
    window->settings().setLocation(settings);
    step("settings");
    window->recovery().setFolder(recoveryFolder());
    step("recovery");
    window->files().setCommandLine(QApplication::arguments());
    window->classroom().apply(classroom);
    if (classroom.fullScreen)
        window->showFullScreen();
    else
        window->show();
    step("show");
    window->sounds().load(dataFolder(QLatin1String(sounds::SoundsFolder)));
    return window;
}

} // namespace crayonix
