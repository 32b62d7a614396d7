/*
 * Carries out the steps that the shop's test suites share: registering types, filling the table,
 * showing the main window, and leaving and coming back. Prepare connects OnMessage to the game's
 * messages, so what a controller tells the player gathers in `messages`. ExpectRefused relies on
 * that list and on the serialized models to prove that an action did nothing.
 */
#include "shop/shop_test.h"

#include "app/save/serialize_manager.h"
#include "battle/battle_types.h"
#include "battle/loadout/loadout_types.h"
#include "engine/assets/resources.h"
#include "framework/core/core_types.h"

namespace fendrake {

void ShopTest::Prepare(TypeRegistry& registry) {
    Zanvo::RegisterCoreTypes(registry);
    RegisterServiceTypes(registry);
    Volleron::RegisterBattleTypes(registry);
    RegisterShopTypes(registry);
    RegisterLoadoutTypes(registry);
    EventManager::Instance().AddListener(GameEvent::GameMessage, *this, &ShopTest::OnMessage);
}

void ShopTest::SetUp() {
    WriteAsset("ScriptableConfigs/UIConfig.xml", "<UIConfig/>");
    AppTest::SetUp();
    // Cleared after the base SetUp, so that nothing queued during it reaches the table in the
    // middle of a test.
    Game().queue.clear();
}

// A slot must be free, so tests that fill the table ask FindEmptyTableSlot before each call. The
// reference doesn't own the element; it lasts while the table or another owner keeps it.
Element& ShopTest::Place(int level, Element::State state) {
    const std::shared_ptr<Element> element = Element::Make(level, state);
    Game().AddElementOnTable(element, *Game().FindEmptyTableSlot());
    return *element;
}

std::string ShopTest::Table() {
    std::string table;
    for (const Ref<TableSlot>& slot : Game().tableSlots()) {
        table += slot->element() ? fmt::format("{} ", slot->element()->Level()) : ". ";
    }
    // Cuts the trailing dots and spaces: ". 2 . " becomes ". 2". On an empty table the search
    // gives npos, and npos + 1 wraps to 0, which leaves an empty string.
    return table.substr(0, table.find_last_not_of(". ") + 1);
}

void ShopTest::ShowHome() {
    WriteAsset("Prefabs/UI/Main/MainView.xml", R"(<Object name="MainView"><UIWindow/></Object>)");
    // Not a window, so that the offer never covers the table.
    WriteAsset("Prefabs/UI/FreeUpgrade/FreeUpgradeView.xml", "<Object/>");
    WriteAsset("Windows.xml", R"(<Object name="Windows">
        <UIManager UIRoot="Root" GuideRoot="Guide" mask="Mask"/>
        <Object name="Root"><Canvas/><Object name="Mask"><Image/><Button/></Object></Object>
        <Object name="Guide"><Canvas/></Object></Object>)");
    Instantiate(*Resources::Load<SceneObject>("Windows"));
    UIManager::Instance()->ShowView(WindowType::Main);
}

void ShopTest::CloseFor(TimeSpan span) {
    Dispatch(ApplicationEvent::OnAppQuit);
    SaveAndReload(span);
}

void ShopTest::PauseFor(TimeSpan span) {
    Dispatch(ApplicationEvent::OnAppPause, true);
    // The clock moves between the two events, so the whole span counts as time spent paused.
    clock->Advance(span);
    Dispatch(ApplicationEvent::OnAppPause, false);
}

void ShopTest::ExpectRefused(const Action& action, std::vector<GameMessageType> told) {
    // The store's goods are made when first asked for, which is no change to the player.
    ShopController::Ins().GetAllGoods();
    const auto before = SerializeManager::SerializeToBytes(ModelManager::Instance());
    // Drops what earlier steps were told, so that only this action's messages are compared, in
    // their order.
    messages.clear();
    action();
    EXPECT_TRUE(SerializeManager::SerializeToBytes(ModelManager::Instance()) == before) << "the save has changed";
    EXPECT_EQ(messages, told);
}

}  // namespace fendrake
