#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <string>

#include "recovery/journal_format.h"
#include "recovery/journal_writer.h"
#include "recovery/restore.h"
#include "tests/engine/drawing_fixture.h"
#include "transforms/transform_ops.h"

namespace crayonix::test {

/// Reads a picture as the window opens it: turned by its EXIF data, transparency over white.
inline QImage readPictureLikeTheWindow(const QString& path) {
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

/// A drawing driven as the window drives it, its journal writer following every change.
struct Session {
    Drawing d;
    recovery::JournalWriter writer;
    int strokeCount = 0;

    Session(const QString& folder, recovery::JournalWriter::Options options = {}, int w = 320,
            int h = 240)
        : d(w, h), writer(folder, std::move(options)) {
        writer.start(script(), recovery::DrawingInfo{0, size(), {}, {}, false});
        QObject::connect(&d.document, &Document::changed, [this](const DocumentChange& change) {
            writer.follow(d.document, change);
        });
    }

    Document& document() { return d.document; }
    QSize size() const { return d.canvas.size(); }
    const Script& script() const { return d.document.script(); }
    int undoCount() const { return d.document.undoCount(); }

    /// A gesture of a few pen segments, a stamp or an ellipse, in the current mirror mode.
    void stroke() {
        const int n = strokeCount++;
        document().beginStroke();
        document().markModified();
        d.canvas.pen().penColor = int(int64_t(n) * 2654435 % 16777216);
        d.canvas.pen().penWidth = 1 + n % 9;
        Symmetry& draw = d.canvas.symmetry();
        double x = 20 + (n * 37) % 260, y = 20 + (n * 53) % 180;
        switch (n % 4) {
        case 3:
            draw.stamp(x, y, n % 20, false);
            break;
        case 2:
            draw.ellipse(x, y, x + 30, y + 18);
            break;
        default:
            for (int k = 0; k < 4; ++k) {
                const double nx = x + (k * 7 + n) % 15 - 7, ny = y + (k * 5 + n) % 13 - 6;
                draw.line(x, y, nx, ny, false);
                x = nx;
                y = ny;
            }
        }
        document().endStroke();
    }
    void fill(int x, int y, int color) {
        document().beginStroke();
        d.canvas.pen().penColor = color;
        d.canvas.symmetry().fill(x, y);
        document().endStroke();
    }
    void addFrame() { document().addFrame(); }
    void undo() { document().undo(); }
    void redo() { document().redo(); }
    /// Playback starts: the undone lines go for good and the canvas is rendered again from
    /// white.
    void play() {
        document().dropUndone();
        document().dropBackground();
        d.replay.render(undoCount(), false);
    }
    void transform(const std::string& op) {
        std::string error;
        auto rewrite = transformRewrite(undoCount(), size(), op, error);
        ASSERT_TRUE(rewrite) << error;
        d.replay.transform(std::move(rewrite), op);
    }
    void clear(bool withColor, QSize canvas, int color = 255) {
        document().clear(canvas, withColor ? fillText(1, 1, color) : std::string());
    }
    /// Opens a picture: its script (when there is one beside it) is rendered over it, or the
    /// picture stays under the strokes to come.
    void open(const QString& path) {
        document().open(readPictureLikeTheWindow(path), path);
        QFile file(path + ".txt");
        if (file.open(QIODevice::ReadOnly)) {
            Script loaded;
            loaded.loadText(file.readAll().toStdString());
            document().loadScript(std::move(loaded));
        }
    }
    /// The window resized an empty canvas.
    void resize(QSize canvas) {
        ASSERT_TRUE(script().empty());
        document().resize(canvas);
    }
    void save(const QString& name, bool writePicture = false) {
        document().dropUndone();
        if (writePicture) {
            ASSERT_TRUE(d.canvas.image().save(name, "PNG"));
        }
        document().markSaved(name);
    }
};

/// A drawing restored from a journal state onto a fresh canvas.
struct Restored {
    Drawing d;
    recovery::RecoveredDrawing recovered;

    explicit Restored(const recovery::JournalState& journal) {
        recovered = recovery::recover(journal, readPictureLikeTheWindow);
        recovery::restoreDrawing(d.document, recovered);
    }
};

/// The journal brings back exactly the session's drawing: script, undo count, canvas, name,
/// and the picture it renders.
/// Right after a save there is no journal: the drawing is on disk.
inline void expectJournalHolds(Session& s, const QString& expectedName = QString()) {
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
    EXPECT_EQ(r.state.info.undoCount, s.undoCount());
    EXPECT_EQ(r.state.info.canvas, s.size());
    EXPECT_EQ(r.state.info.fileName, expectedName);
    EXPECT_EQ(r.state.info, s.writer.info());
    const Restored back(r.state);
    EXPECT_FALSE(back.recovered.backgroundLost);
    EXPECT_EQ(back.d.canvas.image(), s.d.canvas.image());
}

/// Outside the temporary folder of the test process, wherever that and the build are
/// (recovery_main.cpp).
QString lastingRoot();

/// A folder for pictures that the writer does not take for temporary ones (which it copies at
/// once).
inline QString lastingFolderTemplate() {
    return QDir(lastingRoot()).filePath("recovery-test-XXXXXX");
}

/// A picture file of w x h in several colours.
inline void writePicture(const QString& path, int w, int h, int seed = 1) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb((x * seed) % 256, y % 256, 90));
    ASSERT_TRUE(img.save(path, "PNG"));
}

} // namespace crayonix::test
