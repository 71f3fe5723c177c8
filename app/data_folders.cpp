#include "app/data_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "app/settings.h"

namespace crayonix {

namespace {
// The build tree's programs are at most this many folders below it (bench/ui/...).
constexpr int BuildTreeDepth = 2;
} // namespace

QString dataFolder(const QString& executablePath, bool installed, const QString& name) {
    const QString bin = QFileInfo(executablePath).absolutePath();
    if (installed) {
        const QString folder = QDir::cleanPath(bin + "/../share/crayonix/" + name);
        return QFileInfo(folder).isDir() ? folder : QString();
    }
    QString up = bin;
    for (int i = 0; i < BuildTreeDepth; ++i) {
        up += QStringLiteral("/..");
        const QString folder = QDir::cleanPath(up + '/' + name);
        // The build writes an index into each: a folder of that name without one is not ours.
        if (QFileInfo(folder + "/index.txt").isFile()) return folder;
    }
    return {};
}

QString dataFolder(const QString& name) {
    const QString exe = QCoreApplication::applicationFilePath();
    return dataFolder(exe, isInstalledProgram(exe, installedProgramMark()), name);
}

} // namespace crayonix
