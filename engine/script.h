#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace crayonix {

/// The drawing script: an ordered list of lines, one command each, kept byte for byte as
/// they were given. Lines are held in blocks of consecutive bytes (a million lines cost
/// their text and 8 bytes each, not an allocation each). Copies share the blocks until one
/// of them changes, and then copy only the block that changes, so a render on another thread
/// can hold the script it renders while this one goes on.
class Script {
public:
    int count() const { return m_lines ? m_lines->count : 0; }
    bool empty() const { return count() == 0; }
    std::string_view line(int i) const {
        const Block& b = *m_lines->blocks[static_cast<size_t>(i) >> BlockShift];
        const Span s = b.spans[static_cast<size_t>(i) & BlockMask];
        return {b.text.data() + s.start, s.length};
    }
    std::string_view operator[](int i) const { return line(i); }
    void set(int i, std::string_view text);
    void append(std::string_view text);
    void deleteLast() { removeLast(1); }
    /// Deletes the last n lines (all of them when n is the count or more).
    void removeLast(int n);
    void clear() { m_lines.reset(); }
    void reserve(size_t n);
    /// A copy of every line (tests, short scripts).
    std::vector<std::string> lines() const;

    /// Goes through the lines in order, without copying them.
    class Iterator {
    public:
        Iterator(const Script& script, int i) : m_script(&script), m_i(i) {}
        std::string_view operator*() const { return m_script->line(m_i); }
        Iterator& operator++() {
            ++m_i;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return m_i != other.m_i; }

    private:
        const Script* m_script;
        int m_i;
    };
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, count()}; }
    /// The characters of all lines, their ends not counted; kept as lines change, so that
    /// sizing a million lines costs nothing.
    size_t characters() const { return m_lines ? m_lines->chars : 0; }
    /// Bytes the lines take in memory, shared ones included.
    size_t memoryBytes() const;
    /// Whether both hold the same lines without either having changed since one was copied
    /// from the other.
    bool sameLines(const Script& other) const { return m_lines == other.m_lines; }

    /// Replaces the list with the lines of a text; LF, CR and CR LF all end a line, and the
    /// UTF-8 byte order marks at its start are dropped. What toText writes loads back equal.
    /// False, with the list unchanged, when 4,096 lines in a row hold more than 4 GiB or
    /// there are more lines than an int counts.
    bool loadText(std::string_view text);
    /// Every line followed by LF, the last one too.
    std::string toText() const;
    /// Index of the first line equal to "Slide" ignoring case, or -1.
    int indexOfSlide() const;

    /// Lines per block: a change copies at most this many lines' bytes.
    static constexpr int BlockLines = 4096;

private:
    static constexpr size_t BlockShift = 12;
    static constexpr size_t BlockMask = BlockLines - 1;
    static_assert(BlockLines == 1 << BlockShift);
    struct Span {
        uint32_t start;
        uint32_t length;
    };
    struct Block {
        std::string text;        // the lines' bytes, and those of lines changed since
        std::vector<Span> spans; // where each line lies in text
        size_t used = 0;         // bytes of text that lines point into
    };
    struct Lines {
        std::vector<std::shared_ptr<Block>> blocks;
        int count = 0;
        size_t chars = 0; // of all lines
    };
    // The lines to change, and block b of them: this script's alone from here on.
    Lines& own();
    Block& ownBlock(Lines& lines, size_t b);
    // Puts text at the end of block b's bytes, copying those bytes afresh first when lines
    // changed since have left as many unused.
    static Span place(Block& block, std::string_view text);

    std::shared_ptr<Lines> m_lines; // null: no lines
};

// ---- Words -----------------------------------------------------------------

/// The four characters that cut a script line into words.
inline constexpr std::string_view ScriptSeparators = "(),:";
/// Whether c is one of ScriptSeparators (checked inline: it runs for every character read).
constexpr bool isScriptSeparator(char c) {
    return c == '(' || c == ')' || c == ',' || c == ':';
}

/// 0 for the empty text, else 1 + the number of separator characters.
int wordCount(std::string_view text, std::string_view separators);
/// Locates word n (1-based positions, inclusive). False when word n does not exist.
bool wordSpan(std::string_view text, int n, int& start, int& end, std::string_view separators);
/// Characters of word n; empty when it does not exist. Trim drops codes up to 32 at both ends.
std::string_view extractWord(std::string_view text, int n, std::string_view separators, bool trim);
/// Removes leading and trailing characters with codes up to 32.
std::string_view trimCodes(std::string_view text);
/// Equal when the ASCII letters a to z are taken as upper case.
bool equalsIgnoreCase(std::string_view a, std::string_view b);

/// Splits a line into at most maxWords words at once; words[k] is word k + 1 (untrimmed).
/// Gives the same words as extractWord for every n; returns the word count.
int splitWords(std::string_view line, std::string_view* words, int maxWords);

// ---- Numbers -----------------------------------------------------------------

/// Reads a trimmed decimal float (sign, ".", exponent). False when it is not one.
/// Correctly rounded to long double; beyond its range it saturates, below it reads 0.
bool readNumber(std::string_view word, long double& value);
/// A coordinate/size/width/angle/index field: the number rounded half to even, else def.
int readIntField(std::string_view word, int def);
/// A colour field: a decimal integer, else def ("255.0" is not one).
int readColorField(std::string_view word, int def);
/// The transforms' number text: 15 significant digits, plain for powers -5..14, else
/// exponent form (1E15, 1.5E-7); "-0" for negative zero; always "." as separator.
std::string formatNumber(long double value);

} // namespace crayonix
