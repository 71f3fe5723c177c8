#include <QApplication>

#include "app/main_window.h"
#include "app/window_files.h"
#include "app/window_recovery.h"
#include "app/window_settings.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Crayonix"));
    crayonix::MainWindow window;
    window.settings().setLocation(crayonix::settingsLocation());
    window.recovery().setFolder(crayonix::recoveryFolder());
    window.files().setCommandLine(QApplication::arguments());
    window.show();
    return app.exec();
}
