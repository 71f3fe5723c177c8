#pragma once

#include <functional>
#include <memory>

namespace crayonix {

class MainWindow;

/// What a launch does once the application object exists: names the application, installs
/// the chosen translation, and shows the main window with its settings, recovery folder and
/// command line. `reached` hears each step's name as it is done (the start-up benchmark
/// times them).
std::unique_ptr<MainWindow> startWindow(const std::function<void(const char*)>& reached = {});

} // namespace crayonix
