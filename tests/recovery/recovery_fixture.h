#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <string>

#include "engine/drawing.h"
#include "history/undo.h"
#include "recovery/journal_format.h"
#include "recovery/journal_writer.h"
#include "recovery/restore.h"
#include "tests/engine/drawing_fixture.h"
#include "transforms/transform_ops.h"

namespace crayonix::test {

/// Reads a picture as the window opens it: turned by its EXIF data, transparency over white.
inline QImage ReadPictureLikeTheWindow(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage read = reader.read();
    if (read.isNull()) return {};
    QImage image(read.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(0, 0, read);
    return image;
}

/// A fake clock the writer reads, in milliseconds.
struct FakeClock {
    int64_t ms = 1000;
    recovery::JournalWriter::Options options(int64_t syncMs = 3000, int64_t retryMs = 30000) {
        recovery::JournalWriter::Options o;
        o.clock = [this] { return ms; };
        o.syncIntervalMs = syncMs;
        o.retryIntervalMs = retryMs;
        return o;
    }
};

/// A drawing driven as the window drives it, every change reported to a journal writer.
struct Session {
    EditorState state;
    FakeStamps stamps;
    FakeHost host;
    ScriptedRandom random;
    Drawing d{state, stamps, host, random};
    recovery::JournalWriter writer;
    int strokeCount = 0;

    Session(const QString& folder, recovery::JournalWriter::Options options = {}, int w = 320,
            int h = 240)
        : writer(folder, std::move(options)) {
        d.resetCanvas(w, h);
        d.symmetry().setOverlaySize(w, h);
        host.drawing = &d;
        writer.start(state.FScript, recovery::DrawingInfo{0, size(), {}, {}, false});
    }

    QSize size() const { return QSize(d.width(), d.height()); }
    Script& script() { return state.FScript; }

    /// A gesture of a few pen segments, a stamp or an ellipse, in the current mirror mode.
    void stroke() {
        const int n = strokeCount++;
        d.FixUndo();
        script().append("Break");
        state.FModified = true;
        d.symmetry().setPenColor(int(int64_t(n) * 2654435 % 16777216));
        d.symmetry().setPenWidth(1 + n % 9);
        double x = 20 + (n * 37) % 260, y = 20 + (n * 53) % 180;
        switch (n % 4) {
        case 3:
            d.symmetry().Stamp(x, y, n % 20, false);
            break;
        case 2:
            d.symmetry().Ellipse(x, y, x + 30, y + 18);
            break;
        default:
            for (int k = 0; k < 4; ++k) {
                const double nx = x + (k * 7 + n) % 15 - 7, ny = y + (k * 5 + n) % 13 - 6;
                d.symmetry().Line(x, y, nx, ny, false);
                x = nx;
                y = ny;
            }
        }
        writer.strokeEnded(script());
    }
    void fill(int x, int y, int color) {
        d.FixUndo();
        script().append("Break");
        d.symmetry().setPenColor(color);
        d.symmetry().Fill(x, y);
        writer.strokeEnded(script());
    }
    void addFrame() {
        d.FixUndo();
        script().append("Break");
        script().append("Slide");
        writer.strokeEnded(script());
    }
    void undo() {
        actUndoExecute(d, HistoryStep::Undo);
        writer.undoMoved(script(), state.FUndoCount);
    }
    void redo() {
        actUndoExecute(d, HistoryStep::Redo);
        writer.undoMoved(script(), state.FUndoCount);
    }
    /// Playback starts: the undone lines go for good and the canvas is rendered again.
    void play() {
        d.FixUndo();
        writer.undoFixed(script());
        d.replay().Draw(state.FUndoCount, false);
        writer.rendered();
    }
    void transform(const std::string& op) {
        std::string error;
        ASSERT_TRUE(applyTransformOp(d, state.FUndoCount, op, error)) << error;
        writer.transformed(script(), state.FUndoCount, op, size());
    }
    void clear(bool withColor, QSize canvas, int color = 255) {
        d.resetCanvas(canvas.width(), canvas.height());
        script().clear();
        state.FPlayIndex = 0;
        state.FUndoCount = 0;
        d.replay().Draw(0, true);
        if (withColor) {
            d.symmetry().setPenColor(color);
            d.symmetry().setBrushColor(color);
            d.raster().Fill_(1, 1, color, true);
        }
        writer.cleared(script(), size());
    }
    /// Opens a picture: its script (when there is one beside it) is rendered over it, or the
    /// picture stays under the strokes to come.
    void open(const QString& path) {
        script().clear();
        state.FUndoCount = 0;
        state.FPlayIndex = 0;
        d.setImage(ReadPictureLikeTheWindow(path));
        QFile file(path + ".txt");
        bool rendered = false;
        if (file.open(QIODevice::ReadOnly)) {
            Script loaded;
            loaded.loadText(file.readAll().toStdString());
            if (!loaded.empty()) {
                state.FScript = std::move(loaded);
                d.replay().Draw(0, true);
                rendered = true;
            }
        }
        writer.opened(script(), size(), path, rendered ? QImage() : d.image());
    }
    /// The window resized an empty canvas.
    void resize(QSize canvas) {
        ASSERT_TRUE(script().empty());
        d.resetCanvas(canvas.width(), canvas.height());
        writer.resized(size());
    }
    void save(const QString& name, bool writePicture = false) {
        d.FixUndo();
        if (writePicture) {
            ASSERT_TRUE(d.image().save(name, "PNG"));
        }
        writer.saved(script(), name);
    }
};

/// A drawing restored from a journal state onto a fresh canvas.
struct Restored {
    EditorState state;
    FakeStamps stamps;
    FakeHost host;
    ScriptedRandom random;
    Drawing d{state, stamps, host, random};
    recovery::RecoveredDrawing recovered;

    explicit Restored(const recovery::JournalState& journal) {
        host.drawing = &d;
        recovered = recovery::recover(journal, ReadPictureLikeTheWindow);
        recovery::restoreDrawing(d, recovered);
    }
};

/// The journal brings back exactly the session's drawing: script, undo count, canvas, name,
/// and the picture it renders.
/// Right after a save there is no journal: the drawing is on disk.
inline void ExpectJournalHolds(Session& s, const QString& expectedName = QString()) {
    if (s.writer.waitingAfterSave()) {
        EXPECT_FALSE(QFile::exists(s.writer.path()));
        EXPECT_EQ(s.writer.info().fileName, expectedName);
        EXPECT_FALSE(s.writer.info().modified);
        return;
    }
    const recovery::JournalReplay r = recovery::readJournalFile(s.writer.path());
    ASSERT_TRUE(r.valid);
    EXPECT_FALSE(r.damagedTail);
    EXPECT_EQ(r.state.script.lines(), s.script().lines());
    EXPECT_EQ(r.state.info.undoCount, s.state.FUndoCount);
    EXPECT_EQ(r.state.info.canvas, s.size());
    EXPECT_EQ(r.state.info.fileName, expectedName);
    EXPECT_EQ(r.state.info, s.writer.info());
    const Restored back(r.state);
    EXPECT_FALSE(back.recovered.backgroundLost);
    EXPECT_EQ(back.d.image(), s.d.image());
}

/// Outside the temporary folder of the test process, wherever that and the build are
/// (recovery_main.cpp).
QString LastingRoot();

/// A folder for pictures that the writer does not take for temporary ones (which it copies at
/// once).
inline QString LastingFolderTemplate() {
    return QDir(LastingRoot()).filePath("recovery-test-XXXXXX");
}

/// A picture file of w x h in several colours.
inline void WritePicture(const QString& path, int w, int h, int seed = 1) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb((x * seed) % 256, y % 256, 90));
    ASSERT_TRUE(img.save(path, "PNG"));
}

} // namespace crayonix::test
