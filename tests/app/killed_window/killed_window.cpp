// The program's main window, set up as the program sets it up, that draws through its own
// mouse and key events and then waits to be killed, as a crash or a flat battery ends it.
//   crayonix_killed_window
// Prints the journals' folder, the canvas size, the undo count and the script's lines, then
// "ready", and runs until it is killed.
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTextStream>

#include "app/main_window.h"
#include "app/window_files.h"
#include "app/window_recovery.h"
#include "app/window_settings.h"
#include "tests/app/window_parts.h"

using crayonix::testing::part;

namespace {

void stroke(QWidget* overlay, QPoint from, QPoint to) {
    QTest::mousePress(overlay, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(overlay, (from + to) / 2 + QPoint(9, -7));
    QTest::mouseMove(overlay, to);
    QTest::mouseRelease(overlay, Qt::LeftButton, Qt::NoModifier, to);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Crayonix"));
    crayonix::MainWindow window;
    window.settings().setLocation(std::nullopt); // no settings file is read or left behind
    window.recovery().setFolder(crayonix::recoveryFolder());
    window.files().setCommandLine(QApplication::arguments());
    window.show();
    if (!QTest::qWaitFor([&] { return window.recovery().writer() != nullptr; }, 10000)) return 2;

    QWidget* overlay = part<QWidget>(window, "canvasOverlay");
    const auto act = [&](const char* name) { part<QAction>(window, name)->trigger(); };
    stroke(overlay, {30, 40}, {200, 90});
    stroke(overlay, {60, 150}, {260, 120});
    act("actRotateRight");
    act("actSlide");
    act("actPenStamp03");
    stroke(overlay, {100, 60}, {140, 200});
    stroke(overlay, {220, 30}, {90, 210});
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier); // undone, still in the script

    const crayonix::Document& document = window.document();
    QTextStream out(stdout);
    out << crayonix::recoveryFolder() << '\n'
        << window.canvas().width() << ' ' << window.canvas().height() << '\n'
        << document.undoCount() << '\n';
    for (int i = 0; i < document.lineCount(); ++i)
        out << QString::fromStdString(std::string(document.script().line(i))) << '\n';
    out << "ready" << Qt::endl;
    return app.exec();
}
