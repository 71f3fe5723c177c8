// The program's own start, as main() does it, reporting each step and its first paint.
#include <QApplication>

#include "app/main_window.h"
#include "app/start.h"
#include "first_paint.h"

int main(int argc, char* argv[]) {
    FirstPaint paint;
    QApplication app(argc, argv);
    paint.step("application");
    const auto window = crayonix::startWindow([&](const char* name) { paint.step(name); });
    paint.watch(window.get());
    return app.exec();
}
