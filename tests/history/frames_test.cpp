#include <gtest/gtest.h>

#include "assets/pictures.h"
#include "history/frames.h"

using namespace crayonix;

namespace {

struct FakeStrip : FrameStripView {
    int thumbnails = 0;
    bool visible = false;
    int toggles = 0;
    int thumbnailCount() const override { return thumbnails; }
    void addThumbnail() override { ++thumbnails; }
    bool stripVisible() const override { return visible; }
    void toggleStrip() override {
        visible = !visible;
        ++toggles;
    }
};

struct FramesRig {
    EditorState state;
    pictures::ResourceStampSource stamps;
    ReplayHost host;
    RandomSource random;
    Drawing drawing{state, stamps, host, random};
    FakeStrip strip;
    Frames frames{drawing, strip};
};

} // namespace

// Add Frame ends redo, writes the marker pair, adds a thumbnail and opens a hidden strip;
// an open strip stays open.
TEST(Frames, AddFrameWritesMarkerAndOpensStrip) {
    FramesRig rig;
    for (const char* l : {"Break", "Line(1,1,5,5:0:1)", "Break", "Line(2,2,6,6:0:1)"})
        rig.state.FScript.append(l);
    rig.state.FUndoCount = 2;
    rig.frames.actSlideExecute();
    EXPECT_EQ(rig.state.FScript.toText(), "Break\nLine(1,1,5,5:0:1)\nBreak\nSlide\n");
    EXPECT_EQ(rig.state.FUndoCount, 0);
    EXPECT_EQ(rig.strip.thumbnails, 1);
    EXPECT_TRUE(rig.strip.visible);

    rig.frames.scbSlideClick();
    EXPECT_EQ(rig.state.FScript.count(), 6);
    EXPECT_EQ(rig.strip.thumbnails, 2);
    EXPECT_TRUE(rig.strip.visible);
    EXPECT_EQ(rig.strip.toggles, 1);
    EXPECT_FALSE(rig.state.FModified);
}

TEST(Frames, AddFrameOnEmptyScript) {
    FramesRig rig;
    rig.frames.actSlideExecute();
    EXPECT_EQ(rig.state.FScript.toText(), "Break\nSlide\n");
    EXPECT_EQ(rig.strip.thumbnails, 1);
    EXPECT_TRUE(rig.strip.visible);
}
