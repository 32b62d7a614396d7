/*
 * Starts the game on a small hand-written home screen and gives window tests their steps for
 * working it. SetUp writes the scene, main view and window list as assets, starts the game and
 * clears the table. A test then sets the state it needs through Place and SetProgress, opens a
 * window, and finds, reads or taps objects by name inside whichever window is current. Open and
 * Click both run the game on for kSettleSeconds, so that the next check sees the result at rest.
 */
#include "host/home/shop_window_test.h"

#include "app/app_hooks.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/audit.h"
#include "engine/ui/text.h"
#include "framework/core/runtime/main_thread_dispatcher.h"
#include "host/types.h"
#include "services/ads/ad_interface.h"
#include "services/services.h"
#include "shop/store/store_model.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

constexpr float kSettleSeconds = 0.8f;

// The home screen is bare, so that no snack earns and no customer calls while a test counts its coins.
constexpr std::string_view kScene = R"(<Scene>
  <Object name="Camera" use="Prefabs/App/Camera"/>
  <Object name="Windows" use="Prefabs/Kit/Canvas">
    <UIManager mask="Mask" UIRoot="." GuideRoot="."/>
    <Object name="Mask" use="Prefabs/Kit/Mask"><Button/></Object>
  </Object>
</Scene>)";
constexpr std::string_view kMainView = R"(<Object name="MainView" anchor="stretch">
  <UIWindow/>
  <Object name="Announcement" use="Prefabs/Widgets/UnlockAnnouncement"/>
  <Object name="ShopLevel" use="Prefabs/Kit/IconButton">
    <WindowOpenBtn type="ShopLevelUp"/>
    <UnlockStateCtrl unlockType="ShopLevelUp"/>
  </Object>
</Object>)";
constexpr std::string_view kWindows = R"(<UIConfig>
  <uiWindows><Item key="RewardConfirm" value="Prefabs/UI/RewardConfirm/RewardConfirmView"/></uiWindows>
</UIConfig>)";

}  // namespace

// The three assets must be written before StartGame, which reads them. The table is cleared
// afterwards, because the model and its slots are there only once the game runs.
void ShopWindowTest::SetUp() {
    WriteAsset("Scenes/Main.xml", kScene);
    WriteAsset("Prefabs/UI/Main/MainView.xml", kMainView);
    WriteAsset("ScriptableConfigs/UIConfig.xml", kWindows);
    StartGame();
    GameModel& game = GetModel<GameModel>();
    for (const Ref<TableSlot>& slot : game.tableSlots()) {
        if (slot->element()) {
            game.RemoveElementOnTable(*slot->element());
        }
    }
}

// Needs a free slot, since the result of FindEmptyTableSlot is dereferenced unchecked. The local
// pointer ends with the call, so the returned reference is good only while the element stays on
// the table.
Element& ShopWindowTest::Place(int level) {
    GameModel& game = GetModel<GameModel>();
    const std::shared_ptr<Element> element = Element::Make(level, Element::State::Idle);
    game.AddElementOnTable(element, *game.FindEmptyTableSlot());
    return *element;
}

void ShopWindowTest::SetProgress(int snackLevel, int shopLevel) {
    GetModel<GameModel>().MaxElementLevel = snackLevel;
    GetModel<StoreModel>().StoreLevel = shopLevel;
}

void ShopWindowTest::Open(WindowType window, std::string_view tab) {
    UIManager::Instance()->ShowView(window, tab);
    RunSeconds(kSettleSeconds);
}

Ref<SceneObject> ShopWindowTest::Visible(std::string_view names) {
    return HomeScreenTest::Visible(UIManager::CurrentWindow()->Owner(), names);
}

// Hidden and empty texts are left out before joining, so they add no stray blanks to the expected
// string.
std::string ShopWindowTest::TextOf(std::string_view names) {
    std::vector<std::string> texts;
    for (const Ref<ui::Text>& text : Visible(names)->GetComponentsInChildren<ui::Text>()) {
        if (text->IsActiveAndEnabled() && !text->GetText().empty()) {
            texts.push_back(text->GetText());
        }
    }
    return fmt::to_string(fmt::join(texts, " "));
}

void ShopWindowTest::Click(std::string_view names) {
    const SceneObject& target = *Visible(names);
    // Tap takes a point in the space of the UIManager's object, so the centre of the target's
    // world rectangle is converted to it first.
    Tap(Vec2(UIManager::Instance()->Owner().InverseTransformPoint(Vec3(target.WorldRect().Center(), 0))));
    RunSeconds(kSettleSeconds);
}

void ShopWindowTest::WatchVideo() {
    ASSERT_TRUE(ADInterface::IsRewardedVideoShowing());
    // The bound of 600 frames keeps a video that does not end from hanging the test. One more
    // frame follows, for whatever its closing sets off.
    for (int frame = 0; frame < 600 && ADInterface::IsRewardedVideoShowing(); ++frame) {
        RunFrames();
    }
    RunFrames();
}

// Leaves the game in English, the last of the list, so texts read after this call are the English
// ones.
void ShopWindowTest::ExpectPresentable() {
    for (const char* language : {"Chinese", "English"}) {
        Localization::SetLanguage(language);
        RunFrames(2);
        EXPECT_THAT(ui::Audit(), testing::IsEmpty()) << language;
    }
}

}  // namespace fendrake
