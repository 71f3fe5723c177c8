#include "export/frame_plan.h"

#include "engine/command.h"
#include "engine/playback_schedule.h"

#include <algorithm>
#include <cstdint>

namespace crayonix {

namespace {

enum class Phase { Stroke, Frame, Final };

// A picture as playback shows it: the first lines lines, on screen from startMs.
struct Shown {
    int lines;
    double startMs;
    Phase phase;
};

// After merging: the part of the hold that thinning may scale, and the part it keeps.
struct Held {
    int lines;
    double scalable;
    double fixed;
    Phase phase;
    double hold() const { return scalable + fixed; }
};

bool drawsSomething(int kind) {
    return kind == KindLine || kind == KindStamp || kind == KindFill || kind == KindEllipse;
}

// Runs playback's steps over the kinds of the lines, without rendering: the pictures it shows
// and when.
std::vector<Shown> simulatePlayback(const std::vector<uint8_t>& kinds) {
    const int count = int(kinds.size());
    const auto kindAt = [&kinds](int i) { return int(kinds[size_t(i)]); };
    std::vector<Shown> shown{{0, 0.0, Phase::Stroke}}; // Play whitens the canvas
    double t = 0;
    int index = 0;
    do { // the first step comes even for an empty script, and ends playback
        t += playback::StepMs;
        int calls = playback::LinesPerStep;
        while (calls > 0 && index < count) {
            const PlaybackSegment s = nextPlaybackSegment(kindAt, count, index, calls);
            calls -= s.calls;
            index = s.next;
            if (s.pauseMs <= 0) continue;
            shown.push_back({s.shownLines, t, s.frame ? Phase::Frame : Phase::Stroke});
            t += s.pauseMs;
            if (s.frame) break;
        }
    } while (index < count);
    shown.push_back({count, t, Phase::Final});
    return shown;
}

} // namespace

double FramePlan::totalMs() const {
    double total = 0;
    for (const PlannedFrame& f : frames) total += f.holdMs;
    return total;
}

FramePlan planFrames(const Script& script, int undoCount, double maxSeconds) {
    FramePlan plan;
    const int count = std::clamp(script.count() - std::max(0, undoCount), 0, script.count());
    plan.lineCount = count;

    std::vector<uint8_t> kinds(static_cast<size_t>(count));
    std::vector<int> drawnBefore(size_t(count) + 1, 0); // drawing lines among the first i
    for (int i = 0; i < count; ++i) {
        kinds[size_t(i)] = uint8_t(commandKind(script.line(i)));
        drawnBefore[size_t(i) + 1] = drawnBefore[size_t(i)] + drawsSomething(kinds[size_t(i)]);
    }
    const std::vector<Shown> shown = simulatePlayback(kinds);

    // Holds, with equal pictures merged. Across phases the later one takes the time, so
    // a frame or the final picture is never hidden inside a stroke picture.
    std::vector<Held> held;
    for (size_t i = 0; i < shown.size(); ++i) {
        const Shown& s = shown[i];
        const double hold = i + 1 < shown.size() ? shown[i + 1].startMs - s.startMs : FinalHoldMs;
        Held h{s.lines, s.phase == Phase::Stroke ? hold : 0.0,
               s.phase == Phase::Stroke ? 0.0 : hold, s.phase};
        if (!held.empty() &&
            drawnBefore[size_t(held.back().lines)] == drawnBefore[size_t(s.lines)]) {
            Held& back = held.back();
            if (back.phase == h.phase) {
                back.scalable += h.scalable;
                back.fixed += h.fixed;
                back.lines = h.lines;
            } else {
                h.scalable += back.scalable;
                h.fixed += back.fixed;
                back = h;
            }
            continue;
        }
        held.push_back(h);
    }

    // Thinning the stroke pictures (a leading run) to meet the limit. Before a frame marker
    // the last one shows the first frame whole: it stays, like the frames.
    int64_t n = std::find_if(held.begin(), held.end(),
                             [](const Held& h) { return h.phase != Phase::Stroke; }) -
                held.begin();
    plan.strokePictures = int(n);
    if (n > 1 && size_t(n) < held.size() && held[size_t(n)].phase == Phase::Frame) --n;
    std::vector<double> before(size_t(n) + 1, 0.0); // stroke time of the first i pictures
    double otherMs = 0;
    for (size_t i = 0; i < held.size(); ++i) {
        if (i < size_t(n)) {
            before[i + 1] = before[i] + held[i].scalable;
            otherMs += held[i].fixed;
        } else {
            otherMs += held[i].hold();
        }
    }
    // Kept picture j stands for pictures a..b-1 and lasts their mean stroke time.
    const auto share = [&](int64_t j, int64_t k, int64_t& a, int64_t& b) {
        a = j * n / k;
        b = (j + 1) * n / k;
        return (before[size_t(b)] - before[size_t(a)]) / double(b - a);
    };
    const auto totalMs = [&](int64_t k) {
        double total = otherMs;
        for (int64_t j = 0, a, b; j < k; ++j) total += share(j, k, a, b);
        return total;
    };
    int64_t k = n;
    const double limitMs = maxSeconds * 1000.0;
    if (maxSeconds > 0 && n > 1 && totalMs(n) > limitMs) {
        const double strokeMs = before[size_t(n)];
        k = std::clamp<int64_t>(int64_t((limitMs - otherMs) * double(n) / strokeMs), 1, n - 1);
        while (k > 1 && totalMs(k) > limitMs) --k;
        while (k + 1 < n && totalMs(k + 1) <= limitMs) ++k;
    }
    plan.keptStrokePictures = plan.strokePictures - int(n - k);

    // Each kept picture shows the first of its strokes; the others appear with the next one.
    std::vector<PlannedFrame> frames;
    frames.reserve(size_t(k) + held.size() - size_t(n));
    for (int64_t j = 0; j < k; ++j) {
        int64_t a = 0, b = 0;
        double hold = share(j, k, a, b);
        for (int64_t i = a; i < b; ++i) hold += held[size_t(i)].fixed;
        frames.push_back({held[size_t(a)].lines, hold});
    }
    for (size_t i = size_t(n); i < held.size(); ++i)
        frames.push_back({held[i].lines, held[i].hold()});

    // Too short to show: its time goes to the next picture.
    double carry = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        PlannedFrame f = frames[i];
        f.holdMs += carry;
        carry = 0;
        if (f.holdMs < MinHoldMs && i + 1 < frames.size()) {
            carry = f.holdMs;
            continue;
        }
        plan.frames.push_back(f);
    }
    return plan;
}

} // namespace crayonix
