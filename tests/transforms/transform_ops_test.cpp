/*
 * Tests the textual transform operations, such as a move or zoom given as a string. An operation
 * is parsed into a rewrite function, which either goes through the drawing's replay or is applied
 * to a bare script; both ways must produce the same lines. Strings that do not parse must give a
 * message and leave the script as it was. The undo count and canvas size matter because centring
 * looks only at visible lines and several operations turn or scale about the canvas centre.
 */
#include <gtest/gtest.h>

#include "tests/engine/drawing_fixture.h"

#include <QImage>
#include <string>
#include <vector>

#include "transforms/transform_ops.h"

using namespace crayonix;

namespace {

// A drawing holding lines, transformed as the window's actions do it.
struct Sheet : test::Drawing {
    explicit Sheet(std::vector<std::string> in, int w = 800, int h = 600, int undo = 0)
        : Drawing(w, h) {
        Script s;
        for (auto& l : in) s.append(std::move(l));
        load(std::move(s), undo);
    }
    // transformRewrite gets the undo count and size as they are now and returns an empty function
    // for a bad operation, with the reason in error. Returning before replay.transform is what
    // keeps the drawing unchanged in that case.
    bool apply(const std::string& op, std::string& error) {
        auto rewrite = transformRewrite(document.undoCount(), canvas.size(), op, error);
        if (!rewrite) return false;
        replay.transform(std::move(rewrite), op);
        return true;
    }
};

} // namespace

// The canvas is 800 by 600, so the pivot is (400, 300). Zoom is given in tenths: zoom:20 doubles,
// so x = 300 becomes 400 + (300 - 400) * 2 = 200. rotate:-450 has the effect of -90 on a point,
// taking (500, 300) to (400, 200), yet an ellipse's angle is not reduced, so +360 turns 0 into
// -360.
TEST(TransformOps, EachOpActsAsItsAction) {
    struct Case {
        const char* op;
        std::string in, out;
    } cases[] = {
        {"move:10,-100", "Line(10,20,30,40:255:5);", "Line(20,-80,40,-60:255:5);"},
        {"move:0.5,1e2", "Fill(1,1:0);", "Fill(1.5,101:0);"},
        {"center", "Stamp(10,10:3:50);", "Stamp(400,300:3:50);"},
        {"zoom:20", "Line(300,200,500,400:0:5);", "Line(200,100,600,500:0:10);"},
        {"zoom:5", "Stamp(500,300:1:16);", "Stamp(450,300:1:8);"},
        {"zoom:20,10", "Ellipse(500,400,10,10:0:0:1);", "Ellipse(600,400,20,10:0:0:2);"},
        {"flip-h", "Line(100,100,300,200:255:5);", "Line(700,100,500,200:255:5);"},
        {"flip-v", "Ellipse(1,100,3,4:0:0:1);", "Ellipse(1,500,3,4:-0:0:1);"},
        {"rotate:90", "Line(500,300,400,200:0:1);", "Line(400,400,500,300:0:1);"},
        {"rotate:-450", "Fill(500,300:0);", "Fill(400,200:0);"},
        {"rotate:+360", "Ellipse(400,300,1,1:0:0:1);", "Ellipse(400,300,1,1:-360:0:1);"},
        {"invert", "Fill(100,100:255);", "Fill(100,100:16776960);"},
    };
    for (const Case& c : cases) {
        Sheet canvas({c.in});
        std::string error;
        EXPECT_TRUE(canvas.apply(c.op, error)) << c.op << ": " << error;
        EXPECT_EQ(canvas.document.script().line(0), c.out) << c.op;
    }
}

// With one line undone only the first counts: its middle is (200, 151), so the shift is 400 - 200
// = 200 and 300 - 151 = 149. The undone line moves by the same amount, which keeps it in place
// relative to the rest if it is redone.
TEST(TransformOps, UndoCountReachesCenterAndStaysPut) {
    Sheet canvas({"Line(100,100,300,202:0:5);", "Line(0,0,0,0:0:5);"}, 800, 600, 1);
    std::string error;
    ASSERT_TRUE(canvas.apply("center", error)) << error;
    EXPECT_EQ(canvas.document.script().line(0), "Line(300,249,500,351:0:5);");
    EXPECT_EQ(canvas.document.script().line(1), "Line(200,149,200,149:0:5);");
    EXPECT_EQ(canvas.document.undoCount(), 1);
}

// The cases cover wrong case, missing or extra arguments, blanks, trailing text, non-finite
// numbers, an angle that is fractional or too large for an int, and arguments to operations that
// take none.
TEST(TransformOps, BadOpsFailWithAMessageAndChangeNothing) {
    for (const char* op : {"",
                           "spin",
                           "Move:1,2",
                           "move",
                           "move:1",
                           "move:1,2,3",
                           "move:a,b",
                           "move:1,",
                           "move: 1,2",
                           "move:1,inf",
                           "move:nan,0",
                           "zoom",
                           "zoom:",
                           "zoom:1,2,3",
                           "zoom:x",
                           "rotate:1.5",
                           "rotate:",
                           "rotate:99999999999",
                           "rotate:45deg",
                           "flip-h:1",
                           "center:0",
                           "invert:",
                           "flip"}) {
        Sheet canvas({"Line(10,20,30,40:255:5);"});
        std::string error;
        EXPECT_FALSE(canvas.apply(op, error)) << op;
        EXPECT_NE(error.find("transform"), std::string::npos) << op << ": " << error;
        EXPECT_EQ(canvas.document.script().line(0), "Line(10,20,30,40:255:5);") << op;
    }
}

// The journal replays transforms on the script alone: the same lines as the editor's action,
// with the canvas size and the undo count passed in.
TEST(TransformOps, ScriptOnlyFormRewritesAsTheActionDoes) {
    // The last line reaches (790, 590), far beyond the others. Undoing it changes the extent that
    // center uses, so a wrongly passed undo count would show up as different lines.
    const std::vector<std::string> lines = {"Break",
                                            "Line(10,20,30,45:255:5);",
                                            "Stamp(5,5:3);",
                                            "Ellipse(200,100,40,25:30:16711680:3);",
                                            "Fill(64,80:65280);",
                                            "Slide",
                                            "Line(700,500,790,590:0:9);"};
    for (const char* op : {"move:-10,0.5", "center", "zoom:11", "zoom:5,20", "flip-h", "flip-v",
                           "rotate:2", "rotate:-45", "invert"}) {
        for (const int undo : {0, 1}) {
            Sheet canvas(lines, 640, 480, undo);
            // The copy must be taken before apply changes the drawing, so that both forms start
            // from the same lines.
            Script script = canvas.document.script();
            std::string error;
            ASSERT_TRUE(canvas.apply(op, error)) << op;
            ASSERT_TRUE(applyTransformOpToScript(script, undo, 640, 480, op, error)) << op;
            EXPECT_EQ(script.lines(), canvas.document.script().lines()) << op << " " << undo;
        }
    }
    Script script;
    script.append("Line(1,2,3,4:0:1);");
    std::string error;
    // The script form must also leave its argument alone when the operation is unknown.
    EXPECT_FALSE(applyTransformOpToScript(script, 0, 640, 480, "spin", error));
    EXPECT_EQ(script.line(0), "Line(1,2,3,4:0:1);");
}
