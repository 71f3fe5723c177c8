/*
 * Drives mirror presets, stamp selection, the mirror panel and the folding tool bar, and checks
 * the settings and widget state they leave behind. The free functions work directly on a
 * ToolSettings value. The panel tests click real widgets wired to a MirrorPanelController, which
 * reads that state when the panel opens and writes it back on OK. A counter takes the place of the
 * window's repaint, so a test can tell that a change was announced as well as stored.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "tools/choosers.h"

using namespace crayonix;

TEST(MirrorTags, EveryPresetGivesItsCountAndFlag) {
    struct Case {
        int tag, count;
        bool rotateOnly;
    };
    // A tag is ten times the count, plus 1 when mirrorRotateOnly is to be false: 101 gives count
    // 10 and false, 100 gives count 10 and true. Tag 0 follows the same rule, so switching off
    // leaves the flag true.
    const Case cases[] = {{0, 0, true},  {11, 1, false}, {20, 2, true},   {21, 2, false},
                          {30, 3, true}, {31, 3, false}, {40, 4, true},   {41, 4, false},
                          {50, 5, true}, {51, 5, false}, {60, 6, true},   {61, 6, false},
                          {80, 8, true}, {81, 8, false}, {100, 10, true}, {101, 10, false}};
    // The loop below indexes cases by the size of MirrorTags, so a length mismatch has to stop the
    // test before it reads past the array.
    ASSERT_EQ(std::size(cases), MirrorTags.size());
    for (size_t i = 0; i < MirrorTags.size(); ++i) {
        EXPECT_EQ(MirrorTags[i], cases[i].tag);
        ToolSettings state;
        applyMirrorTag(state, cases[i].tag);
        EXPECT_EQ(state.mirrorCount, cases[i].count) << cases[i].tag;
        EXPECT_EQ(state.mirrorRotateOnly, cases[i].rotateOnly) << cases[i].tag;
    }
}

TEST(Stamps, MultiColourSelectsTheFirstStampOnlyFromAnotherPen) {
    ToolSettings state;
    int firstStamp = 0;
    // selectStamp clears stampMultiColor, so chooseMultiColorStamps must set the flag after this
    // callback has run, or the check for true would fail.
    auto selectFirst = [&] {
        ++firstStamp;
        selectStamp(state, 0);
    };
    state.penMode = PenMode::Normal;
    chooseMultiColorStamps(state, selectFirst);
    EXPECT_EQ(firstStamp, 1);
    EXPECT_EQ(state.penMode, PenMode::Stamp);
    EXPECT_EQ(state.stampIndex, 0);
    EXPECT_TRUE(state.stampMultiColor);

    selectStamp(state, 5); // choosing a stamp ends multi-colour
    EXPECT_FALSE(state.stampMultiColor);
    // The pen is already a stamp here, so the callback stays unused and index 5 survives.
    chooseMultiColorStamps(state, selectFirst);
    EXPECT_EQ(firstStamp, 1);
    EXPECT_EQ(state.stampIndex, 5);
    EXPECT_TRUE(state.stampMultiColor);

    // From another pen it selects the first stamp again, in multi-colour.
    state.penMode = PenMode::Rectangle;
    chooseMultiColorStamps(state, selectFirst);
    EXPECT_EQ(firstStamp, 2);
    EXPECT_EQ(state.penMode, PenMode::Stamp);
    EXPECT_EQ(state.stampIndex, 0);
    EXPECT_TRUE(state.stampMultiColor);
}

TEST(UncheckAll, LeavesNoActionCheckedAndTheGroupExclusive) {
    QActionGroup group(nullptr);
    QAction a("a"), b("b");
    for (QAction* act : {&a, &b}) {
        act->setCheckable(true);
        group.addAction(act);
    }
    a.setChecked(true);
    uncheckAll(&group);
    EXPECT_FALSE(a.isChecked());
    EXPECT_FALSE(b.isChecked());
    EXPECT_EQ(group.exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
    // Reading the policy back is not enough: checking b and then a must uncheck b, which shows
    // that the group still enforces it.
    b.setChecked(true);
    a.setChecked(true);
    EXPECT_FALSE(b.isChecked());
}

namespace {
// Member order matters. The panel comes first, so its child widgets are destroyed before it and
// detach themselves instead of being deleted by their parent. The controller comes last, so it
// goes before the widgets and state it was given.
struct MirrorPanelFixture : ::testing::Test {
    QWidget panel;
    QSpinBox count{&panel};
    QCheckBox doubled{"Double", &panel};
    QCheckBox lines{"Show Lines", &panel};
    QPushButton toggle{"#"}, ok{"OK", &panel}, cancel{"Cancel", &panel};
    QActionGroup group{nullptr};
    QAction presets[2] = {QAction("Off"), QAction("21")};
    ToolSettings state;
    int repaints = 0;
    std::unique_ptr<MirrorPanelController> controller;

    void SetUp() override {
        for (QAction& a : presets) {
            a.setCheckable(true);
            group.addAction(&a);
        }
        // The preset, tag 21 and the lines box are set before the controller exists, so none of
        // this is counted and repaints starts at 0.
        presets[1].setChecked(true);
        applyMirrorTag(state, 21);
        lines.setChecked(true);
        panel.hide();
        controller = std::make_unique<MirrorPanelController>(
            state,
            MirrorPanelController::Widgets{&panel, &count, &doubled, &lines, &toggle, &ok, &cancel,
                                           &group},
            [this] { ++repaints; });
    }
};
} // namespace

TEST_F(MirrorPanelFixture, HashLoadsTheStateAndOkAppliesWithoutAPreset) {
    // A QSpinBox stops at 99 by default, so 1000 shows that the controller sets the range itself.
    EXPECT_EQ(count.maximum(), 1000);
    QTest::mouseClick(&toggle, Qt::LeftButton);
    EXPECT_FALSE(panel.isHidden());
    EXPECT_EQ(count.value(), 2);
    EXPECT_TRUE(doubled.isChecked());

    count.setValue(7);
    QTest::mouseClick(&ok, Qt::LeftButton);
    EXPECT_EQ(state.mirrorCount, 7);
    EXPECT_FALSE(state.mirrorRotateOnly);
    // Typed values need not match a preset, so OK unchecks them all, even the one that was active.
    EXPECT_FALSE(presets[0].isChecked());
    EXPECT_FALSE(presets[1].isChecked());
    EXPECT_TRUE(panel.isHidden());
    EXPECT_EQ(repaints, 1);

    // Count 0 switches the mirror off, but "Off" is not checked.
    QTest::mouseClick(&toggle, Qt::LeftButton);
    count.setValue(0);
    doubled.setChecked(false);
    QTest::mouseClick(&ok, Qt::LeftButton);
    EXPECT_EQ(state.mirrorCount, 0);
    EXPECT_TRUE(state.mirrorRotateOnly);
    EXPECT_FALSE(presets[0].isChecked());
}

TEST_F(MirrorPanelFixture, CancelAndHashDiscardWhatWasTyped) {
    QTest::mouseClick(&toggle, Qt::LeftButton);
    count.setValue(500);
    doubled.setChecked(false);
    QTest::mouseClick(&cancel, Qt::LeftButton);
    EXPECT_TRUE(panel.isHidden());
    EXPECT_EQ(state.mirrorCount, 2);
    EXPECT_FALSE(state.mirrorRotateOnly);
    EXPECT_TRUE(presets[1].isChecked());

    QTest::mouseClick(&toggle, Qt::LeftButton);
    count.setValue(9);
    QTest::mouseClick(&toggle, Qt::LeftButton); // "#" again hides it
    EXPECT_TRUE(panel.isHidden());
    QTest::mouseClick(&toggle, Qt::LeftButton);
    // The 9 typed before hiding is gone because opening reads the state again, where the count is
    // still 2.
    EXPECT_EQ(count.value(), 2); // reloaded from the state
    EXPECT_TRUE(doubled.isChecked());

    count.setValue(5000); // clamped by the spin edit's range
    QTest::mouseClick(&ok, Qt::LeftButton);
    EXPECT_EQ(state.mirrorCount, 1000);
}

TEST_F(MirrorPanelFixture, ShowLinesRepaintsAtOnce) {
    lines.setChecked(false);
    EXPECT_EQ(repaints, 1);
    lines.setChecked(true);
    EXPECT_EQ(repaints, 2);
    EXPECT_EQ(state.mirrorCount, 2);
}

TEST(ToolBarFolder, MoreShowsEveryRowAndLessTwo) {
    // The heights fit 34 per row plus 2, with four items to a row: 20 items fill five rows, 5 * 34
    // + 2 = 172, while the folded bar keeps two, 2 * 34 + 2 = 70. Three items still need one row,
    // giving 36.
    EXPECT_EQ(toolBarHeight(20, false), 70);
    EXPECT_EQ(toolBarHeight(20, true), 172);
    EXPECT_EQ(toolBarHeight(16, true), 138);
    EXPECT_EQ(toolBarHeight(3, true), 36);

    QWidget top;
    QWidget bar(&top);
    QLabel more(&top), less(&top);
    ToolBarFolder folder(&bar, &more, &less, 20);
    folder.collapse();
    top.show();
    EXPECT_EQ(bar.height(), 70);
    EXPECT_TRUE(less.isHidden());
    EXPECT_FALSE(folder.expanded());

    QTest::mouseClick(&more, Qt::LeftButton);
    EXPECT_EQ(bar.height(), 172);
    EXPECT_TRUE(more.isHidden());
    EXPECT_FALSE(less.isHidden());
    EXPECT_TRUE(folder.expanded());

    QTest::mouseClick(&less, Qt::LeftButton);
    EXPECT_EQ(bar.height(), 70);
    EXPECT_FALSE(more.isHidden());
    EXPECT_TRUE(less.isHidden());
}
