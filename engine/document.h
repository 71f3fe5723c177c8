#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "engine/script.h"

namespace crayonix {

/// One change of the drawing, announced once by the document after it is made.
struct DocumentChange {
    enum class Kind {
        /// A stroke on the canvas ended: lines appended from `from`.
        Stroke,
        /// "Add Frame": the marker lines Break and Slide appended from `from`.
        Frame,
        /// Undo or redo: the undo count moved, or stayed (the drawing is rendered again all
        /// the same). `from` is the first line whose visibility changed.
        Undo,
        /// The undone lines were deleted for good (a new stroke or frame, playback, a save);
        /// `from` is the new line count.
        UndoDropped,
        /// Every line was rewritten by whole-drawing transforms: `ops`, in the renderer's words
        /// ("move:-10,0", "rotate:2", ...), in order.
        Transform,
        /// A new drawing on a new white canvas: empty, or its one Fill line.
        Cleared,
        /// A picture was opened: it is the background, the script is empty, nothing modified.
        Opened,
        /// The script beside the opened picture was read: it replaces the picture.
        ScriptLoaded,
        /// A drawing brought back after the program ended without saving it.
        Restored,
        /// The empty canvas took a new size.
        Resized,
        /// The drawing was written to its files.
        Saved,
        /// A render from white painted over the picture under the strokes: it is gone.
        BackgroundDropped,
        /// The drawing was changed on the canvas: the modified flag is set.
        Modified,
    };
    Kind kind = Kind::Stroke;
    int from = 0;
    std::vector<std::string> ops;

    /// Whether every line, and the canvas under them, may differ from before.
    bool replacesDrawing() const {
        return kind == Kind::Cleared || kind == Kind::Opened || kind == Kind::ScriptLoaded ||
               kind == Kind::Restored || kind == Kind::Transform;
    }
};

/// The drawing: its script, the undo position, the modified flag, the canvas size and the
/// picture under the strokes. It alone writes them; each operation keeps the rules of the
/// drawing (undone lines go before new ones are written, undo moves by whole strokes, ...)
/// and announces what changed as one DocumentChange. The replay and its snapshots, the
/// recovery journal, the frame strip, the animation export and the window follow it.
///
/// The picture is what replaying the script gives over the background picture (an opened
/// picture) or, without one, over white. Rendering from white paints over the background,
/// so every operation that does drops it first.
class Document : public QObject {
    Q_OBJECT
public:
    explicit Document(QObject* parent = nullptr);

    const Script& script() const { return m_script; }
    int lineCount() const { return m_script.count(); }
    /// The trailing lines undone: hidden from the picture, back with redo.
    int undoCount() const { return m_undoCount; }
    /// Changed on the canvas since it was opened, saved or cleared.
    bool isModified() const { return m_modified; }
    QSize canvasSize() const { return m_canvasSize; }
    /// The opened picture the strokes go over; null: white.
    const QImage& background() const { return m_background; }
    /// The file the drawing was opened from, saved to or brought back with; may be empty.
    const QString& fileName() const { return m_fileName; }

    // ---- A stroke: begun by a press, its lines recorded as it draws, ended by the release.
    /// Drops the undone lines and writes the stroke's Break.
    void beginStroke();
    /// A line the stroke drew. Announced with the stroke, at its end.
    void recordLine(std::string line);
    /// Announces the lines since beginStroke; nothing without one.
    void endStroke();
    bool inStroke() const { return m_strokeFrom >= 0; }
    /// The drawing changed on the canvas (the first move of a stroke, say).
    void markModified();

    /// Drops the undone lines, then writes the frame marker Break, Slide.
    void addFrame();
    /// Hides the last live stroke: back to just before the previous Break (or line 0).
    void undo();
    /// Brings back the next undone stroke.
    void redo();
    /// Deletes the undone lines for good.
    void dropUndone();

    /// Every line rewritten in place by a whole-drawing transform (ops in the renderer's
    /// words); the undo count and the modified flag stay.
    void transform(const std::function<void(Script&)>& rewrite, std::vector<std::string> ops);
    /// The same with the lines rewritten elsewhere (a copy of the script, on a worker).
    void applyTransform(Script rewritten, std::vector<std::string> ops);

    /// A new drawing on a white canvas of that size: an empty script, or firstLine alone.
    void clear(QSize canvas, const std::string& firstLine = {});
    /// An opened picture: the canvas takes its size, the script is empty until its own is
    /// read (loadScript).
    void open(const QImage& picture, const QString& fileName);
    /// The script read beside the opened picture; an empty one leaves the picture.
    void loadScript(Script script);
    /// A drawing brought back: its lines, undo count, canvas and background; modified.
    void restore(Script script, int undoCount, QSize canvas, const QImage& background,
                 const QString& fileName);
    /// The empty canvas takes a new size (no line is written: a size is no change).
    void resize(QSize canvas);
    /// The drawing was written to files under fileName; the undone lines went first.
    void markSaved(const QString& fileName);
    /// A render from white is about to paint over the background picture.
    void dropBackground();

signals:
    void changed(const DocumentChange& change);

private:
    void announce(DocumentChange::Kind kind, int from = 0, std::vector<std::string> ops = {});

    Script m_script;
    int m_undoCount = 0;
    bool m_modified = false;
    QSize m_canvasSize;
    QImage m_background;
    QString m_fileName;
    int m_strokeFrom = -1; // the first line of the stroke under way
};

/// True for a stroke boundary: the whole line is exactly "Break".
bool isStrokeBoundary(std::string_view line);
/// The undo count after undoing one more stroke of script.
int undoneStroke(const Script& script, int undoCount);
/// The undo count after redoing one stroke.
int redoneStroke(const Script& script, int undoCount);

} // namespace crayonix
