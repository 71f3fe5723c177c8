/*
 * Turns script lines into Command values and back, both ways driven by the one Layouts table. A
 * line's first word picks the row, and the row's fields say which Command member each following
 * word fills. Writing walks the same fields and puts the row's separators between them, whereas
 * reading accepts any script separator at any position. The text builders at the end fill a
 * Command and leave the format to commandText.
 */
#include "engine/command.h"

#include <charconv>

#include "engine/script.h"

namespace crayonix {

namespace {

using R = FieldRole;

// Rows are indexed by kind, so their order must follow the kind numbers. Each separator is written
// before the field at the same position.
constexpr LineLayout Layouts[] = {
    {KindNone, "", "", 0, {}, false},
    {KindBreak, "Break", "", 0, {}, false},
    {KindLine,
     "Line",
     "(,,,::",
     6,
     {{{R::X, &Command::x, 0},
       {R::Y, &Command::y, 0},
       {R::X, &Command::x2, 0},
       {R::Y, &Command::y2, 0},
       {R::Color, &Command::color, 0},
       {R::Width, &Command::width, 0}}},
     true},
    {KindStamp,
     "Stamp",
     "(,::",
     4,
     {{{R::X, &Command::x, 0},
       {R::Y, &Command::y, 0},
       {R::Index, &Command::index, 0},
       {R::HalfSize, &Command::halfSize, 16}}}, // the short form replays at natural size
     true},
    {KindFill,
     "Fill",
     "(,:",
     3,
     {{{R::X, &Command::x, 0}, {R::Y, &Command::y, 0}, {R::Color, &Command::color, 0}}},
     false},
    {KindEllipse,
     "Ellipse",
     "(,,,:::",
     7,
     {{{R::X, &Command::x, 0},
       {R::Y, &Command::y, 0},
       {R::RadiusX, &Command::rx, 0},
       {R::RadiusY, &Command::ry, 0},
       {R::Angle, &Command::angle, 0},
       {R::Color, &Command::color, 0},
       {R::Width, &Command::width, 0}}},
     true},
    {KindSlide, "Slide", "", 0, {}, false},
};

constexpr bool layoutsAgree() {
    for (int k = 0; k <= KindSlide; ++k) {
        const LineLayout& l = Layouts[k];
        if (l.kind != k || int(l.separators.size()) != l.fieldCount) return false;
        for (int f = 0; f < l.fieldCount; ++f)
            if (l.fieldArray[size_t(f)].role == FieldRole::X &&
                (f + 1 >= l.fieldCount || l.fieldArray[size_t(f + 1)].role != FieldRole::Y))
                return false;
    }
    return true;
}
static_assert(layoutsAgree(), "a layout per kind, a separator per field, every x with its y");

// Kind of a trimmed first word: its number in the command list, ignoring case.
int kindOfWord(std::string_view word, int listSize) {
    // Stopping at listSize is how a caller leaves out the later kinds, so listSize must not exceed
    // KindSlide.
    for (int k = 1; k <= listSize; ++k)
        if (equalsIgnoreCase(word, Layouts[k].word)) return k;
    return KindNone;
}

int kindOf(std::string_view line, int listSize) {
    size_t cut = 0;
    while (cut < line.size() && !isScriptSeparator(line[cut])) ++cut;
    return kindOfWord(trimCodes(line.substr(0, cut)), listSize);
}

} // namespace

int commandKind(std::string_view line) {
    return kindOf(line, KindSlide);
}

// The search ends at Ellipse, so a Slide line gives KindNone here but KindSlide from commandKind.
int transformKind(std::string_view line) {
    return kindOf(line, KindEllipse);
}

// A kind outside the table gets the KindNone row, which has no word and no fields, so commandText
// returns an empty string for it.
const LineLayout& layoutOf(int kind) {
    return Layouts[kind >= 0 && kind <= KindSlide ? kind : KindNone];
}

Command readCommand(std::string_view line) {
    Command c;
    const char* p = line.data();
    const char* const end = p + line.size();
    const char* q = p;
    while (q < end && !isScriptSeparator(*q)) ++q;
    c.kind = kindOfWord(trimCodes(std::string_view(p, static_cast<size_t>(q - p))), KindSlide);
    // q rests on the separator that ended the last word, or on end, where it stays. For
    // "Stamp(10,20:3" the fourth field finds q at end and is read from an empty word with the
    // default 16.
    for (const Field& f : Layouts[c.kind].fields()) {
        std::string_view w; // a word the line does not have reads as empty
        if (q < end) {
            p = q + 1;
            q = p;
            while (q < end && !isScriptSeparator(*q)) ++q;
            w = std::string_view(p, static_cast<size_t>(q - p));
        }
        c.*f.value = f.role == FieldRole::Color ? readColorField(w, f.defaultValue)
                                                : readIntField(w, f.defaultValue);
    }
    return c;
}

std::string commandText(const Command& c) {
    const LineLayout& layout = layoutOf(c.kind);
    // With 32-bit values the longest text is an Ellipse: 7 letters, 7 separators, 7 numbers of up
    // to 11 characters and the closing 2, so 93 in all. Nothing in put checks the space, so a
    // longer layout must still fit.
    char buf[128];
    char* out = buf;
    const auto put = [&](std::string_view s) {
        for (char ch : s) *out++ = ch;
    };
    put(layout.word);
    // Kinds without fields are the bare word, with no brackets or semicolon.
    if (layout.fieldCount == 0) return std::string(buf, out);
    for (int k = 0; k < layout.fieldCount; ++k) {
        *out++ = layout.separators[size_t(k)];
        out = std::to_chars(out, buf + sizeof buf, c.*layout.fieldArray[size_t(k)].value).ptr;
    }
    put(");");
    return std::string(buf, out);
}

// The order of the values comes from the table, not from these assignments: 1, 2, 3, 4, 255, 2
// gives "Line(1,2,3,4:255:2);".
std::string lineText(int x1, int y1, int x2, int y2, int color, int width) {
    Command c;
    c.kind = KindLine;
    c.x = x1;
    c.y = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.color = color;
    c.width = width;
    return commandText(c);
}

std::string fillText(int x, int y, int color) {
    Command c;
    c.kind = KindFill;
    c.x = x;
    c.y = y;
    c.color = color;
    return commandText(c);
}

std::string ellipseText(int x, int y, int rx, int ry, int angle, int color, int width) {
    Command c;
    c.kind = KindEllipse;
    c.x = x;
    c.y = y;
    c.rx = rx;
    c.ry = ry;
    c.angle = angle;
    c.color = color;
    c.width = width;
    return commandText(c);
}

// The half size is written even when it is 16, so this never produces the short form.
std::string stampText(int x, int y, int index, int halfSize) {
    Command c;
    c.kind = KindStamp;
    c.x = x;
    c.y = y;
    c.index = index;
    c.halfSize = halfSize;
    return commandText(c);
}

} // namespace crayonix
