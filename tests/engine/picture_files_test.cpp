/*
 * Saves pictures together with their drawing scripts, reads both back, and checks which file a
 * drop or a command line opens. A save makes two files, the picture at its path and the script at
 * that path plus ".txt", and the tests look at the raw bytes as well as at what the engine reads.
 * Failures come from real files in temporary folders: damaged data, oversized headers, a read-only
 * folder and a file size limit. An error text has to contain the file name and, after its first
 * line break, a reason.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

#include "tests/app/file_helpers.h"
#include <sys/resource.h>

#include "engine/picture_files.h"
#include "engine/replay.h"
#include "tests/support/fakes.h"

using namespace crayonix;

namespace {

using crayonix::testing::readAll;
using crayonix::testing::writeBytes;

// The picture has no symmetry: a red block of 20 x 10 at the top left and one blue pixel in the
// last corner, so a flipped or shifted result differs from it.
QImage testPicture() {
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) img.setPixel(x, y, qRgb(255, 0, 0));
    img.setPixel(39, 29, qRgb(0, 0, 255));
    return img;
}

// Files written while it lives cannot grow past the limit, as on a full disk.
class FileSizeLimit {
public:
    // SIGXFSZ by default ends the process, so it is ignored before the limit drops; a write past
    // the limit then fails with an error the caller can report. Only the soft limit changes,
    // because an ordinary process could not raise a lowered hard limit again in the destructor.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back before the signal handler, so a write over the limit cannot kill the
    // process in between. Both settings hold for the whole process, so keep the scope short.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    sighandler_t m_oldHandler;
};

Script twoLines() {
    Script s;
    s.append("Break");
    s.append("Line(1,5,19,5,255,1)");
    return s;
}

} // namespace

TEST(PictureFiles, SaveAndOpenRoundTripInEveryWrittenFormat) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        const char* format; // what the reader must see
        // False for JPEG, whose compression changes colours; then only the size, the format and a
        // high red value inside the red block are checked.
        bool exact;
    };
    for (const Case& c : {Case{"cat.png", "png", true}, Case{"cat.bmp", "bmp", true},
                          Case{"cat.xpm", "xpm", true}, Case{"cat.jpg", "jpeg", false},
                          Case{"cat.jpeg", "jpeg", false}, Case{"CAT.PNG", "png", true}}) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        QString error;
        ASSERT_TRUE(savePictureWithScript(path, testPicture(), twoLines(), error))
            << error.toStdString();
        EXPECT_EQ(QImageReader(path).format(), QByteArray(c.format));
        EXPECT_EQ(readAll(path + ".txt"), QByteArray("Break\nLine(1,5,19,5,255,1)\n"));

        QImage back;
        ASSERT_TRUE(readPicture(path, back, error)) << error.toStdString();
        EXPECT_EQ(back.size(), QSize(40, 30));
        EXPECT_EQ(back.format(), QImage::Format_RGB32);
        if (c.exact)
            EXPECT_EQ(back, testPicture());
        else
            EXPECT_GT(qRed(back.pixel(10, 5)), 200);

        Script s;
        ASSERT_TRUE(readScriptFile(findScriptFile(path), s, error));
        EXPECT_EQ(s.lines(), twoLines().lines());
    }
}

TEST(PictureFiles, FindsTheScriptAsFullNameThenAsReplacedExtension) {
    QTemporaryDir dir;
    const QString cat = dir.filePath("cat.png");
    EXPECT_EQ(findScriptFile(cat), QString());
    writeBytes(dir.filePath("cat.txt"), "Break\n");
    EXPECT_EQ(findScriptFile(cat), dir.filePath("cat.txt"));
    writeBytes(dir.filePath("cat.png.txt"), "Break\n");
    // cat.txt is still there, but the full name wins.
    EXPECT_EQ(findScriptFile(cat), dir.filePath("cat.png.txt"));
    // A name without extension only gets ".txt".
    const QString plain = dir.filePath("plain");
    writeBytes(plain + ".txt", "Break\n");
    EXPECT_EQ(findScriptFile(plain), plain + ".txt");
    // Only the last extension is replaced.
    writeBytes(dir.filePath("a.b.txt"), "x\n");
    EXPECT_EQ(findScriptFile(dir.filePath("a.b.png")), dir.filePath("a.b.txt"));
}

// The last line counts with or without a line end, a closing line end adds no empty line, and
// "\r\n" is one end, not two.
TEST(PictureFiles, ReadsEveryLineEnd) {
    QTemporaryDir dir;
    for (const QByteArray& text :
         {QByteArray("Break\nFill(1,1,0)\nSlide"), QByteArray("Break\rFill(1,1,0)\rSlide\r"),
          QByteArray("Break\r\nFill(1,1,0)\r\nSlide\r\n")}) {
        const QString path = dir.filePath("s.txt");
        writeBytes(path, text);
        Script s;
        QString error;
        ASSERT_TRUE(readScriptFile(path, s, error));
        EXPECT_EQ(s.lines(), (std::vector<std::string>{"Break", "Fill(1,1,0)", "Slide"}));
    }
}

// A script read and written back draws the same. Writing never writes a byte order mark, so
// reading drops every one at the start of the text: a second mark left in the first command
// word would make that line draw nothing when opened and draw after a save and reopen.
TEST(PictureFiles, AScriptReadAndWrittenBackDrawsTheSame) {
    // Fill colour 255 comes out as pure red, and on a blank canvas the fill reaches every pixel,
    // so the one at (4, 4) tells whether the line drew.
    const QByteArray mark("\xEF\xBB\xBF"), fill("Fill(1,1:255);\n");
    // Four marks before "\r\n" leave an empty first line that still counts, hence 2 lines. In the
    // fifth case the marked black fill draws nothing, so the red stays. In the last case the
    // second line keeps its mark, which stops the only fill, hence 2 lines and no red.
    struct Case {
        QByteArray text;
        int lines;
        bool redAtFirst; // whether the first open already draws the fill
    } cases[] = {
        {mark + fill, 1, true},
        {mark + mark + fill, 1, true},
        {mark + mark + mark + mark + "\r\n" + fill, 2, true},
        {mark + mark, 0, false},
        // A mark inside the text belongs to its line, read and written alike.
        {fill + mark + "Fill(1,1:0);\n", 2, true},
        {mark + "\n" + mark + fill, 2, false},
    };
    QTemporaryDir dir;
    test::FakeStamps source;
    StampCache stamps(source);
    const auto draw = [&](const Script& script) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::white);
        CanvasState state;
        renderLines(script, 0, script.count(), image, state, stamps);
        return image;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toHex().toStdString());
        QString error;
        Script opened, reopened;
        writeBytes(dir.filePath("a.txt"), c.text);
        ASSERT_TRUE(readScriptFile(dir.filePath("a.txt"), opened, error));
        EXPECT_EQ(opened.count(), c.lines);
        ASSERT_TRUE(writeScriptFile(dir.filePath("b.txt"), opened, error));
        EXPECT_FALSE(readAll(dir.filePath("b.txt")).startsWith(mark));
        ASSERT_TRUE(readScriptFile(dir.filePath("b.txt"), reopened, error));
        EXPECT_EQ(reopened.lines(), opened.lines());
        const QImage first = draw(opened);
        EXPECT_EQ(first, draw(reopened));
        EXPECT_EQ(first.pixel(4, 4) == qRgb(255, 0, 0), c.redAtFirst);
    }
}

TEST(PictureFiles, BadPicturesNameTheFileAndTheReason) {
    QTemporaryDir dir;
    writeBytes(dir.filePath("notes.png"), "this is not a picture");
    QByteArray png;
    {
        // The end of the block closes the file, so all its bytes are written out before they are
        // read back.
        QFile f(dir.filePath("good.png"));
        ASSERT_TRUE(testPicture().save(&f, "PNG"));
    }
    png = readAll(dir.filePath("good.png"));
    // The first half keeps the valid start of the PNG, so the failure comes from missing data and
    // not from an unknown format.
    writeBytes(dir.filePath("damaged.png"), png.left(png.size() / 2));
    // A BMP header promising 30000 x 30000 pixels, more than the reader may allocate.
    QByteArray huge = readAll(dir.filePath("good.png"));
    {
        QImage small(4, 4, QImage::Format_RGB32);
        small.fill(Qt::white);
        QFile f(dir.filePath("huge.bmp"));
        ASSERT_TRUE(small.save(&f, "BMP"));
    }
    huge = readAll(dir.filePath("huge.bmp"));
    // A BMP header has its width at byte 18 and its height at byte 22, four bytes each with the
    // lowest first, which is what memcpy gives on a little-endian machine. At four bytes a pixel
    // this size asks for 3,600,000,000 bytes.
    const qint32 side = 30000;
    memcpy(huge.data() + 18, &side, 4);
    memcpy(huge.data() + 22, &side, 4);
    writeBytes(dir.filePath("huge.bmp"), huge);

    for (const char* name : {"missing.png", "notes.png", "damaged.png", "huge.bmp"}) {
        SCOPED_TRACE(name);
        QImage img;
        QString error;
        EXPECT_FALSE(readPicture(dir.filePath(name), img, error));
        EXPECT_TRUE(img.isNull());
        EXPECT_TRUE(error.contains(name)) << error.toStdString();
        // The part after the first line break is the reason; an error that only names the file
        // fails here.
        EXPECT_GT(error.section('\n', 1).trimmed().size(), 3)
            << "no reason: " << error.toStdString();
    }
}

// Phone photos decode to more than Qt's default reader limit of 128 MB; they open whole.
TEST(PictureFiles, OpensPhonePhotosAtFullSize) {
    // Both pictures decode to 144,000,000 bytes, about 137 MB: 6000 x 6000 pixels of 4 bytes, and
    // 6000 x 3000 pixels of 8 bytes.
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QSize size;
        QImage::Format format;
    } cases[] = {
        {"square.png", {6000, 6000}, QImage::Format_RGB32},
        {"deep.png", {6000, 3000}, QImage::Format_RGBX64}, // 16 bits a channel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        // The only red pixel is the very last one, so a picture decoded in part does not pass.
        const QPoint last(c.size.width() - 1, c.size.height() - 1);
        {
            QImage photo(c.size, c.format);
            photo.fill(QColor(20, 140, 60));
            photo.setPixelColor(last, Qt::red);
            ASSERT_TRUE(photo.save(path, "PNG", 90));
        }
        QImage back;
        QString error;
        ASSERT_TRUE(readPicture(path, back, error)) << error.toStdString();
        EXPECT_EQ(back.size(), c.size);
        EXPECT_EQ(back.format(), QImage::Format_RGB32);
        EXPECT_EQ(back.pixel(0, 0), qRgb(20, 140, 60));
        EXPECT_EQ(back.pixel(last), qRgb(255, 0, 0));
    }
}

TEST(PictureFiles, APictureTooLargeForTheCanvasSaysHowLarge) {
    QTemporaryDir dir;
    const QString png = dir.filePath("p.png");
    ASSERT_TRUE(QImage(300, 200, QImage::Format_RGB32).save(png));
    // Only a header, promising 30000 x 30000 pixels: refused before anything is decoded.
    writeBytes(dir.filePath("huge.ppm"), "P6 30000 30000 255\n\x10\x20\x30");
    struct Case {
        const char* name;
        qint64 limit;
        const char* size; // "" when it opens
    } cases[] = {
        {"p.png", 300 * 200 * 4, ""},
        {"p.png", 300 * 200 * 4 - 4, "300 x 200 pixels (0.1 megapixels)"},
        {"huge.ppm", pictureByteLimit(), "30000 x 30000 pixels (900.0 megapixels)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " " << c.limit);
        QImage back;
        QString error;
        const bool opened = readPicture(dir.filePath(c.name), back, error, c.limit);
        EXPECT_EQ(opened, !*c.size) << error.toStdString();
        if (opened) continue;
        EXPECT_TRUE(back.isNull());
        EXPECT_TRUE(error.contains(c.name)) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("too large: ") + c.size)) << error.toStdString();
        EXPECT_TRUE(error.contains(QString::number(c.limit / 4 / 1e6, 'f', 1) + " megapixels"))
            << error.toStdString();
    }
}

TEST(PictureFiles, TransparentPixelsOpenAsWhite) {
    QTemporaryDir dir;
    QImage img(8, 8, QImage::Format_ARGB32);
    // Qt::transparent is black without opacity, so just dropping the alpha channel would give
    // black pixels; they have to be blended onto white.
    img.fill(Qt::transparent);
    img.setPixel(1, 1, qRgba(0, 128, 0, 255));
    ASSERT_TRUE(img.save(dir.filePath("t.png")));
    QImage back;
    QString error;
    ASSERT_TRUE(readPicture(dir.filePath("t.png"), back, error));
    EXPECT_EQ(back.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(back.pixel(1, 1), qRgb(0, 128, 0));
}

TEST(PictureFiles, OpensOtherPluginFormats) {
    QTemporaryDir dir;
    for (const char* format : {"gif", "webp", "tiff"}) {
        // The readable formats depend on the installed Qt plugins, so an absent one is passed over
        // and does not fail the test.
        if (!QImageReader::supportedImageFormats().contains(format)) continue;
        SCOPED_TRACE(format);
        const QString path = dir.filePath(QStringLiteral("p.") + format);
        if (!testPicture().save(path, format)) {
            // Qt reads GIF but cannot write it: a one-pixel GIF written by hand.
            writeBytes(path, QByteArray::fromBase64(
                                 "R0lGODlhAQABAIAAAP8AAP///yH5BAAAAAAALAAAAAABAAEAAAICRAEAOw=="));
        }
        QImage back;
        QString error;
        EXPECT_TRUE(readPicture(path, back, error)) << error.toStdString();
        EXPECT_FALSE(back.isNull());
    }
}

TEST(PictureFiles, AFailedSaveLeavesTheOldFilesWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("cat.png");
    QString error;
    ASSERT_TRUE(savePictureWithScript(path, testPicture(), twoLines(), error));
    const QByteArray oldPicture = readAll(path), oldScript = readAll(path + ".txt");

    // The scattered colours compress badly, so the PNG outgrows the 200 bytes allowed further
    // down.
    QImage other(300, 300, QImage::Format_RGB32);
    other.fill(Qt::black);
    for (int i = 0; i < 300; ++i) other.setPixel(i, (i * 7) % 300, qRgb(i % 256, 3 * i % 256, 0));
    Script s;
    s.append("Fill(1,1,0)");

    // A read-only folder (unless running with rights that ignore modes).
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // With root rights the save would succeed and replace the old files, and the comparisons below
    // would fail, so it is not tried.
    if (!QFileInfo(dir.path()).isWritable()) {
        EXPECT_FALSE(savePictureWithScript(path, other, s, error));
        EXPECT_TRUE(error.contains("cat.png")) << error.toStdString();
        EXPECT_GT(error.section('\n', 1).trimmed().size(), 3) << error.toStdString();
    }
    // Write permission has to return before the next save, which must fail for lack of space and
    // not of rights, and before QTemporaryDir removes the folder.
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(readAll(path), oldPicture);
    EXPECT_EQ(readAll(path + ".txt"), oldScript);

    // A disk that fills up in the middle of the picture: the write fails half way.
    {
        // The script is far shorter than 200 bytes, so it is the picture that hits the limit.
        FileSizeLimit limit(200);
        EXPECT_FALSE(savePictureWithScript(path, other, s, error));
    }
    EXPECT_TRUE(error.contains("cat.png")) << error.toStdString();
    EXPECT_GT(error.section('\n', 1).trimmed().size(), 3) << error.toStdString();
    EXPECT_EQ(readAll(path), oldPicture);
    EXPECT_EQ(readAll(path + ".txt"), oldScript);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "temporary files left behind";
}

// Qt reads GIF but cannot write it, .doc is no picture format, and "cat" has no extension to
// choose one by. A script written anyway would be left without its picture.
TEST(PictureFiles, AnExtensionWithoutFormatFailsAndWritesNoScript) {
    QTemporaryDir dir;
    for (const char* name : {"cat.gif", "cat.doc", "cat"}) {
        SCOPED_TRACE(name);
        QString error;
        EXPECT_FALSE(savePictureWithScript(dir.filePath(name), testPicture(), twoLines(), error));
        EXPECT_TRUE(error.contains(name)) << error.toStdString();
        EXPECT_FALSE(QFile::exists(dir.filePath(name)));
        EXPECT_FALSE(QFile::exists(dir.filePath(name) + ".txt"));
    }
}

// Each line brings its own line break, so no lines give zero bytes and not one blank line.
TEST(PictureFiles, EmptyScriptWritesAnEmptyFile) {
    QTemporaryDir dir;
    QString error;
    ASSERT_TRUE(writeScriptFile(dir.filePath("e.txt"), Script(), error));
    EXPECT_EQ(readAll(dir.filePath("e.txt")), QByteArray());
}

// Only what follows the last dot of the file name counts: "/pics.png/a" fails because its dot is
// in a folder name, and "png" because it has no dot. An .xpm is refused here although
// savePictureWithScript writes one.
TEST(AcceptedTypes, MasksIgnoreCaseAndFolders) {
    struct Case {
        const char* name;
        bool expected;
    };
    for (const Case& c :
         {Case{"b.PNG", true}, Case{"/x/y.jpg/photo.Jpeg", true}, Case{"a.gif", true},
          Case{"a.bmp", true}, Case{"notes.doc", false}, Case{"png", false},
          Case{"a.png.txt", false}, Case{"/pics.png/a", false}, Case{"a.xpm", false}}) {
        EXPECT_EQ(hasPictureType(c.name), c.expected) << c.name;
    }
    // The list is split at semicolons, spaces around an entry are dropped, and an empty entry does
    // not disturb the others.
    EXPECT_TRUE(hasPictureType("a.tga", " tga ;; x"));
}

TEST(AcceptedTypes, DropOpensTheFirstExistingAcceptedFileAmongTheFirst51) {
    QTemporaryDir dir;
    for (const char* name : {"notes.doc", "b.PNG", "c.png"}) writeBytes(dir.filePath(name), "x");
    QDir().mkdir(dir.filePath("folder.png"));
    EXPECT_EQ(firstDroppedPicture(
                  {dir.filePath("notes.doc"), dir.filePath("b.PNG"), dir.filePath("c.png")}),
              dir.filePath("b.PNG"));
    EXPECT_EQ(firstDroppedPicture({dir.filePath("gone.png"), dir.filePath("folder.png"),
                                   dir.filePath("notes.doc")}),
              QString());
    QStringList many;
    // Behind 51 refused names c.png is number 52 and is not looked at; with one name fewer it is
    // number 51 and is found. Repeated names count each time.
    for (int i = 0; i < 51; ++i) many << dir.filePath("notes.doc");
    EXPECT_EQ(firstDroppedPicture(many + QStringList{dir.filePath("c.png")}), QString());
    many.removeLast();
    EXPECT_EQ(firstDroppedPicture(many + QStringList{dir.filePath("c.png")}),
              dir.filePath("c.png"));
}

// The first entry is the program's own name, so the picture is expected at index 1. It is returned
// as given, without a check that the file exists, and a later picture does not replace a refused
// one.
TEST(AcceptedTypes, CommandLineLooksAtTheFirstArgumentOnly) {
    EXPECT_EQ(commandLinePicture({"crayonix", "photo.PNG"}), "photo.PNG");
    EXPECT_EQ(commandLinePicture({"crayonix", "notes.doc", "photo.png"}), QString());
    EXPECT_EQ(commandLinePicture({"crayonix"}), QString());
}
