#pragma once

#include <QMainWindow>

namespace crayonix {

/// The main window (frmMain).
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
};

} // namespace crayonix
