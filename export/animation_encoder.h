#pragma once

#include <QIODevice>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

namespace crayonix {

enum class AnimationFormat { Gif, WebP };

/// The format a file name asks for (".gif", ".webp", case ignored); none for others.
std::optional<AnimationFormat> animationFormatForFile(const QString& path);

struct EncoderOptions {
    /// GIF: store only the rectangle that changed, unchanged pixels transparent. Off writes
    /// every frame whole (for comparison).
    bool changedRectangles = true;
    /// WebP: lossless (exact colours); off: lossy at quality.
    bool lossless = true;
    /// WebP lossless: 0 (fastest) to 9 (smallest). 2 is three times as fast as libwebp's
    /// default (6) on drawings, for files about 6 % larger.
    int effort = 2;
    /// WebP lossy: 0 to 100.
    int quality = 75;
};

/// Writes an animation to a device, one frame at a time. Both formats loop forever.
class AnimationEncoder {
public:
    virtual ~AnimationEncoder() = default;
    /// Adds a frame of the animation's size shown for holdMs milliseconds. A frame equal to
    /// the one before extends its hold. False on failure (see error()).
    virtual bool addFrame(const QImage& frame, double holdMs) = 0;
    /// Writes the rest of the file. False on failure (see error()).
    virtual bool finish() = 0;
    const QString& error() const { return m_error; }

protected:
    bool fail(const QString& reason) {
        if (m_error.isEmpty()) m_error = reason;
        return false;
    }
    /// The frame as RGB32; a null image once the encoder failed or when the frame is not of
    /// the animation's size (a failure then).
    QImage acceptedFrame(const QImage& frame, QSize size);

private:
    QString m_error;
};

/// GIF with giflib; each frame's palette from libimagequant.
std::unique_ptr<AnimationEncoder> makeGifEncoder(QIODevice& out, QSize size,
                                                 const EncoderOptions& options = {});
/// Animated WebP with libwebp's animation encoder.
std::unique_ptr<AnimationEncoder> makeWebPEncoder(QIODevice& out, QSize size,
                                                  const EncoderOptions& options = {});
std::unique_ptr<AnimationEncoder> makeEncoder(AnimationFormat format, QIODevice& out, QSize size,
                                              const EncoderOptions& options = {});

} // namespace crayonix
