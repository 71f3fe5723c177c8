// Writes the pictures the window shows at once as C++ data, as plain 32-bit pixels, so
// that the start needs neither a PNG decoder nor Qt's look for image plugins.
//   crayonix-picturedata <output.cpp> <png folder> <name>...   (a name: "main/00", no ".png")
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTextStream>
#include <algorithm>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: crayonix-picturedata <output.cpp> <png folder> <name>...\n");
        return 2;
    }
    QStringList names;
    for (int i = 3; i < argc; ++i) names << QString::fromLocal8Bit(argv[i]);
    names.sort(); // the program looks them up by halving
    QString text;
    QTextStream out(&text);
    out << "// Written by crayonix-picturedata from the PNG files; do not edit.\n"
           "#include \"assets/picture_data.h\"\n\n"
           "#include <algorithm>\n#include <cstring>\n#include <iterator>\n\n"
           "namespace crayonix::pictures {\n\nnamespace {\n\n";
    QStringList entries;
    for (int n = 0; n < names.size(); ++n) {
        const QString path = QString::fromLocal8Bit(argv[2]) + '/' + names[n] + ".png";
        QImageReader reader(path);
        QImage image = reader.read();
        if (image.isNull()) {
            std::fprintf(stderr, "cannot read %s: %s\n", qPrintable(path),
                         qPrintable(reader.errorString()));
            return 1;
        }
        // In the form a pixmap keeps and the window paints: premultiplied where there is
        // alpha, so that making a pixmap of it is a copy (colour tables are not kept either).
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
        image.setDevicePixelRatio(1.0);
        out << "alignas(16) const char bits" << n << "[] =\n";
        const auto* bytes = reinterpret_cast<const unsigned char*>(image.constBits());
        const qsizetype size = image.sizeInBytes();
        for (qsizetype i = 0; i < size; i += 40) {
            out << "    \"";
            for (qsizetype j = i; j < std::min(size, i + 40); ++j)
                out << QStringLiteral("\\x%1").arg(bytes[j], 2, 16, QChar('0'));
            out << "\"\n";
        }
        out << "    ;\n";
        entries << QStringLiteral("    {\"%1\", %2, %3, %4, %5, bits%6},\n")
                       .arg(names[n])
                       .arg(image.width())
                       .arg(image.height())
                       .arg(int(image.format()))
                       .arg(image.bytesPerLine())
                       .arg(n);
    }
    out << "\nconst PictureData pictures[] = {\n"
        << entries.join(QString()) << "};\n\n"
        << "} // namespace\n\n"
           "const PictureData* findPictureData(const char* name) {\n"
           "    const PictureData* found = std::lower_bound(\n"
           "        std::begin(pictures), std::end(pictures), name,\n"
           "        [](const PictureData& p, const char* n) { return std::strcmp(p.name, n) < 0; "
           "});\n"
           "    return found != std::end(pictures) && std::strcmp(found->name, name) == 0 ? found\n"
           "                                                                           : nullptr;\n"
           "}\n\n"
           "} // namespace crayonix::pictures\n";
    out.flush();
    QFile file(QString::fromLocal8Bit(argv[1]));
    // Unchanged text is not written again, so nothing is compiled again.
    if (file.open(QIODevice::ReadOnly) && file.readAll() == text.toUtf8()) return 0;
    file.close();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
