/*
 * Tests the geometric and colour rewrites of script lines: move, zoom, flip, rotate, centre and
 * invert. Small factory functions return an operation that runs on a Fixture, so one table can
 * pair an input script with an operation and the exact text expected afterwards. Exact text
 * matters because the rewrite works on words in place and must leave the other words and the
 * separators alone. Later tests cover undone lines, unreadable and extreme numbers, and the
 * picture rendered after a transform.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/drawing_fixture.h"
#include "transforms/transform_ops.h"
#include "transforms/transforms.h"

using namespace crayonix;

namespace {

// A drawing on a canvas of the given size holding the given script, transformed as the
// window transforms it: a rewrite of a copy that the document takes, then rendered.
struct Fixture : test::Drawing {
    Fixture(int w, int h, std::vector<std::string> in, int undo = 0) : Drawing(w, h) {
        Script s;
        for (auto& l : in) s.append(std::move(l));
        load(std::move(s), undo);
    }
    /// Every line rewritten by rewriteLine(script, index).
    template <class F> void eachLine(const char* op, F rewriteLine) {
        replay.transform(
            [rewriteLine](Script& s) {
                for (int i = 0; i < s.count(); ++i) rewriteLine(s, i);
            },
            op);
    }
    // Half sizes are kept as fractions: a height of 595 has its middle at 297.5, and integer
    // division would shift every zoom and turn by half a pixel.
    long double halfWidth() const { return canvas.width() * 0.5L; }
    long double halfHeight() const { return canvas.height() * 0.5L; }
};

using Op = std::function<void(Fixture&)>;

// One table row: the canvas size, the script before, the operation, and the exact lines expected
// after it.
struct Case {
    const char* name;
    int w, h;
    std::vector<std::string> in;
    Op op;
    std::vector<std::string> out;
};

// Each case gets its own Fixture, so no case sees the script left by another. The name is printed
// on failure to tell the cases apart.
void runCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        Fixture f(c.w, c.h, c.in);
        c.op(f);
        EXPECT_EQ(f.lines(), c.out) << c.name;
    }
}

// The steps are captured by value because the returned Op runs long after this call has ended.
Op move(long double dx, long double dy) {
    return
        [=](Fixture& f) { f.eachLine("move", [=](Script& s, int i) { moveLine(s, i, dx, dy); }); };
}
// Uses zoomLines, which scales and then shifts so that (cx, cy) stays in place. Without centre the
// pivot is (0, 0) and the shift is nothing. Factors are in tenths, so 11 means 1.1.
Op zoomAbout(long double zx, long double zy, bool centre) {
    return [=](Fixture& f) {
        const long double cx = centre ? f.halfWidth() : 0, cy = centre ? f.halfHeight() : 0;
        f.replay.transform([=](Script& s) { zoomLines(s, zx, zy, cx, cy); }, "zoom");
    };
}
Op zoom(long double zx, long double zy) {
    return zoomAbout(zx, zy, true);
}
Op zoomAboutOrigin(long double zx, long double zy) {
    return zoomAbout(zx, zy, false);
}
// Only the scaling of single lines through zoomLine, with no pivot. This lets the first half of a
// zoom be checked apart from the shift that follows.
Op zoomAtOrigin(long double zx, long double zy) {
    return
        [=](Fixture& f) { f.eachLine("zoom", [=](Script& s, int i) { zoomLine(s, i, zx, zy); }); };
}
// A flip needs just one extent: the width mirrors x and the height mirrors y.
Op flip(bool horizontal) {
    return [=](Fixture& f) {
        const int size = horizontal ? f.canvas.width() : f.canvas.height();
        f.eachLine("flip", [=](Script& s, int i) { flipLine(s, i, size, horizontal); });
    };
}
// With times above 1 the turn is repeated as separate transforms, each reading the text that the
// one before wrote, so rounding and angles add up as they would for a user.
Op rotate(int angle, int times = 1) {
    return [=](Fixture& f) {
        const long double cx = f.halfWidth(), cy = f.halfHeight();
        for (int k = 0; k < times; ++k)
            f.eachLine("rotate", [=](Script& s, int i) { rotateLine(s, i, angle, cx, cy); });
    };
}
// The undo count and canvas size are read when the operation runs, not when it is created, so they
// belong to the fixture it is applied to.
Op center() {
    return [](Fixture& f) {
        std::string error;
        f.replay.transform(
            transformRewrite(f.document.undoCount(), f.canvas.size(), "center", error), "center");
    };
}
Op invert() {
    return [](Fixture& f) { f.eachLine("invert", [](Script& s, int i) { invertLine(s, i); }); };
}

// Reads word n of a line as a number, counting the command name as word 1. An unreadable word
// fails the test but does not stop it, and the value then returned means nothing.
long double num(const std::string& line, int n) {
    long double v = 0;
    EXPECT_TRUE(readNumber(extractWord(line, n, ScriptSeparators, true), v)) << line;
    return v;
}

} // namespace

// Coordinates are read, shifted and written again in one form, so 20.0 becomes 20 and 1e1 becomes
// 10; an unreadable word counts as 0 and ends up as the step. Results are rounded to 15
// significant digits: 1e15 - 0.4 is 999999999999999.6 and is written 1E15. 0.00001 still stays in
// plain form, while 1.5e-7 takes an exponent.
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

// Lines that are not drawing commands must survive byte for byte, including blanks, misspelt names
// and bare separators. Centring finds no point among them and so does nothing.
TEST(Transforms, LinesThatAreNoCommandStayExactly) {
    const std::vector<std::string> lines = {
        "Break", "Slide", "slide", "Lnie(1,2,3,4:0:5);", "", "   ", "Break(1,2)", "(((:::", ";"};
    for (const Op& op :
         {move(10, 10), zoom(20, 20), flip(true), flip(false), rotate(45), invert(), center()}) {
        Fixture f(800, 600, lines);
        op(f);
        EXPECT_EQ(f.lines(), lines);
    }
}

// The shift is the canvas centre less the middle of the extent, rounded to a whole number with
// halves going to the even one. For height 595 it is 297.5 - 151 = 146.5, which becomes 146; for
// 597 it is 147.5, which becomes 148. A shift of 0 still rewrites 400.0 as 400, whereas a script
// without an anchor point is not rewritten at all, so 1.50 stays.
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

// The far line is undone and must not affect the shift, which is (200, 146) from the first line
// alone. It is still moved by that shift, to (5200, 5146).
TEST(Transforms, CenterCountsVisibleLinesButMovesAll) {
    Fixture f(800, 595,
              {"Break", "Line(100,100,300,202:0:5);", "Break", "Line(5000,5000,6000,6000:0:5);"},
              2);
    int x = 0, y = 0;
    ASSERT_TRUE(centerShift(f.script(), f.document.undoCount(), 800, 595, x, y));
    EXPECT_EQ(x, 200);
    EXPECT_EQ(y, 146);
    center()(f);
    EXPECT_EQ(f.lines()[3], "Line(5200,5146,6200,6146:0:5);");

    // Both lines are undone, so there is no visible point: centerShift returns false and the text
    // stays as it was.
    Fixture allUndone(800, 600, {"Break", "Line(1,2,3,4:0:5);"}, 2);
    EXPECT_FALSE(centerShift(allUndone.script(), 2, 800, 600, x, y));
    center()(allUndone);
    EXPECT_EQ(allUndone.lines()[1], "Line(1,2,3,4:0:5);");

    // An undo count outside 0..Count (a renderer given a bad --undo) reads no line beyond.
    EXPECT_FALSE(centerShift(allUndone.script(), 9, 800, 600, x, y));
    EXPECT_TRUE(centerShift(allUndone.script(), -3, 800, 600, x, y));
    EXPECT_EQ(x, 398);
}

// Scaling comes first and the shift second. For factor 1.1 about (400, 297.5), x = 100 becomes 110
// and then 110 + 400 - 440 = 70; y = 100 becomes 110 + 297.5 - 327.25 = 80.25. Pen widths and
// stamp sizes follow the x factor. A short stamp has no size word, so one is added from the
// default 16, giving 17.6. Cases with a 0 by 0 canvas zoom about the origin and do not use the
// size.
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
         [](Fixture& d) {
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

// A flip maps x to size - x, so 0 goes to 800 and not to the last column, 799. An ellipse's angle
// changes sign in its text, which turns 0 into -0, and a second flip removes the sign again. An
// unreadable coordinate counts as 0 and becomes the full size, while the word of the other axis is
// not touched: the empty x stays empty in a vertical flip.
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
         [](Fixture& d) {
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
    rotate(45)(f);
    const std::string stamp = f.lines()[0];
    EXPECT_NEAR(static_cast<double>(num(stamp, 2)), 470.71, 0.005) << stamp;
    EXPECT_NEAR(static_cast<double>(num(stamp, 3)), 370.71, 0.005) << stamp;
    EXPECT_EQ(extractWord(stamp, 5, ScriptSeparators, true), "16");
    // The text holds 15 significant digits, which fixes how much precision is left for turning
    // back.
    EXPECT_EQ(stamp, "Stamp(470.710678118655,370.710678118655:1:16);");

    // Turning back reads the rounded text, so the original points return only to within a
    // tolerance, not exactly.
    rotate(-45)(f);
    for (const auto& [line, expected] :
         std::vector<std::pair<std::string, std::vector<long double>>>{
             {f.lines()[0], {500, 300}}, {f.lines()[1], {0, 0, 800, 600}}}) {
        // k counts from 0 while the first coordinate is word 2, hence the offset.
        for (size_t k = 0; k < expected.size(); ++k)
            EXPECT_NEAR(static_cast<double>(num(line, static_cast<int>(k) + 2)),
                        static_cast<double>(expected[k]), 1e-9)
                << line;
    }

    long double x = 3, y = 4;
    // turnPoint changes x and y in place; half a turn about the origin negates both.
    turnPoint(x, y, 0, 0, 180);
    EXPECT_NEAR(static_cast<double>(x), -3, 1e-15);
    EXPECT_NEAR(static_cast<double>(y), -4, 1e-15);
}

// The complement is 16777215 less the low 24 bits, so 255 gives 16776960, and -1, with all bits
// set, gives 0. A colour that does not read as an int, such as 255.0 or 99999999999, counts as 0
// and becomes 16777215. Since just the colour word is rewritten, 1.50 in the stamp keeps its form.
TEST(Transforms, Invert) {
    EXPECT_EQ(complementColor(255), 16776960);
    EXPECT_EQ(complementColor(8421504), 8355711);
    EXPECT_EQ(complementColor(-1), 0);
    EXPECT_EQ(complementColor(0), 16777215);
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
         [](Fixture& d) {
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

// Undone lines must be transformed with the rest, because a redo would otherwise bring them back
// at their old place or in their old colour. The undo count itself stays the same, and the
// document becomes modified.
TEST(Transforms, UndoneLinesTransformedStateUntouched) {
    const std::vector<std::string> in = {"Break", "Line(0,0,10,10:0:5);", "Break", "Fill(1,1:0);"};
    for (const Op& op :
         {move(10, 10), zoom(20, 20), flip(true), flip(false), rotate(90), invert(), center()}) {
        Fixture f(800, 600, in, 2);
        op(f);
        ASSERT_EQ(f.document.script().count(), 4);
        EXPECT_NE(f.lines()[3], in[3]) << "the undone fill is transformed too";
        EXPECT_EQ(f.document.undoCount(), 2);
        EXPECT_TRUE(f.document.isModified());
    }
    Fixture empty(800, 600, {});
    // clear gives an unmodified empty document. A transform without lines must not mark it as
    // modified.
    empty.document.clear(QSize(800, 600));
    move(10, 10)(empty);
    EXPECT_TRUE(empty.document.script().empty());
    EXPECT_FALSE(empty.document.isModified());
}

// With one line, 0 is the sole valid index. One past the end, a negative and a larger index must
// each leave the script as it is.
TEST(Transforms, PerLineOperationsIgnoreIndexesBeyondTheScript) {
    Script s;
    s.append("Fill(1,1:0);");
    moveLine(s, 1, 5, 5);
    moveLine(s, -1, 5, 5);
    zoomLine(s, 7, 2, 2);
    flipLine(s, 1, 5, true);
    rotateLine(s, 1, 5, 0, 0);
    invertLine(s, 1);
    EXPECT_EQ(s.lines(), std::vector<std::string>{"Fill(1,1:0);"});
}

// Text such as inf or nan would not read back as a coordinate, so results beyond the number range
// must be written as finite values. The last line starts at 1e4000, far above the range of a
// double.
TEST(Transforms, RunawayValuesKeepTheTextValid) {
    Fixture f(800, 600,
              {"Line(1,2,3,4:255:5);", "Stamp(5,5:3);", "Ellipse(9,9,9,9:9:9:9);",
               "Fill(1e4000,-1e4000:0);"});
    // Lower-casing finds the words in whatever case they might be written. Reading through num
    // then proves that each checked word still parses; the loop starts at 2 to skip the command
    // name.
    const auto check = [&](const char* when) {
        for (const std::string& line : f.lines()) {
            std::string lower = line;
            for (char& ch : lower) ch = static_cast<char>(std::tolower(ch));
            EXPECT_EQ(lower.find("inf"), std::string::npos) << when << ": " << line;
            EXPECT_EQ(lower.find("nan"), std::string::npos) << when << ": " << line;
            const int words = wordCount(line, ScriptSeparators);
            for (int n = 2; n < words; ++n) num(line, n);
        }
    };
    for (int i = 0; i < 120; ++i) zoom(20, 20)(f); // past 2^100
    check("zoomed");
    // Given in tenths, 1e300 is a factor of 1e299; twenty passes multiply to about 1e5980, beyond
    // even an 80-bit long double.
    for (int i = 0; i < 20; ++i) zoom(1e300L, 1e300L)(f);
    check("saturated");
    // Turning, moving and flipping the saturated values adds and subtracts huge numbers, which is
    // where infinity less infinity would produce nan.
    rotate(45)(f);
    move(1, 1)(f);
    flip(true)(f);
    check("turned");
    EXPECT_EQ(f.document.script().count(), 4);
}

// Malformed commands may have their numbers replaced, but a rewrite must not add or lose a
// separator, since that would change which word is which. The length limit catches a value written
// out with a long run of digits.
TEST(Transforms, HostileLinesNeverFail) {
    // One literal is split after \x01 because a hex escape takes every hex digit that follows and
    // would swallow the 8.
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
        op(f);
        // A transform must not drop or add lines, and the loop below pairs outputs with inputs by
        // index.
        ASSERT_EQ(f.document.script().count(), static_cast<int>(hostile.size()));
        for (size_t i = 0; i < hostile.size(); ++i) {
            const std::string out = f.lines()[i];
            EXPECT_EQ(separators(out), separators(hostile[i])) << out.substr(0, 80);
            EXPECT_LE(out.size(), hostile[i].size() + 200) << out.substr(0, 80);
        }
    }
}

// Every transform ends with a render with rebuild: the strip is made again and the canvas
// shows the rewritten lines up to the first undone one.
TEST(Transforms, RenderWithTheUndoCountAndRebuild) {
    // The script's colour numbers hold red in the low byte, so 255 draws red, and its complement
    // 16776960 draws cyan.
    const QRgb red = qRgb(255, 0, 0), cyan = qRgb(0, 255, 255), white = qRgb(255, 255, 255);
    // The positions follow from the 100 by 80 canvas with its centre at (50, 40). Zooming by 2
    // takes x = 40 and 45 to 30 and 40 and y = 30 to 20, so (35, 20) lies on the line. Flipping
    // takes 10 to 20 onto 90 to 80, which covers x = 85.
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
        // The script with several lines gets an undo count of 2, hiding its Break and second fill.
        // If the render ignored that count, the later fill would cover the cyan.
        Fixture f(100, 80, c.in, c.in.size() > 1 ? 2 : 0);
        f.frames.append(QImage(4, 4, QImage::Format_RGB32)); // a thumbnail the render drops
        c.op(f);
        EXPECT_TRUE(f.frames.isEmpty()) << c.name;
        EXPECT_EQ(f.canvas.image().pixel(c.at), c.colour) << c.name;
    }
}
