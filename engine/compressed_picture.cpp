/*
 * Splits a picture's bytes into Parts consecutive runs and packs each as an LZ4 block of its own,
 * or unpacks them again. Both directions work out the runs from the total byte count alone, so
 * decompress needs the same n that compress took from its image. A run that fails leaves its slot
 * at size 0, and one such slot makes the whole result empty.
 */
#include "engine/compressed_picture.h"

#include <lz4.h>

#include <utility>

#include "engine/background_work.h"

namespace crayonix {

namespace {
// Where part i of n bytes lies.
std::pair<size_t, size_t> partOf(size_t n, int i) {
    // Each part ends where the next begins, whatever the rounding: 5 bytes in 2 parts give [0, 2)
    // and [2, 5).
    return {n * size_t(i) / CompressedPicture::Parts, n * size_t(i + 1) / CompressedPicture::Parts};
}

// Both cores share a picture's compression or decompression.
template <class Part> void eachPart(const Part& part) {
    BackgroundWork::instance().runParts(CompressedPicture::Parts, part);
}
} // namespace

CompressedPicture CompressedPicture::compress(const QImage& image, bool bothCores) {
    const size_t n = size_t(image.sizeInBytes());
    const char* bits = reinterpret_cast<const char*>(image.constBits());
    CompressedPicture picture;
    const auto compressPart = [&](int i) {
        const auto [from, to] = partOf(n, i);
        const int bound = LZ4_compressBound(int(to - from));
        Bytes data(static_cast<char*>(std::malloc(size_t(bound))));
        if (!data) return;
        const int size = LZ4_compress_default(bits + from, data.get(), int(to - from), bound);
        if (size <= 0) return;
        // Trimmed where it lies: only what was written is ever touched (no copy, no clearing).
        if (char* trimmed = static_cast<char*>(std::realloc(data.get(), size_t(size)))) {
            (void)data.release();
            // The old pointer had to be released first, because a successful realloc has already
            // disposed of that block. When realloc fails, data keeps the untrimmed one.
            data.reset(trimmed);
        }
        picture.m_parts[i] = {std::move(data), size};
    };
    if (bothCores)
        eachPart(compressPart);
    else
        for (int i = 0; i < Parts; ++i) compressPart(i);
    for (const Part& part : picture.m_parts)
        if (part.size <= 0) return {};
    for (const Part& part : picture.m_parts) picture.m_size += size_t(part.size);
    return picture;
}

void CompressedPicture::decompress(uchar* bits, size_t n) const {
    char* out = reinterpret_cast<char*>(bits);
    eachPart([&](int i) {
        const auto [from, to] = partOf(n, i);
        const int got =
            LZ4_decompress_safe(m_parts[i].data.get(), out + from, m_parts[i].size, int(to - from));
        Q_ASSERT(got == int(to - from));
        (void)got;
    });
}

} // namespace crayonix
