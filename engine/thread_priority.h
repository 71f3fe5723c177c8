#pragma once

namespace crayonix {

/// Lets the interface thread, and the threads Qt paints with, have the processor first:
/// long work beside the window (a render, a read, a journal snapshot) calls it at its start.
/// Only the calling thread is lowered.
void lowerThreadPriority();

} // namespace crayonix
