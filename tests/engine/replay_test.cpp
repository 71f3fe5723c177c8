#include <gtest/gtest.h>

#include <chrono>
#include <iterator>
#include <thread>
#include <vector>

#include "drawing_fixture.h"

using namespace crayonix;
using namespace crayonix::test;

namespace {
// Line i of the fixture script marks the pixel (10 i + 1, 5).
void markScript(Drawing& c, int lines) {
    Script s;
    for (int i = 0; i < lines; ++i) s.append(lineText(10 * i, 5, 10 * i + 3, 5, 255, 1));
    c.load(std::move(s));
}
int marked(const Drawing& c, int lines) {
    int bits = 0;
    for (int i = 0; i < lines; ++i)
        if (c.at(10 * i + 1, 5) == qRgb(255, 0, 0)) bits |= 1 << i;
    return bits;
}
} // namespace

TEST(Replay, RenderRange) {
    struct Case {
        int lines, N, renderedBits;
    } cases[] = {
        {5, 0, 0b11111}, {5, 2, 0b1111}, // Count - N = 3: lines 0..3, the first undone one too
        {5, 5, 0b00001}, {5, 9, 0},      {5, -3, 0b11111},
        {0, 0, 0},       {1, 1, 0b1},    {5, -2147483647 - 1, 0b11111},
    };
    for (const auto& k : cases) {
        Drawing c(100, 20);
        markScript(c, k.lines);
        c.canvas.image().fill(Qt::black);
        c.replay.render(k.N, false);
        EXPECT_EQ(marked(c, k.lines), k.renderedBits) << k.lines << " N " << k.N;
        EXPECT_TRUE(c.white(99, 19));                 // cleared to white first
        EXPECT_EQ(c.lines().size(), size_t(k.lines)); // replay records nothing
    }
}

TEST(Replay, RenderResetsThePenForTheNextGesture) {
    Drawing c(100, 100);
    c.tools.foreground = 65280;
    c.tools.penWidth = 2.5;
    c.load({"Fill(1,1:255);", "Line(0,50,99,50:16711680:7);"});
    c.replay.render(0, true);
    EXPECT_EQ(c.at(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(c.at(50, 50), qRgb(0, 0, 255));
    EXPECT_EQ(c.canvas.pen().penColor, 65280);
    EXPECT_EQ(c.canvas.pen().brushColor, White);
    EXPECT_EQ(c.canvas.pen().penWidth, 2);
    EXPECT_TRUE(c.frames.isEmpty());
}

TEST(Replay, RebuildMakesAThumbnailPerInnerSlide) {
    Drawing c(100, 20);
    c.load({"Break", "Line(0,5,3,5:255:1);", "Break", "Slide", "Break", "Line(10,5,13,5:255:1);",
            "Break", "Slide"});
    Drawing first(100, 20);
    first.load({"Break", "Line(0,5,3,5:255:1);"});
    ASSERT_EQ(c.frames.count(), 1);
    EXPECT_EQ(c.frames.picture(0), FrameList::pictureOf(first.canvas.image()));
    EXPECT_EQ(c.frames.slideLine(0), 3);
    EXPECT_EQ(c.at(11, 5), qRgb(255, 0, 0));

    // A render without rebuild leaves the frames; one after a change makes them again.
    c.frames.refreshLast(c.canvas.image());
    c.replay.render(0, false);
    EXPECT_EQ(c.frames.slideLine(0), -1);
    c.replay.render(0, true);
    EXPECT_EQ(c.frames.picture(0), FrameList::pictureOf(first.canvas.image()));
}

TEST(Replay, FieldDefaults) {
    Drawing c(100, 100);
    c.load({"Stamp(50,50:2);", "Line(60,60,70,70);", "stamp( 20 , 20 : 2 : abc );"});
    c.replay.render(0, false);
    EXPECT_EQ(c.at(34, 34), qRgb(30, 0, 0)); // half size 16: unscaled
    EXPECT_EQ(c.at(4, 4), qRgb(30, 0, 0));
    EXPECT_EQ(c.at(65, 65), qRgb(0, 0, 0)); // black, width 0
}

// Every line here is outside input: each replays in bounded time and memory, crashes
// nothing, and leaves the drawing usable (the last line of each script still draws).
TEST(Replay, HostileLines) {
    const std::string longDigits = "Line(" + std::string(10'000'000, '7') + ",1,2,3:0:1);";
    const std::string longJunk(10'000'000, ',');
    const std::string longTiny = "Fill(0." + std::string(100'000, '0') + "1,0:255);";
    const char* lines[] = {
        "Line(10,10,1e300,10:255:3);",
        "Line(-1e300,-1e300,10,10:255:2147483647);",
        "Line(10,10,20,20:255:-5);",
        "Line(inf,nan,10,10:99999999999999:1e99999);",
        "Line(2147483648,10,-2147483649,10:255:3);",
        "Ellipse(400,300,1e9,1e9:0:255:1);",
        "Ellipse(1000005,300,1000000,1000000:0:255:3);",
        "Ellipse(400,300,2147483647,0:0:255:1);",
        "Ellipse(400,300,2147483647,2147483647:45:255:2147483647);",
        "Ellipse(-2147483648,300,2147483647,2147483647:17:255:3);",
        "Ellipse(400,300,-40,-2147483648:1e300:255:3);",
        "Ellipse(400,300,-50,-60:30:255:3);",
        "Stamp(400,300:-1:16);",
        "Stamp(400,300:20:16);",
        "Stamp(400,300:2147483647:2147483647);",
        "Stamp(400,300:3:-2147483648);",
        "Stamp(2147483647,2147483647:3:2147483647);",
        "Stamp(400,300:3:1e300);",
        "Fill(1e300,-1e300:16777216);",
        "Fill(400,300:-2147483648);",
        "Slide(1,2,3)",
        "Break,Break",
        "",
    };
    std::vector<std::string> all(std::begin(lines), std::end(lines));
    all.push_back(longDigits);
    all.push_back(longJunk);
    all.push_back(longTiny);
    for (const std::string& line : all) {
        Drawing c(800, 600);
        const auto start = std::chrono::steady_clock::now();
        c.load({line.c_str(), "Line(0,599,10,599:65280:1);"});
        c.canvas.fillWhite();
        c.replay.playLines(0, 2);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(seconds, 5.0) << line.substr(0, 80);
        EXPECT_EQ(c.at(5, 599), qRgb(0, 255, 0)) << line.substr(0, 80);
    }
}

// Where the bounds apply, the pixels are still those the rules give.
TEST(Replay, BoundsKeepThePixels) {
    Drawing c(800, 600);
    c.load({"Line(10,10,1e300,10:255:3);",                   // clipped, still reaches the edge
            "Ellipse(1000005,300,1000000,1000000:0:255:3);", // its left end at (5, 300)
            "Ellipse(400,300,1e9,1e9:0:255:1);",             // all eight points outside
            "Line(799,599,798,599:65280:99999999);"});       // far wider than the canvas
    c.replay.render(2, false);                               // without the wide pen
    EXPECT_EQ(c.at(799, 10), qRgb(255, 0, 0));
    EXPECT_EQ(c.at(5, 300), qRgb(255, 0, 0));
    EXPECT_EQ(c.at(5, 250), qRgb(255, 0, 0)); // the circle runs up the left edge
    EXPECT_TRUE(c.white(20, 300));
    c.replay.render(0, false);
    EXPECT_EQ(c.nonWhite(), 800 * 600);
    EXPECT_EQ(c.at(0, 0), qRgb(0, 255, 0));
}

TEST(Replay, AMillionLines) {
    Drawing c(200, 200);
    Script s;
    s.reserve(1'000'000);
    for (int i = 0; i < 1'000'000; ++i)
        s.append(i % 3 == 0 ? "Break" : i % 3 == 1 ? "Lien(1,2);" : "Line(900,900,901,901:0:1);");
    s.append("Fill(0,0:255);");
    c.load(std::move(s));
    EXPECT_EQ(c.at(199, 199), qRgb(255, 0, 0));
}

namespace {
// Every kind, fills that depend on what lies beneath, a stamp scaled and a frame marker.
const char* const MixedLines[] = {
    "Fill(5,5:65280);",
    "Line(10,10,90,60:255:7);",
    "Ellipse(50,40,30,20:30:16711680:3);",
    "Stamp(70,30:2:12);",
    "Break",
    "Fill(50,40:8421504);",
    "Line(0,79,99,0:0:1);",
    "Slide",
    "Stamp(20,60:5:20);",
    "Fill(95,75:255);",
    "Ellipse(20,20,8,5:0:65535:2);",
};
constexpr int MixedCount = int(std::size(MixedLines));

Script mixedScript() {
    Script s;
    for (const char* l : MixedLines) s.append(l);
    return s;
}

QImage white(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}
} // namespace

// The renderer draws what the replay renders, and leaves the pen and brush the last lines set.
TEST(Renderer, RendersAsTheReplayDoes) {
    Drawing c(100, 80);
    c.load(mixedScript());

    FakeStamps stamps;
    StampCache cache(stamps);
    QImage image = white(100, 80);
    CanvasState state;
    renderLines(c.document.script(), 0, MixedCount, image, state, cache);
    EXPECT_EQ(image, c.canvas.image());
    EXPECT_EQ(state, (CanvasState{65535, 2, 255}));

    // Ranges are clamped to the script.
    QImage clamped = white(100, 80);
    CanvasState other;
    renderLines(c.document.script(), -5, 1000, clamped, other, cache);
    EXPECT_EQ(clamped, image);
}

// A copy of the picture and the state after line k is a checkpoint: rendering on from it
// gives exactly the one-pass result.
TEST(Renderer, ResumesFromACheckpoint) {
    const Script script = mixedScript();
    FakeStamps stamps;
    StampCache cache(stamps);
    QImage whole = white(100, 80);
    CanvasState wholeState;
    renderLines(script, 0, MixedCount, whole, wholeState, cache);

    for (int k = 0; k <= MixedCount; ++k) {
        QImage image = white(100, 80);
        CanvasState state;
        Raster raster(image, cache);
        LineRenderer(raster).render(script, 0, k, state);
        const QImage snapshot = image.copy();
        const CanvasState saved = state;

        QImage resumed = snapshot.copy();
        CanvasState resumedState = saved;
        StampCache fresh(stamps);
        renderLines(script, k, MixedCount, resumed, resumedState, fresh);
        EXPECT_EQ(resumed, whole) << "checkpoint after " << k << " lines";
        EXPECT_EQ(resumedState, wholeState) << k;
        EXPECT_EQ(image, snapshot) << k; // the checkpoint stays as it was
    }
}

// Threads render at once, each with its own picture, state and stamp cache.
TEST(Renderer, RendersOnOtherThreads) {
    const Script script = mixedScript();
    FakeStamps stamps;
    StampCache cache(stamps);
    QImage expected = white(100, 80);
    CanvasState expectedState;
    renderLines(script, 0, MixedCount, expected, expectedState, cache);

    constexpr int Threads = 4, Rounds = 20;
    std::vector<QImage> images(Threads);
    std::vector<int> mismatches(Threads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([&, t] {
            StampCache own(stamps);
            for (int round = 0; round < Rounds; ++round) {
                QImage image = white(100, 80);
                CanvasState state;
                renderLines(script, 0, MixedCount, image, state, own);
                if (image != expected || !(state == expectedState)) ++mismatches[size_t(t)];
                images[size_t(t)] = image;
            }
        });
    for (std::thread& t : threads) t.join();
    for (int t = 0; t < Threads; ++t) {
        EXPECT_EQ(mismatches[size_t(t)], 0) << "thread " << t;
        EXPECT_EQ(images[size_t(t)], expected) << "thread " << t;
    }
}
