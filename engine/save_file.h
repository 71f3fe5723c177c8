#pragma once

#include <QSaveFile>
#include <QString>

namespace crayonix {

/// Commits a save file so that a failed write leaves the previous file whole; the reason on
/// failure.
bool commitSaveFile(QSaveFile& file, QString& reason);

} // namespace crayonix
