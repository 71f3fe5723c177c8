/*
 * Turns a textual transform such as "move:5,-3" into calls of the line rewriters. The op is cut at
 * its first colon into a name and comma-separated arguments, and these are checked in full before
 * a line is touched, so a refused op leaves the script as it was. transformRewrite uses that
 * order: it tries the op on an empty script to get the verdict, then returns a closure that parses
 * it again on the real script.
 */
#include "transforms/transform_ops.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "transforms/transforms.h"

namespace crayonix {

namespace {

constexpr std::string_view Usage =
    "expected move:DX,DY, center, zoom:Z, zoom:ZX,ZY, flip-h, flip-v, rotate:A or invert";

// Splits "a,b" into its parts; a trailing or doubled comma gives an empty part.
std::vector<std::string_view> splitArgs(std::string_view args) {
    // The result has at least one part: "move:" yields a single empty one, which the number
    // parsers then refuse.
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = args.find(',', start);
        parts.push_back(
            args.substr(start, comma == std::string_view::npos ? args.npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return parts;
}

// A finite decimal number with nothing around it.
bool parseNumber(std::string_view text, long double& value) {
    // Both ends are tested here because the strictness must not depend on what readNumber skips;
    // infinities and NaN are refused below, since they would spread into every coordinate they
    // touch.
    if (text.empty() || static_cast<unsigned char>(text.front()) <= 32 ||
        static_cast<unsigned char>(text.back()) <= 32)
        return false;
    return readNumber(text, value) && std::isfinite(value);
}

bool parseInt(std::string_view text, int& value) {
    // std::from_chars accepts a minus but no plus sign, so one plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // The whole text must be consumed: "90.5" stops at the point and fails, as does a value too
    // large for int.
    return ec == std::errc() && ptr == text.data() + text.size();
}

bool fail(std::string& error, std::string_view op, std::string_view why) {
    error = "bad transform '" + std::string(op) + "': " + std::string(why);
    return false;
}

} // namespace

bool applyTransformOpToScript(Script& script, int undoCount, int width, int height,
                              std::string_view op, std::string& error) {
    const size_t colon = op.find(':');
    const std::string_view name = op.substr(0, colon);
    const bool hasArgs = colon != std::string_view::npos;
    const std::vector<std::string_view> args =
        hasArgs ? splitArgs(op.substr(colon + 1)) : std::vector<std::string_view>{};
    const auto eachLine = [&script](auto rewrite) {
        for (int i = 0; i < script.count(); ++i) rewrite(i);
    };

    if (name == "center" || name == "flip-h" || name == "flip-v" || name == "invert") {
        if (hasArgs) return fail(error, op, "takes no argument");
        if (name == "center") {
            int dx = 0, dy = 0; // no anchor point: nothing moves
            // The shift is measured once, before the first line moves, and then applied to all
            // lines, undone ones included, so they stay aligned if redone.
            if (centerShift(script, undoCount, width, height, dx, dy))
                eachLine([&](int i) { moveLine(script, i, dx, dy); });
        } else if (name == "flip-h") {
            eachLine([&](int i) { flipLine(script, i, width, true); });
        } else if (name == "flip-v") {
            eachLine([&](int i) { flipLine(script, i, height, false); });
        } else {
            eachLine([&](int i) { invertLine(script, i); });
        }
        return true;
    }
    if (name == "move") {
        long double dx = 0, dy = 0;
        if (args.size() != 2 || !parseNumber(args[0], dx) || !parseNumber(args[1], dy))
            return fail(error, op, "expected move:DX,DY with two numbers");
        eachLine([&](int i) { moveLine(script, i, dx, dy); });
        return true;
    }
    if (name == "zoom") {
        long double zx = 0, zy = 0;
        // A lone argument that does not parse falls to the next branch, where the size test fails
        // before args[1] is read.
        if (args.size() == 1 && parseNumber(args[0], zx)) {
            zy = zx;
        } else if (args.size() != 2 || !parseNumber(args[0], zx) || !parseNumber(args[1], zy)) {
            return fail(error, op, "expected zoom:Z or zoom:ZX,ZY in tenths (zoom:11 is 1.1)");
        }
        // With zoom:20 on a width of 800, x = 400 scales to 800 and the pivot shift of 400 - 800 =
        // -400 brings it back.
        zoomLines(script, zx, zy, width * 0.5L, height * 0.5L);
        return true;
    }
    if (name == "rotate") {
        int angle = 0;
        if (args.size() != 1 || !parseInt(args[0], angle))
            return fail(error, op, "expected rotate:A with A a whole number of degrees");
        const long double cx = width * 0.5L, cy = height * 0.5L;
        eachLine([&](int i) { rotateLine(script, i, angle, cx, cy); });
        return true;
    }
    return fail(error, op, std::string("unknown transform; ") + std::string(Usage));
}

std::function<void(Script&)> transformRewrite(int undoCount, QSize canvas, const std::string& op,
                                              std::string& error) {
    Script none; // checks the op before any line is read
    if (!applyTransformOpToScript(none, undoCount, canvas.width(), canvas.height(), op, error))
        return {};
    // op is captured by value, so the closure does not depend on the caller's string still
    // existing.
    return [undoCount, canvas, op](Script& script) {
        std::string unused;
        applyTransformOpToScript(script, undoCount, canvas.width(), canvas.height(), op, unused);
    };
}

} // namespace crayonix
