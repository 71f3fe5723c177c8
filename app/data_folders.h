#pragma once

#include <QString>

namespace crayonix {

/// The folder of the data the build makes (the colouring pages, the sounds: "pages",
/// "sounds"). An installed program finds it in <prefix>/share/crayonix/<name> beside its bin
/// folder; one run from its build tree (<build>/app/crayonix, a test or benchmark a level
/// deeper) in <build>/<name>, the nearest one up from its folder that has an index.txt.
/// Empty when there is none.
QString dataFolder(const QString& executablePath, bool installed, const QString& name);
/// The same for this program.
QString dataFolder(const QString& name);

} // namespace crayonix
