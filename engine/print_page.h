#pragma once

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QRect>
#include <QString>

class QPagedPaintDevice;
class QPainter;

namespace crayonix {

/// The margin kept free on every side of a printed page.
inline constexpr double PrintMarginMillimetres = 10.0;
/// Below this many dots per inch the pixels of the printed picture are repeated (never
/// blended) until they reach it; more detail than this a printer shows no better.
inline constexpr int PrintDetailDpi = 300;

/// Portrait for a picture taller than wide, landscape otherwise.
QPageLayout::Orientation pageOrientationFor(QSize picture);
/// The page of a picture: that size, its orientation, the margins.
QPageLayout pictureLayout(QSize picture, QPageSize::PageSizeId pageSize);
/// The picture as large as fits into a printable area of that size keeping its shape,
/// centred, in the same units.
QRect placePicture(QSize picture, QSize printable);
/// The picture with each pixel repeated a whole number of times, enough to hold the detail
/// of PrintDetailDpi over target at resolution dpi (at most about 40 megapixels).
QImage sharpenedForPrint(const QImage& picture, QSize target, int resolution);
/// Paints the picture onto the painter's page: printable is the area inside the margins, in
/// the device's pixels at resolution dpi, from the painter's origin.
void paintPicturePage(QPainter& painter, const QImage& picture, QSize printable, int resolution);
/// One page with the picture on a device whose page layout is already set (QPrinter, QPdfWriter).
/// False with the reason when the device cannot be painted on.
bool printPicture(QPagedPaintDevice& device, const QImage& picture, QString& reason);
/// Writes the picture's page as a PDF file (A4 or Letter, 300 dpi); the reason on failure.
bool writePicturePdf(const QString& path, const QImage& picture, QPageSize::PageSizeId pageSize,
                     QString& reason);

} // namespace crayonix
