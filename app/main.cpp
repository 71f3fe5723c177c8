#include <QApplication>

#include "app/data_folders.h"
#include "app/main_window.h"
#include "app/settings.h"
#include "app/sounds.h"
#include "app/translations.h"
#include "app/window_files.h"
#include "app/window_recovery.h"
#include "app/window_settings.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Crayonix"));
    // Ties the windows to the installed desktop entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("example.velmora.Crayonix"));
    const crayonix::SettingsLocation settings = crayonix::settingsLocation();
    crayonix::installTranslations(
        crayonix::chosenLocale(crayonix::languageSetting(settings.readPath)));
    crayonix::MainWindow window;
    window.settings().setLocation(settings);
    window.recovery().setFolder(crayonix::recoveryFolder());
    window.files().setCommandLine(QApplication::arguments());
    window.show();
    window.sounds().load(crayonix::dataFolder(QLatin1String(crayonix::sounds::SoundsFolder)));
    return app.exec();
}
