/*
 * Chooses a format from a file name, creates the matching encoder, and gives encoders a shared
 * check of incoming frames.
 */
#include "export/animation_encoder.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace crayonix {

std::optional<AnimationFormat> animationFormatForFile(const QString& path) {
    // Only the part after the last dot counts, so "a.webp.gif" is a GIF.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"gif") return AnimationFormat::Gif;
    if (suffix == u"webp") return AnimationFormat::WebP;
    return std::nullopt;
}

std::unique_ptr<AnimationEncoder> makeEncoder(AnimationFormat format, QIODevice& out, QSize size,
                                              const EncoderOptions& options) {
    switch (format) {
    case AnimationFormat::Gif:
        return makeGifEncoder(out, size, options);
    case AnimationFormat::WebP:
        return makeWebPEncoder(out, size, options);
    }
    return nullptr;
}

QImage AnimationEncoder::acceptedFrame(const QImage& frame, QSize size) {
    // The first error is final: every later frame comes back null.
    if (!m_error.isEmpty()) return {};
    if (frame.size() != size) {
        fail(QCoreApplication::translate("AnimationExport", "a frame has the wrong size"));
        return {};
    }
    // A frame already in RGB32 is passed on sharing its pixels, without a copy.
    return frame.format() == QImage::Format_RGB32 ? frame
                                                  : frame.convertToFormat(QImage::Format_RGB32);
}

} // namespace crayonix
