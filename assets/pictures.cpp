#include "assets/pictures.h"

#include <QGuiApplication>
#include <array>

// The resources live in a static library: register them before the first use.
static void initPictureResources() {
    Q_INIT_RESOURCE(pictures);
}

namespace crayonix::pictures {

namespace {

void ensureResources() {
    static const bool registered = (initPictureResources(), true);
    (void)registered;
}

QString resource(const QString& name) {
    ensureResources();
    return QStringLiteral(":/crayonix/png/") + name;
}

QString numbered(const char* folder, int index) {
    return QStringLiteral("%1/%2").arg(QLatin1String(folder)).arg(index, 2, 10, QChar('0'));
}

const char* smallName(Small which) {
    switch (which) {
    case Small::MultiColor:
        return "multicolor";
    case Small::MultiColorIndicator:
        return "multicolor_indicator";
    case Small::GrabColor:
        return "grab_color";
    case Small::ColorSwitch:
        return "color_switch";
    case Small::More:
        return "more";
    case Small::Less:
        return "less";
    case Small::AboutBackground:
        return "about_background";
    case Small::AboutClose:
        return "about_close";
    }
    return "more";
}

// Highest device pixel ratio of the screens, so the 2x pictures are used wherever
// a window may show them.
qreal screenRatio() {
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

// A 32 x 32 icon from its 1x and 2x pictures.
QIcon twoScaleIcon(const QString& base) {
    QIcon icon;
    icon.addFile(base + ".png", QSize(32, 32));
    icon.addFile(base + "@2x.png", QSize(64, 64));
    icon.addFile(base + "@3x.png", QSize(96, 96));
    return icon;
}

} // namespace

QIcon mainIcon(int index) {
    if (index < 0 || index >= MainCount) return {};
    return twoScaleIcon(resource(numbered("main", index)));
}

QIcon stampIcon(int index) {
    if (index < 0 || index >= StampCount) return {};
    return twoScaleIcon(resource(numbered("stamps", index)));
}

QImage stampImage(int index) {
    if (index < 0 || index >= StampCount) return {};
    // Decoded once: replay draws stamps many times.
    static const std::array<QImage, StampCount> stamps = [] {
        std::array<QImage, StampCount> all;
        for (int i = 0; i < StampCount; ++i)
            all[i] = QImage(resource(numbered("stamps", i) + ".png"))
                         .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        return all;
    }();
    return stamps[index];
}

QImage paletteImage(int index) {
    if (index < 0 || index >= PaletteCount) return {};
    return QImage(resource(QStringLiteral("palettes/%1.png").arg(index)))
        .convertToFormat(QImage::Format_RGB32);
}

QPixmap smallPicture(Small which, qreal devicePixelRatio) {
    const QString base = resource(QStringLiteral("small/") + QLatin1String(smallName(which)));
    if (devicePixelRatio > 2.0) {
        QPixmap hi(base + "@3x.png");
        hi.setDevicePixelRatio(3.0);
        return hi;
    }
    if (devicePixelRatio > 1.0) {
        QPixmap hi(base + "@2x.png");
        hi.setDevicePixelRatio(2.0);
        return hi;
    }
    return QPixmap(base + ".png");
}

QPixmap smallPicture(Small which) {
    return smallPicture(which, screenRatio());
}

QIcon appIcon() {
    QIcon icon;
    for (int size : AppIconSizes)
        icon.addFile(resource(QStringLiteral("app/crayonix-%1.png").arg(size)), QSize(size, size));
    return icon;
}

} // namespace crayonix::pictures
