#include "engine/reflect/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"
#include "framework/ui/events/ui_event_listener.h"
#include "framework/ui/screens/ui_behaviour_of.h"
#include "framework/ui/screens/ui_sorting.h"
#include "framework/ui/tween/transform_tweens.h"
#include "framework/ui/tween/tween_types.h"
#include "framework/ui/ui_types.h"
#include "support/engine_test.h"

namespace Zanvo {
namespace {

using testing::ElementsAre;

/// Counts the pool's messages.
struct Counted : UIBehaviour {
    void OnUISpawn() override { ++spawns; }
    void OnUIDespawn() override { ++despawns; }

    int spawns = 0;
    int despawns = 0;
};

struct Shop : UIBehaviourOf<Shop> {};

struct Screens : EngineTest {
    Screens() {
        RegisterUITypes(TypeRegistry::Current());
        RegisterTweenTypes(TypeRegistry::Current());
        TypeRegistry::Current().Add<Counted, Shop>();
        for (const char* name : {"A", "B", "C"}) {
            WriteAsset(fmt::format("{}.xml", name), fmt::format(R"(<Object name="{}"><Counted layer="Dialog"/>
                <Object name="Spark"><SpriteRenderer/>
                  <Object name="Hidden" active="false"><SpriteRenderer/></Object></Object></Object>)",
                                                                name));
        }
        WriteAsset("Shop.xml", R"(<Object name="Shop"><Shop layer="Menu"/></Object>)");
        UIController::Ins()->menu = SceneObject::Create("Menu")->AddComponent<UIPool>();
        UIController::Ins()->dialog = dialogPool;
        dialog.ThisCanvas()->sortingOrder = 100;
    }

    Ref<UIPool> dialogPool = SceneObject::Create("Dialog")->AddComponent<UIPool>();
    UIPool& dialog = *dialogPool;

    Ref<Counted> Show(std::string_view name) { return dialog.Show(name).As<Counted>(); }

    std::vector<int> Orders() {
        std::vector<int> orders;
        for (const Ref<UIBehaviour>& screen : dialog.showList) {
            orders.push_back(screen->Owner().IsActiveSelf() ? screen->canvas->sortingOrder : -1);
        }
        return orders;
    }
};

TEST_F(Screens, OnlyTheTopScreenShowsUnlessOverlaysAreAllowed) {
    Show("A");
    Show("B");
    Show("C");
    EXPECT_THAT(Orders(), ElementsAre(-1, -1, 100));
    dialog.allowOverlay = true;
    dialog.showList[0]->Owner().SetActive(true);
    dialog.showList[1]->Owner().SetActive(true);
    dialog.CaculateSortOrder();
    EXPECT_THAT(Orders(), ElementsAre(100, 120, 140));
}

TEST_F(Screens, GoingBackHidesTheTopAndShowsTheOneBelowAgain) {
    const Ref<Counted> a = Show("A");
    const Ref<Counted> b = Show("B");
    EXPECT_EQ(b->previous, a);
    EXPECT_EQ(a->despawns, 1);
    UIController::Ins()->Back();
    EXPECT_FALSE(b->Owner().IsActiveSelf());
    EXPECT_THAT(dialog.hideList, ElementsAre(b));
    EXPECT_TRUE(a->Owner().IsActiveSelf());
    EXPECT_EQ(a->spawns, 2);
    EXPECT_EQ(UIController::Ins()->Current(), b) << "going back leaves Current alone";

    EXPECT_EQ(Show("B"), b) << "a hidden screen is shown again";
    EXPECT_TRUE(dialog.hideList.empty());
}

TEST_F(Screens, GoingBackToAScreenStopsOnIt) {
    const Ref<Counted> a = Show("A");
    Show("B");
    Show("C");
    EXPECT_TRUE(dialog.BackTo(a));
    EXPECT_EQ(dialog.ShowCount(), 1);

    UIPool& menu = *UIController::Ins()->menu;
    const Ref<UIBehaviour> shop = menu.Show("Shop");
    Show("B");
    EXPECT_TRUE(UIController::Ins()->BackTo(shop));
    EXPECT_EQ(dialog.ShowCount(), 0);
    EXPECT_EQ(UIController::Ins()->Current(), shop);
}

TEST_F(Screens, UnloadingTheTopScreenGoesBackAndDestroysIt) {
    const Ref<Counted> a = Show("A");
    const Ref<Counted> b = Show("B");
    dialog.Unload(b);
    RunFrames();
    EXPECT_FALSE(b);
    EXPECT_TRUE(a->Owner().IsActiveSelf());
    EXPECT_TRUE(dialog.hideList.empty());

    DestroyNow(a->Owner());
    dialog.Back();
    EXPECT_EQ(dialog.ShowCount(), 0) << "a screen destroyed elsewhere is forgotten";
}

TEST_F(Screens, ASingleScreenIsPreloadedOnceAndForgottenWhenDestroyed) {
    const Ref<Shop> shop = Shop::Ins();
    ASSERT_TRUE(shop);
    EXPECT_FALSE(shop->Owner().IsActiveSelf());
    EXPECT_EQ(Shop::Ins(), shop);
    UIController::Ins()->Preload("Shop");
    EXPECT_EQ(UIController::Ins()->menu->hideList.size(), 1u);
    EXPECT_EQ(UIController::Ins()->menu->Show("Shop"), shop);

    DestroyNow(shop->Owner());
    EXPECT_FALSE(Shop::Ins());
}

TEST_F(Screens, AControllerNamesTheCameraAndEventSystemOfItsOwnCopy) {
    WriteAsset("Interface.xml", R"(<Object name="Interface"><Zanvo.UIController uiCamera="Camera" eventSystem="Events"/>
        <Object name="Camera"><Camera/></Object><Object name="Events"><SceneEventSystem/></Object></Object>)");
    const Ref<SceneObject> copy = Instantiate(*Resources::Load<SceneObject>("Interface"));
    const UIController& controller = *copy->GetComponent<UIController>();
    EXPECT_EQ(controller.eventSystem, copy->Find("Events")->GetComponent<ui::SceneEventSystem>());
    EXPECT_EQ(controller.uiCamera, copy->Find("Camera")->GetComponent<Camera>());
}

TEST_F(Screens, SortedContentDrawsAboveItsScreen) {
    Show("A");
    const Ref<Counted> b = Show("B");
    UISorting::Sort(*b->Owner().Find("Spark"), 5);
    const Ref<SceneObject> hidden = b->Owner().Find("Spark")->ChildList()[0].get();
    EXPECT_EQ(b->Owner().Find("Spark")->GetComponent<SpriteRenderer>()->sortingOrder, 105);
    EXPECT_EQ(hidden->GetComponent<SpriteRenderer>()->sortingOrder, 105);

    dialog.allowOverlay = true;
    dialog.showList[0]->Owner().SetActive(true);
    dialog.CaculateSortOrder();
    EXPECT_EQ(b->Owner().Find("Spark")->GetComponent<ui::Canvas>()->sortingOrder, 125);
    EXPECT_EQ(hidden->GetComponent<SpriteRenderer>()->sortingOrder, 125);
    EXPECT_FALSE(dialog.showList[0]->Owner().Find("Spark")->GetComponent<UISorting>());
}

TEST_F(Screens, ATriggeredTweenRestartsOnItsEvent) {
    WriteAsset("Pulse.xml", R"(<Object name="Pulse"><Zanvo.UIBehaviour/>
        <Object name="Button"><TweenScale Trigger="Click" From="1 1 1" To="2 2 2"/></Object></Object>)");
    const Ref<UIBehaviour> screen = UIController::Ins()->menu->Show("Pulse");
    const Ref<SceneObject> button = screen->Owner().Find("Button");
    EXPECT_FALSE(button->GetComponent<TweenScale>()->IsPlaying);
    ui::PointerEventData click;
    UIEventListener::Get(button)->onClick(button, click);
    EXPECT_TRUE(button->GetComponent<TweenScale>()->IsPlaying);
}

}  // namespace
}  // namespace Zanvo
