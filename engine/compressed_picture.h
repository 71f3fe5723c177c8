#pragma once

#include <QImage>

#include <cstddef>
#include <cstdlib>
#include <memory>

namespace crayonix {

/// A picture's bytes, LZ4-compressed (a child's canvas is mostly flat colour) in Parts runs
/// that are compressed and decompressed side by side, one per core.
class CompressedPicture {
public:
    static constexpr int Parts = 2;

    /// The bytes of image; empty when memory ran out. With bothCores false the parts are
    /// compressed one after the other on the calling thread (the other core is rendering).
    static CompressedPicture compress(const QImage& image, bool bothCores = true);
    bool isEmpty() const { return m_size == 0; }
    /// Compressed bytes held.
    size_t size() const { return m_size; }
    /// Decompresses into bits, the n bytes of a picture like the one compressed.
    void decompress(uchar* bits, size_t n) const;

private:
    struct FreeBytes {
        void operator()(char* p) const { std::free(p); }
    };
    using Bytes = std::unique_ptr<char, FreeBytes>;
    struct Part {
        Bytes data;
        int size = 0;
    };
    Part m_parts[Parts];
    size_t m_size = 0; // of all parts
};

} // namespace crayonix
