// Draws every picture of Crayonix and writes the PNGs and the resource list.
//   crayonix-artgen <assets folder>
#include "art.h"
#include "assets/palette.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>
#include <cstdio>
#include <functional>

namespace {

QImage render(QSize logical, int scale, const std::function<void(QPainter&)>& draw) {
    QImage img(logical * scale, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
    draw(p);
    p.end();
    return img;
}

struct Writer {
    QDir root;
    QStringList files;
    bool ok = true;

    void save(const QImage& img, const QString& relative) {
        const QString path = root.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        if (!img.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ok = false;
        }
        files << relative;
    }
    // 1x, @2x and @3x (a classroom's large screen) of one vector drawing.
    void both(QSize logical, const QString& base, const std::function<void(QPainter&)>& draw) {
        save(render(logical, 1, draw), base + ".png");
        save(render(logical, 2, draw), base + "@2x.png");
        save(render(logical, 3, draw), base + "@3x.png");
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: crayonix-artgen <assets folder>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Writer w;
    w.root = QDir(QString::fromLocal8Bit(argv[1]));
    const QSize icon(32, 32);
    for (int i = 0; i < art::MainCount; ++i)
        w.both(icon, QString("png/main/%1").arg(i, 2, 10, QChar('0')),
               [i](QPainter& p) { art::drawMainIcon(p, i); });
    for (int i = 0; i < art::StampCount; ++i)
        w.both(icon, QString("png/stamps/%1").arg(i, 2, 10, QChar('0')),
               [i](QPainter& p) { art::drawStamp(p, i); });
    for (int i = 0; i < 3; ++i)
        w.save(crayonix::pictures::computePalette(i), QString("png/palettes/%1.png").arg(i));
    for (const auto& s : art::smallPictures()) w.both(s.size, "png/small/" + s.name, s.draw);
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512})
        w.save(render(QSize(size, size), 1,
                      [size](QPainter& p) { art::drawEmblem(p, size, size >= 64); }),
               QString("png/app/crayonix-%1.png").arg(size));

    QFile qrc(w.root.filePath("pictures.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write pictures.qrc\n");
        return 1;
    }
    QTextStream out(&qrc);
    out << "<!-- Written by crayonix-artgen; do not edit. -->\n<RCC>\n"
        << "    <qresource prefix=\"/crayonix\">\n";
    for (const auto& f : w.files) out << "        <file>" << f << "</file>\n";
    out << "    </qresource>\n</RCC>\n";
    return w.ok ? 0 : 1;
}
