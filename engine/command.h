#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// One description per kind of script line: which word holds what. Reading, the line texts,
// the transforms and the replay all work from it.
namespace crayonix {

// ---- Command kinds -----------------------------------------------------------

enum Kind {
    KindNone = 0,
    KindBreak = 1,
    KindLine = 2,
    KindStamp = 3,
    KindFill = 4,
    KindEllipse = 5,
    KindSlide = 6
};

inline constexpr std::string_view CommandList = "Break,Line,Stamp,Fill,Ellipse,Slide";
inline constexpr std::string_view TransformCommandList = "Break,Line,Stamp,Fill,Ellipse";

/// Kind of a line by the full list (Slide is 6).
int commandKind(std::string_view line);
/// Kind of a line by the transforms' list (Slide is 0).
int transformKind(std::string_view line);

// ---- Commands ----------------------------------------------------------------

/// A line as replay reads it: its kind and its number fields, each read by the reading
/// rules with its default applied. A kind sets only the fields its layout names.
struct Command {
    int kind = KindNone;
    int x = 0, y = 0;   // Line: start; Stamp, Ellipse: centre; Fill: seed
    int x2 = 0, y2 = 0; // Line: end
    int rx = 0, ry = 0; // Ellipse: half axes before turning
    int angle = 0;      // Ellipse: degrees, counter-clockwise on the screen
    int index = 0;      // Stamp: picture number
    int halfSize = 0;   // Stamp: half the side of its square
    int color = 0;      // Line, Ellipse: pen colour; Fill: fill colour
    int width = 0;      // Line, Ellipse: pen width
};

/// What a number word holds: how it is read (colours as integers) and how each
/// transform changes it.
enum class FieldRole : uint8_t {
    X,        // x of a point; the next field is its y
    Y,        // y of a point
    RadiusX,  // horizontal half axis
    RadiusY,  // vertical half axis
    HalfSize, // a length without direction
    Width,    // a length without direction
    Angle,    // degrees
    Color,    // a decimal integer
    Index,    // a picture number
};

/// One number word of a line.
struct Field {
    FieldRole role;
    int Command::*value; // where reading puts it
    int defaultValue;    // when the word is missing or not a number
};

inline constexpr int MaxFields = 7;

/// One kind of line: the command word, then each field after the separator written before
/// it, then ");". Field k is word k + 2 of the line.
struct LineLayout {
    int kind = KindNone;
    std::string_view word;
    std::string_view separators; // the separator before each field
    int fieldCount = 0;
    std::array<Field, MaxFields> fieldArray{};
    /// Whether its points count for Move to Center (a fill's seed does not).
    bool anchored = false;

    std::span<const Field> fields() const { return {fieldArray.data(), size_t(fieldCount)}; }
    /// Word number of field k.
    static constexpr int wordOf(int k) { return k + 2; }
};

/// The layout of a kind; Break, Slide and lines that are no command have no fields.
const LineLayout& layoutOf(int kind);

/// Calls visit(word number, field) for every number field of a kind, in word order.
template <class Visit> void forEachField(int kind, Visit visit) {
    const LineLayout& layout = layoutOf(kind);
    for (int k = 0; k < layout.fieldCount; ++k)
        visit(LineLayout::wordOf(k), layout.fieldArray[size_t(k)]);
}

/// Reads one line in one pass (the replay's hot path).
Command readCommand(std::string_view line);
/// The text of a command, every number a decimal integer (what the primitives record).
std::string commandText(const Command& c);

// The line texts the primitives record.
std::string lineText(int x1, int y1, int x2, int y2, int color, int width);
std::string fillText(int x, int y, int color);
std::string ellipseText(int x, int y, int rx, int ry, int angle, int color, int width);
std::string stampText(int x, int y, int index, int halfSize);

} // namespace crayonix
