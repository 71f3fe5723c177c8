#pragma once

// The recovery journal: what brings an unsaved drawing back after the program died.
//
// A journal file is an 8-byte header, "CRXJRNL" and the version byte 1, followed by records.
// Every record is self-delimiting and checked, so a cut or damaged tail is found and everything
// before it still counts:
//
//   u32 length of the payload (little-endian, at most MaxRecordPayload)
//   u8  record type
//   payload (length bytes)
//   u32 CRC-32 (zlib's) of the length, type and payload bytes (little-endian)
//
// Payload fields: n = unsigned LEB128 varint; s = n bytes count, then the bytes (UTF-8 for
// names); lines = n line count, then one s per line; bg = the background picture:
// s path, n width, n height, n CRC-32 of its RGB32 pixels row by row, s PNG copy (empty
// when the path is to be read back).
//
//   type  record     payload                                    after it
//   1     Snapshot   n flags (1 modified, 2 has bg), n width,   the whole state
//                    n height, n undo count, s file name,
//                    [bg], lines
//   2     Append     n base (line count before), lines          lines appended; modified
//   3     Undo       n undo count                               undo or redo; re-rendered;
//                                                               modified
//   4     FixUndo    -                                          undone lines deleted
//   5     Transform  n width, n height, s op (applyTransformOp  lines rewritten, centre
//                    text, e.g. "move:-10,0", "rotate:2")       measured with the undo count;
//                                                               re-rendered; modified
//   6     Clear      n width, n height, lines (the first Fill   new canvas and script; clean
//                    of a clear with colour, or none)
//   7     Open       n flags (2 has bg), n width, n height,     new canvas, script, name and
//                    s file name, [bg], lines                   background; clean
//   8     Resize     n width, n height                          new white canvas
//   9     Save       s file name                                new name; clean
//   10    Rendered   -                                          re-rendered from white
//   11    BgCopy     s PNG copy of the background               the background keeps a copy
//
// "Re-rendered" drops the background: the replay paints the canvas white first, so a picture
// opened without a script stays under the strokes only until the next full render.
// The writer no longer writes Save: a save removes the journal, and the next change starts
// again from a snapshot of the saved drawing. Readers still apply it.
// A record that does not apply to the state before it (an append at the wrong line or before
// any canvas, an undo count beyond the lines, an unknown transform, a canvas side longer than
// MaxCanvasSide) ends the replay like a damaged one.

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script.h"

namespace crayonix::recovery {

inline constexpr char JournalMagic[] = "CRXJRNL";
inline constexpr uint8_t JournalVersion = 1;
inline constexpr int HeaderSize = 8;
inline constexpr int RecordOverhead = 9; // length, type, checksum
/// Larger length fields are damage; the reader never allocates from a length it has not seen
/// backed by bytes.
inline constexpr uint32_t MaxRecordPayload = 1u << 30;
/// The largest canvas the replay accepts, 2^28 pixels (1 GiB in RGB32; pictures are read with
/// a quarter of that at most)...
inline constexpr int64_t MaxCanvasPixels = int64_t(1) << 28;
/// ...and its longest side: the widest row QImage makes in RGB32 (its rows are counted in bits
/// in an int), and no canvas side is longer than a picture's.
inline constexpr int MaxCanvasSide = (std::numeric_limits<int>::max() - 31) / 32;
/// Every transform record rewrites every line when it is replayed. A replay rewrites at most
/// this many lines plus one for each byte of the journal, so reading a journal costs time in
/// proportion to its size; the writer starts a journal anew long before
/// (CompactionPolicy::transformSlackLines).
inline constexpr int64_t TransformSlackLines = 200000;
inline constexpr int64_t transformLineLimit(int64_t journalBytes) {
    return TransformSlackLines + journalBytes;
}

enum class RecordType : uint8_t {
    Snapshot = 1,
    Append = 2,
    Undo = 3,
    FixUndo = 4,
    Transform = 5,
    Clear = 6,
    Open = 7,
    Resize = 8,
    Save = 9,
    Rendered = 10,
    BgCopy = 11,
};

/// A picture opened without a script, which stays under the strokes until a full render.
struct Background {
    QString path;
    int width = 0;
    int height = 0;
    uint32_t checksum = 0; // pixelChecksum of the picture
    QByteArray copy;       // PNG; empty while the path can give the picture back
    bool operator==(const Background&) const = default;
};

/// Everything the journal keeps beside the script.
struct DrawingInfo {
    int undoCount = 0; // the undone lines at the end of the script
    QSize canvas;
    QString fileName; // the name the drawing is saved under (the save dialog's)
    std::optional<Background> background;
    bool modified = false; // changed since the last open, clear or save
    bool operator==(const DrawingInfo&) const = default;
};

/// The drawing as a journal brings it back.
struct JournalState {
    Script script;
    DrawingInfo info;
    /// Worth a question: changed since it was last on disk, and not empty.
    bool worthRecovering() const { return info.modified && !script.empty(); }
};

struct JournalReplay {
    bool valid = false; // the header is a journal of this version
    bool newerVersion = false;
    JournalState state;
    int records = 0;              // whole records applied
    int64_t goodBytes = 0;        // where the last applied record ends
    bool damagedTail = false;     // bytes after goodBytes were cut, damaged or did not apply
    int64_t transformedLines = 0; // lines the transform records rewrote
    /// Stopped at a transform that would have rewritten more than transformLineLimit lines
    /// (damagedTail too): no writer makes such a journal.
    bool overLimit = false;
};

/// CRC-32 of the picture's pixels in RGB32, row by row (the background's fingerprint).
uint32_t pixelChecksum(const QImage& picture);

/// Replays journal bytes (header and records) up to the first record that is cut, damaged,
/// does not apply or goes past the transforms' limit. Allocates only for what the bytes hold: a
/// length or count is checked against the bytes that are left before anything is made for it.
/// Its time grows in proportion to the bytes. Pure: any thread may call it.
JournalReplay replayJournal(QByteArrayView data);
/// Reads and replays a journal file; invalid when it cannot be read. Any thread may call it.
JournalReplay readJournalFile(const QString& path);

/// Builds records into one buffer, each complete with its length and checksum.
class RecordEncoder {
public:
    QByteArray& bytes() { return m_out; }
    void clear() { m_out.clear(); }
    void header();

    void snapshot(const Script& script, const DrawingInfo& info);
    void append(int base, const Script& script, int from);
    void undo(int undoCount);
    void fixUndo();
    void transform(QSize canvas, std::string_view op);
    void clearDrawing(QSize canvas, const Script& script);
    void open(QSize canvas, const QString& fileName, const std::optional<Background>& background,
              const Script& script);
    void resize(QSize canvas);
    void save(const QString& fileName);
    void rendered();
    void backgroundCopy(const QByteArray& png);
    /// A record of any type and payload, framed and checked (tests craft damage with it).
    void record(uint8_t type, QByteArrayView payload);

private:
    void begin(RecordType type);
    void end();
    void number(uint64_t v);
    void bytes(const char* data, size_t size);
    void text(const QString& s);
    void size(QSize s); // an invalid size is written 0 x 0
    void lines(const Script& script, int from);
    void background(const Background& bg);

    QByteArray m_out;
    qsizetype m_recordStart = 0;
};

} // namespace crayonix::recovery
