#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QStringList>

namespace crayonix::test {

/// What one run of crayonix-render gave back.
struct RenderRun {
    int exitCode = -1; // -1: it did not end normally
    QByteArray out, err;
};

/// Runs the renderer with input on its standard input.
inline RenderRun runRenderer(const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.start(QStringLiteral(CRAYONIX_RENDER), args);
    p.write(input);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

} // namespace crayonix::test
