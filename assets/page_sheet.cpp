// Writes one PNG to look at the colouring pages with: every page as a gallery would show it,
// then a few pages coloured in with the program's own fill, the mandalas with the mirror at
// their count of parts, one click per part as a child would colour them.
//   crayonix-page-sheet <pages folder> <out.png>
#include "assets/generator/page_art.h"
#include "assets/pages.h"
#include "assets/pictures.h"
#include "engine/canvas.h"
#include "engine/document.h"
#include "engine/picture_files.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>
#include <cstring>

using namespace crayonix;

namespace {

constexpr int Width = 1500, Margin = 12, Gap = 10, Caption = 18;

// Colours a child might pick (red + 256 green + 65536 blue), used in turn.
constexpr int Crayons[] = {0x4fa3ff, 0x3ad0ff, 0x7ee06a, 0xff9b5c, 0xd07cff,
                           0x66d9ff, 0xb0f0ff, 0x5c8cff, 0xff7fc8, 0x99ffcc};

// The page coloured in: a fill at each of its region points, in turn through the crayons;
// with mirror set, through the mirror at that count, as the drawing tools fill.
QImage colouredIn(const QImage& page, const std::vector<QPoint>& points, int mirror) {
    ToolSettings tools;
    tools.mirrorCount = mirror;
    pictures::ResourceStampSource stamps;
    RandomSource random;
    Document document;
    Canvas canvas(document, tools, stamps, random);
    canvas.setPicture(page);
    canvas.symmetry().setOverlaySize(page.width(), page.height());
    int k = 0;
    for (QPoint p : points) {
        canvas.pen().penColor = Crayons[k++ % std::size(Crayons)];
        document.beginStroke();
        canvas.symmetry().fill(p.x(), p.y());
        document.endStroke();
    }
    return canvas.image();
}

class Sheet {
public:
    explicit Sheet(QPainter& p) : m_p(p) {}

    void title(const QString& text) {
        newRow();
        QFont f = m_p.font();
        f.setPixelSize(20);
        f.setBold(true);
        m_p.setFont(f);
        m_p.setPen(Qt::black);
        m_p.drawText(QPointF(Margin, m_y + 28), text);
        m_y += 40;
        f.setPixelSize(13);
        f.setBold(false);
        m_p.setFont(f);
    }

    // The picture scaled smoothly to width w, a frame around it, its caption above.
    void picture(const QString& caption, const QImage& img, int w) {
        const QImage shown = img.scaledToWidth(w, Qt::SmoothTransformation);
        const int h = shown.height() + Caption;
        if (m_x + w > Width - Margin) newRow();
        m_p.setPen(Qt::black);
        m_p.drawText(QRect(m_x, m_y, w, Caption - 2), Qt::AlignLeft | Qt::AlignBottom, caption);
        m_p.drawImage(m_x, m_y + Caption, shown);
        m_p.setPen(QColor(0x99, 0x99, 0x99));
        m_p.drawRect(QRect(m_x - 1, m_y + Caption - 1, w + 1, shown.height() + 1));
        m_x += w + Gap;
        m_rowHeight = std::max(m_rowHeight, h);
    }

    void newRow() {
        m_y += m_rowHeight + (m_rowHeight ? Gap : 0);
        m_x = Margin;
        m_rowHeight = 0;
    }
    int bottom() const { return m_y + m_rowHeight + Margin; }

private:
    QPainter& m_p;
    int m_x = Margin, m_y = 0, m_rowHeight = 0;
};

int mandalaCount(const char* name) {
    return std::strncmp(name, "mandala-", 8) == 0 ? std::atoi(name + 8) : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: crayonix-page-sheet <pages folder> <out.png>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const pages::PageSize& size = pages::PageSizes[0];

    QImage sheet(Width, 5000, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    int height = 0;
    {
        QPainter p(&sheet);
        p.setRenderHint(QPainter::TextAntialiasing);
        Sheet s(p);
        s.title(QStringLiteral("Colouring pages (%1 x %2), as a gallery shows them")
                    .arg(size.width)
                    .arg(size.height));
        std::vector<QImage> images;
        for (const pages::Page& page : pages::Pages) {
            QImage img;
            QString error;
            if (!readPicture(folder.filePath(pages::pageFile(page, size)), img, error)) {
                std::fprintf(stderr, "%s\n", qPrintable(error));
                return 1;
            }
            images.push_back(img);
            s.picture(
                QStringLiteral("%1  (%2)").arg(QLatin1String(page.title), QLatin1String(page.name)),
                img, 276);
        }
        s.title(QStringLiteral("Coloured in with the fill, mandalas with the mirror at their "
                               "count: one click per part"));
        for (size_t i = 0; i < pages::Pages.size(); ++i) {
            const char* name = pages::Pages[i].name;
            const int mirror = mandalaCount(name);
            if (!mirror && std::strcmp(name, "animal-cat") != 0 &&
                std::strcmp(name, "space-rocket") != 0 && std::strcmp(name, "place-house") != 0)
                continue;
            const art::RenderedPage rendered =
                art::renderPage(*art::findPageDrawing(name), size.size(), size.size());
            std::vector<QPoint> points = rendered.regions;
            s.picture(QLatin1String(name), colouredIn(images[i], points, mirror), 460);
        }
        // The pixels themselves: a part of a page in each size, unscaled.
        s.title(QStringLiteral("Pixels as they are: a part of the cat in each size"));
        for (const pages::PageSize& each : pages::PageSizes) {
            QImage img;
            QString error;
            if (!readPicture(folder.filePath(pages::pageFile(pages::Pages[0], each)), img, error)) {
                std::fprintf(stderr, "%s\n", qPrintable(error));
                return 1;
            }
            const int scale = each.width / size.width;
            s.picture(QLatin1String(each.folder),
                      img.copy(QRect(QPoint(250, 150) * scale, QSize(360, 300) * scale)),
                      360 * scale);
        }
        height = s.bottom();
    }
    if (!sheet.copy(0, 0, Width, std::min(height, sheet.height())).save(argv[2])) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
