#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace crayonix {

class MainWindow;

/// What a launch does once the application object exists: names the application, reads the
/// classroom profile, installs the chosen translation, and shows the main window with its
/// settings, recovery folder, command line and profile. `reached` hears each step's name as it is
/// done (the start-up benchmark times them). The user a classroom profile's %USER% stands for.
QString userName();

std::unique_ptr<MainWindow> startWindow(const std::function<void(const char*)>& reached = {});

} // namespace crayonix
