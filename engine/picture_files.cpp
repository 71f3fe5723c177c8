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

namespace crayonix {

namespace {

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

} // namespace

QString openPictureFilter() {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return QCoreApplication::translate("PictureFiles", "Pictures (%1);;All files (*)")
        .arg(patterns.join(u' '));
}

int FTypeIndex(const QString& fileName, const QString& types) {
    const QString name = QFileInfo(fileName).fileName();
    static const QRegularExpression separators(QStringLiteral("[,;]"));
    for (const QString& piece : types.split(separators)) {
        const QString type = piece.trimmed();
        if (type.isEmpty()) continue;
        const QRegularExpression mask(
            QRegularExpression::wildcardToRegularExpression(QStringLiteral("*.") + type),
            QRegularExpression::CaseInsensitiveOption);
        if (mask.match(name).hasMatch()) return 0;
    }
    return -1;
}

QString firstDroppedPicture(const QStringList& fileNames) {
    const qsizetype n = std::min<qsizetype>(fileNames.size(), 51);
    for (qsizetype i = 0; i < n; ++i) {
        const QString& name = fileNames[i];
        if (QFileInfo(name).isFile() && FTypeIndex(name) == 0) return name;
    }
    return {};
}

QString commandLinePicture(const QStringList& arguments) {
    if (arguments.size() < 2) return {};
    const QString& first = arguments[1];
    return FTypeIndex(first) == 0 ? first : QString();
}

QString scriptFileFor(const QString& picture) {
    return picture + QStringLiteral(".txt");
}

QString findScriptFile(const QString& picture) {
    const QString full = scriptFileFor(picture);
    if (QFileInfo(full).isFile()) return full;
    const QFileInfo info(picture);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString replaced = info.dir().filePath(base + QStringLiteral(".txt"));
    return QFileInfo(replaced).isFile() ? replaced : QString();
}

bool readPicture(const QString& path, QImage& image, QString& error) {
    image = QImage();
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage read = reader.read();
    if (read.isNull()) {
        error = cannotOpen(path, reader.errorString());
        return false;
    }
    // Transparent parts show as the white of a new canvas.
    image = QImage(read.size(), QImage::Format_RGB32);
    if (image.isNull()) {
        error =
            cannotOpen(path, QCoreApplication::translate(
                                 "PictureFiles", "Not enough memory for a picture of this size."));
        return false;
    }
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(0, 0, read);
    return true;
}

bool writePictureFile(const QString& path, const QImage& image, QString& reason) {
    const QByteArray format = writeFormatFor(path);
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
    if (file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        return false;
    }
    script.loadText(std::string_view(text.constData(), size_t(text.size())));
    return true;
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
    return writePicture(path, image, error) && writeScriptFile(scriptFileFor(path), script, error);
}

} // namespace crayonix
