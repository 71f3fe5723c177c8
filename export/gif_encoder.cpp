// GIF: giflib writes the file as the frames come; libimagequant picks each frame's palette.
// A frame stores only the rectangle that changed since the frame before, with the unchanged
// pixels in it transparent, and is left in place (no disposal), so a viewer builds each
// picture on the one before. Pixels are compared with the previous source frame, not with
// what the palette made of it, so palette errors never pile up.

#include <gif_lib.h>
#include <libimagequant.h>
#include <omp.h>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <vector>

#include "export/animation_encoder.h"

namespace crayonix {

namespace {

// Delays are in 1/100 s; each frame ends at its rounded end time, so rounding never adds up.
int centiseconds(double ms) {
    return int(std::llround(ms / 10.0));
}

bool samePixels(const QImage& a, const QImage& b) {
    const size_t rowBytes = size_t(a.width()) * 4;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), rowBytes) != 0) return false;
    return true;
}

// Copies src (RGB32) into dst, reusing dst's buffer. False when it cannot be allocated.
bool copyPixels(QImage& dst, const QImage& src) {
    if (dst.size() != src.size() || dst.format() != QImage::Format_RGB32) {
        dst = QImage(src.size(), QImage::Format_RGB32);
        if (dst.isNull()) return false;
    }
    const size_t rowBytes = size_t(src.width()) * 4;
    for (int y = 0; y < src.height(); ++y)
        std::memcpy(dst.scanLine(y), src.constScanLine(y), rowBytes);
    return true;
}

// The smallest rectangle holding every pixel that differs; empty when none does.
QRect changedRect(const QImage& before, const QImage& after) {
    const int w = after.width(), h = after.height();
    const size_t rowBytes = size_t(w) * 4;
    const auto rowDiffers = [&](int y) {
        return std::memcmp(before.constScanLine(y), after.constScanLine(y), rowBytes) != 0;
    };
    int top = 0;
    while (top < h && !rowDiffers(top)) ++top;
    if (top == h) return {};
    int bottom = h - 1;
    while (!rowDiffers(bottom)) --bottom;
    int left = w, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        int x = 0;
        while (x < left && a[x] == b[x]) ++x;
        left = std::min(left, x);
        x = w - 1;
        while (x > right && a[x] == b[x]) --x;
        right = std::max(right, x);
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// libimagequant runs its loops on OpenMP threads whose idle workers spin between frames; on
// a small machine they take the processor from the rendering and from the interface. The
// export already runs beside the interface: the quantiser gets this one thread.
class OneThread {
public:
    OneThread() : m_before(omp_get_max_threads()) { omp_set_num_threads(1); }
    ~OneThread() { omp_set_num_threads(m_before); }
    OneThread(const OneThread&) = delete;
    OneThread& operator=(const OneThread&) = delete;

private:
    int m_before;
};

class GifEncoder : public AnimationEncoder {
public:
    GifEncoder(QIODevice& out, QSize size, const EncoderOptions& options)
        : m_out(out), m_size(size), m_options(options), m_attr(liq_attr_create()) {
        // Speed 8 is twice as fast as the default (4) on drawings, with no more error.
        if (m_attr) liq_set_speed(m_attr, 8);
    }

    ~GifEncoder() override {
        if (m_gif) {
            m_discard = true; // unfinished: nothing more reaches the device
            int error = 0;
            EGifCloseFile(m_gif, &error);
        }
        if (m_attr) liq_attr_destroy(m_attr);
    }

    bool addFrame(const QImage& frame, double holdMs) override {
        const QImage src = acceptedFrame(frame, m_size);
        if (src.isNull()) return false;
        if (m_hasPending && samePixels(src, m_pending)) {
            m_pendingEnd += holdMs;
            return true;
        }
        if (m_hasPending) {
            if (!writePending()) return false;
            std::swap(m_shown, m_pending);
        } else if (!start()) {
            return false;
        }
        if (!copyPixels(m_pending, src))
            return fail(QCoreApplication::translate("AnimationExport", "not enough memory"));
        m_pendingStart = m_pendingEnd;
        m_pendingEnd = m_pendingStart + holdMs;
        m_hasPending = true;
        return true;
    }

    bool finish() override {
        if (!error().isEmpty()) return false;
        if (!m_hasPending)
            return fail(
                QCoreApplication::translate("AnimationExport", "the animation has no frame"));
        if (!writePending()) return false;
        m_hasPending = false;
        int code = 0;
        const int result = EGifCloseFile(m_gif, &code);
        m_gif = nullptr;
        if (result == GIF_ERROR) return gifFailed(code);
        return true;
    }

private:
    static int writeBytes(GifFileType* gif, const GifByteType* data, int length) {
        auto* self = static_cast<GifEncoder*>(gif->UserData);
        if (self->m_discard) return length;
        return self->m_out.write(reinterpret_cast<const char*>(data), length) == length ? length
                                                                                        : 0;
    }

    bool gifFailed(int code) {
        if (code == E_GIF_ERR_WRITE_FAILED && !m_out.errorString().isEmpty())
            return fail(m_out.errorString());
        return fail(QString::fromUtf8(GifErrorString(code)));
    }

    bool start() {
        if (!m_attr)
            return fail(QCoreApplication::translate("AnimationExport", "not enough memory"));
        if (m_size.width() > 65535 || m_size.height() > 65535)
            return fail(QCoreApplication::translate(
                "AnimationExport", "a GIF picture is at most 65535 pixels wide and high"));
        int code = 0;
        m_gif = EGifOpen(this, &GifEncoder::writeBytes, &code);
        if (!m_gif) return gifFailed(code);
        EGifSetGifVersion(m_gif, true);
        if (EGifPutScreenDesc(m_gif, m_size.width(), m_size.height(), 8, 0, nullptr) == GIF_ERROR)
            return gifFailed(m_gif->Error);
        // Loop forever (the Netscape extension, count 0).
        static const GifByteType loop[3] = {1, 0, 0};
        if (EGifPutExtensionLeader(m_gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
            EGifPutExtensionBlock(m_gif, 11, "NETSCAPE2.0") == GIF_ERROR ||
            EGifPutExtensionBlock(m_gif, 3, loop) == GIF_ERROR ||
            EGifPutExtensionTrailer(m_gif) == GIF_ERROR)
            return gifFailed(m_gif->Error);
        return true;
    }

    // Row y of the rectangle: the new pixels, and the shown ones (null for a whole frame).
    const QRgb* newRow(const QRect& rect, int y) const {
        return reinterpret_cast<const QRgb*>(m_pending.constScanLine(rect.y() + y)) + rect.x();
    }
    const QRgb* shownRow(const QRect& rect, int y, bool whole) const {
        return whole
                   ? nullptr
                   : reinterpret_cast<const QRgb*>(m_shown.constScanLine(rect.y() + y)) + rect.x();
    }

    // Most frames of a drawing hold few colours: then the palette is exact and no
    // quantiser runs. False when there are more than 256 (with the transparent entry).
    bool exactPalette(const QRect& rect, bool whole, GifColorType* colors, int& count,
                      int& transparent) {
        constexpr uint32_t Empty = 0xFFFFFFFFu; // no RGB32 colour key has the top byte set
        constexpr int Bits = 10;
        uint32_t keys[1 << Bits];
        uint8_t entryOf[1 << Bits];
        std::fill(std::begin(keys), std::end(keys), Empty);
        count = 0;
        transparent = NO_TRANSPARENT_COLOR;
        uint32_t lastKey = Empty;
        uint8_t lastIndex = 0;
        const int w = rect.width();
        for (int y = 0; y < rect.height(); ++y) {
            const QRgb* now = newRow(rect, y);
            const QRgb* was = shownRow(rect, y, whole);
            uint8_t* out = m_indices.data() + size_t(y) * size_t(w);
            for (int x = 0; x < w; ++x) {
                if (was && was[x] == now[x]) { // keep what is shown
                    if (transparent == NO_TRANSPARENT_COLOR) {
                        if (count == 256) return false;
                        colors[count] = {0, 0, 0};
                        transparent = count++;
                    }
                    out[x] = uint8_t(transparent);
                    continue;
                }
                const uint32_t key = now[x] & 0xFFFFFFu;
                if (key != lastKey) {
                    uint32_t slot = (key * 2654435761u) >> (32 - Bits);
                    while (keys[slot] != Empty && keys[slot] != key)
                        slot = (slot + 1) & ((1 << Bits) - 1);
                    if (keys[slot] == Empty) {
                        if (count == 256) return false;
                        keys[slot] = key;
                        entryOf[slot] = uint8_t(count);
                        colors[count++] = {uint8_t(qRed(key)), uint8_t(qGreen(key)),
                                           uint8_t(qBlue(key))};
                    }
                    lastKey = key;
                    lastIndex = entryOf[slot];
                }
                out[x] = lastIndex;
            }
        }
        return true;
    }

    // More colours: libimagequant picks the palette (with dithering) and maps the pixels.
    bool quantisedPalette(const QRect& rect, bool whole, GifColorType* colors, int& count,
                          int& transparent) {
        const int w = rect.width(), h = rect.height();
        m_rgba.resize(size_t(w) * size_t(h) * 4);
        uint8_t* out = m_rgba.data();
        for (int y = 0; y < h; ++y) {
            const QRgb* now = newRow(rect, y);
            const QRgb* was = shownRow(rect, y, whole);
            for (int x = 0; x < w; ++x, out += 4) {
                if (was && was[x] == now[x]) {
                    out[0] = out[1] = out[2] = out[3] = 0; // keep what is shown
                } else {
                    out[0] = uint8_t(qRed(now[x]));
                    out[1] = uint8_t(qGreen(now[x]));
                    out[2] = uint8_t(qBlue(now[x]));
                    out[3] = 255;
                }
            }
        }
        const OneThread oneThread;
        liq_image* image = liq_image_create_rgba(m_attr, m_rgba.data(), w, h, 0);
        if (!image)
            return fail(QCoreApplication::translate("AnimationExport", "not enough memory"));
        liq_result* result = nullptr;
        if (liq_image_quantize(image, m_attr, &result) != LIQ_OK) {
            liq_image_destroy(image);
            return fail(
                QCoreApplication::translate("AnimationExport", "the colours could not be reduced"));
        }
        const liq_error remapped =
            liq_write_remapped_image(result, image, m_indices.data(), m_indices.size());
        const liq_palette* palette = liq_get_palette(result);
        count = int(palette->count);
        transparent = NO_TRANSPARENT_COLOR;
        for (int i = 0; i < count; ++i) {
            const liq_color c = palette->entries[i];
            colors[i] = {c.r, c.g, c.b};
            if (c.a < 128 && transparent == NO_TRANSPARENT_COLOR) transparent = i;
        }
        liq_result_destroy(result);
        liq_image_destroy(image);
        if (remapped != LIQ_OK)
            return fail(
                QCoreApplication::translate("AnimationExport", "the colours could not be reduced"));
        return true;
    }

    bool writePending() {
        const bool whole = m_shown.isNull() || !m_options.changedRectangles;
        QRect rect = whole ? QRect(QPoint(0, 0), m_size) : changedRect(m_shown, m_pending);
        if (rect.isEmpty()) rect = QRect(0, 0, 1, 1); // equal to the frame before: one pixel
        const int w = rect.width(), h = rect.height();

        m_indices.resize(size_t(w) * size_t(h));
        GifColorType colors[256] = {};
        int count = 0, transparent = NO_TRANSPARENT_COLOR;
        if (!exactPalette(rect, whole, colors, count, transparent) &&
            !quantisedPalette(rect, whole, colors, count, transparent))
            return false;

        int mapSize = 2;
        while (mapSize < count) mapSize *= 2;
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSE_DO_NOT;
        control.UserInputFlag = false;
        control.DelayTime =
            std::clamp(centiseconds(m_pendingEnd) - centiseconds(m_pendingStart), 0, 65535);
        control.TransparentColor = transparent;
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        if (EGifPutExtension(m_gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_ERROR)
            return gifFailed(m_gif->Error);
        ColorMapObject* map = GifMakeMapObject(mapSize, colors);
        if (!map) return fail(QCoreApplication::translate("AnimationExport", "not enough memory"));
        const int described = EGifPutImageDesc(m_gif, rect.x(), rect.y(), w, h, false, map);
        GifFreeMapObject(map);
        if (described == GIF_ERROR) return gifFailed(m_gif->Error);
        for (int y = 0; y < h; ++y)
            if (EGifPutLine(m_gif, m_indices.data() + size_t(y) * size_t(w), w) == GIF_ERROR)
                return gifFailed(m_gif->Error);
        return true;
    }

    QIODevice& m_out;
    QSize m_size;
    EncoderOptions m_options;
    liq_attr* m_attr;
    GifFileType* m_gif = nullptr;
    bool m_discard = false;
    QImage m_shown;   // the last frame written, as rendered
    QImage m_pending; // the next frame to write, waiting for its hold to be known
    bool m_hasPending = false;
    double m_pendingStart = 0, m_pendingEnd = 0;
    std::vector<uint8_t> m_rgba;
    std::vector<uint8_t> m_indices;
};

} // namespace

std::unique_ptr<AnimationEncoder> makeGifEncoder(QIODevice& out, QSize size,
                                                 const EncoderOptions& options) {
    return std::make_unique<GifEncoder>(out, size, options);
}

} // namespace crayonix
