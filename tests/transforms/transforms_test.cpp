#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "engine/drawing.h"
#include "tests/support/fakes.h"
#include "transforms/transform_ops.h"
#include "transforms/transforms.h"

using namespace crayonix;

namespace {

using test::FakeStamps;

// A drawing on a canvas of the given size holding the given script.
struct Fixture {
    EditorState state;
    FakeStamps stamps;
    ReplayHost host;
    RandomSource random;
    Drawing drawing{state, stamps, host, random};

    Fixture(int w, int h, std::vector<std::string> lines, int undo = 0) {
        drawing.resetCanvas(w, h);
        for (auto& l : lines) state.FScript.append(std::move(l));
        state.FUndoCount = undo;
    }
    std::vector<std::string> lines() const { return state.FScript.lines(); }
};

using Op = std::function<void(Drawing&)>;

struct Case {
    const char* name;
    int w, h;
    std::vector<std::string> in;
    Op op;
    std::vector<std::string> out;
};

void runCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        Fixture f(c.w, c.h, c.in);
        c.op(f.drawing);
        EXPECT_EQ(f.lines(), c.out) << c.name;
    }
}

Op move(long double dx, long double dy) {
    return [=](Drawing& d) { Move(d, d.state().FUndoCount, dx, dy); };
}
Op zoom(long double zx, long double zy) {
    return [=](Drawing& d) {
        Zoom(d, d.state().FUndoCount, zx, zy, d.width() * 0.5L, d.height() * 0.5L);
    };
}
Op zoomAboutOrigin(long double zx, long double zy) {
    return [=](Drawing& d) { Zoom(d, d.state().FUndoCount, zx, zy, 0, 0); };
}
Op zoomAtOrigin(long double zx, long double zy) {
    return [=](Drawing& d) {
        for (int i = 0; i < d.state().FScript.count(); ++i) Zoom_(d.state().FScript, i, zx, zy);
    };
}
Op flip(bool horizontal) {
    return [=](Drawing& d) {
        Mirror(d, d.state().FUndoCount, horizontal ? d.width() : d.height(), horizontal);
    };
}
Op rotate(int angle, int times = 1) {
    return [=](Drawing& d) {
        for (int i = 0; i < times; ++i) Rotate(d, d.state().FUndoCount, angle);
    };
}
Op center() {
    return [](Drawing& d) { Center(d, d.state().FUndoCount); };
}
Op invert() {
    return [](Drawing& d) { Invert(d, d.state().FUndoCount); };
}

long double num(const std::string& line, int n) {
    long double v = 0;
    EXPECT_TRUE(readNumber(StrWordExtract(line, n, ScriptSeparators, true), v)) << line;
    return v;
}

} // namespace

TEST(Transforms, Move) {
    runCases({
        {"right, words 3 and 5 rewritten unchanged",
         800,
         600,
         {"Line(10,20,30,40:255:5);"},
         move(10, 0),
         {"Line(20,20,40,40:255:5);"}},
        {"up with shift",
         800,
         600,
         {"Fill(300,250:255);", "Stamp(12,30:4:16);"},
         move(0, -100),
         {"Fill(300,150:255);", "Stamp(12,-70:4:16);"}},
        {"ellipse moves its centre only",
         800,
         600,
         {"Ellipse(160,120,40,25:90:16711680:3);"},
         move(-10, 10),
         {"Ellipse(150,130,40,25:90:16711680:3);"}},
        {"other text forms come back in the writing form",
         800,
         600,
         {"line ( 10 , 20.0 , 30 , 40 : 0 : 5 );", "FILL(1e1,+2:0);"},
         move(0, 0),
         {"line (10,20,30,40: 0 : 5 );", "FILL(10,2:0);"}},
        {"a word that is not a number becomes the step",
         800,
         600,
         {"Fill(abc,:0);", "Line(1,2,3,4:0:x);"},
         move(10, 5),
         {"Fill(10,5:0);", "Line(11,7,13,9:0:x);"}},
        {"fractions kept at full precision",
         800,
         600,
         {"Fill(0.1,0.25:0);"},
         move(0.2L, 0.5L),
         {"Fill(0.3,0.75:0);"}},
        {"writing rule at the edges of plain form",
         800,
         600,
         {"Fill(0,0:0);", "Fill(-0.4,0:0);"},
         move(1e15L, 0.00001L),
         {"Fill(1E15,0.00001:0);", "Fill(1E15,0.00001:0);"}},
        {"exponent form for small values",
         800,
         600,
         {"Fill(0,0:0);"},
         move(1.5e-7L, -2e20L),
         {"Fill(1.5E-7,-2E20:0);"}},
        {"short stamp keeps its words",
         800,
         600,
         {"Stamp(5,5:3);"},
         move(10, 0),
         {"Stamp(15,5:3);"}},
    });
}

TEST(Transforms, LinesThatAreNoCommandStayExactly) {
    const std::vector<std::string> lines = {
        "Break", "Slide", "slide", "Lnie(1,2,3,4:0:5);", "", "   ", "Break(1,2)", "(((:::", ";"};
    for (const Op& op :
         {move(10, 10), zoom(20, 20), flip(true), flip(false), rotate(45), invert(), center()}) {
        Fixture f(800, 600, lines);
        op(f.drawing);
        EXPECT_EQ(f.lines(), lines);
    }
}

TEST(Transforms, Center) {
    runCases({
        {"worked example 800 x 595",
         800,
         595,
         {"Line(100,100,300,202:0:5);"},
         center(),
         {"Line(300,246,500,348:0:5);"}},
        {"147.5 rounds to the even 148",
         800,
         597,
         {"Line(100,100,300,202:0:5);"},
         center(),
         {"Line(300,248,500,350:0:5);"}},
        {"fills are moved but give no point; stamp extent ignored",
         800,
         600,
         {"Fill(1,1:0);", "Stamp(10,10:3:50);"},
         center(),
         {"Fill(391,291:0);", "Stamp(400,300:3:50);"}},
        {"ellipse centre only",
         800,
         600,
         {"Ellipse(0,0,500,500:0:0:5);"},
         center(),
         {"Ellipse(400,300,500,500:0:0:5);"}},
        {"already centred: rewritten in place",
         800,
         600,
         {"Line(300,200,500,400.0:0:5);"},
         center(),
         {"Line(300,200,500,400:0:5);"}},
        {"no anchor point: nothing changes",
         800,
         600,
         {"Break", "Fill(1.50,2:0);"},
         center(),
         {"Break", "Fill(1.50,2:0);"}},
    });
}

TEST(Transforms, CenterCountsVisibleLinesButMovesAll) {
    Fixture f(800, 595,
              {"Break", "Line(100,100,300,202:0:5);", "Break", "Line(5000,5000,6000,6000:0:5);"},
              2);
    int x = 0, y = 0;
    ASSERT_TRUE(Center_(f.drawing, x, y));
    EXPECT_EQ(x, 200);
    EXPECT_EQ(y, 146);
    Center(f.drawing, f.state.FUndoCount);
    EXPECT_EQ(f.lines()[3], "Line(5200,5146,6200,6146:0:5);");

    Fixture allUndone(800, 600, {"Break", "Line(1,2,3,4:0:5);"}, 2);
    EXPECT_FALSE(Center_(allUndone.drawing, x, y));
    Center(allUndone.drawing, 2);
    EXPECT_EQ(allUndone.lines()[1], "Line(1,2,3,4:0:5);");

    // An undo count outside 0..Count (a renderer given a bad --undo) reads no line beyond.
    allUndone.state.FUndoCount = 9;
    EXPECT_FALSE(Center_(allUndone.drawing, x, y));
    allUndone.state.FUndoCount = -3;
    EXPECT_TRUE(Center_(allUndone.drawing, x, y));
    EXPECT_EQ(x, 398);
}

TEST(Transforms, Zoom) {
    runCases({
        {"first pass about the origin",
         800,
         595,
         {"Line(100,100,300,200:255:5);"},
         zoomAtOrigin(11, 11),
         {"Line(110,110,330,220:255:5.5);"}},
        {"worked example, pivot 400, 297.5",
         800,
         595,
         {"Line(100,100,300,200:255:5);"},
         zoom(11, 11),
         {"Line(70,80.25,290,190.25:255:5.5);"}},
        {"stamp half size scales by ZX, index stays",
         0,
         0,
         {"Stamp(0,0:4:16);"},
         zoomAboutOrigin(11, 11),
         {"Stamp(0,0:4:17.6);"}},
        {"zoom out with shift",
         0,
         0,
         {"Stamp(0,0:4:16);", "Line(0,0,0,0:7:1);"},
         zoomAboutOrigin(5, 5),
         {"Stamp(0,0:4:8);", "Line(0,0,0,0:7:0.5);"}},
        {"ellipse radii by ZX and ZY, angle and colour stay",
         0,
         0,
         {"Ellipse(10,10,100,50:30:255:5);"},
         zoomAboutOrigin(20, 10),
         {"Ellipse(20,10,200,50:30:255:10);"}},
        {"pivot point stays",
         800,
         595,
         {"Fill(400,297.5:0);"},
         zoom(20, 20),
         {"Fill(400,297.5:0);"}},
        {"not a number: 0, then the shift",
         800,
         600,
         {"Fill(x,:0);"},
         zoom(20, 20),
         {"Fill(-400,-300:0);"}},
        {"2 then 0.5 restores",
         800,
         595,
         {"Line(13,17.5,300,-40:255:3);"},
         [](Drawing& d) {
             zoom(20, 20)(d);
             zoom(5, 5)(d);
         },
         {"Line(13,17.5,300,-40:255:3);"}},
        {"short stamp gains its half size, scaled from 16",
         0,
         0,
         {"Stamp(5,5:3);"},
         zoomAtOrigin(11, 11),
         {"Stamp(5.5,5.5:3:17.6);"}},
        {"short stamp without the semicolon",
         0,
         0,
         {"Stamp(5,5:3)"},
         zoomAboutOrigin(20, 20),
         {"Stamp(10,10:3:32)"}},
        {"full stamp missing its closing keeps reading word 5",
         0,
         0,
         {"Stamp(5,5:3:8"},
         zoomAboutOrigin(20, 20),
         {"Stamp(10,10:3:16"}},
    });
}

TEST(Transforms, FlipAndRotate) {
    runCases({
        {"flip horizontal",
         800,
         595,
         {"Line(100,100,300,200:255:5);"},
         flip(true),
         {"Line(700,100,500,200:255:5);"}},
        {"flip vertical",
         800,
         595,
         {"Line(100,100,300,200:255:5);"},
         flip(false),
         {"Line(100,495,300,395:255:5);"}},
        {"size - x: the left edge goes to x = W",
         800,
         600,
         {"Fill(0,0:0);", "Stamp(1,2:3:4);"},
         flip(true),
         {"Fill(800,0:0);", "Stamp(799,2:3:4);"}},
        {"ellipse angle negated",
         800,
         600,
         {"Ellipse(200,300,100,50:30:255:5);"},
         flip(true),
         {"Ellipse(600,300,100,50:-30:255:5);"}},
        {"angle 0 becomes -0",
         800,
         600,
         {"Ellipse(200,300,100,50:0:255:5);"},
         flip(false),
         {"Ellipse(200,300,100,50:-0:255:5);"}},
        {"flipping twice restores, angle included",
         800,
         600,
         {"Ellipse(200.5,300,100,50:0:255:5);", "Line(1,2,3,4:5:6);"},
         [](Drawing& d) {
             flip(true)(d);
             flip(true)(d);
         },
         {"Ellipse(200.5,300,100,50:0:255:5);", "Line(1,2,3,4:5:6);"}},
        {"not a number: flip writes Size",
         800,
         600,
         {"Fill(,q:0);"},
         flip(false),
         {"Fill(,600:0);"}},
        {"centre point stays exactly",
         800,
         600,
         {"Fill(400,300:0);"},
         rotate(45),
         {"Fill(400,300:0);"}},
        {"ellipse angle minus the turn, never reduced",
         800,
         600,
         {"Ellipse(400,300,10,10:0:0:1);"},
         rotate(2, 180),
         {"Ellipse(400,300,10,10:-360:0:1);"}},
        {"quarter turn clockwise on screen",
         800,
         600,
         {"Line(500,300,400,200:0:1);"},
         rotate(90),
         {"Line(400,400,500,300:0:1);"}},
    });
}

TEST(Transforms, RotateNumbers) {
    Fixture f(800, 600, {"Stamp(500,300:1:16);", "Line(0,0,800,600:0:5);"});
    Rotate(f.drawing, 0, 45);
    const std::string stamp = f.lines()[0];
    EXPECT_NEAR(static_cast<double>(num(stamp, 2)), 470.71, 0.005) << stamp;
    EXPECT_NEAR(static_cast<double>(num(stamp, 3)), 370.71, 0.005) << stamp;
    EXPECT_EQ(StrWordExtract(stamp, 5, ScriptSeparators, true), "16");
    EXPECT_EQ(stamp, "Stamp(470.710678118655,370.710678118655:1:16);");

    Rotate(f.drawing, 0, -45);
    for (const auto& [line, expected] :
         std::vector<std::pair<std::string, std::vector<long double>>>{
             {f.lines()[0], {500, 300}}, {f.lines()[1], {0, 0, 800, 600}}}) {
        for (size_t k = 0; k < expected.size(); ++k)
            EXPECT_NEAR(static_cast<double>(num(line, static_cast<int>(k) + 2)),
                        static_cast<double>(expected[k]), 1e-9)
                << line;
    }

    long double x = 3, y = 4;
    TurnPoint(x, y, 0, 0, 180);
    EXPECT_NEAR(static_cast<double>(x), -3, 1e-15);
    EXPECT_NEAR(static_cast<double>(y), -4, 1e-15);
}

TEST(Transforms, Invert) {
    EXPECT_EQ(ComplementColor(255), 16776960);
    EXPECT_EQ(ComplementColor(8421504), 8355711);
    EXPECT_EQ(ComplementColor(-1), 0);
    EXPECT_EQ(ComplementColor(0), 16777215);
    runCases({
        {"colours of line, fill, ellipse; stamp and positions stay",
         800,
         600,
         {"Line(10,20,30,40:0:5);", "Fill(100,100:255);", "Ellipse(1,2,3,4:5:8421504:6);",
          "Stamp(1.50,2:3:4);"},
         invert(),
         {"Line(10,20,30,40:16777215:5);", "Fill(100,100:16776960);",
          "Ellipse(1,2,3,4:5:8355711:6);", "Stamp(1.50,2:3:4);"}},
        {"twice restores",
         800,
         600,
         {"Line(10,20,30,40:0:5);"},
         [](Drawing& d) {
             invert()(d);
             invert()(d);
         },
         {"Line(10,20,30,40:0:5);"}},
        {"high bits lost; not an integer reads black",
         800,
         600,
         {"Fill(0,0:-1);", "Fill(0,0: 255.0 );", "Fill(0,0:99999999999);"},
         invert(),
         {"Fill(0,0:0);", "Fill(0,0:16777215);", "Fill(0,0:16777215);"}},
    });
}

TEST(Transforms, UndoneLinesTransformedStateUntouched) {
    const std::vector<std::string> in = {"Break", "Line(0,0,10,10:0:5);", "Break", "Fill(1,1:0);"};
    for (const Op& op :
         {move(10, 10), zoom(20, 20), flip(true), flip(false), rotate(90), invert(), center()}) {
        Fixture f(800, 600, in, 2);
        f.state.FPlayIndex = 3;
        f.state.FModified = true;
        op(f.drawing);
        ASSERT_EQ(f.state.FScript.count(), 4);
        EXPECT_NE(f.lines()[3], in[3]) << "the undone fill is transformed too";
        EXPECT_EQ(f.state.FUndoCount, 2);
        EXPECT_EQ(f.state.FPlayIndex, 3);
        EXPECT_TRUE(f.state.FModified);
    }
    Fixture empty(800, 600, {});
    Move(empty.drawing, 0, 10, 10);
    EXPECT_TRUE(empty.state.FScript.empty());
    EXPECT_FALSE(empty.state.FModified);
}

TEST(Transforms, PerLineOperationsIgnoreIndexesBeyondTheScript) {
    Script s;
    s.append("Fill(1,1:0);");
    Move_(s, 1, 5, 5);
    Move_(s, -1, 5, 5);
    Zoom_(s, 7, 2, 2);
    Mirror_(s, 1, 5, true);
    Rotate_(s, 1, 5, 0, 0);
    Invert_(s, 1);
    EXPECT_EQ(s.lines(), std::vector<std::string>{"Fill(1,1:0);"});
}

TEST(Transforms, RunawayValuesKeepTheTextValid) {
    Fixture f(800, 600,
              {"Line(1,2,3,4:255:5);", "Stamp(5,5:3);", "Ellipse(9,9,9,9:9:9:9);",
               "Fill(1e4000,-1e4000:0);"});
    const auto check = [&](const char* when) {
        for (const std::string& line : f.lines()) {
            std::string lower = line;
            for (char& ch : lower) ch = static_cast<char>(std::tolower(ch));
            EXPECT_EQ(lower.find("inf"), std::string::npos) << when << ": " << line;
            EXPECT_EQ(lower.find("nan"), std::string::npos) << when << ": " << line;
            const int words = StrWordCount(line, ScriptSeparators);
            for (int n = 2; n < words; ++n) num(line, n);
        }
    };
    for (int i = 0; i < 120; ++i) Zoom(f.drawing, 0, 20, 20, 400, 300); // past 2^100
    check("zoomed");
    for (int i = 0; i < 20; ++i) Zoom(f.drawing, 0, 1e300L, 1e300L, 400, 300);
    check("saturated");
    Rotate(f.drawing, 0, 45);
    Move(f.drawing, 0, 1, 1);
    Mirror(f.drawing, 0, 800, true);
    check("turned");
    EXPECT_EQ(f.state.FScript.count(), 4);
}

TEST(Transforms, HostileLinesNeverFail) {
    const std::vector<std::string> hostile = {
        "Line(((((",
        "Ellipse",
        "Stamp(",
        "Fill(1",
        "Line(1e99999,nan,inf,-inf:x:y);",
        "Ellipse(0x10,1,,,:--5:+-3:1e:);",
        "Stamp(\t7\r,\x01"
        "8:99999999999999999999:-1e-99999);",
        "Fill(" + std::string(100000, '9') + "," + std::string(5000, ',') + ");",
        "line:1:2:3:4:5:6:7:8:9:10:11:12",
    };
    const auto separators = [](const std::string& line) {
        return std::count_if(line.begin(), line.end(), [](char ch) {
            return ScriptSeparators.find(ch) != std::string_view::npos;
        });
    };
    for (const Op& op :
         {move(10, 10), zoom(11, 11), flip(true), flip(false), rotate(45), invert(), center()}) {
        Fixture f(800, 600, hostile);
        op(f.drawing);
        ASSERT_EQ(f.state.FScript.count(), static_cast<int>(hostile.size()));
        for (size_t i = 0; i < hostile.size(); ++i) {
            const std::string out = f.lines()[i];
            EXPECT_EQ(separators(out), separators(hostile[i])) << out.substr(0, 80);
            EXPECT_LE(out.size(), hostile[i].size() + 200) << out.substr(0, 80);
        }
    }
}

namespace {
class CountingHost : public ReplayHost {
public:
    int rebuilds = 0;
    void removeAllThumbnails() override { ++rebuilds; }
};
} // namespace

// Every transform ends with Draw(N, true): the strip is rebuilt and the canvas shows the
// rewritten lines up to the first undone one.
TEST(Transforms, RenderWithTheUndoCountAndRebuild) {
    const QRgb red = qRgb(255, 0, 0), cyan = qRgb(0, 255, 255), white = qRgb(255, 255, 255);
    struct Case {
        const char* name;
        Op op;
        std::vector<std::string> in;
        QPoint at;
        QRgb colour;
    } cases[] = {
        {"move", move(20, 0), {"Line(10,10,20,10:255:3);"}, {35, 10}, red},
        {"move leaves the old place white",
         move(20, 0),
         {"Line(10,10,20,10:255:3);"},
         {15, 10},
         white},
        {"zoom", zoom(20, 20), {"Line(40,30,45,30:255:3);"}, {35, 20}, red},
        {"flip", flip(true), {"Line(10,10,20,10:255:3);"}, {85, 10}, red},
        {"rotate", rotate(180), {"Line(10,10,20,10:255:3);"}, {85, 70}, red},
        {"center", center(), {"Line(10,10,20,10:255:3);"}, {50, 40}, red},
        {"invert, the undone fill left out",
         invert(),
         {"Fill(0,0:255);", "Break", "Fill(0,0:65280);"},
         {50, 40},
         cyan},
    };
    for (const Case& c : cases) {
        EditorState state;
        FakeStamps stamps;
        CountingHost host;
        RandomSource random;
        Drawing drawing(state, stamps, host, random);
        drawing.resetCanvas(100, 80);
        for (const auto& l : c.in) state.FScript.append(l);
        state.FUndoCount = c.in.size() > 1 ? 2 : 0;
        c.op(drawing);
        EXPECT_EQ(host.rebuilds, 1) << c.name;
        EXPECT_EQ(drawing.image().pixel(c.at), c.colour) << c.name;
    }
}
