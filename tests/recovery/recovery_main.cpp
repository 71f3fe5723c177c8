#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/recovery/recovery_fixture.h"

namespace {

QString lastingFolder;

} // namespace

QString crayonix::test::lastingRoot() {
    return lastingFolder;
}

// The writer copies a picture in the temporary folder at once and only notes one elsewhere, so
// the tests need a folder that is surely outside it, wherever the build and TMPDIR are: the
// process gets a temporary folder of its own, and the lasting folders are made beside it.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir root(QDir::temp().filePath(QStringLiteral("crayonix-recovery-tests-XXXXXX")));
    const QString temp = root.filePath(QStringLiteral("temp"));
    if (!root.isValid() || !QDir().mkpath(temp) || !QDir().mkpath(root.filePath("lasting"))) {
        fprintf(stderr, "cannot make the tests' folders in %s\n", qPrintable(QDir::tempPath()));
        return 1;
    }
    lastingFolder = root.filePath(QStringLiteral("lasting"));
    qputenv("TMPDIR", QFile::encodeName(temp));
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
