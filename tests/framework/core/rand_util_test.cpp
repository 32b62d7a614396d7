/*
 * Checks the random helpers for repeatability, bounds and distribution. The helpers draw from a
 * state that SetRandSeed and an engine restart reset, so the order of calls decides which values a
 * test sees. Bounds are tested with many draws, and shares with 4000 draws and a tolerance. Rules
 * on the upper bound differ between helpers, so they are pinned one by one.
 */
#include "framework/core/maths/rand_util.h"

#include "framework/core/maths/random_generator.h"
#include "support/engine_test.h"

namespace Zanvo {
namespace {

using namespace RandUtil;
using namespace testing;
using RandUtilTest = EngineTest;

TEST(RandomGenerator, GivesThePublishedSequence) {
    RandomGenerator generator(1234567);
    EXPECT_EQ(generator.NextBits(), 6457827717110365317u);
    EXPECT_EQ(generator.NextBits(), 3203168211198807973u);
}

TEST_F(RandUtilTest, ANewEngineOrTheSameSeedRepeatsTheDraws) {
    const std::string first = RandNumString(20);
    // Two successive draws must differ; otherwise the equality after the restart would prove
    // nothing.
    EXPECT_NE(RandNumString(20), first);
    RestartEngine();
    EXPECT_EQ(RandNumString(20), first);

    SetRandSeed(7);
    const std::string seeded = RandBytes(20);
    SetRandSeed(7);
    EXPECT_EQ(RandBytes(20), seeded);
}

TEST_F(RandUtilTest, DrawsKeepToTheirBounds) {
    std::set<int> whole;
    for (int draw = 0; draw < 200; ++draw) {
        whole.insert(RandInt(-1, 2));
        // RandFloat accepts its bounds in either order, whereas RandInt throws when the first is
        // larger.
        EXPECT_THAT(RandFloat(5, 3), AllOf(Ge(3), Le(5)));
        EXPECT_FALSE(glm::any(glm::isinf(RandVector3())));
        EXPECT_FALSE(RandBool(1));
        // One random weight serves both components, so the point lies on the diagonal between the
        // corners.
        const Vec2 point = RandVector2(Vec2{0, 0}, Vec2{2, 2});
        EXPECT_EQ(point.x, point.y);
        EXPECT_EQ(RandDateTime({2020, 1, 1}, {2021, 1, 1}).Year(), 2020);
    }
    EXPECT_THAT(whole, ElementsAre(-1, 0, 1));
    EXPECT_EQ(RandInt(3, 3), 3);
    EXPECT_THROW(RandInt(4, 3), std::invalid_argument);
    EXPECT_THAT(RandNumAndCharString(200, false), MatchesRegex("[0-9a-z]{200}"));
    EXPECT_THAT(RandNumAndCharString(200, true), AllOf(MatchesRegex("[0-9a-zA-Z]{200}"), ContainsRegex("[A-Z]")));
}

TEST_F(RandUtilTest, WholeWeightsFavourTheFirstEntryAndRealOnesAreProportional) {
    const auto shareOfFirst = [](const auto& weights) {
        double picks = 0;
        for (int draw = 0; draw < 4000; ++draw) {
            // The entries are 1 and 0, so the sum counts how often the first was picked.
            picks += RandUtil::Random(std::array{1, 0}, weights);
        }
        return picks / 4000;
    };
    // The whole-number results match a draw from 0 up to, but not including, the total, taking the
    // first entry whose running total reaches it. For {1, 1} both 0 and 1 land on the first entry;
    // for {0, 3} only 0 out of 0, 1 and 2 does.
    EXPECT_EQ(shareOfFirst(std::vector{1, 1}), 1);
    EXPECT_EQ(shareOfFirst(std::vector{0, 0}), 1);
    EXPECT_NEAR(shareOfFirst(std::vector{0, 3}), 1.0 / 3, 0.03);
    EXPECT_NEAR(shareOfFirst(std::vector{1.0f, 3.0f}), 0.25, 0.03);
    EXPECT_THROW(shareOfFirst(std::vector<int>{}), std::out_of_range);
    // The draw falls to the third weight, for which there is no entry.
    EXPECT_THROW(shareOfFirst(std::vector{0.0f, 0.0f, 1.0f}), std::out_of_range);
}

TEST_F(RandUtilTest, IntegerListsIncludeTheirUpperBound) {
    EXPECT_THAT(RandIntList(1, 3, 3), UnorderedElementsAre(1, 2, 3));
    // The upper bound is inclusive even at INT_MAX, where a plain upper + 1 would overflow.
    EXPECT_THAT(RandIntList(INT_MAX, INT_MAX, 1), ElementsAre(INT_MAX));
    EXPECT_THROW(RandIntList(1, 3, 4, true), std::out_of_range);
    EXPECT_THROW(RandIntList(4, 2, 1, true), std::invalid_argument);
}

TEST_F(RandUtilTest, ShufflesKeepEveryElement) {
    const std::vector ordered{1, 2, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector list = ordered;
    std::vector array = ordered;
    ListToRand(list);
    ArrayToRand(array);
    EXPECT_THAT((std::array{list, array}), Each(AllOf(Ne(ordered), UnorderedElementsAreArray(ordered))));
    // Each character takes three bytes in UTF-8, so shuffling single bytes would yield neither
    // text.
    EXPECT_THAT(StringToRand("中国"), AnyOf("中国", "国中"));
}

}  // namespace
}  // namespace Zanvo
