#include "tests/recovery/recovery_fixture.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <random>
#include <set>
#include <vector>

using namespace crayonix;
using namespace crayonix::recovery;
using crayonix::test::Session;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Where each record ends, walking the length fields of a whole journal.
std::vector<qsizetype> recordEnds(const QByteArray& journal) {
    std::vector<qsizetype> ends;
    qsizetype at = HeaderSize;
    while (at + RecordOverhead <= journal.size()) {
        const auto* p = reinterpret_cast<const uchar*>(journal.constData() + at);
        const qsizetype length = p[0] | p[1] << 8 | p[2] << 16 | qsizetype(p[3]) << 24;
        at += RecordOverhead + length;
        ends.push_back(at);
    }
    return ends;
}

void expectSameState(const JournalState& a, const JournalState& b) {
    EXPECT_EQ(a.script.lines(), b.script.lines());
    EXPECT_EQ(a.info, b.info);
}

// A journal with every kind of record, taken from a real session.
QByteArray everyKindOfRecord(QTemporaryDir& dir) {
    test::FakeClock clock;
    Session s(dir.filePath("journals"), clock.options());
    const QString picture = dir.filePath("p.png");
    test::writePicture(picture, 120, 90);
    s.stroke();
    s.stroke();
    s.undo();                       // Undo
    s.stroke();                     // FixUndo, Append
    s.transform("rotate:2");        // Transform
    s.clear(true, QSize(200, 150)); // Clear
    s.open(picture);                // Open, with its background
    s.stroke();
    test::writePicture(picture, 120, 90, 2); // the picture under the strokes changes
    QFile(picture).setFileTime(QDateTime::currentDateTime().addSecs(10),
                               QFileDevice::FileModificationTime);
    clock.ms += 3000;
    s.writer.syncIfDue(); // BgCopy
    s.stroke();
    s.play();                        // Rendered
    s.clear(false, QSize(100, 100)); //
    s.resize(QSize(120, 110));       // Resize
    s.stroke();
    s.undo();
    s.play(); // FixUndo
    // The writer removes the journal on a save; readers still know the record.
    RecordEncoder save;
    save.save(picture);
    return readAll(s.writer.path()) + save.bytes();
}

} // namespace

// The bytes of the format, as documented: header, then length, type, payload, CRC-32.
TEST(JournalFormat, RecordsAreFramedAsDocumented) {
    RecordEncoder enc;
    enc.header();
    enc.fixUndo();
    enc.undo(0);
    enc.undo(3);
    const QByteArray expected = QByteArray("CRXJRNL\x01", 8) +
                                QByteArray("\x00\x00\x00\x00\x04\x04\x33\x4f\xc1", 9) +
                                QByteArray("\x01\x00\x00\x00\x03\x00\xc5\x21\xb3\x51", 10) +
                                QByteArray("\x01\x00\x00\x00\x03\x03\x7f\x70\xba\xc8", 10);
    EXPECT_EQ(enc.bytes(), expected);

    const JournalReplay r = replayJournal(expected);
    EXPECT_TRUE(r.valid);
    EXPECT_EQ(r.records, 2); // an undo count beyond the lines (there are none) does not apply
    EXPECT_EQ(r.goodBytes, 27);
    EXPECT_TRUE(r.damagedTail);
}

TEST(JournalFormat, SnapshotKeepsEveryFieldExactly) {
    Script script;
    for (const char* l : {"Break", "Line(1.5,2,3,4:255:5);", "", " odd  text \t", "Slide"})
        script.append(l);
    script.append(std::string("with\nnewline\0and nul", 20));
    DrawingInfo info{2, QSize(1024, 768), QStringLiteral("/home/ü/Zeichnung 1.png"),
                     Background{QStringLiteral("/pics/é.jpg"), 12, 34, 0xDEADBEEF, "png bytes"},
                     true};
    RecordEncoder enc;
    enc.header();
    enc.snapshot(script, info);
    const JournalReplay r = replayJournal(enc.bytes());
    ASSERT_TRUE(r.valid);
    EXPECT_EQ(r.records, 1);
    EXPECT_FALSE(r.damagedTail);
    EXPECT_EQ(r.state.script.lines(), script.lines());
    EXPECT_EQ(r.state.info, info);
}

TEST(JournalFormat, HeaderMustBeThisVersion) {
    RecordEncoder enc;
    enc.header();
    enc.fixUndo();
    QByteArray bytes = enc.bytes();
    EXPECT_TRUE(replayJournal(bytes).valid);
    EXPECT_FALSE(replayJournal(bytes.left(7)).valid);
    bytes[7] = 2;
    EXPECT_FALSE(replayJournal(bytes).valid);
    EXPECT_TRUE(replayJournal(bytes).newerVersion);
    bytes[7] = 1;
    bytes[0] = 'X';
    EXPECT_FALSE(replayJournal(bytes).valid);
    EXPECT_FALSE(replayJournal(bytes).newerVersion);
    EXPECT_FALSE(readJournalFile(QStringLiteral("/nonexistent/journal")).valid);
}

// A journal cut anywhere gives back exactly the whole records before the cut.
TEST(JournalFormat, CutAtEveryByteGivesBackTheWholeRecordsBeforeIt) {
    QTemporaryDir dir(test::lastingFolderTemplate());
    const QByteArray journal = everyKindOfRecord(dir);
    const std::vector<qsizetype> ends = recordEnds(journal);
    ASSERT_EQ(ends.back(), journal.size());
    std::set<int> types;
    qsizetype at = HeaderSize;
    for (qsizetype end : ends) {
        types.insert(journal[at + 4]);
        at = end;
    }
    EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(replayJournal(journal).records, int(ends.size()));

    qsizetype start = HeaderSize;
    for (size_t k = 0; k < ends.size(); ++k) {
        const JournalReplay whole = replayJournal(journal.left(start));
        ASSERT_EQ(whole.records, int(k));
        for (qsizetype cut = start; cut < ends[k]; ++cut) {
            const JournalReplay r = replayJournal(journal.left(cut));
            ASSERT_TRUE(r.valid);
            ASSERT_EQ(r.records, int(k)) << "cut at " << cut;
            EXPECT_EQ(r.goodBytes, start);
            EXPECT_EQ(r.damagedTail, cut > start);
            expectSameState(r.state, whole.state);
        }
        start = ends[k];
    }
}

// Any changed byte stops the replay at the record that holds it.
TEST(JournalFormat, DamagedByteStopsAtItsRecord) {
    QTemporaryDir dir(test::lastingFolderTemplate());
    const QByteArray journal = everyKindOfRecord(dir);
    const std::vector<qsizetype> ends = recordEnds(journal);
    std::vector<JournalState> prefix;
    qsizetype start = HeaderSize;
    for (qsizetype end : ends) {
        prefix.push_back(replayJournal(journal.left(start)).state);
        start = end;
    }
    std::mt19937 rng(2024);
    for (int trial = 0; trial < 3000; ++trial) {
        QByteArray damaged = journal;
        const qsizetype at = std::uniform_int_distribution<qsizetype>(0, journal.size() - 1)(rng);
        damaged[at] =
            static_cast<char>(damaged[at] ^ std::uniform_int_distribution<int>(1, 255)(rng));
        const JournalReplay r = replayJournal(damaged);
        if (at < HeaderSize) {
            EXPECT_FALSE(r.valid);
            continue;
        }
        const size_t k = std::upper_bound(ends.begin(), ends.end(), at) - ends.begin();
        ASSERT_EQ(r.records, int(k)) << "byte " << at;
        EXPECT_TRUE(r.damagedTail);
        expectSameState(r.state, prefix[k]);
    }
    // Many changed bytes: never more than the records before the first of them.
    for (int trial = 0; trial < 300; ++trial) {
        QByteArray damaged = journal;
        qsizetype first = damaged.size();
        for (int n = 0; n < 20; ++n) {
            const qsizetype at =
                std::uniform_int_distribution<qsizetype>(HeaderSize, journal.size() - 1)(rng);
            damaged[at] = static_cast<char>(rng());
            if (damaged[at] != journal[at]) first = std::min(first, at);
        }
        const JournalReplay r = replayJournal(damaged);
        const size_t k = std::upper_bound(ends.begin(), ends.end(), first) - ends.begin();
        EXPECT_LE(r.records, int(k));
    }
}

// Records with good checksums that lie: each ends the replay at once, allocating nothing big.
TEST(JournalFormat, HostileRecordsStopTheReplayQuickly) {
    const auto varint = [](uint64_t v) {
        QByteArray b;
        do {
            b.append(static_cast<char>((v & 0x7F) | (v > 0x7F ? 0x80 : 0)));
            v >>= 7;
        } while (v);
        return b;
    };
    const auto text = [&](const QByteArray& s) { return varint(s.size()) + s; };
    struct Case {
        const char* what;
        uint8_t type;
        QByteArray payload;
    } cases[] = {
        {"unknown type", 200, {}},
        {"zero type", 0, {}},
        {"snapshot with 2^62 lines", 1,
         varint(0) + varint(10) + varint(10) + varint(0) + text("") + varint(uint64_t(1) << 62)},
        {"snapshot with 2^31 lines", 1,
         varint(0) + varint(10) + varint(10) + varint(0) + text("") + varint(uint64_t(1) << 31)},
        {"line longer than the record", 2, varint(2) + varint(1) + varint(1u << 30) + "ab"},
        {"append at the wrong line", 2, varint(5) + varint(1) + text("Break")},
        {"undo beyond the lines", 3, varint(3)},
        {"undo count of 2^40", 3, varint(uint64_t(1) << 40)},
        {"varint of eleven bytes", 3, QByteArray(10, '\xFF') + '\x01'},
        {"varint cut short", 3, QByteArray(1, '\x80')},
        {"unknown transform", 5, varint(10) + varint(10) + text("explode")},
        {"canvas of 2^40 pixels", 8, varint(1u << 20) + varint(1u << 20)},
        {"bytes after the payload", 4, QByteArray("x")},
        {"background copy without background", 11, text("png")},
        {"name longer than the record", 9, varint(1000) + "abc"},
    };
    Script two;
    two.append("Break");
    two.append("Line(1,2,3,4:0:1);");
    for (const Case& c : cases) {
        RecordEncoder enc;
        enc.header();
        enc.snapshot(two, DrawingInfo{0, QSize(10, 10), {}, {}, true});
        enc.record(c.type, c.payload);
        enc.fixUndo();
        QElapsedTimer timer;
        timer.start();
        const JournalReplay r = replayJournal(enc.bytes());
        EXPECT_LT(timer.elapsed(), 1000) << c.what;
        EXPECT_EQ(r.records, 1) << c.what;
        EXPECT_TRUE(r.damagedTail) << c.what;
        EXPECT_EQ(r.state.script.lines(), two.lines()) << c.what;
    }

    // A length field beyond the limit, or beyond the file, with nothing behind it.
    for (const uint32_t length : {0xFFFFFFFFu, MaxRecordPayload + 1, 100u}) {
        RecordEncoder enc;
        enc.header();
        enc.fixUndo();
        QByteArray bytes = enc.bytes();
        char field[4];
        for (int i = 0; i < 4; ++i) field[i] = static_cast<char>(length >> (8 * i));
        bytes.append(field, 4).append('\x02').append(QByteArray(20, '\0'));
        const JournalReplay r = replayJournal(bytes);
        EXPECT_EQ(r.records, 1) << length;
        EXPECT_TRUE(r.damagedTail);
    }
}

// A canvas of 2^26 x 1 passes the pixel count, but QImage makes no row that wide: restored, it
// would be a null canvas. Each side is checked against the widest row Qt makes, in every record
// that sets a size, and a record past it is refused like any damage.
TEST(JournalFormat, CanvasSidesQtCannotMakeAreRefused) {
    EXPECT_FALSE(QImage(MaxCanvasSide, 1, QImage::Format_RGB32).isNull());
    EXPECT_TRUE(QImage(MaxCanvasSide + 1, 1, QImage::Format_RGB32).isNull());

    Script two;
    two.append("Break");
    two.append("Line(1,2,3,4:0:1);");
    const QString name = QStringLiteral("p.png");
    const std::function<void(RecordEncoder&, QSize)> records[] = {
        [&](RecordEncoder& e, QSize s) {
            e.snapshot(two, DrawingInfo{0, s, name, {}, true});
        },
        [&](RecordEncoder& e, QSize s) { e.transform(s, "flip-h"); },
        [&](RecordEncoder& e, QSize s) { e.clearDrawing(s, two); },
        [&](RecordEncoder& e, QSize s) { e.open(s, name, std::nullopt, two); },
        [&](RecordEncoder& e, QSize s) { e.resize(s); },
        [&](RecordEncoder& e, QSize s) {
            e.open(QSize(10, 10), name, Background{name, s.width(), s.height(), 0, {}}, two);
        },
    };
    const struct {
        QSize size;
        bool accepted;
    } sizes[] = {
        {QSize(MaxCanvasSide, 1), true},      {QSize(1, MaxCanvasSide), true},
        {QSize(1 << 26, 1), false},           {QSize(1, 1 << 26), false},
        {QSize(MaxCanvasSide + 1, 2), false}, {QSize(2, MaxCanvasSide + 1), false},
        {QSize(16384, 16384), true},
    };
    int kind = 0;
    for (const auto& add : records) {
        for (const auto& c : sizes) {
            RecordEncoder enc;
            enc.header();
            enc.snapshot(two, DrawingInfo{0, QSize(10, 10), name, {}, true});
            add(enc, c.size);
            const JournalReplay r = replayJournal(enc.bytes());
            EXPECT_EQ(r.records, c.accepted ? 2 : 1)
                << kind << " " << c.size.width() << "x" << c.size.height();
            EXPECT_EQ(r.damagedTail, !c.accepted);
        }
        ++kind;
    }
}

// Every transform record rewrites every line: a journal of many lines and many transforms would
// take the square of its size to read (5,000 lines and 1,000 turns: 22 s). The replay rewrites
// at most a line per byte and a fixed slack, stops at the transform past that, and says so.
TEST(JournalFormat, ManyTransformsOfManyLinesStopAtTheLimit) {
    Script lines;
    for (int i = 0; i < 1000; ++i)
        lines.append(lineText(i % 300, i % 200, 20 + i % 250, 30 + i % 170, 255, 3));
    RecordEncoder enc;
    enc.header();
    enc.snapshot(lines, DrawingInfo{0, QSize(320, 240), {}, {}, true});
    for (int i = 0; i < 1000; ++i) enc.transform(QSize(320, 240), "flip-h");
    const int64_t limit = transformLineLimit(enc.bytes().size());
    const JournalReplay r = replayJournal(enc.bytes());
    ASSERT_TRUE(r.valid);
    EXPECT_TRUE(r.overLimit);
    EXPECT_TRUE(r.damagedTail);
    EXPECT_EQ(r.records, 1 + limit / 1000);
    EXPECT_EQ(r.transformedLines, limit / 1000 * 1000);
    // What was read stands: an even number of flips gives the lines back.
    if ((r.records - 1) % 2 == 0) {
        EXPECT_EQ(r.state.script.lines(), lines.lines());
    }

    // Below the limit the same journal reads whole.
    RecordEncoder few;
    few.header();
    few.snapshot(lines, DrawingInfo{0, QSize(320, 240), {}, {}, true});
    for (int i = 0; i < 10; ++i) few.transform(QSize(320, 240), "flip-h");
    const JournalReplay whole = replayJournal(few.bytes());
    EXPECT_FALSE(whole.overLimit);
    EXPECT_FALSE(whole.damagedTail);
    EXPECT_EQ(whole.records, 11);
    EXPECT_EQ(whole.transformedLines, 10000);
}

// Lines appended before any record gave the drawing a canvas would be restored onto an invalid
// canvas: the append does not apply. Once a record sets the canvas, it does.
TEST(JournalFormat, LinesBeforeAnyCanvasDoNotApply) {
    Script two;
    two.append("Break");
    two.append("Line(1,2,3,4:0:1);");
    RecordEncoder enc;
    enc.header();
    enc.append(0, two, 0);
    JournalReplay r = replayJournal(enc.bytes());
    EXPECT_EQ(r.records, 0);
    EXPECT_TRUE(r.damagedTail);
    EXPECT_FALSE(r.state.worthRecovering());

    RecordEncoder resized;
    resized.header();
    resized.resize(QSize(40, 30));
    resized.append(0, two, 0);
    r = replayJournal(resized.bytes());
    EXPECT_EQ(r.records, 2);
    EXPECT_EQ(r.state.info.canvas, QSize(40, 30));
    EXPECT_EQ(r.state.script.lines(), two.lines());
}
