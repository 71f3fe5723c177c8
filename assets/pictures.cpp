#include "assets/pictures.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <array>

#include "assets/picture_data.h"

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

// The picture of a PNG under png/, named without ".png": the program's own copy of its pixels
// where the build wrote one, which needs no decoding, else read from the resources.
QImage picture(const QString& name) {
    if (const PictureData* data = findPictureData(name.toLatin1().constData()))
        return QImage(reinterpret_cast<const uchar*>(data->bits), data->width, data->height,
                      data->bytesPerLine, QImage::Format(data->format));
    return QImage(resource(name + ".png"));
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

// An icon of PNG files of known sizes that decodes a file only when it is wanted: QIcon::addFile
// decodes every file at once, and the window's hundred-odd icons then cost a good part of the
// start. A request at a ratio of 1 that a 1x file covers takes the smallest such file, which is
// the one Qt's own icon would take of them all; anything else (a 2x screen, a size beyond the 1x
// files) gets Qt's own icon of every file, so that every pixel is what addFile gave.
class LazyIconEngine : public QIconEngine {
public:
    struct File {
        QString name; // under png/, without ".png"
        QSize size;
        qreal ratio = 1.0; // the @2x and @3x files
    };
    explicit LazyIconEngine(QList<File> files) : m_files(std::move(files)) {}

    QIconEngine* clone() const override { return new LazyIconEngine(*this); }
    QString key() const override { return QStringLiteral("CrayonixLazyIcon"); }
    bool isNull() override { return m_files.isEmpty(); }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes;
        if (mode != QIcon::Normal || state != QIcon::Off) return sizes;
        for (const File& file : m_files)
            if (!sizes.contains(file.size)) sizes << file.size;
        return sizes;
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return iconFor(size, 1.0).actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return iconFor(size, 1.0).pixmap(size, 1.0, mode, state);
    }
    // size is in device pixels here.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        if (scale <= 0) scale = 1.0;
        return iconFor(size, scale).pixmap((QSizeF(size) / scale).toSize(), scale, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const QPaintDevice* device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : screenRatio();
        iconFor(rect.size() * ratio, ratio).paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    // The icon that answers a request of size device pixels at ratio.
    const QIcon& iconFor(const QSize& size, qreal ratio) {
        const File* smallest = nullptr;
        if (ratio == 1.0)
            for (const File& file : m_files)
                if (file.ratio == 1.0 && file.size.width() >= size.width() &&
                    file.size.height() >= size.height() &&
                    (!smallest || file.size.width() < smallest->size.width()))
                    smallest = &file;
        if (!smallest) {
            if (m_all.isNull())
                for (const File& file : m_files)
                    m_all.addFile(resource(file.name + ".png"), file.size);
            return m_all;
        }
        if (!m_all.isNull()) return m_all;
        if (!m_loadedNames.contains(smallest->name)) {
            m_loadedNames << smallest->name;
            // As addFile would add it, without addFile's look for icon engine plugins.
            const QPixmap pixmap = QPixmap::fromImage(picture(smallest->name));
            if (pixmap.size() == smallest->size) m_some.addPixmap(pixmap);
        }
        return m_some;
    }

    QList<File> m_files;
    QStringList m_loadedNames;
    QIcon m_some; // the 1x files asked for so far
    QIcon m_all;  // every file, once something beyond them was asked for
};

// A 32 x 32 icon from its 1x, 2x and 3x pictures.
QIcon twoScaleIcon(const QString& base) {
    return QIcon(new LazyIconEngine({{base, QSize(32, 32)},
                                     {base + "@2x", QSize(64, 64), 2.0},
                                     {base + "@3x", QSize(96, 96), 3.0}}));
}

} // namespace

QIcon mainIcon(int index) {
    if (index < 0 || index >= MainCount) return {};
    return twoScaleIcon(numbered("main", index));
}

QIcon stampIcon(int index) {
    if (index < 0 || index >= StampCount) return {};
    return twoScaleIcon(numbered("stamps", index));
}

QImage stampImage(int index) {
    if (index < 0 || index >= StampCount) return {};
    // Decoded once: replay draws stamps many times.
    static const std::array<QImage, StampCount> stamps = [] {
        std::array<QImage, StampCount> all;
        for (int i = 0; i < StampCount; ++i)
            all[i] =
                picture(numbered("stamps", i)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        return all;
    }();
    return stamps[index];
}

QImage paletteImage(int index) {
    if (index < 0 || index >= PaletteCount) return {};
    return picture(QStringLiteral("palettes/%1").arg(index)).convertToFormat(QImage::Format_RGB32);
}

QPixmap smallPicture(Small which, qreal devicePixelRatio) {
    const QString name = QStringLiteral("small/") + QLatin1String(smallName(which));
    const QString base = resource(name);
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
    return QPixmap::fromImage(picture(name));
}

QPixmap smallPicture(Small which) {
    return smallPicture(which, screenRatio());
}

QIcon appIcon() {
    QList<LazyIconEngine::File> files;
    for (int size : AppIconSizes)
        files.append({QStringLiteral("app/crayonix-%1").arg(size), QSize(size, size)});
    return QIcon(new LazyIconEngine(files));
}

} // namespace crayonix::pictures
