#pragma once

#include "engine/command.h"
#include "engine/script.h"

namespace crayonix::test {

/// Stroke number n as the pens record it: "Break" and a few lines that differ from stroke to
/// stroke, the same in every process.
inline void AppendStroke(Script& script, int n) {
    script.append("Break");
    int x = (n * 37) % 600, y = (n * 53) % 440;
    const int color = (n * 7919) % 16777216, width = 1 + n % 17;
    for (int k = 0; k < 3 + n % 5; ++k) {
        const int nx = x + (k * 5 + n) % 13 - 6, ny = y + (k * 3 + n) % 11 - 5;
        script.append(lineText(x, y, nx, ny, color, width));
        x = nx;
        y = ny;
    }
}

} // namespace crayonix::test
