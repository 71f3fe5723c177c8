#pragma once

#include <QImage>
#include <QImageReader>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace crayonix::test {

/// One picture of an animation file as Qt reads it, with its delay.
struct ReadFrame {
    QImage image; // RGB32
    int delayMs = 0;
};

inline std::vector<ReadFrame> readAnimation(const QString& path) {
    std::vector<ReadFrame> frames;
    QImageReader reader(path);
    QImage image;
    while (reader.read(&image))
        frames.push_back({image.convertToFormat(QImage::Format_RGB32), reader.nextImageDelay()});
    return frames;
}

/// The largest difference of one colour channel between two pictures of one size.
inline int maxChannelDifference(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

} // namespace crayonix::test
