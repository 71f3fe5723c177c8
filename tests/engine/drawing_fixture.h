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
    std::vector<int64_t> thumbnailIds; // a new number for each painting of a thumbnail
    int64_t paintings = 0;

    void removeAllThumbnails() override {
        calls.push_back("clearThumbnails");
        removeThumbnailsFrom(0);
    }
    /// A thumbnail of picture (of the canvas when null) at the end of the strip.
    void addThumbnail(const QImage& picture) {
        thumbnails.push_back(picture.isNull() && drawing ? drawing->image().copy() : picture);
        thumbnailIds.push_back(++paintings);
    }
    void addThumbnail() override {
        calls.push_back("thumbnail");
        addThumbnail(QImage());
    }
    /// Paints the last thumbnail over, as the editor does after a stroke.
    void repaintLastThumbnail(const QImage& picture) {
        if (thumbnails.empty()) return addThumbnail(picture);
        thumbnails.back() = picture;
        thumbnailIds.back() = ++paintings;
    }
    int64_t thumbnailId(int index) const override {
        return index >= 0 && index < int(thumbnailIds.size()) ? thumbnailIds[size_t(index)] : -1;
    }
    void removeThumbnailsFrom(int first) override {
        if (first < int(thumbnails.size())) thumbnails.resize(size_t(first));
        if (first < int(thumbnailIds.size())) thumbnailIds.resize(size_t(first));
    }
    /// Renders of at least this many lines go to the background (never when negative).
    int backgroundFrom = -1;
    int backgroundRenders = 0, backgroundRendersOver = 0;
    bool renderInBackground(int lines) const override {
        return backgroundFrom >= 0 && lines >= backgroundFrom;
    }
    void backgroundRenderStarted() override { ++backgroundRenders; }
    void backgroundRenderFinished() override { ++backgroundRendersOver; }
    void addThumbnailPicture(const QImage& picture) override {
        calls.push_back("thumbnail");
        addThumbnail(picture);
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
