// The renderer's output on a fixed corpus of scripts (random ones, hostile ones and the fuzz
// seeds) must not change by a single byte: a refactoring that changes a pixel, a transformed
// number or an animation frame fails here. After an intended change of the output, write
// the expectations again with CRAYONIX_UPDATE_RENDER_CORPUS=1 and review the difference.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>

#include "render_process.h"

namespace crayonix::test {
namespace {

const QString CorpusDir = QStringLiteral(CRAYONIX_TEST_DATA "/render_corpus");
const QString Expected = CorpusDir + QStringLiteral("/expected.txt");

// One way of running the renderer on a script. The name is the second half of the key in
// expected.txt, so renaming a variant orphans its recorded lines.
struct Variant {
    const char* name;
    QStringList args; // OUT stands for the output file
    const char* suffix;
    // When false, only the scripts picked by animated() are run.
    bool everyScript;
};

const std::vector<Variant>& variants() {
    // The transformed variant also prints the rewritten script, so its standard output has numbers
    // to compare besides the pixels.
    static const std::vector<Variant> all = {
        {"plain", {QStringLiteral("-o"), QStringLiteral("OUT")}, "bmp", true},
        {"undo",
         {QStringLiteral("--undo"), QStringLiteral("25"), QStringLiteral("-o"),
          QStringLiteral("OUT")},
         "bmp",
         true},
        {"transformed",
         {QStringLiteral("--transform"),
          QStringLiteral("rotate:45"),
          QStringLiteral("--transform"),
          QStringLiteral("zoom:11"),
          QStringLiteral("--transform"),
          QStringLiteral("move:-10,5"),
          QStringLiteral("--transform"),
          QStringLiteral("flip-h"),
          QStringLiteral("--transform"),
          QStringLiteral("invert"),
          QStringLiteral("--transform"),
          QStringLiteral("center"),
          QStringLiteral("--transform"),
          QStringLiteral("rotate:-2"),
          QStringLiteral("--transform"),
          QStringLiteral("zoom:9"),
          QStringLiteral("--undo"),
          QStringLiteral("3"),
          QStringLiteral("--print-script"),
          QStringLiteral("-o"),
          QStringLiteral("OUT")},
         "bmp",
         true},
        {"animation",
         {QStringLiteral("--animate"), QStringLiteral("OUT"), QStringLiteral("--max-seconds"),
          QStringLiteral("4")},
         "gif",
         false},
    };
    return all;
}

// The animations cost most: a few scripts with frames, strokes and hostile lines stand for all.
bool animated(const QString& script) {
    return script == u"frames_mixed.txt" || script == u"random_00.txt" ||
           script == u"slides_at_ends.txt" || script == u"hostile.txt" ||
           script == u"fuzz_frames.txt";
}

QByteArray sha(const QByteArray& bytes) {
    // Keeps the first 32 of the 64 hex digits, which is 128 bits.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(32);
}

// Maps "script variant" to a digest. A missing file gives an empty map, which lets an update run
// create the first one.
std::map<QString, QByteArray> readExpected() {
    std::map<QString, QByteArray> expected;
    QFile file(Expected);
    if (!file.open(QIODevice::ReadOnly)) return expected;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        // A line such as "random_00.txt plain <digest>" has three words; others, like the empty
        // piece after the last line end, are skipped. A script name with a space in it would
        // therefore not be read back.
        if (words.size() == 3) expected[QString::fromUtf8(words[0] + ' ' + words[1])] = words[2];
    }
    return expected;
}

TEST(RenderCorpus, OutputIsByteIdenticalToTheRecordedOne) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    // Sorting by name keeps the order of the lines in a rewritten expected.txt steady.
    const QStringList scripts =
        QDir(CorpusDir).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    // Guards against a wrong or empty folder, where the loop would have nothing to check.
    ASSERT_GE(scripts.size(), 20);
    const bool update = qEnvironmentVariableIntValue("CRAYONIX_UPDATE_RENDER_CORPUS") == 1;
    const std::map<QString, QByteArray> expected = readExpected();
    QByteArray written;
    int compared = 0;
    for (const QString& script : scripts) {
        // The expectations lie in the same folder and match *.txt too.
        if (script == u"expected.txt") continue;
        for (const Variant& v : variants()) {
            if (!v.everyScript && !animated(script)) continue;
            const QString out = temp.filePath(QStringLiteral("out.") + QLatin1String(v.suffix));
            // The scripts share one output name, so a run that wrote nothing would otherwise be
            // judged by the picture of the run before it.
            QFile::remove(out);
            QStringList args = v.args;
            // Done before the script's path is added, so that an OUT within that path stays as it
            // is.
            args.replaceInStrings(QStringLiteral("OUT"), out);
            args << QDir(CorpusDir).filePath(script);
            const RenderRun run = runRenderer(args);
            ASSERT_EQ(run.exitCode, 0)
                << qPrintable(script) << ' ' << v.name << ": " << run.err.data();
            QFile file(out);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(script) << ' ' << v.name;
            const QString key = script + QLatin1Char(' ') + QLatin1String(v.name);
            // Hashing picture and standard output separately first gives two parts of fixed
            // length, so bytes moving from one to the other still change the digest.
            const QByteArray digest = sha(sha(file.readAll()) + sha(run.out));
            written += key.toUtf8() + ' ' + digest + '\n';
            if (update) continue;
            const auto it = expected.find(key);
            ASSERT_NE(it, expected.end()) << "no recorded output for " << qPrintable(key);
            EXPECT_EQ(digest, it->second) << "the output changed: " << qPrintable(key);
            ++compared;
        }
    }
    if (update) {
        // Reached only when each run has succeeded, since a failed ASSERT above leaves the test; a
        // broken renderer thus leaves the old expectations alone.
        QFile file(Expected);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(written);
        // Also returns from the test, before the count below, which would find nothing compared.
        GTEST_SKIP() << "expectations written to " << qPrintable(Expected);
    }
    // The lookup above catches scripts without an expectation; this catches the reverse. Deleting
    // a script but not its lines leaves compared smaller than the map.
    EXPECT_EQ(compared, int(expected.size()));
}

} // namespace
} // namespace crayonix::test
