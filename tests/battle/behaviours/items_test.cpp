/*
 * Shows that a coin makes its two random draws while it is being spawned: the number drawn after
 * the spawn must equal the one that follows two draws by hand from the same seed.
 */
#include "battle/battle_test.h"
#include "battle/behaviours/items/pickups.h"
#include "battle/core/battle_pools.h"
#include "engine/assets/resources.h"
#include "framework/core/maths/rand_util.h"

namespace fendrake::Volleron {
namespace {

TEST_F(BattleTest, ACoinDrawsItsFlightAsItAppears) {
    StartSandbox();
    constexpr int kSeed = 3;
    Zanvo::RandUtil::SetRandSeed(kSeed);
    GamePool->Spawn<ItemGold>(Resources::Load<SceneObject>("Item/Item_Collect_Gold"), VolleronScene::Ins()->GameTrans);
    const float next = Zanvo::RandUtil::RandFloat(0, 1);

    Zanvo::RandUtil::SetRandSeed(kSeed);
    Zanvo::RandUtil::RandFloat(-0.3f, 0.3f);
    Zanvo::RandUtil::RandFloat(1.8f, 2.2f);
    EXPECT_EQ(next, Zanvo::RandUtil::RandFloat(0, 1));
}

}  // namespace
}  // namespace fendrake::Volleron
