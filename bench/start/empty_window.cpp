// The floor for start-up: an empty Qt Widgets window of the program's size, shown.
#include <QApplication>
#include <QWidget>

#include "first_paint.h"

int main(int argc, char* argv[]) {
    FirstPaint paint;
    QApplication app(argc, argv);
    paint.step("application");
    QWidget window;
    window.resize(1000, 700);
    paint.watch(&window);
    window.show();
    paint.step("show");
    return app.exec();
}
