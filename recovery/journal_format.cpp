/*
 * Turns journal bytes back into a drawing and builds the bytes that such a replay reads.
 * replayJournal checks the header, then walks the records: framing and checksum first, then a
 * PayloadReader over the payload, which applyRecord decodes and applies to the one JournalState
 * carried from record to record. The RecordEncoder methods are the mirror image: begin, the
 * fields, then end, gathered in one buffer. Field order must match between an encoder method and
 * its case in applyRecord, since nothing in the bytes names a field. The replay ends at the first
 * record that fails a check, because later records build on the state that record would have left.
 */
#include "recovery/journal_format.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <limits>
#include <zlib.h>

#include "transforms/transform_ops.h"

namespace crayonix::recovery {

namespace {

// FlagBackground also decides the layout: with it set, the background's fields stand between the
// file name and the lines.
constexpr uint64_t FlagModified = 1, FlagBackground = 2;

// The seed lets calls be chained, so a checksum can run over separate pieces such as picture rows.
// With a size of 0 the seed comes back unchanged, so crc(0, nullptr, 0) is simply the starting
// value 0.
uint32_t crc(uint32_t seed, const void* data, size_t size) {
    const auto* p = static_cast<const Bytef*>(data);
    // zlib takes its length as uInt; feed it in pieces.
    while (size > 0) {
        const auto piece = static_cast<uInt>(std::min<size_t>(size, 1u << 30));
        seed = static_cast<uint32_t>(::crc32(seed, p, piece));
        p += piece;
        size -= piece;
    }
    return seed;
}

uint32_t readU32(const uchar* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void putU32(char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Reads one payload; every read checks the bytes that are left, and a failed read leaves
// ok() false for good.
class PayloadReader {
public:
    PayloadReader(const uchar* data, size_t size) : m_p(data), m_end(data + size) {}
    bool ok() const { return m_ok; }
    bool atEnd() const { return m_p == m_end; }
    size_t left() const { return static_cast<size_t>(m_end - m_p); }

    // Takes seven bits a byte, lowest first, until a byte without the top bit: 0xAC 0x02 gives 44
    // + (2 << 7) = 300. Running out of bytes, or past 64 bits, returns 0 and clears ok().
    uint64_t number() {
        uint64_t v = 0;
        for (int shift = 0; shift < 64 && m_ok; shift += 7) {
            if (m_p == m_end) break;
            const uchar b = *m_p++;
            // The tenth byte has room only for bit 63, so anything above 1, a continuation bit
            // included, is refused.
            if (shift == 63 && b > 1) break; // beyond 64 bits
            v |= uint64_t(b & 0x7F) << shift;
            if (!(b & 0x80)) return v;
        }
        m_ok = false;
        return 0;
    }
    // The comparison is made in unsigned 64 bits before narrowing, so a huge number cannot turn
    // into a negative int.
    int count(int64_t max = std::numeric_limits<int>::max()) {
        const uint64_t v = number();
        if (v > uint64_t(max)) m_ok = false;
        return m_ok ? static_cast<int>(v) : 0;
    }
    // The result points into the journal's own bytes and must not outlive them; whoever keeps the
    // data has to copy it. The length is compared with the bytes left before m_p moves, so m_p
    // never passes m_end.
    std::string_view bytes() {
        const uint64_t n = number();
        if (!m_ok || n > left()) {
            m_ok = false;
            return {};
        }
        std::string_view s(reinterpret_cast<const char*>(m_p), static_cast<size_t>(n));
        m_p += n;
        return s;
    }
    QString text() {
        const std::string_view s = bytes();
        return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    }
    QSize canvas() {
        const int w = count(MaxCanvasSide);
        const int h = count(MaxCanvasSide);
        // Both sides can be in range and the area still too large: 20000 x 20000 is 400,000,000
        // pixels, above 2^28 = 268,435,456. The product is taken in 64 bits so that it cannot
        // overflow.
        if (int64_t(w) * h > MaxCanvasPixels) m_ok = false;
        return QSize(w, h);
    }
    // Each line takes at least its length byte, so a count beyond the bytes left is damage,
    // found before anything is allocated for it.
    Script lines() {
        Script out;
        const uint64_t n = number();
        if (!m_ok || n > left() || n > uint64_t(std::numeric_limits<int>::max())) {
            m_ok = false;
            return out;
        }
        out.reserve(static_cast<size_t>(n));
        for (uint64_t i = 0; i < n && m_ok; ++i) out.append(bytes());
        return out;
    }
    Background background() {
        Background bg;
        bg.path = text();
        const QSize size = canvas();
        bg.width = size.width();
        bg.height = size.height();
        const uint64_t sum = number();
        if (sum > 0xFFFFFFFFu) m_ok = false;
        bg.checksum = static_cast<uint32_t>(sum);
        const std::string_view png = bytes();
        bg.copy = QByteArray(png.data(), static_cast<qsizetype>(png.size()));
        return bg;
    }

private:
    const uchar* m_p;
    const uchar* m_end;
    bool m_ok = true;
};

// Applies one record whose framing and checksum are good; false when it does not apply (the
// state is then unchanged).
bool applyRecord(JournalState& st, RecordType type, PayloadReader& in) {
    // These refer into the live state, so each case reads its whole payload into locals and checks
    // it before assigning. The atEnd() test also refuses a payload with bytes left over.
    DrawingInfo& info = st.info;
    Script& script = st.script;
    switch (type) {
    case RecordType::Snapshot: {
        const uint64_t flags = in.number();
        const QSize canvas = in.canvas();
        const int undo = in.count();
        const QString name = in.text();
        std::optional<Background> bg;
        if (flags & FlagBackground) bg = in.background();
        Script lines = in.lines();
        // Undone lines are the last ones of the script, so their count cannot exceed the lines
        // that came with it.
        if (!in.ok() || !in.atEnd() || undo > lines.count()) return false;
        script = std::move(lines);
        info = DrawingInfo{undo, canvas, name, std::move(bg), (flags & FlagModified) != 0};
        return true;
    }
    case RecordType::Append: {
        const int base = in.count();
        // The base ties the lines to their place: 7 applies only to a script of exactly 7 lines.
        // Undone lines must have been deleted by a FixUndo before. A default QSize is invalid,
        // which is how a drawing without a canvas is told. The count is compared with max - base
        // because adding the two could overflow.
        Script lines = in.lines();
        // Lines before any record gave the drawing a canvas would come back on none.
        if (!in.ok() || !in.atEnd() || base != script.count() || info.undoCount != 0 ||
            !info.canvas.isValid() || lines.count() > std::numeric_limits<int>::max() - base)
            return false;
        for (int i = 0; i < lines.count(); ++i) script.append(lines.line(i));
        info.modified = true;
        return true;
    }
    // The count is absolute, not a step: after Undo 3, redoing one line is recorded as Undo 2. The
    // lines stay in the script, so a later record can bring them back.
    case RecordType::Undo: {
        const int undo = in.count();
        if (!in.ok() || !in.atEnd() || undo > script.count()) return false;
        info.undoCount = undo;
        info.background.reset();
        info.modified = true;
        return true;
    }
    // Ten lines with an undo count of 3 become seven, and the next Append must then have base 7.
    case RecordType::FixUndo:
        if (!in.atEnd()) return false;
        script.removeLast(info.undoCount);
        info.undoCount = 0;
        return true;
    case RecordType::Transform: {
        const QSize canvas = in.canvas();
        const std::string_view op = in.bytes();
        if (!in.ok() || !in.atEnd()) return false;
        std::string error;
        if (!applyTransformOpToScript(script, info.undoCount, canvas.width(), canvas.height(), op,
                                      error))
            return false; // the op is read before any line changes
        info.canvas = canvas;
        info.background.reset();
        info.modified = true;
        return true;
    }
    // The file name is kept, unlike in Open, which replaces the whole info.
    case RecordType::Clear: {
        const QSize canvas = in.canvas();
        Script lines = in.lines();
        if (!in.ok() || !in.atEnd()) return false;
        script = std::move(lines);
        info.undoCount = 0;
        info.canvas = canvas;
        info.background.reset();
        info.modified = false;
        return true;
    }
    case RecordType::Open: {
        const uint64_t flags = in.number();
        const QSize canvas = in.canvas();
        const QString name = in.text();
        std::optional<Background> bg;
        if (flags & FlagBackground) bg = in.background();
        Script lines = in.lines();
        if (!in.ok() || !in.atEnd()) return false;
        script = std::move(lines);
        info = DrawingInfo{0, canvas, name, std::move(bg), false};
        return true;
    }
    // Neither the lines nor the modified flag change, so a resize alone does not make a clean
    // drawing worth recovering.
    case RecordType::Resize: {
        const QSize canvas = in.canvas();
        if (!in.ok() || !in.atEnd()) return false;
        info.canvas = canvas;
        info.background.reset();
        return true;
    }
    case RecordType::Save: {
        const QString name = in.text();
        if (!in.ok() || !in.atEnd()) return false;
        info.fileName = name;
        info.modified = false;
        return true;
    }
    case RecordType::Rendered:
        if (!in.atEnd()) return false;
        info.background.reset();
        return true;
    // Applies only while a background is held; its path, size and checksum stay, and only the copy
    // is replaced.
    case RecordType::BgCopy: {
        const std::string_view png = in.bytes();
        if (!in.ok() || !in.atEnd() || !info.background) return false;
        info.background->copy = QByteArray(png.data(), static_cast<qsizetype>(png.size()));
        return true;
    }
    }
    // Reached by a type byte that matches no record type; it ends the replay.
    return false;
}

} // namespace

uint32_t pixelChecksum(const QImage& picture) {
    // Converting first makes the sum depend on the RGB32 pixels, not on the format the picture
    // arrived in.
    const QImage rgb = picture.format() == QImage::Format_RGB32
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB32);
    uint32_t sum = crc(0, nullptr, 0);
    const size_t rowBytes = static_cast<size_t>(rgb.width()) * 4;
    for (int y = 0; y < rgb.height(); ++y) sum = crc(sum, rgb.constScanLine(y), rowBytes);
    return sum;
}

JournalReplay replayJournal(QByteArrayView data) {
    JournalReplay r;
    const auto* p = reinterpret_cast<const uchar*>(data.data());
    const size_t size = static_cast<size_t>(data.size());
    // The version byte is left out of this comparison, so a journal of another version is still
    // recognised and a newer one can be reported as such.
    if (size < HeaderSize || std::memcmp(p, JournalMagic, HeaderSize - 1) != 0) return r;
    if (p[HeaderSize - 1] != JournalVersion) {
        r.newerVersion = p[HeaderSize - 1] > JournalVersion;
        return r;
    }
    r.valid = true;
    // A journal of 1,000,000 bytes may rewrite 1,200,000 lines: with a script of 100,000 lines,
    // twelve transforms pass and a thirteenth stops the replay.
    const int64_t lineLimit = transformLineLimit(static_cast<int64_t>(size));
    size_t at = HeaderSize;
    while (size - at >= RecordOverhead) {
        const uint32_t length = readU32(p + at);
        // The loop condition keeps the subtraction from wrapping below zero, and this check keeps
        // the payload and its checksum inside the data.
        if (length > MaxRecordPayload || length > size - at - RecordOverhead) break;
        // Four length bytes and the type byte, then the payload: the part the checksum covers.
        const size_t framed = 5 + size_t(length);
        if (crc(crc(0, nullptr, 0), p + at, framed) != readU32(p + at + framed)) break;
        const auto type = static_cast<RecordType>(p[at + 4]);
        // Checked before the lines change: many transforms of many lines would take the square
        // of the journal's size.
        const int64_t rewritten = type == RecordType::Transform ? r.state.script.count() : 0;
        if (r.transformedLines + rewritten > lineLimit) {
            r.overLimit = true;
            break;
        }
        PayloadReader in(p + at + 5, length);
        if (!applyRecord(r.state, type, in)) break;
        r.transformedLines += rewritten;
        // Moves on only after the record was applied, so a break anywhere above leaves the
        // position at the end of the last good one.
        at += framed + 4;
        ++r.records;
    }
    // With one applied record of 5 payload bytes this is 8 + 9 + 5 = 22; a file of 25 bytes then
    // has a damaged tail. A bare header is valid, with no records and no damage.
    r.goodBytes = static_cast<int64_t>(at);
    r.damagedTail = at != size;
    return r;
}

JournalReplay readJournalFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const qint64 size = file.size();
    if (size <= 0) return {};
    // Mapped, so a huge file costs address space, not memory.
    if (const uchar* mapped = file.map(0, size))
        return replayJournal(QByteArrayView(mapped, static_cast<qsizetype>(size)));
    return replayJournal(file.readAll());
}

// ---- Encoder --------------------------------------------------------------------------

void RecordEncoder::header() {
    // Seven letters without the string's closing zero; the version byte makes it eight.
    m_out.append(JournalMagic, HeaderSize - 1);
    m_out.append(static_cast<char>(JournalVersion));
}

void RecordEncoder::begin(RecordType type) {
    // Kept as an offset because the buffer may move while the payload grows. There is one such
    // mark, so a record must be ended before the next begins.
    m_recordStart = m_out.size();
    m_out.append(4, '\0');
    m_out.append(static_cast<char>(type));
}

void RecordEncoder::end() {
    char* start = m_out.data() + m_recordStart;
    const size_t framed = static_cast<size_t>(m_out.size() - m_recordStart);
    // The length replaces the four zero bytes from begin() before the sum is taken, because the
    // checksum covers it. A record without payload has 5 framed bytes and length 0.
    putU32(start, static_cast<uint32_t>(framed - 5));
    char sum[4];
    putU32(sum, crc(crc(0, nullptr, 0), start, framed));
    m_out.append(sum, 4);
}

void RecordEncoder::number(uint64_t v) {
    char buf[10];
    int n = 0;
    // The body runs at least once, so 0 still takes one byte. 300 becomes 0xAC 0x02, and 64 bits
    // need at most ten bytes, the size of the buffer.
    do {
        buf[n++] = static_cast<char>((v & 0x7F) | (v > 0x7F ? 0x80 : 0));
        v >>= 7;
    } while (v);
    m_out.append(buf, n);
}

void RecordEncoder::bytes(const char* data, size_t size) {
    number(size);
    m_out.append(data, static_cast<qsizetype>(size));
}

void RecordEncoder::size(QSize s) {
    // Without the clamp, a side of -1 would become a huge unsigned number, which the reader
    // refuses.
    number(static_cast<uint64_t>(std::max(0, s.width())));
    number(static_cast<uint64_t>(std::max(0, s.height())));
}

void RecordEncoder::text(const QString& s) {
    const QByteArray utf8 = s.toUtf8();
    bytes(utf8.constData(), static_cast<size_t>(utf8.size()));
}

void RecordEncoder::lines(const Script& script, int from) {
    number(static_cast<uint64_t>(script.count() - from));
    for (int i = from; i < script.count(); ++i) {
        const std::string_view l = script.line(i);
        bytes(l.data(), l.size());
    }
}

void RecordEncoder::background(const Background& bg) {
    text(bg.path);
    size(QSize(bg.width, bg.height));
    number(bg.checksum);
    bytes(bg.copy.constData(), static_cast<size_t>(bg.copy.size()));
}

void RecordEncoder::snapshot(const Script& script, const DrawingInfo& info) {
    begin(RecordType::Snapshot);
    number((info.modified ? FlagModified : 0) | (info.background ? FlagBackground : 0));
    size(info.canvas);
    number(static_cast<uint64_t>(info.undoCount));
    text(info.fileName);
    if (info.background) background(*info.background);
    lines(script, 0);
    end();
}

// The base is the line count the replay must have reached; from is where the new lines start in
// the given script.
void RecordEncoder::append(int base, const Script& script, int from) {
    begin(RecordType::Append);
    number(static_cast<uint64_t>(base));
    lines(script, from);
    end();
}

void RecordEncoder::undo(int undoCount) {
    begin(RecordType::Undo);
    number(static_cast<uint64_t>(undoCount));
    end();
}

void RecordEncoder::fixUndo() {
    begin(RecordType::FixUndo);
    end();
}

// The op is written unchecked, and one that the replay cannot apply ends it there.
// JournalWriter::transformed therefore tries each op on an empty script first.
void RecordEncoder::transform(QSize canvas, std::string_view op) {
    begin(RecordType::Transform);
    size(canvas);
    bytes(op.data(), op.size());
    end();
}

void RecordEncoder::clearDrawing(QSize canvas, const Script& script) {
    begin(RecordType::Clear);
    size(canvas);
    lines(script, 0);
    end();
}

void RecordEncoder::open(QSize canvas, const QString& fileName, const std::optional<Background>& bg,
                         const Script& script) {
    begin(RecordType::Open);
    // The modified flag is not written here: the replay treats a drawing just opened as clean.
    number(bg ? FlagBackground : uint64_t(0));
    size(canvas);
    text(fileName);
    if (bg) background(*bg);
    lines(script, 0);
    end();
}

void RecordEncoder::resize(QSize canvas) {
    begin(RecordType::Resize);
    size(canvas);
    end();
}

void RecordEncoder::save(const QString& fileName) {
    begin(RecordType::Save);
    text(fileName);
    end();
}

void RecordEncoder::rendered() {
    begin(RecordType::Rendered);
    end();
}

void RecordEncoder::backgroundCopy(const QByteArray& png) {
    begin(RecordType::BgCopy);
    bytes(png.constData(), static_cast<size_t>(png.size()));
    end();
}

// Neither type nor payload is checked, but length and checksum come out right, so the replay gets
// as far as applyRecord and the content decides there.
void RecordEncoder::record(uint8_t type, QByteArrayView payload) {
    begin(static_cast<RecordType>(type));
    m_out.append(payload.data(), payload.size());
    end();
}

} // namespace crayonix::recovery
