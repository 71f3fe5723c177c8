#pragma once

#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

#include "engine/drawing.h"
#include "tests/support/fakes.h"

namespace crayonix::test {

/// Records every host call in order; addThumbnail keeps a copy of the canvas. Once given a
/// screen, repaintCanvas copies onto it only what the drawing reports as changed, as the
/// window's view repaints, and each pause notes whether the screen showed the canvas.
class FakeHost : public ReplayHost {
public:
    std::vector<std::string> calls;
    std::vector<QImage> thumbnails;
    Drawing* drawing = nullptr;
    QImage screen;
    std::vector<bool> pauseShowedCanvas;

    void lockCanvases() override { calls.push_back("lock"); }
    void unlockCanvases() override { calls.push_back("unlock"); }
    void hideViews() override { calls.push_back("hide"); }
    void showViews() override { calls.push_back("show"); }
    void removeAllThumbnails() override { calls.push_back("clearThumbnails"); }
    void addThumbnail() override {
        calls.push_back("thumbnail");
        if (drawing) thumbnails.push_back(drawing->image().copy());
    }
    void setPlayPosition(int index) override { calls.push_back("pos " + std::to_string(index)); }
    void repaintCanvas() override {
        calls.push_back("repaint");
        if (!drawing || screen.isNull()) return;
        const QRect r = drawing->takeChanged();
        QPainter(&screen).drawImage(r.topLeft(), drawing->image(), r);
    }
    void Delay(double d) override {
        calls.push_back("delay " + std::to_string(d).substr(0, 3));
        if (drawing && !screen.isNull()) pauseShowedCanvas.push_back(screen == drawing->image());
    }
};

/// A drawing on a white W x H canvas whose overlay has the same size.
struct Canvas {
    EditorState state;
    FakeStamps stamps;
    FakeHost host;
    ScriptedRandom random;
    Drawing d{state, stamps, host, random};

    explicit Canvas(int w = 800, int h = 600) {
        d.resetCanvas(w, h);
        d.symmetry().setOverlaySize(w, h);
        host.drawing = &d;
    }
    QRgb at(int x, int y) const { return d.image().pixel(x, y) | 0xFF000000u; }
    bool white(int x, int y) const { return at(x, y) == qRgb(255, 255, 255); }
    const std::vector<std::string>& lines() const { return state.FScript.lines(); }
    void load(std::initializer_list<const char*> ls) {
        state.FScript.clear();
        for (const char* l : ls) state.FScript.append(l);
    }
    int nonWhite() const {
        int n = 0;
        for (int y = 0; y < d.height(); ++y)
            for (int x = 0; x < d.width(); ++x) n += !white(x, y);
        return n;
    }
};

} // namespace crayonix::test
