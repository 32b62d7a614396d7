#include "engine/assets/resources.h"
#include "engine/platform/input.h"
#include "host/home/shop_window_test.h"

namespace fendrake {
namespace {

using BackKey = ShopWindowTest;

// The rating prompt is no window: it stands over the new snack's, which waits for its own button.
TEST_F(BackKey, ClosesThePromptInFrontAndLeavesTheWindowUnderIt) {
    const Ref<SceneObject> rating = Instantiate(*Resources::Load<SceneObject>("Prefabs/Home/Rating"));
    SetProgress(9, 2);
    const std::int64_t diamonds = Purse().Diamond;
    Place(10);
    Dispatch(GameEvent::OnElementMaxLevelUpdate, 10);
    RunSeconds(1.5f);
    ASSERT_EQ(Current(), WindowType::UnLockElement);
    ASSERT_TRUE(rating->IsActive());

    Input::PressBack();
    RunSeconds(0.5f);
    EXPECT_FALSE(rating->IsActive());
    EXPECT_EQ(Current(), WindowType::UnLockElement);
    EXPECT_EQ(Purse().Diamond, diamonds);

    Input::PressBack();
    RunSeconds(0.5f);
    EXPECT_EQ(Current(), WindowType::Main);
}

}  // namespace
}  // namespace fendrake
