#pragma once

#include <QImage>

#include <deque>
#include <string>
#include <vector>

#include "engine/drawing.h"

namespace crayonix::test {

/// Records every host call in order; addThumbnail keeps a copy of the canvas.
class FakeHost : public ReplayHost {
public:
    std::vector<std::string> calls;
    std::vector<QImage> thumbnails;
    const Drawing* drawing = nullptr;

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
    void Delay(double d) override { calls.push_back("delay " + std::to_string(d).substr(0, 3)); }
};

/// Stamp k: opaque colour (k + 1) * 10 red, except a transparent right column and a
/// half-transparent black bottom row, so placement and blending both show.
class TestStamps : public StampSource {
public:
    QImage stamp(int index) const override {
        QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
        img.fill(qRgb((index + 1) * 10, 0, 0));
        for (int y = 0; y < 32; ++y) img.setPixel(31, y, qRgba(0, 0, 0, 0));
        for (int x = 0; x < 31; ++x) img.setPixel(x, 31, qRgba(0, 0, 0, 128));
        return img;
    }
};

/// Transparent stamps, for tests where stamps do not matter.
class BlankStamps : public StampSource {
public:
    QImage stamp(int) const override {
        QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        return img;
    }
};

/// Hands out scripted values and records the n of every draw.
class ScriptedRandom : public RandomSource {
public:
    std::deque<int> values;
    std::vector<int> asked;
    int R(int n) override {
        asked.push_back(n);
        if (values.empty()) return 0;
        const int v = values.front();
        values.pop_front();
        return v;
    }
};

/// A drawing on a white W x H canvas whose overlay has the same size.
struct Canvas {
    EditorState state;
    TestStamps stamps;
    FakeHost host;
    ScriptedRandom random;
    Drawing d{state, stamps, host, random};

    explicit Canvas(int w = 800, int h = 600) {
        d.resetCanvas(w, h);
        d.setOverlaySize(w, h);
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
