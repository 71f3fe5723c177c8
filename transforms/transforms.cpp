#include "transforms/transforms.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "engine/command.h"
#include "engine/rounding.h"

namespace crayonix {

namespace {

constexpr long double BoxStart = 2147483647.0L;

// One line being rewritten. Every word is a complete read, change and store: the next word
// is read from the text the previous one left, exactly as if the line went back to the
// script in between; the script itself is written once at the end.
class LineRewrite {
public:
    LineRewrite(Script& script, int index) : m_script(script), m_index(index) {
        if (index >= 0 && index < script.count()) {
            m_line = script.line(index);
            m_kind = transformKind(m_line);
        }
    }
    ~LineRewrite() {
        if (m_dirty) m_script.set(m_index, std::move(m_line));
    }
    LineRewrite(const LineRewrite&) = delete;
    LineRewrite& operator=(const LineRewrite&) = delete;

    int kind() const { return m_kind; }
    const std::string& text() const { return m_line; }

    /// The number in word n; 0 when it does not read as one or the line lacks it.
    long double number(int n) const {
        long double v = 0;
        return readNumber(extractWord(m_line, n, ScriptSeparators, true), v) ? v : 0.0L;
    }
    void setNumber(int n, long double value) { replace(n, formatNumber(value)); }
    /// Word n read, changed and written back, even when its value stays.
    template <class Change> void rewrite(int n, Change change) { setNumber(n, change(number(n))); }
    /// A colour word: a decimal integer, 0 when it is not one.
    int color(int n) const {
        return readColorField(extractWord(m_line, n, ScriptSeparators, true), 0);
    }
    void setColor(int n, int value) { replace(n, std::to_string(value)); }

    /// Inserts a new word after word n (which must end at a separator).
    void insertAfter(int n, std::string_view word) {
        int start = 0, end = 0;
        if (!wordSpan(m_line, n, start, end, ScriptSeparators)) return;
        std::string add(":");
        add += word;
        m_line.insert(static_cast<size_t>(end), add);
        m_dirty = true;
    }

private:
    // A word the line does not have is left alone: its other words keep their places.
    void replace(int n, const std::string& word) {
        int start = 0, end = 0;
        if (!wordSpan(m_line, n, start, end, ScriptSeparators)) return;
        m_line.replace(static_cast<size_t>(start - 1), static_cast<size_t>(end - start + 1), word);
        m_dirty = true;
    }

    Script& m_script;
    int m_index;
    std::string m_line;
    int m_kind = KindNone;
    bool m_dirty = false;
};

// Old files hold stamps without a half size ("Stamp(5,5:3);"), which replay at half size 16.
// In such a line the half size's word is the last one and no number (";" or nothing).
bool lacksField(std::string_view line, int word) {
    if (wordCount(line, ScriptSeparators) != word) return false;
    long double v = 0;
    return !readNumber(extractWord(line, word, ScriptSeparators, true), v);
}

} // namespace

// ---- Move and center -------------------------------------------------------------

void moveLine(Script& script, int index, long double dx, long double dy) {
    LineRewrite line(script, index);
    forEachField(line.kind(), [&](int word, const Field& f) {
        if (f.role == FieldRole::X) line.rewrite(word, [dx](long double v) { return v + dx; });
        if (f.role == FieldRole::Y) line.rewrite(word, [dy](long double v) { return v + dy; });
    });
}

bool centerShift(const Script& script, int undoCount, int width, int height, int& x, int& y) {
    long double minX = BoxStart, minY = BoxStart, maxX = -BoxStart, maxY = -BoxStart;
    bool any = false;
    const auto add = [&](std::string_view line, int xWord, int yWord) {
        long double px = 0, py = 0;
        if (!readNumber(extractWord(line, xWord, ScriptSeparators, true), px)) px = 0;
        if (!readNumber(extractWord(line, yWord, ScriptSeparators, true), py)) py = 0;
        if (px < minX) minX = px;
        if (px > maxX) maxX = px;
        if (py < minY) minY = py;
        if (py > maxY) maxY = py;
        any = true;
    };
    const int visible = std::clamp(script.count() - undoCount, 0, script.count());
    for (int i = 0; i < visible; ++i) {
        const std::string_view line = script.line(i);
        const int kind = transformKind(line);
        if (!layoutOf(kind).anchored) continue;
        forEachField(kind, [&](int word, const Field& f) {
            if (f.role == FieldRole::X) add(line, word, word + 1);
        });
    }
    // Without an anchor point there is nothing to centre; shifting the fills and undone
    // lines by half the canvas would only scatter them.
    if (!any) {
        x = y = 0;
        return false;
    }
    x = roundHalfEven((width - (minX + maxX)) * 0.5L);
    y = roundHalfEven((height - (minY + maxY)) * 0.5L);
    return true;
}

// ---- Zoom --------------------------------------------------------------------------

void zoomLine(Script& script, int index, long double zx, long double zy) {
    LineRewrite line(script, index);
    const auto byX = [zx](long double v) { return (v * zx) / 10; };
    const auto byY = [zy](long double v) { return (v * zy) / 10; };
    forEachField(line.kind(), [&](int word, const Field& f) {
        switch (f.role) {
        case FieldRole::HalfSize:
            // A short stamp gets its half size written out, scaled from the 16 it replays
            // at, instead of losing its ";" and shrinking to nothing.
            if (lacksField(line.text(), word)) {
                line.insertAfter(word - 1, formatNumber(byX(f.defaultValue)));
                break;
            }
            [[fallthrough]];
        case FieldRole::X:
        case FieldRole::RadiusX:
        case FieldRole::Width: // lengths without a direction scale with x
            line.rewrite(word, byX);
            break;
        case FieldRole::Y:
        case FieldRole::RadiusY:
            line.rewrite(word, byY);
            break;
        default:
            break;
        }
    });
}

void zoomLines(Script& script, long double zx, long double zy, long double cx, long double cy) {
    for (int i = 0; i < script.count(); ++i) zoomLine(script, i, zx, zy);
    const long double dx = cx - (zx * cx) / 10;
    const long double dy = cy - (zy * cy) / 10;
    for (int i = 0; i < script.count(); ++i) moveLine(script, i, dx, dy);
}

// ---- Flip and rotate ------------------------------------------------------------------

void flipLine(Script& script, int index, int size, bool horizontal) {
    LineRewrite line(script, index);
    const long double s = size;
    const FieldRole across = horizontal ? FieldRole::X : FieldRole::Y;
    // Each word is rewritten on its own, so the order of the words does not matter.
    forEachField(line.kind(), [&](int word, const Field& f) {
        if (f.role == across) line.rewrite(word, [s](long double v) { return s - v; });
        if (f.role == FieldRole::Angle) line.rewrite(word, [](long double v) { return -v; });
    });
}

void turnPoint(long double& x, long double& y, long double cx, long double cy, long double angle) {
    const long double a = (std::numbers::pi_v<long double> * angle) / 180;
    const long double s = std::sin(a);
    const long double c = std::cos(a);
    const long double dx = x - cx;
    const long double dy = y - cy;
    x = cx + (c * dx - s * dy);
    y = cy + (s * dx + c * dy);
}

void rotateLine(Script& script, int index, int angle, long double cx, long double cy) {
    LineRewrite line(script, index);
    forEachField(line.kind(), [&](int word, const Field& f) {
        if (f.role == FieldRole::X) {
            // Both words of a point are read before either is written.
            long double x = line.number(word);
            long double y = line.number(word + 1);
            turnPoint(x, y, cx, cy, angle);
            line.setNumber(word, x);
            line.setNumber(word + 1, y);
        }
        if (f.role == FieldRole::Angle)
            line.rewrite(word, [angle](long double v) { return v - angle; });
    });
}

// ---- Invert ------------------------------------------------------------------------

int complementColor(int color) {
    const int red = color & 0xFF;
    const int green = (color >> 8) & 0xFF;
    const int blue = (color >> 16) & 0xFF;
    return (255 - red) + (255 - green) * 256 + (255 - blue) * 65536;
}

void invertLine(Script& script, int index) {
    LineRewrite line(script, index);
    forEachField(line.kind(), [&](int word, const Field& f) {
        if (f.role == FieldRole::Color) line.setColor(word, complementColor(line.color(word)));
    });
}

} // namespace crayonix
