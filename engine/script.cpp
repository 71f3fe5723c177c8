#include "engine/script.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "engine/rounding.h"

namespace crayonix {

namespace {

// The script's own separator set is checked inline: the word routines run for every word
// a transform rewrites.
bool isSeparator(char c, std::string_view separators) {
    if (separators == ScriptSeparators) return isScriptSeparator(c);
    for (char s : separators)
        if (s == c) return true;
    return false;
}

char upperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

} // namespace

// ---- Script ------------------------------------------------------------------

Script::Lines& Script::own() {
    if (!m_lines)
        m_lines = std::make_shared<Lines>();
    else if (m_lines.use_count() > 1)
        m_lines = std::make_shared<Lines>(*m_lines); // block pointers only
    return *m_lines;
}

Script::Block& Script::ownBlock(Lines& lines, size_t b) {
    std::shared_ptr<Block>& block = lines.blocks[b];
    if (block.use_count() > 1) block = std::make_shared<Block>(*block);
    return *block;
}

Script::Span Script::place(Block& block, std::string_view text) {
    // A line of this very block given back to it: packing would move the bytes it views.
    if (!text.empty() && text.data() >= block.text.data() &&
        text.data() < block.text.data() + block.text.size())
        return place(block, std::string(text));
    // Bytes a block can address: a line past them is a script no computer here can hold.
    constexpr size_t Addressable = std::numeric_limits<uint32_t>::max();
    if (block.text.size() + text.size() > Addressable || block.text.size() > 2 * block.used) {
        std::string packed;
        packed.reserve(block.used + text.size());
        for (Span& s : block.spans) {
            const size_t at = packed.size();
            packed.append(block.text, s.start, s.length);
            s.start = static_cast<uint32_t>(at);
        }
        block.text = std::move(packed);
        if (block.text.size() + text.size() > Addressable) throw std::length_error("script line");
    }
    const Span span{static_cast<uint32_t>(block.text.size()), static_cast<uint32_t>(text.size())};
    block.text.append(text);
    block.used += text.size();
    return span;
}

void Script::set(int i, std::string_view text) {
    Lines& lines = own();
    Block& block = ownBlock(lines, static_cast<size_t>(i) >> BlockShift);
    Span& span = block.spans[static_cast<size_t>(i) & BlockMask];
    lines.chars = lines.chars - span.length + text.size();
    if (text.size() <= span.length) {
        // Rewritten where it lies (a transform keeps most numbers' lengths).
        std::memmove(block.text.data() + span.start, text.data(), text.size()); // may overlap
        block.used -= span.length - text.size();
        span.length = static_cast<uint32_t>(text.size());
        return;
    }
    block.used -= span.length;
    span = {0, 0};
    span = place(block, text);
}

void Script::append(std::string_view text) {
    Lines& lines = own();
    const size_t b = static_cast<size_t>(lines.count) >> BlockShift;
    if (b == lines.blocks.size()) {
        lines.blocks.push_back(std::make_shared<Block>());
        lines.blocks.back()->spans.reserve(BlockLines);
    }
    Block& block = ownBlock(lines, b);
    block.spans.push_back(place(block, text));
    ++lines.count;
    lines.chars += text.size();
}

void Script::removeLast(int n) {
    if (n <= 0) return;
    if (n >= count()) {
        clear();
        return;
    }
    Lines& lines = own();
    const int keep = lines.count - n;
    const size_t blocks = (static_cast<size_t>(keep) + BlockMask) >> BlockShift;
    for (size_t b = blocks; b < lines.blocks.size(); ++b)
        for (const Span& s : lines.blocks[b]->spans) lines.chars -= s.length;
    lines.blocks.resize(blocks);
    const size_t inLast = static_cast<size_t>(keep) - ((blocks - 1) << BlockShift);
    if (lines.blocks.back()->spans.size() > inLast) {
        Block& block = ownBlock(lines, blocks - 1);
        while (block.spans.size() > inLast) {
            const Span s = block.spans.back();
            lines.chars -= s.length;
            block.used -= s.length;
            // Undo drops the lines drawn last: their bytes are at the end, free to use again.
            if (s.start + s.length == block.text.size()) block.text.resize(s.start);
            block.spans.pop_back();
        }
    }
    lines.count = keep;
}

void Script::reserve(size_t n) {
    own().blocks.reserve((n + BlockMask) >> BlockShift);
}

std::vector<std::string> Script::lines() const {
    std::vector<std::string> out;
    out.reserve(static_cast<size_t>(count()));
    for (int i = 0; i < count(); ++i) out.emplace_back(line(i));
    return out;
}

size_t Script::memoryBytes() const {
    if (!m_lines) return 0;
    size_t bytes = sizeof(Lines) + m_lines->blocks.capacity() * sizeof(std::shared_ptr<Block>);
    for (const auto& b : m_lines->blocks)
        bytes += sizeof(Block) + b->text.capacity() + b->spans.capacity() * sizeof(Span);
    return bytes;
}

bool Script::loadText(std::string_view text) {
    auto lines = std::make_shared<Lines>();
    // UTF-8 byte order marks (added by some text editors) are not part of the first line.
    // Every one goes: writing never writes one, so a mark left in the first word would make
    // a line that draws nothing here draw after a save and reopen.
    while (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    size_t start = 0;
    const size_t n = text.size();
    std::vector<Span> found; // in text, then in the block
    found.reserve(BlockLines);
    // Where the next LF and the next CR are, each searched again only once passed: a file
    // with one kind of line end only is still read once.
    size_t nextLf = std::string_view::npos, nextCr = std::string_view::npos;
    const auto next = [&](size_t& at, char c, size_t from) {
        if (at != std::string_view::npos && at >= from) return;
        const void* hit = std::memchr(text.data() + from, c, n - from);
        at = hit ? size_t(static_cast<const char*>(hit) - text.data()) : n;
    };
    while (start < n) {
        // One block at a time: its lines found first, so that its bytes are sized once.
        if (lines->count > std::numeric_limits<int>::max() - BlockLines) return false;
        found.clear();
        const size_t first = start;
        while (start < n && found.size() < size_t(BlockLines)) {
            next(nextLf, '\n', start);
            next(nextCr, '\r', start);
            size_t i = std::min(nextLf, nextCr);
            found.push_back({0, 0});
            const size_t length = i - start;
            if (i < n && text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
            if (start - first > std::numeric_limits<uint32_t>::max() ||
                length > std::numeric_limits<uint32_t>::max() - (start - first))
                return false;
            found.back() = {static_cast<uint32_t>(start - first), static_cast<uint32_t>(length)};
            start = i + 1;
        }
        auto block = std::make_shared<Block>();
        size_t bytes = 0;
        for (const Span& s : found) bytes += s.length;
        block->text.reserve(bytes);
        block->spans.reserve(found.size());
        for (const Span& s : found) {
            block->spans.push_back({static_cast<uint32_t>(block->text.size()), s.length});
            block->text.append(text.substr(first + s.start, s.length));
        }
        block->used = bytes;
        lines->chars += bytes;
        lines->count += static_cast<int>(found.size());
        lines->blocks.push_back(std::move(block));
    }
    m_lines = lines->count ? std::move(lines) : nullptr;
    return true;
}

std::string Script::toText() const {
    std::string out;
    out.reserve(characters() + static_cast<size_t>(count()));
    for (int i = 0; i < count(); ++i) {
        out += line(i);
        out += '\n';
    }
    return out;
}

int Script::indexOfSlide() const {
    for (int i = 0; i < count(); ++i)
        if (equalsIgnoreCase(line(i), "Slide")) return i;
    return -1;
}

// ---- Words -------------------------------------------------------------------

int wordCount(std::string_view text, std::string_view separators) {
    if (text.empty()) return 0;
    int count = 1;
    for (char c : text)
        if (isSeparator(c, separators)) ++count;
    return count;
}

bool wordSpan(std::string_view text, int n, int& start, int& end, std::string_view separators) {
    start = 0;
    end = 0;
    if (n <= 0) return false;
    const int len = static_cast<int>(text.size());
    for (int p = 1; p <= len; ++p) {
        const bool sep = isSeparator(text[static_cast<size_t>(p - 1)], separators);
        if (!sep && p != len) continue;
        if (--n != 0) continue;
        end = sep ? p - 1 : p;
        int q = end;
        while (q >= 1 && !isSeparator(text[static_cast<size_t>(q - 1)], separators)) --q;
        start = q + 1;
        return true;
    }
    return false;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (upperAscii(a[i]) != upperAscii(b[i])) return false;
    return true;
}

std::string_view trimCodes(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && static_cast<unsigned char>(text[b]) <= 32) ++b;
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= 32) --e;
    return text.substr(b, e - b);
}

std::string_view extractWord(std::string_view text, int n, std::string_view separators, bool trim) {
    int start = 0, end = 0;
    if (!wordSpan(text, n, start, end, separators) || end < start) return {};
    std::string_view word =
        text.substr(static_cast<size_t>(start - 1), static_cast<size_t>(end - start + 1));
    return trim ? trimCodes(word) : word;
}

int splitWords(std::string_view line, std::string_view* words, int maxWords) {
    if (line.empty()) return 0;
    int count = 0;
    size_t start = 0;
    for (size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && !isScriptSeparator(line[i])) continue;
        if (count < maxWords) words[count] = line.substr(start, i - start);
        ++count;
        start = i + 1;
    }
    for (int k = count; k < maxWords; ++k) words[k] = {};
    return count;
}

// ---- Numbers -----------------------------------------------------------------

namespace {

constexpr long double kPow10[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                  1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L,
                                  1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

bool readNumber(std::string_view word, long double& value) {
    const std::string_view w = trimCodes(word);
    const char* p = w.data();
    const char* const end = p + w.size();
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    const char* const body = p;

    // One pass checks the syntax (digits, optional ".", optional exponent; decimal only,
    // so no "inf", "nan" or hex) and gathers up to 19 significant digits.
    uint64_t mantissa = 0;
    int significant = 0;  // significant digits seen (leading zeros skipped)
    int fractionKept = 0; // fraction digits up to the last digit kept in the mantissa
    int magnitude = -1;   // power of ten of the first significant digit, when there is one
    int digits = 0;
    int intDigits = 0; // digits before the "."
    bool inFraction = false;
    for (; p < end; ++p) {
        if (*p == '.') {
            if (inFraction) return false;
            inFraction = true;
            continue;
        }
        if (!isDigit(*p)) break;
        ++digits;
        if (!inFraction) ++intDigits;
        if (significant == 0 && *p == '0') {
            continue;
        }
        if (significant == 0) magnitude = inFraction ? -(digits - intDigits) : 0;
        ++significant;
        if (!inFraction && significant > 1) ++magnitude;
        if (significant <= 19) {
            mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
            if (inFraction) fractionKept = digits - intDigits;
        }
    }
    if (digits == 0) return false;
    long exponent = 0;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool expNegative = false;
        if (p < end && (*p == '+' || *p == '-')) expNegative = *p++ == '-';
        if (p == end || !isDigit(*p)) return false;
        for (; p < end && isDigit(*p); ++p)
            if (exponent < 100000000) exponent = exponent * 10 + (*p - '0');
        if (expNegative) exponent = -exponent;
    }
    if (p != end) return false;

    long double v = 0;
    if (significant == 0) {
        v = 0;
    } else {
        const long scale = exponent - fractionKept;
        if (significant <= 19 && scale >= -27 && scale <= 27) {
            // m and 10^|scale| are both exact, so one operation rounds correctly.
            const long double m = static_cast<long double>(mantissa);
            v = scale >= 0 ? m * kPow10[scale] : m / kPow10[-scale];
        } else {
            const long power = magnitude + exponent; // power of ten of the value
            if (power > 4933) {
                v = LDBL_MAX; // beyond the long double range: saturate
            } else if (power < -4960) {
                v = 0; // below the smallest subnormal
            } else {
                auto [ptr, ec] = std::from_chars(body, end, v, std::chars_format::general);
                if (ec == std::errc::result_out_of_range)
                    v = power > 0 ? LDBL_MAX : 0.0L;
                else if (ec != std::errc() || ptr != end)
                    return false;
            }
        }
    }
    value = negative ? -v : v;
    return true;
}

int readIntField(std::string_view word, int def) {
    // Plain integers of up to nine digits, the common case, need no floating point.
    std::string_view w = trimCodes(word);
    if (!w.empty()) {
        const size_t i = (w[0] == '-') ? 1 : 0;
        if (i < w.size() && w.size() - i <= 9) {
            int v = 0;
            size_t j = i;
            for (; j < w.size() && isDigit(w[j]); ++j) v = v * 10 + (w[j] - '0');
            if (j == w.size()) return i ? -v : v;
        }
    }
    long double v = 0;
    return readNumber(w, v) ? roundHalfEven(v) : def;
}

int readColorField(std::string_view word, int def) {
    std::string_view w = trimCodes(word);
    if (!w.empty() && w.front() == '+') w.remove_prefix(1);
    if (w.empty() || w.front() == '+') return def;
    int32_t v = 0;
    auto [ptr, ec] = std::from_chars(w.data(), w.data() + w.size(), v, 10);
    if (ec != std::errc() || ptr != w.data() + w.size()) return def;
    return v;
}

std::string formatNumber(long double value) {
    if (std::isnan(value)) return "0";
    if (std::isinf(value)) value = value < 0 ? -LDBL_MAX : LDBL_MAX;
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    char buf[64];
    // Whole numbers below 10^15 keep every digit in plain form: written at once (a move or a
    // flip of a long drawing writes millions of them).
    if (std::fabs(value) < 1e15L && value == std::trunc(value)) {
        const auto end = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(value)).ptr;
        return std::string(buf, end);
    }
    auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    std::string_view sci(buf, static_cast<size_t>(res.ptr - buf)); // d.ddddddddddddddde+XX
    const size_t epos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, epos))
        if (c != '.') digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int exponent = std::atoi(std::string(sci.substr(epos + 1)).c_str());

    std::string out = value < 0 ? "-" : "";
    if (exponent >= -5 && exponent <= 14) {
        if (exponent >= 0) {
            const size_t intDigits = static_cast<size_t>(exponent) + 1;
            if (digits.size() <= intDigits) {
                out += digits;
                out.append(intDigits - digits.size(), '0');
            } else {
                out += digits.substr(0, intDigits);
                out += '.';
                out += digits.substr(intDigits);
            }
        } else {
            out += "0.";
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out += digits;
        }
    } else {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'E';
        if (exponent < 0) out += '-';
        out += std::to_string(std::abs(exponent));
    }
    return out;
}

} // namespace crayonix
