#pragma once

#include "engine/command.h"
#include "engine/document.h"
#include "engine/script.h"

namespace crayonix::test {

/// The lines after the Break of stroke number n as the pens record them: a few lines that
/// differ from stroke to stroke, the same in every process.
template <class Add> void strokeLines(int n, Add add) {
    int x = (n * 37) % 600, y = (n * 53) % 440;
    const int color = (n * 7919) % 16777216, width = 1 + n % 17;
    for (int k = 0; k < 3 + n % 5; ++k) {
        const int nx = x + (k * 5 + n) % 13 - 6, ny = y + (k * 3 + n) % 11 - 5;
        add(lineText(x, y, nx, ny, color, width));
        x = nx;
        y = ny;
    }
}

/// Stroke number n appended to a script: "Break" and its lines.
inline void appendStroke(Script& script, int n) {
    script.append("Break");
    strokeLines(n, [&script](std::string line) { script.append(std::move(line)); });
}

/// Stroke number n drawn into a document, as the canvas input records one.
inline void appendStroke(Document& document, int n) {
    document.beginStroke();
    strokeLines(n, [&document](std::string line) { document.recordLine(std::move(line)); });
    document.endStroke();
}

} // namespace crayonix::test
