#include "tests/recovery/recovery_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <sys/resource.h>
#include <thread>

#include "recovery/journal_finder.h"
#include "tests/recovery/stroke_lines.h"

using namespace crayonix;
using namespace crayonix::recovery;
using crayonix::test::FakeClock;
using crayonix::test::Session;

namespace {

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

int64_t fileSize(const QString& path) {
    return QFileInfo(path).size();
}

// Files of this process may grow only to max bytes while it lives: writes beyond fail as on
// a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t max) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{max, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

TEST(JournalWriter, TwoWritersInOneFolderKeepTheirOwnJournals) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("journals");
    Session a(folder), b(folder);
    a.stroke();
    b.stroke();
    b.stroke();
    a.undo();
    EXPECT_NE(a.writer.path(), b.writer.path());
    EXPECT_EQ(filesIn(folder).size(), 4); // two journals, two locks
    test::expectJournalHolds(a);
    test::expectJournalHolds(b);
    EXPECT_TRUE(findOrphanJournals(folder).empty()); // both owners run

    a.writer.finish(); // a clean exit leaves nothing behind
    EXPECT_FALSE(QFile::exists(a.writer.path()));
    EXPECT_FALSE(QFile::exists(a.writer.path() + ".lock"));
    EXPECT_EQ(filesIn(folder).size(), 2);
    b.stroke();
    test::expectJournalHolds(b);
}

TEST(JournalWriter, WriterThatEndsWithoutFinishLeavesItsJournal) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("journals");
    QString path;
    {
        Session s(folder);
        s.stroke();
        path = s.writer.path();
    }
    const std::vector<OrphanJournal> found = findOrphanJournals(folder);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].path(), path);
}

// The undone lines a stroke drops go out with the stroke, in one write: until its release
// the journal still brings back the drawing as it was before the press.
TEST(JournalWriter, AStrokeAfterUndoIsWrittenAtItsRelease) {
    QTemporaryDir dir;
    Session s(dir.filePath("journals"));
    for (int i = 0; i < 3; ++i) s.stroke();
    s.undo();
    const Script before = s.script();
    const int undone = s.undoCount();
    const int64_t bytes = s.writer.journalBytes();
    s.document().beginStroke();
    s.d.canvas.symmetry().line(10, 10, 90, 60, false);
    EXPECT_EQ(s.writer.journalBytes(), bytes);
    const recovery::JournalReplay held = recovery::readJournalFile(s.writer.path());
    EXPECT_EQ(held.state.script.lines(), before.lines());
    EXPECT_EQ(held.state.info.undoCount, undone);
    s.document().endStroke();
    EXPECT_GT(s.writer.journalBytes(), bytes);
    test::expectJournalHolds(s);
}

TEST(JournalWriter, SyncsToDiskAtMostOncePerInterval) {
    QTemporaryDir dir;
    FakeClock clock;
    Session s(dir.filePath("journals"), clock.options(3000));
    for (int i = 0; i < 20; ++i) s.stroke();
    EXPECT_EQ(s.writer.syncRequests(), 0); // the snapshot at the start was synced
    clock.ms += 2999;
    s.stroke();
    s.writer.syncIfDue();
    EXPECT_EQ(s.writer.syncRequests(), 0);
    clock.ms += 1;
    s.stroke();
    EXPECT_EQ(s.writer.syncRequests(), 1);
    for (int i = 0; i < 20; ++i) s.stroke();
    s.undo();
    EXPECT_EQ(s.writer.syncRequests(), 1);
    // Idle: the timer's call syncs what waits once the interval has passed.
    clock.ms += 3000;
    s.writer.syncIfDue();
    EXPECT_EQ(s.writer.syncRequests(), 2);
    clock.ms += 10000;
    s.writer.syncIfDue(); // nothing new
    EXPECT_EQ(s.writer.syncRequests(), 2);
    test::expectJournalHolds(s);
}

// Strokes drawn, undone and dropped stay in the journal until a change that costs as much as
// the drawing rewrites it as one snapshot.
TEST(JournalWriter, UndoneStrokesDoNotGrowTheJournalForEver) {
    QTemporaryDir dir;
    Session s(dir.filePath("journals"));
    for (int i = 0; i < 10; ++i) s.stroke();
    const int64_t drawing = s.writer.journalBytes();
    int64_t largest = 0;
    for (int i = 0; i < 3000; ++i) {
        s.stroke();
        s.undo();
        largest = std::max(largest, s.writer.journalBytes());
    }
    EXPECT_GE(s.writer.compactions(), 1);
    EXPECT_LT(largest, 4 * drawing + 300 * 1024);
    test::expectJournalHolds(s);
}

TEST(JournalWriter, ManyTransformsAreFoldedIntoASnapshot) {
    QTemporaryDir dir;
    FakeClock clock;
    JournalWriter::Options options = clock.options();
    options.compaction.transformSlackLines = 1000;
    Session s(dir.filePath("journals"), options);
    for (int i = 0; i < 60; ++i) s.stroke();
    const int lines = s.script().count();
    // The replay rewrites every line once per transform journaled since the last snapshot.
    const int period = 1000 / lines + 1;
    for (int i = 1; i <= 30; ++i) {
        s.transform(i % 2 ? "rotate:2" : "move:1,0");
        EXPECT_EQ(s.writer.compactions(), i / period) << i;
    }
    EXPECT_GE(s.writer.compactions(), 3);
    test::expectJournalHolds(s);
}

// With its own slack, the writer starts anew long before a reader would stop at the
// transforms' limit: however many transforms, its journal reads whole.
TEST(JournalWriter, TransformsNeverReachTheReadersLimit) {
    QTemporaryDir dir;
    FakeClock clock;
    Session s(dir.filePath("journals"), clock.options());
    for (int i = 0; i < 200; ++i) s.stroke();
    int64_t mostRewritten = 0;
    for (int i = 0; i < 160; ++i) {
        s.transform(i % 2 ? "flip-h" : "move:1,0");
        if (i % 5 != 4) continue; // reading every journal would cost seconds
        const JournalReplay r = readJournalFile(s.writer.path());
        EXPECT_FALSE(r.overLimit) << i;
        EXPECT_LE(r.transformedLines,
                  JournalWriter::Options().compaction.transformSlackLines + s.script().count());
        mostRewritten = std::max(mostRewritten, r.transformedLines);
    }
    EXPECT_GE(s.writer.compactions(), 1);
    EXPECT_GT(mostRewritten, JournalWriter::Options().compaction.transformSlackLines / 2);
    test::expectJournalHolds(s);
}

// A large drawing's journal is rewritten on another thread: until the rewrite takes its
// place the journal holds everything, the records that came meanwhile follow it in, and a
// save or open meanwhile leaves nothing of it behind.
TEST(JournalWriter, LargeDrawingsAreFoldedBesideTheWindow) {
    QTemporaryDir dir;
    FakeClock clock;
    JournalWriter::Options options = clock.options();
    options.compaction.transformSlackLines = 100;
    options.compaction.backgroundBytes = 0; // every rewrite in the background
    Session s(dir.filePath("journals"), options);
    for (int i = 0; i < 40; ++i) s.stroke();
    for (int i = 0; i < 30; ++i) {
        s.transform(i % 2 ? "rotate:2" : "move:1,0");
        if (i % 3 == 0) s.stroke();
        if (i % 5 == 0) s.writer.syncIfDue();
        test::expectJournalHolds(s);
    }
    for (int wait = 0; wait < 1000 && s.writer.compactions() < 3; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        s.writer.syncIfDue(); // the window's tick
    }
    EXPECT_GE(s.writer.compactions(), 3);
    s.transform("move:0,5");
    s.stroke();
    test::expectJournalHolds(s);

    s.transform("flip-h");             // a rewrite under way...
    s.save(dir.filePath("saved.png")); // ...is dropped by the save
    EXPECT_FALSE(QFileInfo::exists(s.writer.path()));
    s.stroke();
    test::expectJournalHolds(s, dir.filePath("saved.png"));
    EXPECT_FALSE(s.writer.failed());
}

TEST(JournalWriter, ClearingALargeDrawingShrinksTheJournal) {
    QTemporaryDir dir;
    Session s(dir.filePath("journals"), {}, 640, 480);
    JournalWriter& writer = s.writer;
    for (int i = 0; i < 5000; ++i) test::appendStroke(s.document(), i);
    EXPECT_GT(writer.journalBytes(), 500 * 1024);
    s.clear(false, QSize(640, 480));
    EXPECT_EQ(writer.compactions(), 1);
    EXPECT_LT(writer.journalBytes(), 100);
    EXPECT_TRUE(readJournalFile(writer.path()).state.script.empty());
}

// A rewrite the journal's replay knows no name for is journaled as its result.
TEST(JournalWriter, AnUnknownTransformIsJournaledAsTheWholeDrawing) {
    QTemporaryDir dir;
    Session s(dir.filePath("journals"));
    for (int i = 0; i < 5; ++i) s.stroke();
    s.undo();
    s.document().dropUndone();
    test::expectJournalHolds(s);

    s.stroke();
    s.d.replay.transform([](Script& lines) { lines.set(1, "Line(1,1,300,200:255:9);"); }, "smudge");
    test::expectJournalHolds(s);
    s.stroke();
    test::expectJournalHolds(s);
}

TEST(JournalWriter, FolderThatCannotBeMadeCostsNothingAndIsReportedOnce) {
    QTemporaryDir dir;
    const QString blocker = dir.filePath("blocker");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    FakeClock clock;
    Session s(blocker + "/journals", clock.options(3000, 30000));
    EXPECT_TRUE(s.writer.failed());
    QString message;
    ASSERT_TRUE(s.writer.takeFailure(message));
    EXPECT_TRUE(message.contains(blocker)) << message.toStdString();
    EXPECT_FALSE(s.writer.takeFailure(message));
    for (int i = 0; i < 5; ++i) s.stroke();
    s.undo();
    s.transform("invert");
    s.writer.syncIfDue();
    EXPECT_TRUE(s.writer.failed());

    // The folder can be made again: the next change after the retry interval starts afresh.
    ASSERT_TRUE(QFile::remove(blocker));
    s.stroke();
    EXPECT_TRUE(s.writer.failed()); // not yet
    clock.ms += 30000;
    s.stroke();
    EXPECT_FALSE(s.writer.failed());
    EXPECT_FALSE(s.writer.takeFailure(message)); // said once only
    test::expectJournalHolds(s);
}

TEST(JournalWriter, FullDiskLosesNoRecordWrittenBeforeAndRecoversLater) {
    QTemporaryDir dir;
    FakeClock clock;
    Session s(dir.filePath("journals"), clock.options(3000, 30000));
    for (int i = 0; i < 5; ++i) s.stroke();
    const Script before = s.script();
    const int64_t size = fileSize(s.writer.path());
    {
        const FileSizeLimit full(static_cast<rlim_t>(size + 10)); // a stroke needs more
        s.stroke();
        s.stroke();
        s.undo();
    }
    EXPECT_TRUE(s.writer.failed());
    QString message;
    EXPECT_TRUE(s.writer.takeFailure(message));
    EXPECT_EQ(fileSize(s.writer.path()), size); // the cut record is gone
    const JournalReplay r = readJournalFile(s.writer.path());
    EXPECT_FALSE(r.damagedTail);
    EXPECT_EQ(r.state.script.lines(), before.lines());

    clock.ms += 30000;
    s.stroke();
    EXPECT_FALSE(s.writer.failed());
    EXPECT_FALSE(s.writer.takeFailure(message));
    test::expectJournalHolds(s);
}

TEST(JournalWriter, CompactionThatCannotBeWrittenKeepsTheJournalGoing) {
    QTemporaryDir dir;
    FakeClock clock;
    JournalWriter::Options options = clock.options();
    options.compaction.slackBytes = 2048;
    Session s(dir.filePath("journals"), options);
    for (int i = 0; i < 5; ++i) s.stroke();
    ASSERT_TRUE(QDir().mkdir(s.writer.path() + ".tmp")); // no snapshot can be put there
    for (int i = 0; i < 40; ++i) {
        s.stroke();
        s.undo();
    }
    EXPECT_EQ(s.writer.compactions(), 0);
    EXPECT_FALSE(s.writer.failed());
    QString message;
    EXPECT_TRUE(s.writer.takeFailure(message));
    test::expectJournalHolds(s);

    ASSERT_TRUE(QDir().rmdir(s.writer.path() + ".tmp"));
    clock.ms += 30000;
    s.stroke();
    s.undo();
    EXPECT_EQ(s.writer.compactions(), 1);
    test::expectJournalHolds(s);
}

// Center measures the live lines: a transform journals the undo count it was given.
TEST(JournalWriter, TransformCarriesTheUndoCountItWasGiven) {
    QTemporaryDir dir;
    Session s(dir.filePath("journals"));
    for (int i = 0; i < 6; ++i) s.stroke();
    s.undo();
    s.undo();
    s.transform("center");
    test::expectJournalHolds(s);
}

// A save removes the journal; a change that changes nothing keeps it away, and the first real
// change brings it back from the snapshot the save staged, without a snapshot of its own.
TEST(JournalWriter, SaveLeavesNoJournalUntilTheNextChange) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("journals");
    Session s(folder);
    for (int i = 0; i < 5; ++i) s.stroke();
    s.undo();
    s.save(dir.filePath("a.png"));
    EXPECT_TRUE(s.writer.waitingAfterSave());
    EXPECT_FALSE(QFile::exists(s.writer.path()));
    test::expectJournalHolds(s, dir.filePath("a.png"));

    s.document().endStroke();      // a release whose press drew nothing
    s.redo();                      // a redo with nothing undone
    s.document().dropBackground(); // a render from white with no picture under the strokes
    s.writer.syncIfDue();
    EXPECT_TRUE(s.writer.waitingAfterSave());
    EXPECT_FALSE(QFile::exists(s.writer.path()));

    s.save(dir.filePath("b.png")); // under another name before any change
    s.stroke();
    EXPECT_FALSE(s.writer.waitingAfterSave());
    EXPECT_FALSE(QFile::exists(s.writer.path() + ".tmp"));
    test::expectJournalHolds(s, dir.filePath("b.png"));
    EXPECT_TRUE(readJournalFile(s.writer.path()).state.worthRecovering());
    EXPECT_EQ(readJournalFile(s.writer.path()).records, 2); // the staged snapshot, the stroke
    s.undo();
    s.transform("flip-h");
    test::expectJournalHolds(s, dir.filePath("b.png"));

    s.save(dir.filePath("b.png"));
    s.writer.finish(); // nothing left, not even the staged snapshot
    EXPECT_TRUE(filesIn(folder).isEmpty());
}

// The snapshot a save stages cannot be written: the first change writes the whole drawing
// itself, or says that it cannot, once.
TEST(JournalWriter, StagedSnapshotThatCannotBeWrittenFallsBackToTheWholeDrawing) {
    QTemporaryDir dir;
    FakeClock clock;
    Session s(dir.filePath("journals"), clock.options(3000, 30000));
    for (int i = 0; i < 3; ++i) s.stroke();
    ASSERT_TRUE(QDir().mkdir(s.writer.path() + ".tmp")); // no snapshot can be put there
    s.save(dir.filePath("a.png"));
    s.stroke();
    EXPECT_TRUE(s.writer.failed());
    QString message;
    EXPECT_TRUE(s.writer.takeFailure(message));

    ASSERT_TRUE(QDir().rmdir(s.writer.path() + ".tmp"));
    s.save(dir.filePath("a.png"));
    s.stroke(); // staged and taken while the writer was still broken
    EXPECT_FALSE(s.writer.failed());
    EXPECT_FALSE(s.writer.takeFailure(message));
    test::expectJournalHolds(s, dir.filePath("a.png"));
}
