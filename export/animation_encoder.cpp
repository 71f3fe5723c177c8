#include "export/animation_encoder.h"

#include <QFileInfo>

namespace crayonix {

std::optional<AnimationFormat> animationFormatForFile(const QString& path) {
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

} // namespace crayonix
