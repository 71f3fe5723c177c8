#pragma once

#include <algorithm>

#include "engine/command.h"

namespace crayonix {

/// Playback's timing. A step every 5 ms plays up to ten lines; at a Break it waits
/// 172.8 ms with the picture drawn so far on the screen (0.2 of the old wait unit, which was
/// 1/100000 of a day: 864 ms); at a Slide it shows the whole next frame at once and waits
/// 345.6 ms.
namespace playback {
inline constexpr int StepMs = 5;
inline constexpr int LinesPerStep = 10;
inline constexpr double StrokePauseMs = 0.2 * 864.0;
inline constexpr double FramePauseMs = 0.4 * 864.0;
} // namespace playback

/// One stretch of a playback step: lines [drawFrom, drawTo) are rendered (a Break or Slide
/// among them draws nothing), the play bar moves to position, and the picture then stays for
/// pauseMs. After a frame the step ends.
struct PlaybackSegment {
    int drawFrom = 0;
    int drawTo = 0;
    int position = -1;  // the line the play bar shows; -1: it stays
    double pauseMs = 0; // 0: the step goes on at once
    bool frame = false; // a whole frame was shown: the step ends after its pause
    int shownLines = 0; // the leading lines the picture shows during the pause
    int next = 0;       // the play index after it
    int calls = 0;      // the step's line calls it used, of LinesPerStep
};

/// The next stretch of a step at play index `index` with `calls` line calls left, over count
/// lines whose kinds kindAt(i) gives. The one place the rules of playback's steps are kept:
/// playback, the animation export's frame plan and their tests all follow it.
///
/// A Break waits after the lines before it. A Slide renders the next frame, up to and
/// including its own Slide line (or to the end), and then sets the index back so that the
/// next step lands on that Slide line again; at the end the index passes the line count.
template <class KindAt>
PlaybackSegment nextPlaybackSegment(KindAt kindAt, int count, int index, int calls) {
    PlaybackSegment s;
    s.drawFrom = s.drawTo = s.next = index;
    while (s.calls < calls && index >= 0 && index < count) {
        const int kind = kindAt(index);
        s.position = index;
        ++s.calls;
        if (kind == KindBreak) {
            s.drawTo = s.shownLines = index;
            s.pauseMs = playback::StrokePauseMs;
            s.next = index + 1;
            return s;
        }
        if (kind == KindSlide) {
            int end = index + 1;
            while (end < count)
                if (kindAt(end++) == KindSlide) break;
            s.drawTo = s.shownLines = end;
            s.pauseMs = playback::FramePauseMs;
            s.frame = true;
            s.next = end < count ? std::max(0, end - 2) + 1 : end + 1;
            return s;
        }
        s.drawTo = s.next = ++index;
    }
    return s;
}

} // namespace crayonix
