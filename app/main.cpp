/*
 * Starts the program in one of two ways, chosen from the raw arguments before any application
 * object exists. The terminal options print their answer and return without opening a window;
 * otherwise the window is created and the event loop runs until it ends.
 */
#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <cstring>

#include "app/classroom.h"
#include "app/main_window.h"
#include "app/settings.h"
#include "app/start.h"
#include "engine/version.h"

namespace {

// --version and --print-settings answer on the terminal and need no display.
bool answersOnTerminal(int argc, char* argv[]) {
    // Matches whole arguments at any position but the first, the program's own name.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "--print-settings") == 0)
            return true;
    return false;
}

int answerOnTerminal(int argc, char* argv[]) {
    // The core application needs no display, unlike the QApplication that main creates.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Crayonix"));
    QCommandLineParser parser;
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption printSettings(QStringLiteral("print-settings"));
    parser.addOptions({version, printSettings});
    parser.parse(QCoreApplication::arguments()); // a picture's name may follow
    // The version wins when both options are given.
    if (parser.isSet(version)) {
        std::printf("crayonix %s\n", crayonix::Version);
        return 0;
    }
    const crayonix::SettingsLocation settings = crayonix::settingsLocation();
    const QString profile = crayonix::findClassroomProfile();
    std::vector<crayonix::ClassroomValue> values;
    const crayonix::Classroom classroom =
        crayonix::readClassroom(settings.readPath, profile, crayonix::userName(), &values);
    crayonix::IniFile user;
    // The result is ignored: with no readable file the report gets an empty object.
    user.load(settings.readPath);
    std::printf("# settings: %s\n# classroom profile: %s\n", qUtf8Printable(settings.readPath),
                profile.isEmpty() ? "none" : qUtf8Printable(profile));
    std::fputs(qUtf8Printable(crayonix::classroomReport(values, user, settings.readPath)), stdout);
    // Problems go to stderr, so redirected output holds only the report.
    for (const QString& problem : classroom.problems)
        std::fprintf(stderr, "crayonix: %s\n", qUtf8Printable(problem));
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (answersOnTerminal(argc, argv)) return answerOnTerminal(argc, argv);
    QApplication app(argc, argv);
    // Declared after app, so the window is destroyed first.
    const auto window = crayonix::startWindow();
    return app.exec();
}
