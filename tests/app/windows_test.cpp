/*
 * Drives the window manager, panels, top bar, task queues and grid helpers against small prefabs
 * written as assets before the scene loads. The fixture loads the Main scene, keeps the window
 * manager, and gathers two records that the tests read: the window types reported to analytics,
 * and a text of window callbacks. That text is shared by the traced windows of one engine, so it
 * shows the order of calls across windows. Input and queued tasks take effect only as frames run,
 * so a test steps frames before it looks at them.
 */
#include "app/app_hooks.h"
#include "app/scene/identity_manager.h"
#include "app/time/task_queue_manager.h"
#include "app/windows/grey_sprite_toggle.h"
#include "app/windows/ui_manager.h"
#include "app/windows/ui_panel.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"
#include "support/app_test.h"

namespace fendrake {
namespace {

using enum WindowType;

struct Trace {
    std::string text;
};

// Writes the window type before each call, as in "Rank.show ", with a space after every entry.
// Expected texts therefore end in a space too.
struct TracedWindow : UIWindow {
    void Note(const char* call) { PerEngine<Trace>().text += fmt::format("{}.{} ", Type, call); }
    void OnShow() override { Note("show"); }
    void RefreshView() override { Note("refresh"); }
    void OnClose() override { Note("close"); }
};

/// Only its first tab is open.
struct HalfOpenPanel : UIPanel {
    bool IsChildOpen(int index) const override { return index == 0; }
};

class WindowsTest : public AppTest {
protected:
    void Prepare(TypeRegistry& registry) override { registry.Add<TracedWindow, HalfOpenPanel>(); }

    void SetUp() override {
        AppTest::SetUp();
        WriteAsset("ScriptableConfigs/UIConfig.xml", "<UIConfig/>");
        WriteAsset("Prefabs/UI/Main/MainView.xml", "<Object><TracedWindow/></Object>");
        // The badge has a canvas of its own with order 3, which shows whether sorting a window
        // also moves its nested canvases. The window opts out of the top bar and so depends on its
        // own close button.
        WriteAsset("Prefabs/UI/Rank/RankView_A.xml", R"(<Object use="Prefabs/Kit/Dialog">
              <TracedWindow mask="true" close="Close" isShowTopBar="false"/>
              <Object name="Badge"><Canvas sortingOrder="3"/></Object>
            </Object>)");
        WriteAsset("Prefabs/UI/Menu/MenuView.xml", R"(<Object name="Menu"><UIPanel panelRoot="Pages" toggleRoot="Tabs"/>
              <Object name="Pages"><Object name="First"/><Object name="Second"/></Object>
              <Object name="Tabs"><Object><Toggle/></Object><Object><Toggle/></Object></Object>
            </Object>)");
        WriteAsset("Prefabs/UI/Store/StoreView.xml",
                   R"(<Object><HalfOpenPanel close="Close" panelRoot="Pages" toggleRoot="Tabs"/>
              <Object name="Close"><Button/></Object>
              <Object name="Pages"><Object name="Snacks"/><Object name="Research"/></Object>
              <Object name="Tabs"><Object><Image/><Toggle/><GreySpriteToggle/></Object><Object><Image/><Toggle/><GreySpriteToggle/></Object></Object>
            </Object>)");
        WriteAsset("Prefabs/UI/Mission/MissionView.xml", "<Object><TracedWindow/></Object>");
        WriteAsset("Scenes/Main.xml", R"(<Scene><Object tag="MainCamera"><Camera/></Object>
              <Object use="Prefabs/Kit/Canvas">
                <UIManager mask="Mask" UIRoot="." GuideRoot="."/>
                <Object name="Mask" use="Prefabs/Kit/Mask"><Button/></Object>
                <Object name="Bar"><Canvas/><TopBarView canvas="." root="Back" closeBtn="Back"/><Object name="Back"/></Object>
              </Object></Scene>)");
        // Set before the scene loads, so that visits reported during loading are recorded as well.
        AppHooks::Current().sendAnalytics = [this](auto, auto, std::string_view type) { visits.emplace_back(type); };
        Scene::Load("Main");
        RunFrames();
        windows = UIManager::Instance();
        // Drops the calls made while the Main window opened, so each test starts with an empty
        // trace.
        Calls();
    }

    // Takes the text and leaves it empty, so a second call gives only what was noted since the
    // first.
    static std::string Calls() { return std::exchange(PerEngine<Trace>().text, {}); }

    Ref<UIManager> windows;
    std::vector<std::string> visits;
};

TEST_F(WindowsTest, StacksRefreshesAndSortsWindowsWithTheirNestedCanvases) {
    const Ref<UIWindow> rank = windows->ShowView(Rank);
    const Ref<ui::Canvas> badge = rank->Owner().Find("Badge")->GetComponent<ui::Canvas>();
    windows->ShowView(Rank);
    // The base of the second window in the stack is 200, and the badge adds its own 3. Once Main
    // is raised above it, Rank falls to 100 and the badge to 103.
    EXPECT_EQ(badge->sortingOrder, 203);
    EXPECT_EQ(IdentityManager::Instance().GetObj("CloseBtn"), &rank->close->Owner());

    windows->ShowView(Main);
    EXPECT_EQ(badge->sortingOrder, 103);
    EXPECT_EQ(IdentityManager::Instance().GetObj("CloseBtn")->Name(), "Back");
    windows->Back();
    // Only the first ShowView of Rank gives a show; showing a window that is still open, as with
    // the second Rank and with Main, gives just a refresh. Back then closes Main and refreshes
    // Rank, which is uncovered.
    EXPECT_EQ(Calls(), "Rank.show Rank.refresh Rank.refresh Main.refresh Main.close Rank.refresh ");
    EXPECT_EQ(UIManager::CurrentWindow(), rank);
}

TEST_F(WindowsTest, TheLastWindowClosedCanBeOpenedAgain) {
    windows->Back();
    // The current type still reads Main although its window has just been closed, so GoHome must
    // not take it for an open one. The show in the trace below proves that it was opened again.
    EXPECT_EQ(UIManager::CurrentWindowType(), Main);
    windows->GoHome();
    EXPECT_EQ(Calls(), "Main.close Main.show Main.refresh ");
    EXPECT_TRUE(windows->GetView(Main)->Owner().IsActive());
}

TEST_F(WindowsTest, AQueueMarkedMainWaitsForTheMainWindowAndTheOthersForAnyOther) {
    TaskQueueManager& queues = TaskQueueManager::Instance();
    std::string played;
    windows->ShowView(Rank);
    // The flag true ties this queue to the Main window, so "coins" has to wait while Rank is on
    // top. The queue below passes false and plays over Rank at once.
    queues.Enqueue(
        "Animtor", [&] { played += "coins "; }, true, 0);
    queues.Enqueue(
        "NowAnimtor", [&] { played += "gems "; }, false, 0);
    RunFrames(2);
    EXPECT_EQ(played, "gems ");

    // No frame runs between this and Back, so "stars" is still queued when Main becomes current,
    // and stays so until Rank is shown again.
    queues.Enqueue(
        "NowAnimtor", [&] { played += "stars "; }, false, 0);
    windows->Back();
    RunFrames(2);
    EXPECT_EQ(played, "gems coins ");
    windows->ShowView(Rank);
    RunFrames(2);
    EXPECT_EQ(played, "gems coins stars ");
}

TEST_F(WindowsTest, ATapOnTheMaskClosesTheDialogButOneOnItsPaperDoesNot) {
    const auto tap = [&](Vec2 point) {
        Input::MovePointer(point);
        Input::PressPointer();
        Input::ReleasePointer();
        RunFrames(3);
    };
    windows->ShowView(Rank);
    // This point lies on the dialog's paper, while {10, 10} near the corner lies on the mask
    // around it.
    tap({270, 480});
    EXPECT_EQ(UIManager::CurrentWindowType(), Rank);
    tap({10, 10});
    EXPECT_EQ(UIManager::CurrentWindowType(), Main);
}

TEST_F(WindowsTest, APanelOpensOnTheTabAskedFor) {
    const Ref<UIPanel> menu = windows->ShowView(Menu, "Second").As<UIPanel>();
    RunFrames();
    EXPECT_TRUE(menu->GetPanel("Second")->IsActive());
    // The visit joins the object's name, with the suffix of an instantiated prefab, to the name of
    // the page.
    EXPECT_EQ(visits.back(), "Menu(Clone):Second");
    // No page has this name. The call must leave the panel able to open its first page by index
    // right after.
    menu->SetChildPanel("Third");
    menu->SetChildPanel(0);
    EXPECT_TRUE(menu->GetPanel("First")->IsActive() && !menu->GetPanel("Second")->IsActive());
}

TEST_F(WindowsTest, AWindowUnderTheTopBarIsLeftByTheBarsButtonAndGreysItsClosedTabs) {
    const Ref<UIPanel> store = windows->ShowView(Store).As<UIPanel>();
    RunFrames();
    const Ref<SceneObject> back = IdentityManager::Instance().GetObj("CloseBtn");
    EXPECT_EQ(back->Name(), "Back");
    EXPECT_TRUE(back->IsActive()) << "the bar shows its button even over a window with one of its own";

    const std::vector<Ref<SceneObject>> tabs = store->Owner().Find("Tabs")->Children();
    // The value is true for a greyed tab. HalfOpenPanel opens index 0 only, so the second tab is
    // grey and takes no taps.
    EXPECT_FALSE(tabs[0]->GetComponent<GreySpriteToggle>()->Value());
    EXPECT_TRUE(tabs[1]->GetComponent<GreySpriteToggle>()->Value());
    EXPECT_FALSE(tabs[1]->GetComponent<ui::Toggle>()->interactable);

    windows->ShowView(Mission);
    RunFrames();
    Input::PressBack();
    RunFrames(2);
    EXPECT_EQ(UIManager::CurrentWindowType(), Store) << "the back key does what the bar's button does";
}

TEST_F(WindowsTest, AGridGrowsAndShrinksToItsCount) {
    const Ref<SceneObject> grid = SceneObject::Create("grid");
    SceneObject::Create("item", grid);
    const auto shown = [&] {
        return std::ranges::count_if(grid->Children(), [](auto item) { return item->IsActive(); });
    };
    // One child serves as the pattern: growing to 4 adds three more and names them "0" to "3".
    // Shrinking to 3 only deactivates the fourth, so Child(3) still exists under its name.
    View::UpdateGird(*grid, 4, [](int index, SceneObject& item) { item.SetName(std::to_string(index)); });
    View::UpdateGird(*grid, 3, {});
    // A count of 0 changes nothing here, so three items stay shown, whereas UpdateChild below
    // hides them all for the same count.
    View::UpdateGird(*grid, 0, {});
    EXPECT_EQ(grid->Child(3)->Name(), "3");
    EXPECT_EQ(shown(), 3);
    TransformExtend::UpdateChild(*grid, 0, {});
    EXPECT_EQ(shown(), 0);
}

}  // namespace
}  // namespace fendrake
