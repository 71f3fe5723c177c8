/*
 * Reads and writes picture files and the drawing scripts stored beside them. A picture is measured
 * against a byte limit at 4 bytes a pixel, from its header where that tells the size and again
 * once decoded, and comes out as opaque RGB32. Both kinds of saving pass saveFile a callback that
 * fills the QSaveFile. The inner helpers report a bare reason, and the outer functions wrap it in
 * a translated message with the path.
 */
#include "engine/picture_files.h"

#include "engine/save_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <climits>
#include <unistd.h>

namespace crayonix {

namespace {

// The two-argument form of arg fills both places in one pass, so a path that itself contains %2 is
// left as it is.
QString cannotOpen(const QString& path, const QString& reason) {
    return QCoreApplication::translate("PictureFiles", "Cannot open \"%1\":\n%2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString cannotSave(const QString& path, const QString& reason) {
    return QCoreApplication::translate("PictureFiles", "Cannot save \"%1\":\n%2")
        .arg(QDir::toNativeSeparators(path), reason);
}

// The writer's format for an extension, or "" when no image plugin writes it.
QByteArray writeFormatFor(const QString& path) {
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    if (suffix.isEmpty()) return {};
    return QImageWriter::supportedImageFormats().contains(suffix) ? suffix : QByteArray();
}

// Megapixels are millions of pixels to one decimal: 8000 x 6000 reads as 48.0, and a limit of 2
// GiB as 536.9. The product is taken in double, so large sides cannot overflow int.
QString tooLarge(QSize size, qint64 byteLimit) {
    const auto megapixels = [](double pixels) { return QString::number(pixels / 1e6, 'f', 1); };
    return QCoreApplication::translate("PictureFiles",
                                       "The picture is too large: %1 x %2 pixels (%3 megapixels). "
                                       "This computer opens pictures of up to %4 megapixels.")
        .arg(size.width())
        .arg(size.height())
        .arg(megapixels(double(size.width()) * size.height()))
        .arg(megapixels(double(byteLimit / 4)));
}

// The product is 64-bit for the same reason. A limit of 2 GiB allows 536,870,912 pixels: 23170 x
// 23170 fits, 23171 x 23171 does not.
bool fits(QSize size, qint64 byteLimit) {
    return qint64(size.width()) * size.height() <= byteLimit / 4;
}

} // namespace

// An eighth of the physical memory, at most 2 GiB: a machine with 8 GiB gets 1 GiB, and the cap
// holds from 16 GiB up. When sysconf cannot tell, the cap itself is used.
qint64 pictureByteLimit() {
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    const qint64 cap = qint64(2) << 30;
    if (pages <= 0 || pageSize <= 0) return cap;
    return std::min(qint64(pages) * pageSize / 8, cap);
}

QString openPictureFilter() {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return QCoreApplication::translate("PictureFiles", "Pictures (%1);;All files (*)")
        .arg(patterns.join(u' '));
}

// Each piece of types becomes a mask over the whole file name, without regard to case: with "png;
// jpg", Photo.PNG matches by *.png, while a file named just png does not. The directory part plays
// no role.
bool hasPictureType(const QString& fileName, const QString& types) {
    const QString name = QFileInfo(fileName).fileName();
    static const QRegularExpression separators(QStringLiteral("[,;]"));
    for (const QString& piece : types.split(separators)) {
        const QString type = piece.trimmed();
        // An empty piece, as after a trailing separator, would give the mask *. and match names
        // that end in a dot.
        if (type.isEmpty()) continue;
        const QRegularExpression mask(
            QRegularExpression::wildcardToRegularExpression(QStringLiteral("*.") + type),
            QRegularExpression::CaseInsensitiveOption);
        if (mask.match(name).hasMatch()) return true;
    }
    return false;
}

QString firstDroppedPicture(const QStringList& fileNames) {
    // Only the first 51 names are looked at, whether or not they are pictures, so a huge drop
    // costs a bounded number of file checks.
    const qsizetype n = std::min<qsizetype>(fileNames.size(), 51);
    for (qsizetype i = 0; i < n; ++i) {
        const QString& name = fileNames[i];
        if (QFileInfo(name).isFile() && hasPictureType(name)) return name;
    }
    return {};
}

// Entry 0 is the program's own name. Only the type of the first argument is tested here, not
// whether the file exists.
QString commandLinePicture(const QStringList& arguments) {
    if (arguments.size() < 2) return {};
    const QString& first = arguments[1];
    return hasPictureType(first) ? first : QString();
}

QString scriptFileFor(const QString& picture) {
    return picture + QStringLiteral(".txt");
}

// For cat.png this tries cat.png.txt first, the name scriptFileFor gives, and then cat.txt; the
// result is empty when neither is a file.
QString findScriptFile(const QString& picture) {
    const QString full = scriptFileFor(picture);
    if (QFileInfo(full).isFile()) return full;
    const QFileInfo info(picture);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // A dot at position 0 starts a hidden file's name and not an extension, so .png keeps its
    // whole name.
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString replaced = info.dir().filePath(base + QStringLiteral(".txt"));
    return QFileInfo(replaced).isFile() ? replaced : QString();
}

namespace {

// Qt's own limit (128 MB) refuses a 48-megapixel photo. The reader may decode into up to
// 8 bytes a pixel (16-bit channels) before the canvas takes 4. The limit is shared by every
// reader of the process, so it is only ever raised.
void raiseReaderLimit(qint64 byteLimit) {
    // Twice the limit, for 8 bytes a pixel against 4, rounded up to whole megabytes: 1 GiB gives
    // 2048.
    const int megabytes = int(std::min<qint64>((2 * byteLimit + (1 << 20) - 1) >> 20, INT_MAX));
    const int current = QImageReader::allocationLimit();
    // Qt takes 0 as no limit at all, so setting a number over it would lower it.
    if (current != 0 && current < megabytes) QImageReader::setAllocationLimit(megabytes);
}

} // namespace

QSize preparePictureRead(const QString& path, qint64 byteLimit) {
    raiseReaderLimit(byteLimit);
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.size();
}

bool readPicture(const QString& path, QImage& image, QString& error, qint64 byteLimit) {
    // Emptied first, so that every failure below leaves the caller a null image.
    image = QImage();
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize announced = reader.size();
    // Refuses before any pixel is decoded. A format that does not announce its size passes here
    // and is measured after reading.
    if (announced.isValid() && !fits(announced, byteLimit)) {
        error = cannotOpen(path, tooLarge(announced, byteLimit));
        return false;
    }
    raiseReaderLimit(byteLimit);
    QImage read = reader.read();
    if (read.isNull()) {
        error = cannotOpen(path, reader.errorString());
        return false;
    }
    if (!fits(read.size(), byteLimit)) {
        error = cannotOpen(path, tooLarge(read.size(), byteLimit));
        return false;
    }
    const QString noMemory = QCoreApplication::translate(
        "PictureFiles", "Not enough memory for a picture of this size.");
    if (!read.hasAlphaChannel()) {
        // Converted in place where the depth allows: a large photo is not held twice.
        read.convertTo(QImage::Format_RGB32);
        if (read.isNull()) {
            error = cannotOpen(path, noMemory);
            return false;
        }
        image = std::move(read);
        return true;
    }
    // Transparent parts show as the white of a new canvas.
    image = QImage(read.size(), QImage::Format_RGB32);
    if (image.isNull()) {
        error = cannotOpen(path, noMemory);
        return false;
    }
    image.fill(Qt::white);
    // Drawn over the white, so half-transparent pixels blend with it: black at half opacity turns
    // mid-grey.
    QPainter painter(&image);
    painter.drawImage(0, 0, read);
    return true;
}

bool writePictureFile(const QString& path, const QImage& image, QString& reason) {
    const QByteArray format = writeFormatFor(path);
    // Tested before saveFile is called, so an unknown extension never gets as far as the file.
    if (format.isEmpty()) {
        reason = QCoreApplication::translate("PictureFiles",
                                             "No picture format is known for the extension \"%1\".")
                     .arg(QFileInfo(path).suffix());
        return false;
    }
    return saveFile(
        path,
        [&](QSaveFile& file, QString& why) {
            QImageWriter writer(&file, format);
            if (format == "jpg" || format == "jpeg") writer.setQuality(90);
            if (writer.write(image)) return true;
            why = writer.errorString();
            return false;
        },
        reason);
}

bool writePicture(const QString& path, const QImage& image, QString& error) {
    QString reason;
    if (writePictureFile(path, image, reason)) return true;
    error = cannotSave(path, reason);
    return false;
}

bool readScript(QFileDevice& file, Script& script, QString& reason) {
    const QByteArray text = file.readAll();
    // readAll has no failure value of its own and returns what it got, so only the file's error
    // state tells a broken read from a short script.
    if (file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        return false;
    }
    if (script.loadText(std::string_view(text.constData(), size_t(text.size())))) return true;
    reason =
        QCoreApplication::translate("PictureFiles", "The drawing script is too large to open.");
    return false;
}

bool readScriptFile(const QString& path, Script& script, QString& error) {
    QFile file(path);
    QString reason;
    if (!file.open(QIODevice::ReadOnly)) {
        error = cannotOpen(path, file.errorString());
        return false;
    }
    if (!readScript(file, script, reason)) {
        error = cannotOpen(path, reason);
        return false;
    }
    return true;
}

bool writeScriptFile(const QString& path, const Script& script, QString& error) {
    const std::string text = script.toText();
    QString reason;
    const bool saved = saveFile(
        path,
        [&](QSaveFile& file, QString& why) {
            // A write that takes fewer bytes than the text has counts as failed.
            if (file.write(text.data(), qint64(text.size())) == qint64(text.size())) return true;
            why = file.errorString();
            return false;
        },
        reason);
    if (!saved) error = cannotSave(path, reason);
    return saved;
}

bool savePictureWithScript(const QString& path, const QImage& image, const Script& script,
                           QString& error) {
    // The script is written only after the picture succeeded. If the script then fails, the result
    // is false though the picture is already saved, and error names the script's path.
    return writePicture(path, image, error) && writeScriptFile(scriptFileFor(path), script, error);
}

} // namespace crayonix
