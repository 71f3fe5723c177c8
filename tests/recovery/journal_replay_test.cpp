/*
 * Checks that a drawing session can be rebuilt from the journal file its writer keeps. A Session
 * makes changes, readJournalFile turns the file at the writer's path into a replayed state, and a
 * Restored built from that state is compared with the live canvas, script or frames. The first
 * test walks a table of step words through runStep and compares after each step; the others follow
 * one rule each, such as when a journal is worth recovering or where the picture under the strokes
 * comes from. The picture tests depend on order: whether its file changes before or after the
 * writer looks decides what can be restored.
 */
#include "tests/recovery/recovery_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

using namespace crayonix;
using namespace crayonix::test;
using crayonix::recovery::JournalReplay;
using crayonix::recovery::readJournalFile;

namespace {

// One step of a session, as a word: "stroke", "stroke*5", "fill", "undo", "redo", "play",
// "frame", "mirror:N", "t:<op>", "clear", "clear-color", "open-script", "open-bare",
// "resize:WxH", "save:<name>".
void runStep(Session& s, const std::string& step, const QString& folder, QString& name) {
    // Cuts at the first colon only, so "t:move:-10,0" gives "move:-10,0" and the transform keeps
    // its own colon. The lambda is lazy: it is called just in the branches whose step has a colon.
    const auto arg = [&step] { return step.substr(step.find(':') + 1); };
    // Matches by prefix because a count may follow: "stroke*5" has its star at index 6, and the
    // rest, "5", is the number of strokes. Without a star it is one stroke.
    if (step.rfind("stroke", 0) == 0) {
        const size_t star = step.find('*');
        const int n = star == std::string::npos ? 1 : std::stoi(step.substr(star + 1));
        for (int i = 0; i < n; ++i) s.stroke();
    } else if (step == "fill") {
        s.fill(100, 100, 65280);
    } else if (step == "undo") {
        s.undo();
    } else if (step == "redo") {
        s.redo();
    } else if (step == "play") {
        s.play();
    } else if (step == "frame") {
        s.addFrame();
    } else if (step.rfind("mirror:", 0) == 0) {
        s.d.tools.mirrorCount = std::stoi(arg());
    } else if (step.rfind("t:", 0) == 0) {
        s.transform(arg());
    } else if (step == "clear" || step == "clear-color") {
        s.clear(step == "clear-color", QSize(300, 200), 255);
    } else if (step == "open-script" || step == "open-bare") {
        // The file is named after the step, so a picture from "open-bare" has no script lying
        // beside it even when "open-script" ran in the same folder.
        const QString path = folder + "/" + QString::fromStdString(step) + ".png";
        writePicture(path, 280, 210, 3);
        // The script has to be on disk before the picture is opened, under the picture's full name
        // plus ".txt", here "open-script.png.txt".
        if (step == "open-script") {
            QFile script(path + ".txt");
            // A fatal assertion leaves only this function, and works here because it returns void.
            // The caller has to ask for failures itself before it goes on.
            ASSERT_TRUE(script.open(QIODevice::WriteOnly));
            script.write("Break\nLine(10,10,200,150:255:7);\nBreak\nFill(5,200:65280);\n"
                         "Break\nStamp(100,100:4:20);\n");
        }
        s.open(path);
        // The caller's name follows the drawing, since expectJournalHolds is given it after the
        // step. Steps that neither open nor save leave it as it was.
        name = path;
    } else if (step.rfind("resize:", 0) == 0) {
        const std::string a = arg();
        const size_t x = a.find('x');
        // For "resize:400x300" the x is at index 3, giving a width of 400 and a height of 300.
        s.resize(QSize(std::stoi(a.substr(0, x)), std::stoi(a.substr(x + 1))));
    } else if (step.rfind("save:", 0) == 0) {
        name = folder + "/" + QString::fromStdString(arg());
        s.save(name);
    } else {
        FAIL() << "unknown step " << step;
    }
}

// One row of the table: a label for the failure trace and the steps to run, in order, on a new
// session.
struct Case {
    const char* what;
    std::vector<std::string> steps;
};

// Some rows ask for more than there is, such as five undos after three strokes or four redos after
// three undos. Rows must stay small enough that the writer does not compact, because the test
// expects zero compactions.
const Case Cases[] = {
    {"append", {"stroke*6", "fill", "stroke"}},
    {"undo", {"stroke*5", "undo", "undo"}},
    {"undo past the first line", {"stroke*3", "undo", "undo", "undo", "undo", "undo"}},
    {"redo", {"stroke*5", "undo", "undo", "undo", "redo", "redo", "redo", "redo"}},
    {"stroke after undo", {"stroke*4", "undo", "undo", "stroke", "undo", "redo"}},
    {"playback fixes undo", {"stroke*4", "undo", "play", "redo", "stroke"}},
    {"mirror strokes", {"mirror:6", "stroke*4", "undo", "stroke"}},
    {"move", {"stroke*6", "undo", "t:move:-10,0", "t:move:0,100", "redo", "stroke"}},
    {"center", {"stroke*6", "undo", "undo", "t:center", "redo", "t:center", "stroke"}},
    {"zoom", {"stroke*6", "undo", "t:zoom:11", "t:zoom:5", "t:zoom:20", "redo", "stroke"}},
    {"flip", {"stroke*6", "undo", "t:flip-h", "t:flip-v", "redo", "stroke"}},
    {"rotate", {"stroke*6", "undo", "t:rotate:2", "t:rotate:-45", "redo", "stroke"}},
    {"invert", {"stroke*6", "fill", "undo", "t:invert", "redo", "stroke"}},
    {"transforms of an empty drawing", {"t:center", "t:rotate:2", "stroke"}},
    {"clear", {"stroke*4", "undo", "clear", "stroke*2", "t:flip-h"}},
    {"clear with colour", {"stroke*4", "clear-color", "stroke*2", "undo", "undo", "undo"}},
    {"open with a script", {"stroke*3", "open-script", "stroke*2", "undo", "t:rotate:2"}},
    {"open without a script", {"stroke*3", "open-bare", "stroke*3", "fill", "frame", "stroke"}},
    {"undo over a picture", {"open-bare", "stroke*3", "undo", "stroke"}},
    {"transform over a picture", {"open-bare", "stroke*3", "t:move:10,10", "stroke"}},
    {"playback over a picture", {"open-bare", "stroke*2", "play", "stroke"}},
    {"resize", {"clear", "resize:400x300", "resize:410x290", "stroke*3", "t:flip-h", "t:center"}},
    {"save", {"stroke*4", "undo", "save:a.png", "stroke", "undo", "save:b.bmp", "stroke"}},
    {"frames", {"stroke*2", "frame", "stroke*2", "frame", "stroke", "undo", "undo", "stroke"}},
};

} // namespace

// After every single change, the journal brings back the drawing it came from.
TEST(JournalReplay, EveryKindOfChangeBringsTheDrawingBack) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        Session s(dir.filePath("journals"));
        QString name;
        // The journal must already match before the first step, when it holds just what the writer
        // put there at the start.
        expectJournalHolds(s, name);
        for (const std::string& step : c.steps) {
            SCOPED_TRACE(step);
            runStep(s, step, dir.path(), name);
            expectJournalHolds(s, name);
            // Stops at the first step that fails: later steps would build on a wrong state and
            // bury the cause under further failures.
            if (::testing::Test::HasFailure()) return;
        }
        EXPECT_EQ(s.writer.compactions(), 0); // these are replayed record by record
        EXPECT_FALSE(s.writer.failed());
    }
}

TEST(JournalReplay, OpenSaveAndClearLeaveNothingWorthBringingBack) {
    QTemporaryDir dir;
    Session s(dir.filePath("journals"));
    // Reads the file anew at each call, so every answer is about the journal as it is on disk at
    // that moment. After a save there is no journal file, and that has to count as nothing to
    // recover.
    const auto worth = [&s] { return readJournalFile(s.writer.path()).state.worthRecovering(); };
    QString name;
    EXPECT_FALSE(worth()); // a fresh start
    runStep(s, "stroke*2", dir.path(), name);
    EXPECT_TRUE(worth());
    runStep(s, "save:a.png", dir.path(), name);
    EXPECT_FALSE(worth());
    runStep(s, "undo", dir.path(), name);
    EXPECT_TRUE(worth()); // the saved file no longer shows it
    runStep(s, "open-script", dir.path(), name);
    EXPECT_FALSE(worth());
    runStep(s, "t:invert", dir.path(), name);
    EXPECT_TRUE(worth());
    runStep(s, "clear-color", dir.path(), name);
    EXPECT_FALSE(worth());
    runStep(s, "stroke", dir.path(), name);
    EXPECT_TRUE(worth());
    runStep(s, "clear", dir.path(), name);
    runStep(s, "resize:200x100", dir.path(), name);
    EXPECT_FALSE(worth());
}

// Frame thumbnails come back as a full render makes them, over the picture too.
TEST(JournalReplay, RestoringRebuildsTheFrameStrip) {
    for (const bool overPicture : {false, true}) {
        QTemporaryDir dir;
        Session s(dir.filePath("journals"));
        QString name;
        if (overPicture) runStep(s, "open-bare", dir.path(), name);
        for (const char* step : {"stroke", "frame", "stroke", "frame", "stroke"})
            runStep(s, step, dir.path(), name);
        const Restored back(readJournalFile(s.writer.path()).state);
        // Three strokes with a frame after the first and the second give two frames; the last
        // stroke belongs to neither.
        ASSERT_EQ(back.d.frames.count(), 2) << overPicture;
        // The first thumbnail shows the first stroke only: what the canvas showed at its frame.
        Session first(dir.filePath("other"));
        if (overPicture) runStep(first, "open-bare", dir.path(), name);
        // Relies on a new session's first stroke being the same as the first one drawn in s.
        first.stroke();
        EXPECT_EQ(back.d.frames.picture(0), FrameList::pictureOf(first.d.canvas.image()))
            << overPicture;
    }
}

TEST(JournalReplay, PictureUnderTheStrokesComesFromItsFileOrItsCopy) {
    QTemporaryDir dir;
    Session s(dir.filePath("journals"));
    QString name;
    runStep(s, "open-bare", dir.path(), name);
    runStep(s, "stroke*3", dir.path(), name);
    JournalReplay r = readJournalFile(s.writer.path());
    // Fatal, because the lines below dereference the background.
    ASSERT_TRUE(r.state.info.background);
    // Pictures in the temporary folder are copied into the journal at once.
    const bool copied = !r.state.info.background->copy.isEmpty();
    // Written as an equality so that it holds wherever the test folder lies: a copy is expected
    // exactly when the picture is under the temporary path.
    EXPECT_EQ(copied, name.startsWith(QDir::tempPath()));

    // Saving over the picture replaces it: the journal now keeps a copy.
    s.save(name, true);
    // The save took the journal away; this stroke brings it back, so that there is a file to read.
    s.stroke();
    r = readJournalFile(s.writer.path());
    ASSERT_TRUE(r.state.info.background);
    EXPECT_FALSE(r.state.info.background->copy.isEmpty());
    // With the picture's file gone, the restore can take the picture only from the copy in the
    // journal.
    ASSERT_TRUE(QFile::remove(name));
    const Restored back(r.state);
    EXPECT_FALSE(back.recovered.backgroundLost);
    EXPECT_EQ(back.d.canvas.image(), s.d.canvas.image());
}

TEST(JournalReplay, PictureChangedOnDiskIsCopiedWhenTheWriterLooks) {
    // Outside the temporary folder, so the writer keeps only the path at first.
    QTemporaryDir dir(lastingFolderTemplate());
    ASSERT_TRUE(dir.isValid());
    FakeClock clock;
    Session s(dir.filePath("journals"), clock.options());
    QString name;
    runStep(s, "open-bare", dir.path(), name);
    runStep(s, "stroke*2", dir.path(), name);
    ASSERT_TRUE(readJournalFile(s.writer.path()).state.info.background);
    EXPECT_TRUE(readJournalFile(s.writer.path()).state.info.background->copy.isEmpty());
    {
        const Restored back(readJournalFile(s.writer.path()).state); // read back from the file
        EXPECT_EQ(back.d.canvas.image(), s.d.canvas.image());
    }

    // Same size but another last argument than the 3 used by "open-bare", so the file no longer
    // holds the picture the strokes were drawn on.
    writePicture(name, 280, 210, 7); // another program changes it
    s.writer.syncIfDue();            // too soon to look
    EXPECT_TRUE(readJournalFile(s.writer.path()).state.info.background->copy.isEmpty());
    // Time moves only by hand here, so the same syncIfDue call that did nothing above now finds
    // the interval over.
    clock.ms += 3000;
    s.writer.syncIfDue();
    const JournalReplay r = readJournalFile(s.writer.path());
    EXPECT_FALSE(r.state.info.background->copy.isEmpty());
    const Restored back(r.state);
    // The file shows the new picture by now, so a match proves that the copy holds the old one.
    EXPECT_EQ(back.d.canvas.image(), s.d.canvas.image());
}

TEST(JournalReplay, PictureThatChangedAfterTheCrashLeavesTheStrokesOnWhite) {
    QTemporaryDir dir(lastingFolderTemplate());
    Session s(dir.filePath("journals"));
    QString name;
    runStep(s, "open-bare", dir.path(), name);
    runStep(s, "stroke*2", dir.path(), name);
    // Replayed before the file changes, and the writer is not called afterwards, so the state has
    // no copy to fall back on.
    const JournalReplay r = readJournalFile(s.writer.path());
    writePicture(name, 280, 210, 9); // changed while nobody watched
    const Restored back(r.state);
    EXPECT_TRUE(back.recovered.backgroundLost);
    EXPECT_FALSE(back.recovered.state.info.background);
    EXPECT_EQ(back.recovered.state.script.lines(), s.script().lines());
    // The canvas keeps the size of the lost picture, 280 by 210, although the picture itself is
    // dropped.
    EXPECT_EQ(back.d.canvas.image().size(), QSize(280, 210));
}

// A copy of the picture under the strokes that does not decode (a journal crafted with good
// checksums; the writer never makes one) counts as no copy: the picture comes from its file,
// and the journal started from the restored drawing copies the picture again once its file
// changes, so a second crash after that loses nothing.
TEST(JournalReplay, DamagedCopyOfThePictureCountsAsNoCopy) {
    QTemporaryDir dir(lastingFolderTemplate());
    ASSERT_TRUE(dir.isValid());
    FakeClock clock;
    QString name;
    QByteArray journal;
    QImage drawn;
    {
        Session s(dir.filePath("journals"), clock.options());
        runStep(s, "open-bare", dir.path(), name);
        runStep(s, "stroke*2", dir.path(), name);
        drawn = s.d.canvas.image();
        QFile file(s.writer.path());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        recovery::RecordEncoder damaged;
        damaged.backgroundCopy("not a picture");
        // The extra record goes at the end, after the records of the session, so its copy is the
        // one the replay ends up with.
        journal = file.readAll() + damaged.bytes();
    }
    const JournalReplay r = recovery::replayJournal(journal);
    // Makes sure the added record was accepted. Had it been cut off as a damaged tail, the rest
    // would pass without testing a bad copy.
    ASSERT_FALSE(r.damagedTail);
    ASSERT_TRUE(r.state.info.background);
    // The replay hands the bytes on as they are; that they are no picture shows only when the
    // drawing is restored.
    EXPECT_EQ(r.state.info.background->copy, "not a picture");

    const Restored back(r.state);
    EXPECT_FALSE(back.recovered.backgroundLost);
    EXPECT_EQ(back.d.canvas.image(), drawn);
    ASSERT_TRUE(back.recovered.state.info.background);
    EXPECT_TRUE(back.recovered.state.info.background->copy.isEmpty());

    // Journaled anew as the window does after a restore; then the picture's file changes.
    recovery::JournalWriter writer(dir.filePath("again"), clock.options());
    recovery::DrawingInfo info = back.recovered.state.info;
    info.modified = true;
    // The restored picture is handed over in memory, and must be: once the file is overwritten
    // below, the writer has no other source for the copy.
    writer.start(back.recovered.state.script, info, back.recovered.background);
    writePicture(name, 280, 210, 7);
    clock.ms += 3000;
    writer.syncIfDue();
    const Restored again(readJournalFile(writer.path()).state); // after a second crash
    EXPECT_FALSE(again.recovered.backgroundLost);
    // The file was overwritten before this restore, so the old picture can have come only from the
    // copy made by syncIfDue.
    EXPECT_EQ(again.d.canvas.image(), drawn);
}
