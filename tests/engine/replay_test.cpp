#include <gtest/gtest.h>

#include <chrono>
#include <iterator>
#include <thread>
#include <vector>

#include "drawing_fixture.h"

using namespace crayonix;
using namespace crayonix::test;

namespace {
using Calls = std::vector<std::string>;

// Line i of the fixture script marks the pixel (10 i + 1, 5).
void markScript(Canvas& c, int lines) {
    c.state.FScript.clear();
    for (int i = 0; i < lines; ++i)
        c.state.FScript.append(lineText(10 * i, 5, 10 * i + 3, 5, 255, 1));
}
int marked(const Canvas& c, int lines) {
    int bits = 0;
    for (int i = 0; i < lines; ++i)
        if (c.at(10 * i + 1, 5) == qRgb(255, 0, 0)) bits |= 1 << i;
    return bits;
}
} // namespace

TEST(Replay, DrawRange) {
    struct Case {
        int lines, N, renderedBits;
    } cases[] = {
        {5, 0, 0b11111}, {5, 2, 0b1111}, // Count - N = 3: lines 0..3, the first undone one too
        {5, 5, 0b00001}, {5, 9, 0},      {5, -3, 0b11111},
        {0, 0, 0},       {1, 1, 0b1},    {5, -2147483647 - 1, 0b11111},
    };
    for (const auto& k : cases) {
        Canvas c(100, 20);
        markScript(c, k.lines);
        c.d.image().fill(Qt::black);
        c.d.replay().Draw(k.N, false);
        EXPECT_EQ(marked(c, k.lines), k.renderedBits) << k.lines << " N " << k.N;
        EXPECT_TRUE(c.white(99, 19));                 // cleared to white first
        EXPECT_EQ(c.lines().size(), size_t(k.lines)); // replay records nothing
    }
}

TEST(Replay, DrawResetsPenAndCallsTheHostInOrder) {
    Canvas c(100, 100);
    c.state.ColorF = 65280;
    c.state.FPenWidth = 2.5;
    c.load({"Fill(1,1:255);", "Line(0,50,99,50:16711680:7);"});
    c.d.replay().Draw(0, true);
    EXPECT_EQ(c.at(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(c.at(50, 50), qRgb(0, 0, 255));
    EXPECT_EQ(c.d.symmetry().penColor(), 65280);
    EXPECT_EQ(c.d.symmetry().brushColor(), White);
    EXPECT_EQ(c.d.symmetry().penWidth(), 2);
    EXPECT_EQ(c.host.calls, (Calls{"clearThumbnails", "lock", "hide", "show", "unlock"}));
}

TEST(Replay, RebuildMakesAThumbnailPerInnerSlide) {
    Canvas c(100, 20);
    c.load({"Break", "Line(0,5,3,5:255:1);", "Break", "Slide", "Break", "Line(10,5,13,5:255:1);",
            "Break", "Slide"});
    c.d.replay().Draw(0, true);
    EXPECT_EQ(c.host.calls,
              (Calls{"clearThumbnails", "lock", "hide", "thumbnail", "show", "unlock"}));
    ASSERT_EQ(c.host.thumbnails.size(), 1u);
    EXPECT_EQ(c.host.thumbnails[0].pixel(1, 5) | 0xFF000000u, qRgb(255, 0, 0));
    EXPECT_EQ(c.host.thumbnails[0].pixel(11, 5) | 0xFF000000u, qRgb(255, 255, 255));
    EXPECT_EQ(c.at(11, 5), qRgb(255, 0, 0));

    c.host.calls.clear();
    c.d.replay().Draw(0, false); // no rebuild: no thumbnails
    EXPECT_EQ(c.host.calls, (Calls{"lock", "hide", "show", "unlock"}));
}

TEST(Replay, FieldDefaults) {
    Canvas c(100, 100);
    c.load({"Stamp(50,50:2);", "Line(60,60,70,70);", "stamp( 20 , 20 : 2 : abc );"});
    c.d.replay().Draw(0, false);
    EXPECT_EQ(c.at(34, 34), qRgb(30, 0, 0)); // half size 16: unscaled
    EXPECT_EQ(c.at(4, 4), qRgb(30, 0, 0));
    EXPECT_EQ(c.at(65, 65), qRgb(0, 0, 0)); // black, width 0
}

TEST(Replay, DrawStepCases) {
    struct Case {
        std::vector<const char*> script;
        int index;
        bool seek;
        int kind;
        int playIndexAfter;
        Calls calls;
    } cases[] = {
        {{"Break"}, 1, false, 0, 0, {}},                                // past the end
        {{"Break"}, -1, false, 0, 0, {}},                               // before the start
        {{"Lien(1,2);"}, 0, false, 0, 1, {"pos 0"}},                    // no command
        {{"Break"}, 0, true, 1, 1, {}},                                 // seek: no pause, no bar
        {{"Break"}, 0, false, 1, 1, {"pos 0", "repaint", "delay 0.2"}}, // pause at a stroke
        {{"Slide", "Line(1,1,2,2:0:1);"}, 0, true, 6, 1, {}},           // seek: only advances
        {{"Fill(1,1:0);"}, 0, false, 4, 1, {"pos 0"}},                  // renders
        {{"Slide"}, 0, false, 6, 2, {"pos 0", "hide", "show", "repaint", "delay 0.4"}}, // last
    };
    for (const auto& k : cases) {
        Canvas c(20, 20);
        for (const char* l : k.script) c.state.FScript.append(l);
        c.state.FPlayIndex = 0;
        EXPECT_EQ(c.d.replay().Draw_(k.index, k.seek, false), k.kind)
            << k.script[0] << " " << k.index;
        EXPECT_EQ(c.state.FPlayIndex, k.playIndexAfter) << k.script[0];
        EXPECT_EQ(c.host.calls, k.calls) << k.script[0];
    }
}

TEST(Replay, PlaybackShowsWholeFrames) {
    Canvas c(100, 20);
    c.load({"Break", "Line(0,5,3,5:255:1);", "Break", "Slide", "Break", "Line(10,5,13,5:255:1);",
            "Break", "Slide", "Break", "Line(20,5,23,5:255:1);"});
    std::vector<std::pair<int, int>> steps; // (kind, FPlayIndex after)
    std::vector<int> drawn;
    c.state.FPlayIndex = 0;
    while (c.state.FPlayIndex < c.state.FScript.count()) {
        steps.emplace_back(c.d.replay().Draw_(c.state.FPlayIndex, false, false),
                           c.state.FPlayIndex);
        drawn.push_back(marked(c, 3));
    }
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {1, 3}, {6, 7}, {6, 11}}));
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 1, 3, 7}));
    EXPECT_EQ(c.host.calls, (Calls{"pos 0", "repaint", "delay 0.2", "pos 1", "pos 2", "repaint",
                                   "delay 0.2", "pos 3", "hide", "show", "repaint", "delay 0.4",
                                   "pos 7", "hide", "show", "repaint", "delay 0.4"}));
}

// A view that repaints only what changed shows, at every pause, the picture so far: strokes
// of lines, ellipses, stamps and fills, then whole frames.
TEST(Replay, EveryPauseShowsThePictureSoFar) {
    Canvas c(120, 90);
    c.load({"Break", "Line(10,10,60,40:255:3);", "Line(60,40,100,12:255:3);", "Break",
            "Stamp(30,60:3:12);", "Break", "Ellipse(80,60,20,10:30:65280:5);", "Break",
            "Fill(80,60:16711680);", "Break", "Slide", "Break", "Line(5,85,115,85:0:9);", "Break",
            "Stamp(100,30:1:20);", "Break", "Slide", "Break", "Fill(2,2:12345);"});
    c.host.screen = c.d.image().copy();
    c.d.takeChanged();
    c.state.FPlayIndex = 0;
    while (c.state.FPlayIndex < c.state.FScript.count())
        c.d.replay().Draw_(c.state.FPlayIndex, false, false);
    EXPECT_EQ(c.host.pauseShowedCanvas, std::vector<bool>(7, true));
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
        Canvas c(800, 600);
        c.state.FScript.append(line);
        c.state.FScript.append("Line(0,599,10,599:65280:1);");
        const auto start = std::chrono::steady_clock::now();
        c.d.replay().Draw(0, true);
        c.state.FPlayIndex = 0;
        while (c.d.replay().Draw_(c.state.FPlayIndex, true, true) != 0) {}
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(seconds, 5.0) << line.substr(0, 80);
        EXPECT_EQ(c.at(5, 599), qRgb(0, 255, 0)) << line.substr(0, 80);
    }
}

// Where the bounds apply, the pixels are still those the rules give.
TEST(Replay, BoundsKeepThePixels) {
    Canvas c(800, 600);
    c.load({"Line(10,10,1e300,10:255:3);",                   // clipped, still reaches the edge
            "Ellipse(1000005,300,1000000,1000000:0:255:3);", // its left end at (5, 300)
            "Ellipse(400,300,1e9,1e9:0:255:1);",             // all eight points outside
            "Line(799,599,798,599:65280:99999999);"});       // far wider than the canvas
    c.d.replay().Draw(2, false);                             // without the wide pen
    EXPECT_EQ(c.at(799, 10), qRgb(255, 0, 0));
    EXPECT_EQ(c.at(5, 300), qRgb(255, 0, 0));
    EXPECT_EQ(c.at(5, 250), qRgb(255, 0, 0)); // the circle runs up the left edge
    EXPECT_TRUE(c.white(20, 300));
    c.d.replay().Draw(0, false);
    EXPECT_EQ(c.nonWhite(), 800 * 600);
    EXPECT_EQ(c.at(0, 0), qRgb(0, 255, 0));
}

TEST(Replay, AMillionLines) {
    Canvas c(200, 200);
    Script& s = c.state.FScript;
    s.reserve(1'000'000);
    for (int i = 0; i < 1'000'000; ++i)
        s.append(i % 3 == 0 ? "Break" : i % 3 == 1 ? "Lien(1,2);" : "Line(900,900,901,901:0:1);");
    s.append("Fill(0,0:255);");
    c.d.replay().Draw(0, true);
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

// The renderer draws what Draw draws, and leaves the pen and brush the last lines set.
TEST(Renderer, RendersAsDrawDoes) {
    Canvas c(100, 80);
    c.state.FScript = mixedScript();
    c.d.replay().Draw(0, false);

    FakeStamps stamps;
    StampCache cache(stamps);
    QImage image = white(100, 80);
    CanvasState state;
    renderLines(c.state.FScript, 0, MixedCount, image, state, cache);
    EXPECT_EQ(image, c.d.image());
    EXPECT_EQ(state, (CanvasState{65535, 2, 255}));

    // Ranges are clamped to the script.
    QImage clamped = white(100, 80);
    CanvasState other;
    renderLines(c.state.FScript, -5, 1000, clamped, other, cache);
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
        LineRenderer renderer(image, cache);
        renderer.render(script, 0, k, state);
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
