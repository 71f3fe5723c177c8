/*
 * Checks that a random pen colour takes one draw from 250 values per channel and adds 5, so that
 * each channel lies in 5 to 254.
 */
#include <gtest/gtest.h>

#include "engine/colors.h"
#include "engine/random_source.h"
#include "tests/engine/drawing_fixture.h"

using namespace crayonix;

// Red, green and blue are drawn in that order, so a seeded run replays the same colours.
TEST(RandomPenColor, DrawsRedThenGreenThenBlue) {
    test::ScriptedRandom random;
    random.values = {0, 249, 100};
    EXPECT_EQ(randomPenColor(random), makeColor(5, 254, 105));
    EXPECT_EQ(random.asked, (std::vector<int>{250, 250, 250}));
}

TEST(RandomPenColor, EveryChannelSpansFiveTo254) {
    RandomSource random;
    // low starts above and high below what a channel can reach, so both ends must really be drawn;
    // with even draws, 4000 rounds miss one given value about once in nine million.
    int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
    for (int i = 0; i < 4000; ++i) {
        const int c = randomPenColor(random);
        const int channel[3] = {colorRed(c), colorGreen(c), colorBlue(c)};
        for (int k = 0; k < 3; ++k) {
            low[k] = std::min(low[k], channel[k]);
            high[k] = std::max(high[k], channel[k]);
        }
        ASSERT_EQ(c & ~0xFFFFFF, 0);
    }
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(low[k], 5) << k;
        EXPECT_EQ(high[k], 254) << k;
    }
}
