#pragma once

#include <cstdint>

#include "recovery/journal_format.h"

namespace crayonix::recovery {

/// When the journal is rewritten as one snapshot of the drawing. Records make a journal
/// grow past the drawing; a rewrite costs as much as the drawing, so it comes only on
/// changes that already cost as much (undo, transforms, clear, open), and only when the
/// journal has grown much larger than the drawing or slow to replay.
struct CompactionPolicy {
    /// The journal may grow to this many times the drawing, plus the slack...
    static constexpr int64_t Factor = 3;
    int64_t slackBytes = 256 * 1024;
    /// ...and its transforms may make the replay rewrite this many lines (a transform
    /// replays at a few microseconds a line; rewriting costs far less). Well under what a
    /// replay accepts, for the transforms that come while a rewrite waits.
    int64_t transformSlackLines = TransformSlackLines / 4;
    /// A drawing of about this many bytes or more is rewritten on another thread (the
    /// records that come meanwhile follow it into the new journal); smaller ones at once.
    int64_t backgroundBytes = int64_t(4) << 20;

    /// Whether a journal of journalBytes is rewritten, for a drawing of about drawingBytes in
    /// a snapshot whose journaled transforms rewrite transformLines lines when replayed.
    bool isDue(int64_t journalBytes, int64_t drawingBytes, int64_t transformLines) const {
        return journalBytes > Factor * drawingBytes + slackBytes ||
               transformLines > transformSlackLines;
    }
    bool inBackground(int64_t drawingBytes) const { return drawingBytes >= backgroundBytes; }
};

} // namespace crayonix::recovery
