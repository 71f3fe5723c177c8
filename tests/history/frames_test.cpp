#include <gtest/gtest.h>

#include "history/frames.h"
#include "tests/engine/drawing_fixture.h"

using namespace crayonix;

namespace {

struct FramesRig {
    test::Drawing d{40, 30};
    int opened = 0;
    Frames frames{d.document, d.canvas, d.replay, d.frames, [this] { ++opened; }};
};

} // namespace

// Add Frame ends redo, writes the marker pair, adds a thumbnail of the canvas and opens the
// strip; the modified flag stays.
TEST(Frames, AddFrameWritesMarkerAndOpensStrip) {
    FramesRig rig;
    rig.d.load({"Break", "Line(1,1,5,5:0:1)", "Break", "Line(2,2,6,6:0:1)"}, 2);
    rig.frames.addFrame();
    EXPECT_EQ(rig.d.script().toText(), "Break\nLine(1,1,5,5:0:1)\nBreak\nSlide\n");
    EXPECT_EQ(rig.d.document.undoCount(), 0);
    ASSERT_EQ(rig.d.frames.count(), 1);
    EXPECT_EQ(rig.d.frames.picture(0), FrameList::pictureOf(rig.d.canvas.image()));
    EXPECT_EQ(rig.opened, 1);

    rig.frames.addFrame();
    EXPECT_EQ(rig.d.script().count(), 6);
    EXPECT_EQ(rig.d.frames.count(), 2);

    FramesRig empty;
    empty.frames.addFrame();
    EXPECT_EQ(empty.d.script().toText(), "Break\nSlide\n");
    EXPECT_EQ(empty.d.frames.count(), 1);
    EXPECT_FALSE(empty.d.document.isModified());
}

// A press previews from white: the picture under the strokes is gone for good.
TEST(Frames, APressPaintsOverThePictureUnderTheStrokes) {
    FramesRig rig;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::green);
    rig.d.document.open(picture, "picture.png");
    rig.frames.addFrame();
    rig.frames.press(0);
    EXPECT_TRUE(rig.d.document.background().isNull());
    EXPECT_EQ(rig.d.canvas.image().pixel(5, 5), qRgb(255, 255, 255));
    rig.frames.release();
    EXPECT_EQ(rig.d.canvas.image().pixel(5, 5), qRgb(255, 255, 255));
}
