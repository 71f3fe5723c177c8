#pragma once

#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

namespace crayonix::testing {

/// The window's component with that name (its objectName, the component name of the
/// layout): part<QScrollBar>(*window, "scbPlayPos"). A missing one ends the test with a
/// failure naming it.
template <typename T> T* part(const QObject& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found) throw std::runtime_error(std::string("no component ") + name);
    return found;
}

} // namespace crayonix::testing
