#include "battle/screens/buffs/slot_machine.h"

#include "support/engine_test.h"

namespace fendrake::Volleron {
namespace {

/// The draw of the slot machine's reels, on pools of made-up buffs.
class SlotMachineTest : public EngineTest {
protected:
    std::vector<BuffPoolData> Pool(int size, int weight) {
        std::vector<BuffPoolData> pool;
        for (int index = 0; index < size; ++index) {
            BuffPoolData& entry = pool.emplace_back();
            entry.data = buffs.emplace_back(std::make_unique<BuffDataSetting>()).get();
            entry.Weight = weight;
            entry.Count = 1;
        }
        return pool;
    }

    /// How many different buffs the reels stop on.
    static std::size_t FirstPicks(const std::vector<std::vector<Ref<BuffDataSetting>>>& reels) {
        std::set<const BuffDataSetting*> firsts;
        for (const auto& reel : reels) {
            EXPECT_EQ(reel.size(), 5u);
            firsts.insert(reel.front().Get());
        }
        return firsts.size();
    }

    WeightedDraw draw;
    std::vector<std::unique_ptr<BuffDataSetting>> buffs;
};

TEST_F(SlotMachineTest, ReelsStopOnDifferentBuffsWhileThePoolHasThem) {
    std::vector<BuffPoolData> pool = Pool(6, 100);
    for (int spin = 0; spin < 20; ++spin) {
        EXPECT_EQ(FirstPicks(DrawReels(draw, pool, 3)), 3u);
    }
}

// A draw that favours its first entry never reaches the others of weight 1, and two buffs cannot fill three reels.
TEST_F(SlotMachineTest, APoolTooPoorForTheReelsRepeatsABuffRatherThanSpinForEver) {
    for (const auto& [size, weight] : {std::pair{3, 1}, {2, 100}, {1, 100}}) {
        std::vector<BuffPoolData> pool = Pool(size, weight);
        const auto reels = DrawReels(draw, pool, 3);
        ASSERT_EQ(reels.size(), 3u);
        EXPECT_LT(FirstPicks(reels), 3u);
    }
}

TEST_F(SlotMachineTest, AnEmptyPoolGivesReelsWithoutPicks) {
    std::vector<BuffPoolData> pool;
    const auto reels = DrawReels(draw, pool, 3);
    ASSERT_EQ(reels.size(), 3u);
    EXPECT_TRUE(std::ranges::all_of(reels, &std::vector<Ref<BuffDataSetting>>::empty));
}

}  // namespace
}  // namespace fendrake::Volleron
