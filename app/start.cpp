#include "app/start.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <utility>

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

namespace {

// Runs a job once the window's first frame is on the screen: the turn after its first paint
// event, or after a while if it is not painted (started minimised).
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* window, std::function<void()> job)
        : QObject(window), m_window(window), m_job(std::move(job)) {
        qApp->installEventFilter(this);
        QTimer::singleShot(std::chrono::seconds(2), this, &AfterFirstPaint::run);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && widget->window() == m_window) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, &AfterFirstPaint::run);
        }
        return false;
    }

private:
    void run() {
        if (!m_job) return;
        qApp->removeEventFilter(this);
        std::exchange(m_job, {})();
        deleteLater();
    }

    QWidget* m_window;
    std::function<void()> m_job;
};

} // namespace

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
    // Opening the audio output takes longer than painting the window, and no sound is
    // wanted before the window is there.
    SoundBoard* board = &window->sounds();
    new AfterFirstPaint(window.get(),
                        [board] { board->load(dataFolder(QLatin1String(sounds::SoundsFolder))); });
    return window;
}

} // namespace crayonix
