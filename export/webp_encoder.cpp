// Animated WebP with libwebp's animation encoder. It finds the changed rectangle of each
// frame itself, merges a frame equal to the one before into it, and keeps the compressed
// frames until the file is assembled at the end.

#include <webp/encode.h>
#include <webp/mux.h>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "export/animation_encoder.h"

namespace crayonix {

namespace {

// Prefers the encoder's own message and translates what only when the encoder is null or reports
// nothing. Callers mark that literal with QT_TRANSLATE_NOOP in the same "AnimationExport" context,
// because the lookup here happens at run time.
QString animError(const WebPAnimEncoder* encoder, const char* what) {
    const char* reason =
        encoder ? WebPAnimEncoderGetError(const_cast<WebPAnimEncoder*>(encoder)) : nullptr;
    return reason && *reason ? QString::fromUtf8(reason)
                             : QCoreApplication::translate("AnimationExport", what);
}

class WebPEncoder : public AnimationEncoder {
public:
    // A constructor cannot return a failure, so each problem is recorded with fail(), and finish()
    // refuses once an error is set.
    WebPEncoder(QIODevice& out, QSize size, const EncoderOptions& options)
        : m_out(out), m_size(size) {
        WebPAnimEncoderOptions animOptions;
        // Comes before the first early return, because the destructor frees the picture however
        // far the constructor got.
        WebPPictureInit(&m_picture);
        if (!WebPAnimEncoderOptionsInit(&animOptions) || !WebPConfigInit(&m_config)) {
            fail(QCoreApplication::translate("AnimationExport", "the WebP library does not match"));
            return;
        }
        if (size.width() > WEBP_MAX_DIMENSION || size.height() > WEBP_MAX_DIMENSION) {
            fail(QCoreApplication::translate("AnimationExport",
                                             "a WebP picture is at most %1 pixels wide and high")
                     .arg(WEBP_MAX_DIMENSION));
            return;
        }
        // A loop count of 0 repeats forever.
        animOptions.anim_params.loop_count = 0;
        animOptions.anim_params.bgcolor = 0xFFFFFFFF;
        // No key frames: they only help seeking, and cost a second encoding of each frame.
        animOptions.kmax = 0;
        // With mixing off, frames keep to the one mode set in m_config; the library does not try
        // both lossy and lossless.
        animOptions.allow_mixed = 0;
        // Only lossless reads effort and only lossy reads quality. Both are clamped, so an effort
        // of 12 becomes 9.
        if (options.lossless)
            WebPConfigLosslessPreset(&m_config, std::clamp(options.effort, 0, 9));
        else
            m_config.quality = float(std::clamp(options.quality, 0, 100));
        if (!WebPValidateConfig(&m_config)) {
            fail(QCoreApplication::translate("AnimationExport", "invalid WebP settings"));
            return;
        }
        m_encoder = WebPAnimEncoderNew(size.width(), size.height(), &animOptions);
        // Must be set before WebPPictureAlloc, which then allocates the argb buffer that addFrame
        // fills; otherwise it would allocate YUV planes.
        m_picture.use_argb = 1;
        m_picture.width = size.width();
        m_picture.height = size.height();
        if (!m_encoder || !WebPPictureAlloc(&m_picture))
            fail(QCoreApplication::translate("AnimationExport", "not enough memory"));
    }

    ~WebPEncoder() override {
        WebPPictureFree(&m_picture);
        if (m_encoder) WebPAnimEncoderDelete(m_encoder);
    }

    bool addFrame(const QImage& frame, double holdMs) override {
        const QImage src = acceptedFrame(frame, m_size);
        if (src.isNull()) return false;
        // RGB32 pixels are already WebP's ARGB words (alpha 255).
        const size_t rowBytes = size_t(m_size.width()) * 4;
        // Goes row by row because the two buffers may pad their rows differently; argb_stride
        // counts pixels, not bytes.
        for (int y = 0; y < m_size.height(); ++y)
            std::memcpy(m_picture.argb + size_t(y) * size_t(m_picture.argb_stride),
                        src.constScanLine(y), rowBytes);
        // Passes the frame's start, as WebP takes its length from the next timestamp, so holdMs is
        // added only afterwards. Holds of 172.8 and 345.6 ms give starts of 0 and 173, and the
        // next frame starts at 518.
        if (!WebPAnimEncoderAdd(m_encoder, &m_picture, timestamp(), &m_config))
            return fail(animError(
                m_encoder, QT_TRANSLATE_NOOP("AnimationExport", "a frame could not be encoded")));
        m_clockMs += holdMs;
        m_frames = true;
        return true;
    }

    bool finish() override {
        if (!error().isEmpty()) return false;
        if (!m_frames)
            return fail(
                QCoreApplication::translate("AnimationExport", "the animation has no frame"));
        // The null picture ends the sequence. Its timestamp is the end of the last frame, whose
        // hold the library would otherwise have to estimate.
        if (!WebPAnimEncoderAdd(m_encoder, nullptr, timestamp(), nullptr))
            return fail(
                animError(m_encoder, QT_TRANSLATE_NOOP("AnimationExport",
                                                       "the animation could not be encoded")));
        // Initialised first so that WebPDataClear gets a valid struct even when assembling fails;
        // the assembled bytes are owned here until then.
        WebPData data;
        WebPDataInit(&data);
        if (!WebPAnimEncoderAssemble(m_encoder, &data)) {
            WebPDataClear(&data);
            return fail(
                animError(m_encoder, QT_TRANSLATE_NOOP("AnimationExport",
                                                       "the animation could not be assembled")));
        }
        const qint64 size = qint64(data.size);
        const bool written = m_out.write(reinterpret_cast<const char*>(data.bytes), size) == size;
        WebPDataClear(&data);
        if (!written) return fail(m_out.errorString());
        return true;
    }

private:
    // Frames start at their rounded start time, so rounding never adds up.
    int timestamp() const { return int(std::llround(m_clockMs)); }

    QIODevice& m_out;
    QSize m_size;
    WebPConfig m_config;
    WebPPicture m_picture;
    WebPAnimEncoder* m_encoder = nullptr;
    double m_clockMs = 0;
    bool m_frames = false;
};

} // namespace

// The encoder keeps a reference to out, which must outlive it. A failed setup still returns an
// object, with its error set.
std::unique_ptr<AnimationEncoder> makeWebPEncoder(QIODevice& out, QSize size,
                                                  const EncoderOptions& options) {
    return std::make_unique<WebPEncoder>(out, size, options);
}

} // namespace crayonix
