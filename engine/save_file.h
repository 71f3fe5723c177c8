#pragma once

#include <QSaveFile>
#include <QString>

#include <functional>

namespace crayonix {

/// Commits a save file so that a failed write leaves the previous file whole; the reason on
/// failure.
bool commitSaveFile(QSaveFile& file, QString& reason);

/// Writes path through a save file: write fills it (giving the reason when it fails), then
/// the file is committed. On any failure the previous file stays whole.
bool saveFile(const QString& path, const std::function<bool(QSaveFile&, QString&)>& write,
              QString& reason);

} // namespace crayonix
