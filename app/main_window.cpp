#include "app/main_window.h"

namespace crayonix {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Crayonix v3.5.0 - Velmora\u00AE"));
    resize(1000, 700);
}

} // namespace crayonix
