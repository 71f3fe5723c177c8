#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace crayonix {

/// The drawing script: an ordered list of ASCII lines, one command each. Copies share the
/// lines until one of them changes, so a render on another thread can hold the script it
/// renders while this one goes on.
class Script {
public:
    int count() const { return m_lines ? static_cast<int>(m_lines->list.size()) : 0; }
    bool empty() const { return count() == 0; }
    const std::string& line(int i) const { return m_lines->list[static_cast<size_t>(i)]; }
    const std::string& operator[](int i) const { return line(i); }
    void set(int i, std::string text) {
        Lines& own = this->own();
        std::string& at = own.list[static_cast<size_t>(i)];
        own.chars += text.size() - at.size();
        at = std::move(text);
    }
    void append(std::string text) {
        Lines& own = this->own();
        own.chars += text.size();
        own.list.push_back(std::move(text));
    }
    void deleteLast() {
        Lines& own = this->own();
        own.chars -= own.list.back().size();
        own.list.pop_back();
    }
    /// Deletes the last n lines (all of them when n is the count or more).
    void removeLast(int n);
    void clear() { m_lines.reset(); }
    void reserve(size_t n) { own().list.reserve(n); }
    const std::vector<std::string>& lines() const;
    /// The characters of all lines, their ends not counted; kept as lines change, so that
    /// sizing a million lines costs nothing.
    size_t characters() const { return m_lines ? m_lines->chars : 0; }
    /// Whether both hold the same lines without either having changed since one was copied
    /// from the other.
    bool sameLines(const Script& other) const { return m_lines == other.m_lines; }

    /// Replaces the list with the lines of a text; LF, CR and CR LF all end a line, and the
    /// UTF-8 byte order marks at its start are dropped. What toText writes loads back equal.
    void loadText(std::string_view text);
    /// Every line followed by LF, the last one too.
    std::string toText() const;
    /// Index of the first line equal to "Slide" ignoring case, or -1.
    int indexOfSlide() const;

private:
    struct Lines {
        std::vector<std::string> list;
        size_t chars = 0; // of all lines
    };
    // The lines to change: this script's alone from here on.
    Lines& own();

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
