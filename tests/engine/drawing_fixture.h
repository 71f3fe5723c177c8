#pragma once

#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/document.h"
#include "engine/frame_list.h"
#include "engine/replay.h"
#include "tests/support/fakes.h"

namespace crayonix::test {

/// The drawing as the window keeps it, without the window: the document, the canvas of W x H
/// (its overlay the same size) and the replay that follows the document onto it, with the
/// frames it makes. Every change the document announces is recorded.
struct Drawing {
    Document document;
    ToolSettings tools;
    FakeStamps stamps;
    ScriptedRandom random;
    crayonix::Canvas canvas{document, tools, stamps, random};
    FrameList frames;
    Replay replay{document, canvas, frames};
    std::vector<DocumentChange> changes;

    explicit Drawing(int w = 800, int h = 600) {
        document.clear(QSize(w, h));
        canvas.symmetry().setOverlaySize(w, h);
        QObject::connect(&document, &Document::changed,
                         [this](const DocumentChange& c) { changes.push_back(c); });
    }
    QRgb at(int x, int y) const { return canvas.image().pixel(x, y) | 0xFF000000u; }
    bool white(int x, int y) const { return at(x, y) == qRgb(255, 255, 255); }
    const Script& script() const { return document.script(); }
    std::vector<std::string> lines() const { return document.script().lines(); }
    /// These lines become the drawing, rendered with nothing undone.
    void load(std::initializer_list<const char*> ls, int undoCount = 0) {
        Script s;
        for (const char* l : ls) s.append(l);
        load(std::move(s), undoCount);
    }
    void load(Script s, int undoCount = 0) {
        document.restore(std::move(s), undoCount, canvas.size(), QImage(), QString());
    }
    /// A stroke of lines drawn through the symmetry with the pen as it is.
    template <class Draw> void stroke(Draw draw) {
        document.beginStroke();
        draw(canvas.symmetry());
        document.endStroke();
    }
    int nonWhite() const {
        int n = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x) n += !white(x, y);
        return n;
    }
    /// The kinds of the changes announced since the last call.
    std::vector<DocumentChange::Kind> takeChanges() {
        std::vector<DocumentChange::Kind> kinds;
        for (const DocumentChange& c : changes) kinds.push_back(c.kind);
        changes.clear();
        return kinds;
    }
};

} // namespace crayonix::test
