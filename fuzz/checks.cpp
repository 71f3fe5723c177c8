/*
 * Takes arbitrary bytes as a script, a picture with its script or a recovery journal, and tests
 * properties that must hold whatever the bytes are. Each check returns an empty string when they
 * hold, or a sentence naming the first one that broke. Scripts are rendered by several routes
 * whose pictures must agree, then transformed. Pictures make a round trip through files in a
 * folder, and journals are replayed, recovered and restored into a document. Input that is
 * properly rejected, such as an unreadable picture, counts as a pass.
 */
#include "fuzz/checks.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <array>
#include <zlib.h>

#include "engine/canvas.h"
#include "engine/document.h"
#include "engine/picture_files.h"
#include "engine/playback_schedule.h"
#include "engine/replay.h"
#include "recovery/journal_format.h"
#include "recovery/restore.h"
#include "transforms/transform_ops.h"

namespace crayonix::fuzz {

namespace {

// Small and odd, so that most shapes reach past the edges.
constexpr int Width = 61;
constexpr int Height = 47;
// Pictures of up to 512 x 512 pixels: big enough for every decoder path, small enough to
// keep a run short.
constexpr qint64 PictureBytes = 512 * 512 * 4;

// Stamps with opaque, half and fully transparent pixels.
class Stamps : public StampSource {
public:
    // Hues step by 18 degrees, so indices 0 to 19 differ and 20 wraps round to the hue of 0. The
    // first fill is needed because a new QImage holds uninitialised pixels.
    QImage stamp(int index) const override {
        QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.fillRect(4, 4, 24, 24, QColor::fromHsv(index * 18 % 360, 200, 220));
        p.fillRect(0, 0, 32, 3, QColor(0, 0, 0, 128));
        return img;
    }
};

// The drawing as the window keeps it, without the window.
struct Editor {
    // The order of these members matters: canvas is built from the four above it, and replay from
    // document, canvas and frames, and C++ initialises members in the order they are declared.
    Document document;
    ToolSettings tools;
    Stamps stamps;
    RandomSource random;
    Canvas canvas{document, tools, stamps, random};
    FrameList frames;
    Replay replay{document, canvas, frames};

    Editor(const Script& script, int width, int height) {
        document.restore(script, 0, QSize(width, height), QImage(), QString());
    }
};

// Compares the parsed lines, not the text. The raw input may be written differently, but what
// loadText made of it must survive writing and reading.
bool readsBackToItself(const Script& script) {
    Script back;
    back.loadText(script.toText());
    return back.lines() == script.lines();
}

// Play step by step as the player does, without its pauses.
QImage played(Editor& e) {
    // The canvas still holds the finished drawing, and playing on top of it could hide a line that
    // playback leaves out.
    e.canvas.fillWhite();
    const Script& script = e.document.script();
    const auto kindAt = [&script](int i) { return commandKind(script.line(i)); };
    const int count = script.count();
    int position = 0;
    while (position < count) {
        // Each step starts with the full budget, and every segment takes its calls from it: with a
        // budget of 10, a segment of 4 leaves 6 for the next. A segment marked frame ends the step
        // early, whatever is left.
        int calls = playback::LinesPerStep;
        while (calls > 0 && position < count) {
            const PlaybackSegment s = nextPlaybackSegment(kindAt, count, position, calls);
            calls -= s.calls;
            e.replay.playLines(s.drawFrom, s.drawTo);
            position = s.next;
            if (s.frame) break;
        }
    }
    return e.canvas.image().copy();
}

// A short write counts as a failure, so a check never runs on a truncated file.
bool writeFile(const QString& path, std::string_view bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           f.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
}

// The canvas an opened picture gives, as the window's open makes it.
QImage openedCanvas(const QImage& picture, const Script& script) {
    // The picture goes in before the script. checkPicture opens both the input and its saved copy
    // through here, so the two canvases are made by the same steps and can be compared.
    Editor e({}, 1, 1);
    e.document.open(picture, QStringLiteral("in"));
    e.document.loadScript(script);
    return e.canvas.image();
}

} // namespace

std::string checkScript(std::string_view input) {
    Script script;
    script.loadText(input);
    if (!readsBackToItself(script)) return "the written script reads back different";

    Editor e(script, Width, Height);
    // Copied because played() draws on this same canvas later, and the comparison needs the first
    // picture unchanged.
    const QImage rendered = e.canvas.image().copy();
    {
        // Same size, format and white start as the editor's canvas, since QImage's comparison also
        // looks at size and format. The fresh state and stamp cache keep this render independent
        // of the editor's.
        QImage alone(Width, Height, QImage::Format_RGB32);
        alone.fill(Qt::white);
        CanvasState state;
        StampCache stamps(e.stamps);
        renderLines(script, 0, script.count(), alone, state, stamps);
        if (alone != rendered) return "renderLines draws another picture than Draw";
    }
    if (played(e) != rendered) return "playback ends on another picture than the render";

    // A move by 100 is more than the canvas's 61 x 47 pixels. All of these operations are expected
    // to be accepted, so an error from one is a broken property.
    static constexpr std::array ops = {
        "move:10,0",  "move:-100,0", "move:0,10", "move:0,-100", "center",    "zoom:1.1",
        "zoom:2",     "zoom:0.9",    "zoom:0.5",  "flip-h",      "flip-v",    "rotate:2",
        "rotate:-45", "invert",      "zoom:-2",   "rotate:3",    "zoom:3,0.2"};
    for (const char* op : ops) {
        // Each operation starts again from the untransformed script; they are not chained.
        e.document.restore(script, 0, QSize(Width, Height), QImage(), QString());
        std::string error;
        Script changed = script;
        if (!applyTransformOpToScript(changed, 0, Width, Height, op, error))
            return std::string(op) + ": " + error;
        // The resulting picture is not compared with anything; this only puts the transformed
        // lines through the renderer.
        e.document.applyTransform(changed, {op}); // renders it
        // Must come before the loop below, which indexes changed by the line count of script.
        if (changed.count() != script.count()) return std::string(op) + " changed the line count";
        for (int i = 0; i < script.count(); ++i)
            if (readCommand(changed[i]).kind != readCommand(script[i]).kind)
                return std::string(op) + " changed the kind of line " + std::to_string(i);
        if (!readsBackToItself(changed))
            return std::string(op) + ": the written script reads back different";
    }
    return {};
}

std::string checkPicture(std::string_view input, const QString& folder) {
    static constexpr std::array suffixes = {"png", "bmp", "gif", "jpg", "ppm", "xpm", "ico"};
    if (input.empty()) return {};
    // The first byte picks the format: 'A' is 65, and 65 % 7 = 2 gives "gif". The rest is the
    // picture's bytes and, after a separator if there is one, the script's.
    const char* suffix = suffixes[static_cast<unsigned char>(input[0]) % suffixes.size()];
    input.remove_prefix(1);
    const size_t separator = input.find(PictureScriptSeparator);
    QDir dir(folder);
    const QString picturePath = dir.filePath(QStringLiteral("in.") + suffix);
    // Deletes the folder's files, so the caller must pass one used for nothing else. A text file
    // left by an earlier input could be taken for this picture's script.
    for (const QString& name : dir.entryList(QDir::Files)) dir.remove(name);
    if (!writeFile(picturePath, input.substr(0, separator))) return "cannot write the input";
    if (separator != std::string_view::npos &&
        !writeFile(picturePath + ".txt", input.substr(separator + PictureScriptSeparator.size())))
        return "cannot write the input";

    QImage picture;
    QString error;
    // A refusal is a valid outcome, but it must leave picture null, and the error must contain the
    // file name and have a reason after its first line.
    if (!readPicture(picturePath, picture, error, PictureBytes)) {
        if (!picture.isNull()) return "a failed open leaves a picture";
        if (!error.contains(QStringLiteral("in.")) || error.section('\n', 1).trimmed().isEmpty())
            return "a failed open does not name the file and the reason: " + error.toStdString();
        return {};
    }
    if (picture.format() != QImage::Format_RGB32 ||
        qint64(picture.width()) * picture.height() * 4 > PictureBytes)
        return "an opened picture is not an RGB32 canvas within the limit";
    Script script;
    const QString scriptPath = findScriptFile(picturePath);
    // Having no script is fine, but one that is found must read, whatever bytes it holds.
    if (!scriptPath.isEmpty() && !readScriptFile(scriptPath, script, error))
        return "the script beside the picture does not read: " + error.toStdString();
    const QImage canvas = openedCanvas(picture, script);

    // Saved as PNG whatever the input's format was: it is lossless, so the pixels must come back
    // exactly, even for a drawing opened from a jpg.
    const QString saved = dir.filePath(QStringLiteral("saved.png"));
    if (!savePictureWithScript(saved, canvas, script, error))
        return "the opened drawing does not save: " + error.toStdString();
    QImage again;
    Script scriptAgain;
    if (!readPicture(saved, again, error, PictureBytes) ||
        !readScriptFile(findScriptFile(saved), scriptAgain, error))
        return "the saved drawing does not open: " + error.toStdString();
    if (again != canvas) return "the saved picture opens different";
    if (scriptAgain.lines() != script.lines()) return "the saved script reads back different";
    if (openedCanvas(again, scriptAgain) != canvas) return "the saved drawing opens different";
    return {};
}

namespace {

// The same bytes with each record's CRC-32 made right, walking the length fields.
std::string withChecksumsMadeRight(std::string_view input) {
    // A record is 4 length bytes (low byte first), one more byte, length bytes of content, then 4
    // bytes of CRC. For a length of 3, framed is 8: the sum covers bytes 0 to 7, goes into 8 to
    // 11, and the next record starts at 12. Walking stops at a length that runs past the end, and
    // the remaining bytes stay as they were.
    std::string out(input);
    size_t at = recovery::HeaderSize;
    while (out.size() >= at + recovery::RecordOverhead) {
        const auto* p = reinterpret_cast<const unsigned char*>(out.data() + at);
        // The top byte is widened before its shift, because 0x80 or more shifted by 24 does not
        // fit an int.
        const uint64_t length = p[0] | p[1] << 8 | p[2] << 16 | uint64_t(p[3]) << 24;
        if (length > out.size() - at - recovery::RecordOverhead) break;
        const size_t framed = 5 + static_cast<size_t>(length);
        const auto sum =
            static_cast<uint32_t>(::crc32(::crc32(0, nullptr, 0), p, static_cast<uInt>(framed)));
        for (int i = 0; i < 4; ++i) out[at + framed + i] = static_cast<char>(sum >> (8 * i));
        at += framed + 4;
    }
    return out;
}

// The picture files a journal names are not read: a name "WxH" (up to 64 x 64) stands for a
// white picture of that size, any other for none.
QImage standInPicture(const QString& path) {
    // "8x8" gives a white 8 x 8 picture; "65x8", "8x8x8" and "ax8" give a null one.
    const QStringList sides = path.split(u'x');
    bool wide = false, high = false;
    const int w = sides.size() == 2 ? sides[0].toInt(&wide) : 0;
    const int h = sides.size() == 2 ? sides[1].toInt(&high) : 0;
    if (!wide || !high || w < 1 || h < 1 || w > 64 || h > 64) return {};
    QImage white(w, h, QImage::Format_RGB32);
    white.fill(Qt::white);
    return white;
}

// Restored drawings are rendered on canvases up to this size; larger ones are only made.
constexpr int64_t RestoredPixels = 256 * 256;

std::string checkReplay(std::string_view bytes) {
    const recovery::JournalReplay r =
        recovery::replayJournal(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (!r.valid) return {};
    // The damaged flag must be set exactly when good bytes end before the input does: for 100
    // bytes, goodBytes of 80 needs it set and 100 needs it clear.
    if (r.goodBytes > int64_t(bytes.size()) ||
        r.damagedTail != (r.goodBytes != int64_t(bytes.size())))
        return "the replay's end is not where its records end";
    if (r.transformedLines > recovery::transformLineLimit(int64_t(bytes.size())))
        return "the transforms rewrote more lines than the limit";
    const recovery::DrawingInfo& info = r.state.info;
    if (info.undoCount < 0 || info.undoCount > r.state.script.count())
        return "the undo count is beyond the lines";
    // Only a drawing worth the question is ever restored.
    if (!r.state.worthRecovering()) return {};
    const QSize canvas = info.canvas;
    // QSize counts 0 as valid, so only negative sides are caught here and a side of 0 goes on.
    if (!canvas.isValid()) return "a drawing without a canvas";
    // Tries each side with an image one pixel thick, which tests Qt's limits without allocating
    // the whole area: 30000 x 30000 would take 3.6 GB, a single row only 120,000 bytes.
    if (canvas.width() > 0 && canvas.height() > 0 &&
        (QImage(canvas.width(), 1, QImage::Format_RGB32).isNull() ||
         QImage(1, canvas.height(), QImage::Format_RGB32).isNull()))
        return "a canvas Qt cannot make";

    const recovery::RecoveredDrawing recovered = recovery::recover(r.state, standInPicture);
    // An empty copy is allowed, but one that is present must decode to the described size and
    // checksum.
    if (const auto& bg = recovered.state.info.background) {
        const QImage copy = QImage::fromData(bg->copy, "PNG");
        if (!bg->copy.isEmpty() && (copy.isNull() || copy.size() != QSize(bg->width, bg->height) ||
                                    recovery::pixelChecksum(copy) != bg->checksum))
            return "a background kept with a copy that does not give it back";
    }
    // Picture and description must both be there or both be missing; equality here means exactly
    // one of them is.
    if (recovered.background.isNull() == bool(recovered.state.info.background))
        return "a background picture without its description, or the other way round";
    // The product is taken in 64 bits, as two large sides would overflow an int. 1024 x 64 just
    // fits the limit, while 300 x 300 is skipped.
    if (recovered.background.isNull() &&
        int64_t(canvas.width()) * canvas.height() <= RestoredPixels) {
        Editor e(Script(), 1, 1);
        recovery::restoreDrawing(e.document, recovered);
        // A side of 0 (a window narrowed to nothing) comes back as the engine's smallest, 1.
        const QSize restored = e.canvas.image().size();
        // expandedTo takes the larger value for each side, so a journal canvas of 0 x 40 must come
        // back as 1 x 40.
        if (restored != canvas.expandedTo(QSize(1, 1)))
            return "the restored canvas is " + std::to_string(restored.width()) + "x" +
                   std::to_string(restored.height()) + ", not the journal's " +
                   std::to_string(canvas.width()) + "x" + std::to_string(canvas.height());
    }
    return {};
}

} // namespace

// The first pass takes the bytes with whatever checksums they carry. The second mends the sums, so
// that altered record contents are not turned away for their checksum alone. The prefix tells
// which pass failed.
std::string checkJournal(std::string_view input) {
    std::string broken = checkReplay(input);
    if (!broken.empty()) return "as it is: " + broken;
    broken = checkReplay(withChecksumsMadeRight(input));
    if (!broken.empty()) return "with its checksums made right: " + broken;
    return {};
}

} // namespace crayonix::fuzz
