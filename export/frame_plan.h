#pragma once

#include <vector>

#include "engine/script.h"

namespace crayonix {

// The animation follows playback, step by step as engine/playback_schedule.h plans them:
// up to ten lines a step, a step every 5 ms, 172.8 ms at every Break with the picture drawn
// so far on screen, the whole next frame at a Slide and 345.6 ms. Play whitens the canvas
// first; the last picture is held 2 s at the end.
//
// Reading of that timing:
// - A shown picture is the picture at the start of a pause (or the white canvas, or the whole
//   drawing at the end). Lines drawn between two pauses take a few 5 ms steps; that time is
//   folded into the hold of the picture before them, so half-drawn strokes are never frames
//   and the total time is that of playback (rendering time not counted).
// - Consecutive pictures with no drawing line between them (Break then Slide, empty frames)
//   are one picture with the sum of their holds.
// - A picture held less than MinHoldMs (the white flash before a script that begins with a
//   drawing line) is left out and its time given to the next; viewers stretch such short
//   GIF frames to 100 ms.
// - Too long: only the stroke pictures (white and the Break pauses before the first Slide)
//   are thinned. k of the n are kept, each showing the first of an even share (n div k or
//   n div k + 1) of them and lasting their mean hold, so the rhythm of playback stays and
//   k is the most that fit the limit. Frame pictures (with the first frame whole, at the
//   pause before the first Slide), their holds and the final hold are kept, so an animation
//   with many frames may stay longer than the limit.

/// The last picture's hold, in milliseconds.
inline constexpr double FinalHoldMs = 2000.0;
/// The shortest hold of a picture (two GIF ticks).
inline constexpr double MinHoldMs = 20.0;
inline constexpr double DefaultMaxSeconds = 30.0;

/// One shown picture: the script's first lines lines rendered, held holdMs.
struct PlannedFrame {
    int lines = 0;
    double holdMs = 0;
};

struct FramePlan {
    std::vector<PlannedFrame> frames;
    /// The lines played: the script without its undone tail.
    int lineCount = 0;
    /// The strokes that playback pauses at (before the first Slide) and how many pictures
    /// of them were kept (equal when nothing was thinned).
    int strokePictures = 0;
    int keptStrokePictures = 0;
    double totalMs() const;
};

/// The pictures of playing the script without its undoCount last lines. maxSeconds <= 0:
/// no limit.
FramePlan planFrames(const Script& script, int undoCount, double maxSeconds = DefaultMaxSeconds);

} // namespace crayonix
