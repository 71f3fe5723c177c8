#include "engine/print_page.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

#include "engine/save_file.h"

namespace crayonix {

QPageLayout::Orientation pageOrientationFor(QSize picture) {
    return picture.width() > picture.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QPageLayout pictureLayout(QSize picture, QPageSize::PageSizeId pageSize) {
    const double m = PrintMarginMillimetres;
    return QPageLayout(QPageSize(pageSize), pageOrientationFor(picture), QMarginsF(m, m, m, m),
                       QPageLayout::Millimeter);
}

QRect placePicture(QSize picture, QSize printable) {
    if (picture.isEmpty() || printable.isEmpty()) return {};
    const QSize size = picture.scaled(printable, Qt::KeepAspectRatio);
    return QRect(
        QPoint((printable.width() - size.width()) / 2, (printable.height() - size.height()) / 2),
        size);
}

QImage sharpenedForPrint(const QImage& picture, QSize target, int resolution) {
    if (picture.isNull() || target.isEmpty() || resolution <= 0) return picture;
    const double detailWidth = double(target.width()) * PrintDetailDpi / resolution;
    int repeat = std::max(1, int(std::ceil(detailWidth / picture.width())));
    const double pixels = double(picture.width()) * picture.height();
    const double most = 40e6;
    while (repeat > 1 && pixels * repeat * repeat > most) --repeat;
    if (repeat == 1) return picture;
    // Whole repeats of each pixel: the edges of the drawing stay hard wherever it is scaled.
    return picture.scaled(picture.size() * repeat, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void paintPicturePage(QPainter& painter, const QImage& picture, QSize printable, int resolution) {
    const QRect target = placePicture(picture.size(), printable);
    if (target.isEmpty()) return;
    const QImage sharp = sharpenedForPrint(picture, target.size(), resolution);
    // Lossless: a drawing in a PDF must not get JPEG's blurred edges.
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    // Nearest pixel from the repeated picture: a block is at most one dot wider than its
    // neighbour, never blended into it.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRectF(target), sharp);
}

bool printPicture(QPagedPaintDevice& device, const QImage& picture, QString& reason) {
    if (picture.isNull()) {
        reason = QStringLiteral("there is no picture");
        return false;
    }
    QPainter painter;
    if (!painter.begin(&device)) {
        reason = QStringLiteral("the page could not be started");
        return false;
    }
    const int resolution = device.logicalDpiX();
    const QSize printable = device.pageLayout().paintRectPixels(resolution).size();
    paintPicturePage(painter, picture, printable, resolution);
    if (!painter.end()) {
        reason = QStringLiteral("the page could not be finished");
        return false;
    }
    return true;
}

bool writePicturePdf(const QString& path, const QImage& picture, QPageSize::PageSizeId pageSize,
                     QString& reason) {
    // Through a save file, as pictures are written: a failure leaves an old file whole.
    return saveFile(
        path,
        [&](QSaveFile& file, QString& why) {
            QPdfWriter writer(&file);
            writer.setCreator(QStringLiteral("Crayonix"));
            writer.setResolution(PrintDetailDpi);
            writer.setPageLayout(pictureLayout(picture.size(), pageSize));
            return printPicture(writer, picture, why);
        },
        reason);
}

} // namespace crayonix
