#include "tests/recovery/recovery_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "recovery/journal_finder.h"
#include "tests/recovery/stroke_lines.h"

using namespace crayonix;
using namespace crayonix::recovery;
using crayonix::test::Session;

namespace {

// Runs the helper that journals strokes and then dies by SIGKILL; the journal's path.
// With saved, the strokes are saved, and strokesAfter more follow.
QString journalOfAKilledCopy(const QString& folder, int strokes, bool saved = false,
                             int strokesAfter = 0) {
    QProcess writer;
    QStringList args{folder, QString::number(strokes)};
    if (saved) args << QStringLiteral("saved") << QString::number(strokesAfter);
    writer.start(QStringLiteral(CRAYONIX_DYING_WRITER), args);
    EXPECT_TRUE(writer.waitForFinished(30000));
    EXPECT_EQ(writer.exitStatus(), QProcess::CrashExit);
    return QString::fromLocal8Bit(writer.readAllStandardOutput()).trimmed();
}

Script expectedStrokes(int strokes) {
    Script script;
    for (int i = 0; i < strokes; ++i) test::appendStroke(script, i);
    return script;
}

} // namespace

// Every stroke reported before the kill is in the journal, and the dead copy's lock is taken
// over.
TEST(JournalFinder, KilledCopysJournalIsOfferedWithEveryStroke) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("journals");
    const QString path = journalOfAKilledCopy(folder, 25);
    ASSERT_TRUE(QFile::exists(path));
    ASSERT_TRUE(QFile::exists(path + ".lock")); // left by the dead copy

    std::vector<OrphanJournal> found = findOrphanJournals(folder);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].path(), path);
    EXPECT_EQ(found[0].state().script.lines(), expectedStrokes(25).lines());
    EXPECT_EQ(found[0].state().info.canvas, QSize(640, 480));
    EXPECT_TRUE(found[0].state().info.modified);
    EXPECT_FALSE(found[0].replay().damagedTail);

    // While it is being offered, no one else offers it.
    EXPECT_TRUE(findOrphanJournals(folder).empty());
    // Not taken: it stays for the next start.
    found.clear();
    found = findOrphanJournals(folder);
    ASSERT_EQ(found.size(), 1u);
    // Taken or refused: it goes.
    found[0].remove();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(path + ".lock"));
    EXPECT_TRUE(findOrphanJournals(folder).empty());
}

TEST(JournalFinder, RunningCopysJournalIsNotOffered) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("journals");
    Session live(folder);
    live.stroke();
    const QString dead = journalOfAKilledCopy(folder, 3);
    const std::vector<OrphanJournal> found = findOrphanJournals(folder);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].path(), dead);
    EXPECT_TRUE(QFile::exists(live.writer.path()));
    live.stroke();
    test::expectJournalHolds(live);
}

// A save removes the journal; what its death leaves (a lock, perhaps the snapshot the save
// staged) goes without a question.
TEST(JournalFinder, SavedDrawingLeavesNoJournal) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("journals");
    const QString path = journalOfAKilledCopy(folder, 4, true);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(findOrphanJournals(folder).empty());
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// The first stroke after a save starts the journal again from the saved drawing.
TEST(JournalFinder, StrokesAfterASaveAreOfferedWithTheSavedDrawing) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("journals");
    const QString path = journalOfAKilledCopy(folder, 4, true, 2);
    std::vector<OrphanJournal> found = findOrphanJournals(folder);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].path(), path);
    EXPECT_EQ(found[0].state().script.lines(), expectedStrokes(6).lines());
    EXPECT_EQ(found[0].state().info.fileName, "x.png");
    EXPECT_TRUE(found[0].state().info.modified);
    EXPECT_FALSE(found[0].replay().damagedTail);
}

TEST(JournalFinder, LeftoversAreClearedAndNewerJournalsLeftAlone) {
    QTemporaryDir dir;
    const QString folder = dir.path();
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write("empty.journal", {});
    write("short.journal", "CRX");
    write("garbage.journal", "not a journal at all");
    write("newer.journal", QByteArray("CRXJRNL\x09", 8) + "whatever comes later");
    write("orphan.journal.tmp", "a snapshot that never replaced its journal");
    // A copy that died before its first snapshot replaced the journal: a lock and a snapshot.
    const QString started = journalOfAKilledCopy(folder, 0);
    ASSERT_TRUE(QFile::remove(started));
    write(QFileInfo(started).fileName() + ".tmp", "half a snapshot");

    // What cannot be read is offered for the user to keep or delete; kept, it is set aside.
    std::vector<OrphanJournal> found = findOrphanJournals(folder);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(QFileInfo(found[0].path()).fileName(), "garbage.journal");
    EXPECT_FALSE(found[0].isReadable());
    EXPECT_TRUE(found[0].setAside());
    found.clear();
    EXPECT_TRUE(findOrphanJournals(folder).empty());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString(),
              "garbage.journal.unreadable newer.journal");
}

// The newest journal is offered first.
TEST(JournalFinder, NewestJournalFirst) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("journals");
    const QString older = journalOfAKilledCopy(folder, 2);
    QFile(older).setFileTime(QDateTime::currentDateTime().addSecs(-60),
                             QFileDevice::FileModificationTime);
    const QString newer = journalOfAKilledCopy(folder, 3);
    const std::vector<OrphanJournal> found = findOrphanJournals(folder);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].path(), newer);
    EXPECT_EQ(found[1].path(), older);
    EXPECT_GT(found[0].lastWritten(), found[1].lastWritten());
}

// The window's way after "Yes": restore, journal the drawing anew (modified), then let the old
// journal go; a crash in between leaves at least one of the two.
TEST(JournalFinder, RestoredDrawingIsJournaledAgain) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("journals");
    journalOfAKilledCopy(folder, 7);
    std::vector<OrphanJournal> found = findOrphanJournals(folder);
    ASSERT_EQ(found.size(), 1u);
    const RecoveredDrawing recovered = recover(found[0].state(), {});

    Session s(folder);
    restoreDrawing(s.document(), recovered);
    DrawingInfo info = recovered.state.info;
    info.modified = true;
    ASSERT_TRUE(s.writer.start(s.script(), info, recovered.background));
    found[0].remove();

    EXPECT_EQ(s.script().lines(), expectedStrokes(7).lines());
    test::expectJournalHolds(s);
    s.stroke();
    s.undo();
    test::expectJournalHolds(s);
    EXPECT_TRUE(readJournalFile(s.writer.path()).state.worthRecovering());
    EXPECT_TRUE(findOrphanJournals(folder).empty());
}
