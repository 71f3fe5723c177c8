#include <QApplication>

#include "app/main_window.h"
#include "app/start.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const auto window = crayonix::startWindow();
    return app.exec();
}
