/*
 * Runs stored input files through the fuzz checks as ordinary unit tests. Each test gathers one
 * target's files, reads them as raw bytes and hands them to that target's check, where any text
 * but an empty string fails and is shown with the file's path.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "fuzz/checks.h"

using namespace crayonix;

namespace {

// The seeds of a fuzzer and every input that once broke one of its checks.
QStringList inputsOf(const QString& target) {
    QStringList files;
    for (const char* kind : {"corpus", "regressions"}) {
        QDirIterator it(QStringLiteral(CRAYONIX_FUZZ_DIR "/%1/%2").arg(kind, target), QDir::Files);
        while (it.hasNext()) files << it.next();
    }
    // QDirIterator promises no order, so sorting keeps the order of the files the same from run to
    // run.
    files.sort();
    return files;
}

QByteArray contents(const QString& path) {
    QFile f(path);
    // ASSERT_TRUE cannot be used in a function that returns a value; after a failed open the test
    // goes on, already marked as failed.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

} // namespace

TEST(FuzzInputs, ScriptsKeepTheirInvariants) {
    const QStringList files = inputsOf(QStringLiteral("script"));
    // With no files the loop would check nothing and the test would pass.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        const QByteArray bytes = contents(file);
        EXPECT_EQ(fuzz::checkScript({bytes.constData(), size_t(bytes.size())}), "")
            << file.toStdString();
    }
}

TEST(FuzzInputs, PicturesWithTheirScriptsKeepTheirInvariants) {
    const QStringList files = inputsOf(QStringLiteral("picture"));
    ASSERT_FALSE(files.isEmpty());
    QTemporaryDir folder;
    for (const QString& file : files) {
        const QByteArray bytes = contents(file);
        EXPECT_EQ(fuzz::checkPicture({bytes.constData(), size_t(bytes.size())}, folder.path()), "")
            << file.toStdString();
    }
}

TEST(FuzzInputs, JournalsKeepTheirInvariants) {
    const QStringList files = inputsOf(QStringLiteral("journal"));
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        const QByteArray bytes = contents(file);
        EXPECT_EQ(fuzz::checkJournal({bytes.constData(), size_t(bytes.size())}), "")
            << file.toStdString();
    }
}
