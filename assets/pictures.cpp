#include "assets/pictures.h"

namespace crayonix::pictures {

// TODO(pictures): placeholders until the artwork lands.
QIcon mainIcon(int) {
    QPixmap p(32, 32);
    p.fill(Qt::lightGray);
    return QIcon(p);
}

QImage stampImage(int index) {
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    for (int y = 8; y < 24; ++y)
        for (int x = 8; x < 24; ++x) img.setPixel(x, y, qRgb(40 * (index % 5), 100, 200));
    return img;
}

QImage paletteImage(int) {
    QImage img(256, 270, QImage::Format_RGB32);
    img.fill(Qt::gray);
    return img;
}

QPixmap smallPicture(Small which) {
    QSize size(16, 16);
    if (which == Small::MultiColor) size = QSize(50, 22);
    if (which == Small::MultiColorIndicator) size = QSize(24, 24);
    if (which == Small::ColorSwitch) size = QSize(10, 10);
    if (which == Small::AboutBackground) size = QSize(500, 250);
    QPixmap p(size);
    p.fill(Qt::lightGray);
    return p;
}

QIcon appIcon() {
    return mainIcon(0);
}

} // namespace crayonix::pictures
