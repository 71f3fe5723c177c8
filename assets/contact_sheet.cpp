// Writes one PNG with every picture at 1x and 2x and its index, to look at.
//   crayonix-contact-sheet <out.png>
#include "assets/pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

using namespace crayonix::pictures;

namespace {

const QColor CaptionGreen(0x00, 0x80, 0x00);
const QColor ButtonFace(0xef, 0xef, 0xef);

// Lays out cells like text. (m_x, m_y) is the top left of the next cell and m_rowHeight the
// tallest cell of the current row, which decides where the next row starts. The painter is
// borrowed and must outlive the sheet.
class Sheet {
public:
    explicit Sheet(QPainter& p) : m_p(p) {}

    void title(const QString& text) {
        // Ends the current row first, so the title lands below its tallest cell.
        newRow(0);
        // A title takes 42 pixels: 14 of space above and 28 for the text, whose baseline lies 18
        // down.
        m_y += 14;
        QFont f = m_p.font();
        f.setPixelSize(18);
        f.setBold(true);
        m_p.setFont(f);
        m_p.setPen(Qt::black);
        m_p.drawText(QPointF(Margin, m_y + 18), text);
        m_y += 28;
        // Leaves the small font on the painter, because the cells draw their labels with whatever
        // font is set.
        f.setPixelSize(11);
        f.setBold(false);
        m_p.setFont(f);
    }

    // One cell: the label, the 1x picture and the 2x picture on the given ground.
    void cell(const QString& label, const QPixmap& one, const QPixmap& two, const QColor& ground) {
        // The 1x picture is measured in logical size, the 2x one in real pixels, since it is drawn
        // below with its ratio reset to 1.
        const QSize s1 = one.deviceIndependentSize().toSize();
        const QSize s2 = two.size();
        // For pictures of 32 and 64 pixels, w is 32 + 64 + 18 = 114 and h is 64 + 12 + 14 = 90, so
        // 12 cells fit in a row. The minimum of 60 leaves room for the label.
        const int w = std::max(s1.width() + s2.width() + 3 * Pad, 60);
        const int h = std::max(s1.height(), s2.height()) + 2 * Pad + 14;
        if (m_x + w > Width - Margin) newRow(0);
        m_p.fillRect(QRect(m_x, m_y, w, h), ground);
        m_p.setPen(ground.lightness() < 128 ? Qt::white : Qt::black);
        m_p.drawText(QRect(m_x + 2, m_y + 1, w - 4, 13), Qt::AlignLeft, label);
        m_p.drawPixmap(m_x + Pad, m_y + 14 + Pad, one);
        // A copy, so the ratio of the caller's pixmap stays as it was.
        QPixmap big = two;
        big.setDevicePixelRatio(1.0); // show the 2x picture at its pixel size
        m_p.drawPixmap(m_x + 2 * Pad + s1.width(), m_y + 14 + Pad, big);
        m_x += w + Gap;
        m_rowHeight = std::max(m_rowHeight, h);
    }

    // Sizes the cell by the image's pixels, so the image needs a device pixel ratio of 1;
    // otherwise it is drawn smaller than its cell.
    void image(const QString& label, const QImage& img, const QColor& ground) {
        const QPixmap px = QPixmap::fromImage(img);
        const int w = img.width() + 2 * Pad, h = img.height() + 2 * Pad + 14;
        if (m_x + w > Width - Margin) newRow(0);
        m_p.fillRect(QRect(m_x, m_y, w, h), ground);
        m_p.setPen(Qt::black);
        m_p.drawText(QRect(m_x + 2, m_y + 1, w - 4, 13), Qt::AlignLeft, label);
        m_p.drawPixmap(m_x + Pad, m_y + 14 + Pad, px);
        m_x += w + Gap;
        m_rowHeight = std::max(m_rowHeight, h);
    }

    void newRow(int) {
        // The gap is added only after a row with something in it, so repeated calls do not move
        // further down.
        m_y += m_rowHeight + (m_rowHeight ? Gap : 0);
        m_x = Margin;
        m_rowHeight = 0;
    }
    int bottom() const { return m_y + m_rowHeight + Margin; }

    static constexpr int Width = 1500, Margin = 12, Pad = 6, Gap = 6;

private:
    QPainter& m_p;
    int m_x = Margin, m_y = 0, m_rowHeight = 0;
};

// The about window's pill outline, to preview the background as the window shows it.
QImage pill(const QImage& background) {
    QImage out(background.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and those outside the clip are never painted.
    out.fill(Qt::transparent);
    QPainter p(&out);
    // For a height of 500, r is 62: the left end is a half circle of radius 250 and the right
    // corners are rounded by 62.
    const int W = out.width(), H = out.height(), r = H / 8;
    QPainterPath shape;
    shape.addEllipse(QRect(0, 0, H, H));
    shape.addRect(QRect(H / 2, 0, W - r - H / 2, H));
    shape.addRect(QRect(W - r, r, r, H - 2 * r));
    shape.addEllipse(QRect(W - 2 * r, 0, 2 * r, 2 * r));
    shape.addEllipse(QRect(W - 2 * r, H - 2 * r, 2 * r, 2 * r));
    // The parts overlap; with the default odd-even rule the overlaps would become holes.
    shape.setFillRule(Qt::WindingFill);
    p.setClipPath(shape);
    p.drawImage(0, 0, background);
    return out;
}

void draw(QPainter& p) {
    Sheet s(p);
    s.title("imlMain: action icons, 1x and 2x, on a button face");
    for (int i = 0; i < MainCount; ++i) {
        const QIcon icon = mainIcon(i);
        s.cell(QString::number(i), icon.pixmap(QSize(32, 32), 1.0), icon.pixmap(QSize(32, 32), 2.0),
               ButtonFace);
    }
    s.title("imlStamp: stamps, exact 1x pixels and the 2x icon, on white");
    for (int i = 0; i < StampCount; ++i)
        s.cell(QString::number(i), QPixmap::fromImage(stampImage(i)),
               stampIcon(i).pixmap(QSize(32, 32), 2.0), Qt::white);
    s.title("the same stamps on a dark canvas (edges and alpha)");
    for (int i = 0; i < StampCount; ++i)
        s.cell(QString::number(i), QPixmap::fromImage(stampImage(i)),
               stampIcon(i).pixmap(QSize(32, 32), 2.0), QColor(0x30, 0x30, 0x30));
    s.title("imlColor: palettes (1x, exact)");
    for (int i = 0; i < PaletteCount; ++i) s.image(QString::number(i), paletteImage(i), ButtonFace);
    s.title("small pictures, 1x and 2x, on the green caption bar or a panel");
    const struct {
        Small which;
        const char* name;
        bool onGreen;
    } smalls[] = {{Small::MultiColor, "MultiColor", true},
                  {Small::MultiColorIndicator, "MultiColorIndicator", false},
                  {Small::GrabColor, "GrabColor", true},
                  {Small::ColorSwitch, "ColorSwitch", false},
                  {Small::More, "More", true},
                  {Small::Less, "Less", true},
                  {Small::AboutClose, "AboutClose", false}};
    for (const auto& sm : smalls)
        s.cell(sm.name, smallPicture(sm.which, 1.0), smallPicture(sm.which, 2.0),
               sm.onGreen ? CaptionGreen : ButtonFace);
    s.title("about background inside the window outline (1x)");
    s.image("AboutBackground", pill(smallPicture(Small::AboutBackground, 1.0).toImage()),
            QColor(0x60, 0x60, 0x60));
    QImage big = smallPicture(Small::AboutBackground, 2.0).toImage();
    // With a ratio of 2, pill would paint the picture at half size into its own 1x image.
    big.setDevicePixelRatio(1.0);
    s.image("AboutBackground @2x (left half)", pill(big).copy(0, 0, 560, 500),
            QColor(0x60, 0x60, 0x60));
    s.title("application icon");
    const QIcon app = appIcon();
    for (int size : AppIconSizes) {
        // Larger sizes are left out to keep the sheet compact.
        if (size > 256) continue;
        s.image(QString::number(size), app.pixmap(QSize(size, size), 1.0).toImage(), ButtonFace);
    }
    s.newRow(0);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: crayonix-contact-sheet <out.png>\n");
        return 2;
    }
    // Has to come before the application object, which picks its platform when constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The height is fixed and anything laid out below it is lost, so raise it when adding
    // sections.
    QImage sheet(Sheet::Width, 3200, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    {
        // The block ends the painter before the pixels are read and copied.
        QPainter p(&sheet);
        p.setRenderHint(QPainter::TextAntialiasing);
        draw(p);
    }
    // Trim the unused bottom.
    int height = sheet.height();
    for (int y = sheet.height() - 1; y > 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(sheet.constScanLine(y));
        bool blank = true;
        // RGB32 pixels are stored with 0xff in the top byte, as qRgb returns them, so whole values
        // can be compared.
        for (int x = 0; x < sheet.width() && blank; ++x) blank = line[x] == qRgb(255, 255, 255);
        if (!blank) {
            // If the last inked row is 1999, the height becomes 2012. The min below caps it at the
            // sheet, and a blank sheet keeps its full height.
            height = y + 1 + Sheet::Margin;
            break;
        }
    }
    // save takes the format from the file name's suffix and fails for an unknown one.
    if (!sheet.copy(0, 0, sheet.width(), std::min(height, sheet.height())).save(argv[1])) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
