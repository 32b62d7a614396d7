/*
 * Plays tutorial lessons under the real guide rules and checks what the player may press
 * meanwhile, when a lesson starts and ends, and what it leaves behind. Lessons are written as XML
 * with AddLesson and take effect when StartGame puts them in the config, loads the save and builds
 * the screen, so they have to be added first; PlayLesson does both for a lesson on the opening
 * step. Presses that reach the home window's two buttons are gathered in one string, in order.
 * Tests about saved games restart the engine and call StartGame again.
 */
#include "app/app_hooks.h"
#include "app/model/singleton.h"
#include "app/save/game_save.h"
#include "app/windows/ui_manager.h"
#include "battle/core/modes/game_mode_level.h"
#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/reflect/type_registry.h"
#include "engine/routine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/guide/guide_trigger.h"
#include "home/guide/guide_types.h"
#include "home/guide/guide_view.h"
#include "home/guide/items/guide_item.h"
#include "home/guide/presentation/line_point_move_ctr.h"
#include "home/guide/presentation/story_view.h"
#include "home/screens/customers/actor_factory.h"
#include "host/types.h"
#include "services/analytics/local_analysis_clients.h"
#include "shop/purse/state_model.h"
#include "shop/rewards/unlock_controller.h"
#include "shop/table/game_controller.h"
#include "support/interface_test.h"

namespace fendrake {
namespace {

// The shortest lesson used here: a single spoken line, which one ReadOn sees out.
constexpr std::string_view kSay = R"(<Object name="Say" use="Prefabs/Guide/Say" talk="1"/>)";
// Clear of both home buttons, which are 200 square and centred on y 0, so a tap here can only
// reach the guide.
constexpr Vec2 kNowhere{0, -800};

/// The real rules and guide view, over a home window that holds two buttons, with lessons that each test writes.
class Guide : public InterfaceTest {
protected:
    Guide() {
        WriteAsset("ScriptableConfigs/UIConfig.xml", "<UIConfig/>");
        // QuickBuy names the Bell, whose button sits on a child, while GameBtn names the Door,
        // which carries its own. Lessons thus meet a target of either sort.
        WriteAsset("Prefabs/UI/Main/MainView.xml", R"(<Object name="MainView" anchor="stretch"><UIWindow/>
            <Object name="Bell" position="-300 0" size="200">
              <ViewIdentity><identity isGlobalID="true" localID="QuickBuy"/></ViewIdentity>
              <Object name="Clapper" size="200"><Button/></Object>
            </Object>
            <Object name="Door" position="300 0" size="200">
              <ViewIdentity><identity isGlobalID="true" localID="GameBtn"/></ViewIdentity><Button/>
            </Object></Object>)");
    }

    // Writes the lesson as an asset named after its step and adds it to the list of triggers.
    // StartGame copies that list into the config, so a lesson added after it is not seen.
    void AddLesson(GuideStep step, std::string_view content) {
        WriteAsset(fmt::format("Lessons/{}.xml", step), fmt::format(R"(<Object name="{}">{}</Object>)", step, content));
        lessons += fmt::format(R"(<Item key="{0}" value="Lessons/{0}"/>)", step);
    }

    // Starts the game in the order it depends on: the config is written and the types registered
    // before anything is loaded or built from XML, and the save is in before the UI appears. The
    // scenery is more XML placed beside the UI, for lessons that need something else in the scene.
    void StartGame(std::string_view scenery = {}) {
        WriteAsset(
            "ScriptableConfigs/GuideConfig.xml",
            fmt::format(R"(<GuideConfig guideView="Prefabs/Guide/GuideView"><triggers>{}</triggers></GuideConfig>)",
                        lessons));
        RegisterGameTypes(TypeRegistry::Current());
        ConnectGuide();
        // Loading is a routine that takes several frames at its own pace, so frames are run until
        // it reports that it has ended.
        for (const RoutineHandle loading = StartDetached(GameSave::Instance().LoadData()); loading.IsRunning();) {
            RunFrames();
        }
        // The singletons need an update each frame, and the fixture has to pass it on itself.
        Engine::On(Phase::Input, [] { SingletonManager::Instance().Update(Time::Delta()); });
        Show(R"(<UIManager UIRoot="." GuideRoot="Stage" mask="Mask"/>
                <Object name="Mask"><Image enabled="false"/><Button/></Object>
                <Object name="Stage" anchor="stretch">
                  <Canvas overrideSorting="true" sortingOrder="10000"/><GraphicRaycaster/>
                </Object>)" +
             std::string(scenery));
        // Each press leaves its word in order, so "door bell " tells which buttons were reached,
        // how often and which came first.
        Find<ui::Button>("Clapper")->onClick += [this] { pressed += "bell "; };
        Find<ui::Button>("Door")->onClick += [this] { pressed += "door "; };
    }

    // Ties the items to the opening step, whose lesson begins as the game starts: the first item
    // is already up when this returns.
    void PlayLesson(std::string_view items, std::string_view scenery = {}) {
        AddLesson(GuideStep::StartGuide, fmt::format(R"(<StartGuideTrigger eventMessage="A"/>{})", items));
        StartGame(scenery);
    }

    // Two seconds let a short line finish typing, and the tap then closes it. Tapped sooner, a
    // spoken line would stay, as it cannot be skipped while it is being typed.
    void ReadOn() {
        RunSeconds(2);
        Tap(kNowhere);
    }

    // Closing and reopening the home window makes a homecoming, the moment at which lessons that
    // have fallen due are played.
    static void ComeHome() {
        UIManager::Instance()->CloseView(WindowType::Main);
        UIManager::Instance()->ShowView(WindowType::Main);
    }
    // Gives an empty name when no item is up, so tests can compare without first asking whether a
    // lesson runs.
    static std::string Showing() { return GuideView::CurrentGuide() ? GuideView::CurrentGuide()->Owner().Name() : ""; }
    static bool IsFinished(GuideStep step) { return GuideController::Ins().IsFinished(step); }

    /// The items named by the "Guide" events sent so far, in the order sent.
    static std::string ReportedSteps() {
        const std::string log = ReadFile(Zanvo::LocalAnalysisFile()).value_or("");
        std::string steps;
        for (std::size_t at = log.find(R"("Step":")"); at != std::string::npos; at = log.find(R"("Step":")", at)) {
            // The key with its quotes and colon is 8 characters long, so this steps onto the
            // value. It also carries the next search past this match, which would otherwise be
            // found again for ever.
            at += 8;
            steps += log.substr(at, log.find('"', at) - at) + " ";
        }
        return steps;
    }

    // Not cleared by a restart of the engine, so a second StartGame in the same test still lists
    // what was added before it.
    std::string lessons;
    std::string pressed;
};

TEST_F(Guide, ASequenceHoldsTheGameUntilItsLastItem) {
    PlayLesson(R"(<Object name="Event"><EventGuideItemView/></Object>
                  <Object name="Empty" use="Prefabs/Guide/Say" talk="999"/>
                  <Object name="First" use="Prefabs/Guide/Say" talk="1"/>
                  <Object name="Second" use="Prefabs/Guide/Say" talk="1"/>)");
    // Taken while the lesson still runs, to see its end as code waiting for it would.
    const Task<> ended = GuideView::Instance()->guideTrigger->GetAwaiter().AsTask();
    EXPECT_EQ(ControllerManager::Instance().TimeScale, 0);
    const Money gold = GetModel<StateModel>().CurrentMoney;
    // Event and Empty have passed without a tap, so First is up by now. This tap neither skips its
    // line nor reaches the door behind it.
    Tap("Door");
    EXPECT_EQ(Showing(), "First") << "a line that is still being typed cannot be skipped";
    ReadOn();
    EXPECT_EQ(Showing(), "Second");
    EXPECT_GT(GetModel<StateModel>().CurrentMoney.Value(), gold) << "the snacks earn all the same";
    ReadOn();
    // The log does not follow the order of the lesson: Event and Empty stand before First there,
    // but are reported after it.
    EXPECT_EQ(ReportedSteps(), "First Empty Event Second ") << "each item is reported once it has played";
    EXPECT_TRUE(ended.IsDone());
    EXPECT_TRUE(IsFinished(GuideStep::StartGuide));
    EXPECT_EQ(ControllerManager::Instance().TimeScale, 1);
    Tap("Door");
    // A single word, although the door was tapped twice: the tap during the lesson was swallowed
    // and not kept for later.
    EXPECT_EQ(pressed, "door ");
}

TEST_F(Guide, AClickItemLetsOnlyItsTargetBePressedAndOnlyOnce) {
    PlayLesson(R"(<Object name="Ring" use="Prefabs/Guide/Tap" target="QuickBuy" talk="2" wait="0.5"/>
                  <Object name="Look" use="Prefabs/Guide/Show" target="GameBtn" talk="1"/>)");
    // Right target, but too early: the item's wait of half a second is not over. The tap on the
    // door comes after the wait, but off target.
    Tap("Bell");
    RunSeconds(0.5f);
    Tap("Door");
    EXPECT_EQ(pressed, "");
    Tap("Bell");
    // The first of the two taps ended the item, so this one meets the next item and does not ring
    // the bell again.
    Tap("Bell");
    RunSeconds(2);
    // Closes the line of Look, which has had two seconds to be typed. The door that it points at
    // stays unpressed, as Look only shows its target.
    Tap("Door");
    EXPECT_EQ(pressed, "bell ");
    EXPECT_FALSE(GuideView::IsGuiding());
}

// A hidden target can never be pressed and the game would be held for good, so the item gives up
// by itself.
TEST_F(Guide, AClickItemEndsWhenItsTargetGoesAway) {
    PlayLesson(R"(<Object name="Ring" use="Prefabs/Guide/Tap" target="QuickBuy"/>)");
    Find("Bell")->SetActive(false);
    RunFrames(2);
    EXPECT_FALSE(GuideView::IsGuiding());
}

TEST_F(Guide, HolesAndEndTriggersReachTheRealControls) {
    PlayLesson(R"(<Object name="Hole" position="300 0" size="200">
                    <GuideItem/><GuideMaskItem/>
                    <EventEndGuideTrigger><endTrigger type="ShareEvent" value="OnShare"/></EventEndGuideTrigger>
                  </Object>
                  <Object name="Relay" position="-300 0" size="200 900">
                    <GuideItem/><HitArea/><ClickEndGuideTrigger guideItem="."/>
                  </Object>)");
    // The hole lies over the door at x 300, so the bell at x -300 is covered and this tap is lost.
    // The press on the door goes through without ending the item, which waits for OnShare.
    Tap("Bell");
    Tap("Door");
    Dispatch(ShareEvent::OnShare);
    // Relay is up now and spans x -400 to -200, so the door at 300 is out of reach and gets no
    // second press.
    Tap("Door");
    // This point is 400 above the centre of the bell, whose box ends at 100, but within the 450
    // that Relay reaches upwards. The bell rings all the same, and the lesson ends.
    Tap(Vec2{-300, 400});
    EXPECT_EQ(pressed, "door bell ");
    EXPECT_FALSE(GuideView::IsGuiding());
}

TEST_F(Guide, TheSpeakerLooksAsHerTemplateDrawsHerWhateverTheLine) {
    PlayLesson(kSay);
    const Ref<SceneObject> portrait = Find("Story")->FindDeep("Portrait");
    ASSERT_TRUE(portrait);
    EXPECT_EQ(portrait->GetComponent<ui::Image>()->sprite, Resources::Load<Sprite>("Sprites/People/shopkeeper_smile"));
}

TEST_F(Guide, TheTalkBoxIsHurriedByOneTapAndClosedByTheNext) {
    PlayLesson(R"(<Object name="Talk"><TalkGuideItemView talkText="Guide/Welcome"/></Object>)");
    const Ref<ui::Text> label = Find("TalkBox")->GetComponentInChildren<ui::Text>();
    // Comes too soon to hurry the text: 0.4 s later fewer than ten characters are showing.
    Tap(kNowhere);
    RunSeconds(0.4f);
    EXPECT_LT(label->visibleCharacters, 10);
    // Brings out the whole text at once but leaves the box open, so an impatient tap does not cost
    // the player the message.
    Tap(kNowhere);
    EXPECT_EQ(label->visibleCharacters, label->Block().CharacterCount());
    EXPECT_EQ(Showing(), "Talk");
    Tap(kNowhere);
    EXPECT_EQ(Showing(), "");
}

TEST_F(Guide, AnAutoCloseItemPressesItsTargetIfThereIsOne) {
    const auto item = [](std::string_view target) {
        return fmt::format(R"(<Object name="Close{0}"><AutoCloseGuideItemView groupID="1" time="1">
                              <targetIdentity isGlobalID="true" localID="{0}"/></AutoCloseGuideItemView></Object>)",
                           target);
    };
    // Each item lasts one second, so two seconds see both out. The first finds no object under its
    // identity, presses nothing and still makes way for the second.
    PlayLesson(item("Missing") + item("GameBtn"));
    RunSeconds(2);
    EXPECT_EQ(pressed, "door ");
    EXPECT_FALSE(GuideView::IsGuiding());
}

TEST_F(Guide, ArrowsStandOnTheBackgroundAndGoToTheirObjectsAsTheyAppear) {
    PlayLesson(R"(<Object name="Arrows"><ArrowGuideItemView count="2">
                    <targetIdentity isGlobalID="true" localID="Spot"/></ArrowGuideItemView></Object>)");
    const Ref<SceneObject> background = GuideView::Instance()->blackBg->Owner();
    ASSERT_EQ(background->ChildCount(), 1) << "the first arrow is up while its object is still missing";
    EXPECT_TRUE(background->Child(0)->IsActive());
    EXPECT_TRUE(GuideView::Instance()->storyView->GetComponent<ui::HitArea>()->IsEnabled()) << "even with no talk";
    // An arrow looks for the identity with its own number added, Spot0 and then Spot1. The second
    // arrow is put up only once the first has found its object, so the count goes from 1 to 2
    // here.
    IdentityManager::Instance().ReigsterIdentity("Spot0", Find("Bell"));
    RunFrames();
    ASSERT_EQ(background->ChildCount(), 2);
    IdentityManager::Instance().ReigsterIdentity("Spot1", Find("Door"));
    RunFrames();
    EXPECT_NEAR(background->Child(0)->Position().x, Find("Bell")->Position().x, 1e-3f);
    EXPECT_NEAR(background->Child(1)->Position().x, Find("Door")->Position().x, 1e-3f);
    // The arrows are children of the background, which outlives the item, so stopping has to
    // remove them or they would stand over whatever comes next.
    GuideView::CurrentGuide()->Stop();
    RunFrames();
    EXPECT_EQ(background->ChildCount(), 0);
}

TEST_F(Guide, ItemsLightTalkAndClearUpAsTheirKindsDo) {
    PlayLesson(R"(<Object name="Call" use="Prefabs/Guide/Tap" target="QuickBuy" talk="2"/>
                  <Object name="Look" use="Prefabs/Guide/Show" target="Later" talk="1"/>
                  <Object name="Arrows"><ArrowGuideItemView HasText="true" groupID="1">
                    <targetIdentity isGlobalID="true" localID="GameBtn"/></ArrowGuideItemView></Object>
                  <Object name="Drag">
                    <DragGuideItemView dragMask="Area" HasText="true" groupID="2">
                      <startID isGlobalID="true" localID="QuickBuy"/><endID isGlobalID="true" localID="GameBtn"/>
                    </DragGuideItemView>
                    <EventEndGuideTrigger><endTrigger type="ShareEvent" value="OnShare"/></EventEndGuideTrigger>
                    <Object name="Area" size="100"/>
                  </Object>
                  <Object name="Quiet"><GuideItem dims="false"/></Object>)");
    const Ref<GuideView> view = GuideView::Instance();
    // Noted before the arrows item makes the background clear, to check that the item after it
    // gets the old colour back.
    const Color dimming = view->blackBg->color;
    EXPECT_NEAR(view->maskItem->Size().x, 2 * Find("Bell")->Size().x, 0.01f) << "the item's square, twice the bell";
    EXPECT_NEAR(view->maskItem->Size().y, Find("Call")->Size().y, 0.01f);
    Tap("Bell");

    EXPECT_EQ(Showing(), "Look");
    EXPECT_TRUE(view->storyView->Owner().IsActive()) << "the talk need not wait for what it is about";
    // The target turns up only after its talk has begun, and the item has to cope with finding it
    // late.
    IdentityManager::Instance().ReigsterIdentity("Later", Find("Door"));
    ReadOn();

    EXPECT_EQ(Showing(), "Arrows");
    // The background stays active though fully clear, because the arrows hang on it: switching it
    // off would hide them too.
    EXPECT_TRUE(view->blackBg->Owner().IsActive());
    EXPECT_EQ(view->blackBg->color, Color::Clear());
    ReadOn();
    EXPECT_EQ(view->blackBg->color, dimming);

    ASSERT_EQ(Showing(), "Drag");
    RunFrames();
    EXPECT_TRUE(Find("DragFinger")->IsActive());
    EXPECT_FALSE(view->maskItem->IsActive()) << "a drag lights nothing up";
    // Drag has its own end trigger, so it waits for this event and not for a tap, although it has
    // a talk.
    Dispatch(ShareEvent::OnShare);
    EXPECT_EQ(Showing(), "Quiet");
    EXPECT_TRUE(view->storyView->Owner().IsActive()) << "a prompt with no end of its own stays up";
}

// Lessons due at one homecoming come one at a time, since the first to play ends the news; one whose moment comes
// while another shows lets that moment go.
TEST_F(Guide, LessonsDueTogetherComeOneAHomecomingAndOneDueDuringAnotherIsLetGo) {
    AddLesson(GuideStep::RankGuide, fmt::format(R"(<MaxElementLvUpGuideTrigger level="3"/>{})", kSay));
    AddLesson(GuideStep::BoostsGuide, fmt::format(R"(<LevelUpGuideTrigger level="2"/>{})", kSay));
    AddLesson(GuideStep::RandowEventGuide, fmt::format(R"(<AutoMergeGuideTrigger unlockLv="3"/>{})", kSay));
    StartGame();
    // Below the 2 that BoostsGuide asks for, so the homecoming brings nothing.
    Dispatch(GameStateEvent::OnLevelUpdate, 1);
    ComeHome();
    EXPECT_FALSE(GuideView::IsGuiding());

    // The level makes BoostsGuide due and the snack level makes RankGuide due, both before the
    // player comes home.
    Dispatch(GameStateEvent::OnLevelUpdate, 2);
    GetModel<GameModel>().MaxElementLevel = 3;
    Dispatch(GameEvent::OnElementMaxLevelUpdate, 3);
    ComeHome();
    ASSERT_TRUE(GuideView::IsGuiding());
    const GuideStep first = GuideController::Ins().CurrentGuide;
    // Either may go first; what matters is that one plays and the other waits for the next
    // homecoming.
    EXPECT_TRUE(first == GuideStep::RankGuide || first == GuideStep::BoostsGuide);

    GameModel& game = GetModel<GameModel>();
    // Two snacks of level 1 make a pair. With snack level 3 reached and merging switched on,
    // RandowEventGuide has what it asks for, but at a time when another lesson is on screen.
    for (const Ref<TableSlot>& slot : game.tableSlots() | std::views::take(2)) {
        game.AddElementOnTable(Element::Make(1, Element::State::Idle), *slot);
    }
    GameSetting::Current().IsAutoMerge = true;
    Dispatch(GameEvent::OnElementStateUpdate);
    EXPECT_EQ(GuideController::Ins().CurrentGuide, first) << "the pair came while a lesson showed";
    ReadOn();
    EXPECT_TRUE(IsFinished(first));

    ComeHome();
    ReadOn();
    EXPECT_TRUE(IsFinished(GuideStep::RankGuide));
    EXPECT_TRUE(IsFinished(GuideStep::BoostsGuide));
    ComeHome();
    // Even the same event sent again, with the screen free, does not bring the lesson that was let
    // go.
    Dispatch(GameEvent::OnElementStateUpdate);
    EXPECT_FALSE(GuideView::IsGuiding());
    EXPECT_FALSE(IsFinished(GuideStep::RandowEventGuide));
}

// Each waits for news of its level or its feature: a level reached or a feature opened before the game started again
// brings no lesson until there is news again.
TEST_F(Guide, ALessonComesOnlyWithTheNewsOfItsLevelOrFeature) {
    // Takes whichever slots are empty, so it can be called again after the restart without landing
    // on the snacks from the save.
    const auto layOutPair = [] {
        GameModel& game = GetModel<GameModel>();
        for (int snack = 0; snack < 2; ++snack) {
            game.AddElementOnTable(Element::Make(1, Element::State::Idle), *game.FindEmptyTableSlot());
        }
    };
    StartGame();
    layOutPair();
    // Saved before the restart, these levels already meet what the lessons added afterwards ask
    // for: 8 against 5 and 8, and 4 against 3.
    GetModel<GameModel>().MaxElementLevel = 8;
    GetModel<StateModel>().Level = 4;
    GameSave::Instance().SaveData();
    RestartEngine();
    AddLesson(GuideStep::RankGuide, fmt::format(R"(<MaxElementLvUpGuideTrigger level="5"/>{})", kSay));
    AddLesson(GuideStep::BoostsGuide, fmt::format(R"(<AutoMergeGuideTrigger unlockLv="8"/>{})", kSay));
    AddLesson(GuideStep::RandowEventGuide, fmt::format(R"(<UnlockGuideTrigger type="ShopLevelUp"/>{})", kSay));
    AddLesson(GuideStep::LevelGuide, fmt::format(R"(<LevelUpGuideTrigger level="3"/>{})", kSay));
    StartGame();
    // Makes sure the feature really is open, or the silence that follows would only show that it
    // was still locked.
    ASSERT_TRUE(UnLockController::Ins().IsUnlock(UnlockType::ShopLevelUp));
    ComeHome();
    RunSeconds(2);
    EXPECT_FALSE(GuideView::IsGuiding());

    layOutPair();
    // One piece of news serves two lessons, as 8 is enough for both the 5 of RankGuide and the 8
    // of BoostsGuide. Only one plays at each homecoming, hence the two rounds below.
    Dispatch(GameEvent::OnElementMaxLevelUpdate, 8);
    for (int homecoming = 0; homecoming < 2; ++homecoming) {
        ComeHome();
        ReadOn();
    }
    EXPECT_TRUE(IsFinished(GuideStep::RankGuide));
    EXPECT_TRUE(IsFinished(GuideStep::BoostsGuide));
    Dispatch(GameStateEvent::OnLevelUpdate, 4);
    ComeHome();
    EXPECT_EQ(GuideController::Ins().CurrentGuide, GuideStep::LevelGuide);
    ReadOn();
    Dispatch(ViewEvent::OnNewUIOpen, UnLockController::Ins().GetInfo(UnlockType::ShopLevelUp));
    EXPECT_EQ(GuideController::Ins().CurrentGuide, GuideStep::RandowEventGuide) << "at once, wherever the player is";
}

TEST_F(Guide, ASaveFromBeforeTheOpeningStepStillGetsItsMergeLessonAndAPair) {
    // This run has no lessons, so the save is written without any step finished by a lesson.
    StartGame();
    GameSave::Instance().SaveData();
    RestartEngine();
    AddLesson(GuideStep::MergeGuide, fmt::format(R"(<MergeGuideTrigger eventMessage="A"/>{})", kSay));
    // Puts the opening lesson on offer as well, yet the merge lesson is the one that has to play
    // for this save.
    PlayLesson(kSay);
    EXPECT_EQ(GuideController::Ins().CurrentGuide, GuideStep::MergeGuide);
    // The table needs two snacks that can merge, or the player could not do what the lesson asks.
    EXPECT_TRUE(GetModel<GameModel>().FindCanMergeElement());
}

TEST_F(Guide, APlayerWhoHasMergedAlreadyIsLetOffTheLesson) {
    AddLesson(GuideStep::MergeGuide, fmt::format(R"(<MergeGuideTrigger eventMessage="A"/>{})", kSay));
    StartGame();
    GetModel<GuideModel>().Finish(GuideStep::StartGuide);
    // A best snack above level 1 counts as a merge already made, so the step is marked finished
    // without its lesson being shown.
    GetModel<GameModel>().MaxElementLevel = 2;
    ComeHome();
    EXPECT_FALSE(GuideView::IsGuiding());
    EXPECT_TRUE(IsFinished(GuideStep::MergeGuide));
}

TEST_F(Guide, LessonsOnTheirOwnEventsWaitForTheirMoment) {
    AddLesson(GuideStep::OnLineGuide, fmt::format(R"(<OnlineGuideTrigger/>{})", kSay));
    AddLesson(GuideStep::LevelGuide, fmt::format(R"(<LevelGuideTrigger/>{})", kSay));
    AddLesson(GuideStep::EquipGuide, fmt::format(R"(<EquipGuideTrigger eventMessage="A"/>{})", kSay));
    AddLesson(GuideStep::LinkGameGuide, fmt::format(R"(<CharmGuideTrigger eventMessage="CreatElement"/>{})", kSay));
    StartGame();
    // Sends the event and gives back the lesson it started, or None. A lesson that did start is
    // read to its end, so that the next event meets a free screen.
    const auto lessonOn = [this](const char* event) {
        Dispatch(event);
        // Read before ReadOn, which would end the lesson and with it the answer.
        const GuideStep playing = GuideController::Ins().CurrentGuide;
        if (GuideView::IsGuiding()) {
            ReadOn();
        }
        return playing;
    };
    EXPECT_EQ(lessonOn("OnlineGuideEvent"), GuideStep::None) << "not before the merge lesson";
    EXPECT_EQ(lessonOn("EquipGuideEvent"), GuideStep::None) << "not before the equipment can be had";
    // This and the snack level below meet the conditions that held back the first two events,
    // which are then sent again.
    GetModel<GuideModel>().Finish(GuideStep::MergeGuide);
    GetModel<GameModel>().MaxElementLevel = 5;
    EXPECT_EQ(lessonOn("LevelGuideEvent"), GuideStep::None) << "never in version A";
    EXPECT_EQ(lessonOn("OnlineGuideEvent"), GuideStep::OnLineGuide);
    // The same event right after its lesson: a finished step is not played twice.
    EXPECT_EQ(lessonOn("OnlineGuideEvent"), GuideStep::None);
    EXPECT_EQ(lessonOn("EquipGuideEvent"), GuideStep::EquipGuide);
    EXPECT_EQ(lessonOn("QuickBuyGuideEvent"), GuideStep::LinkGameGuide);
    // The lesson has also left a gift on the table, a level 2 snack still in its box, at position
    // 1.
    const Ref<Element> gift = GetModel<GameModel>().GetTableSlotByPos(1)->element();
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->Level(), 2);
    EXPECT_EQ(gift->state(), Element::State::Boxing);
}

TEST_F(Guide, ATapInABattleLeavesItsPhaseAsItWas) {
    PlayLesson(R"(<Object name="Ring" use="Prefabs/Guide/Tap" target="QuickBuy" wait="1"/>
                  <Object name="Look" use="Prefabs/Guide/Show" target="GameBtn" talk="1" wait="1"/>)");
    // Asleep, as the field that it would play on is not there.
    const Ref<SceneObject> field = SceneObject::Create("Field");
    field->SetActive(false);
    const Ref<Volleron::GameModeBase> battle = field->AddComponent<Volleron::GameModeLevel>();
    PerEngine<Ref<Volleron::GameModeBase>>() = battle;
    GameController::Ins().LinkGameOpen = true;
    battle->GamePhase = Volleron::GamePhase::Ready;
    // Sees out the item's wait of one second, by which time it has paused the battle.
    RunSeconds(1);
    EXPECT_EQ(battle->GamePhase, Volleron::GamePhase::Pause);
    Tap("Bell");
    EXPECT_EQ(battle->GamePhase, Volleron::GamePhase::Ready);
    // The phase moves on between the two items, so the second has to give back Complete, the phase
    // it found itself, and not the Ready that the first one met.
    battle->GamePhase = Volleron::GamePhase::Complete;
    RunSeconds(1.1f);
    EXPECT_EQ(battle->GamePhase, Volleron::GamePhase::Pause);
    ReadOn();
    EXPECT_FALSE(GuideView::IsGuiding());
    EXPECT_EQ(battle->GamePhase, Volleron::GamePhase::Complete);
    EXPECT_EQ(pressed, "bell ");
}

TEST_F(Guide, TheFingerJoinsADialogueAboutSomething) {
    PlayLesson(R"(<Object name="Point"><ClickTapGuideItemView groupID="1">
                    <targetIdentity isGlobalID="true" localID="GameBtn"/></ClickTapGuideItemView></Object>)");
    // The finger may still be hidden at this point, so the search has to include inactive objects.
    const Ref<SceneObject> finger = Find("GuideView(Clone)")->FindDeep("ClickFinger", Search::IncludeInactive);
    RunSeconds(1);
    EXPECT_TRUE(finger->IsActive());
    EXPECT_NEAR(finger->Position().x, Find("Door")->Position().x, 1e-3f);
    Tap("Door");
    EXPECT_EQ(pressed, "") << "the dialogue takes the tap";
    EXPECT_FALSE(GuideView::IsGuiding());
}

TEST_F(Guide, TheCustomerLessonEndsAtTheThirdTapOnACustomer) {
    std::string floor = R"(<Object name="Floor" position="-400 500">
        <ActorFactory spwnPos="Doorstep" posTrans="Way0, Way1, Way2, Way3, Way4, Way5, Way6, Way7, Way8"/>
        <Object name="Doorstep"/>)";
    // Lays out the way points 100 apart, up to and including the exit. They have to cover the
    // names Way0 to Way8 given to the factory above.
    for (int point = 0; point <= ActorFactory::kExit; ++point) {
        floor += fmt::format(R"(<Object name="Way{}" position="{} 0"/>)", point, 100 * (point + 1));
    }
    PlayLesson(R"(<Object name="Customer">
                    <GuideCustomer talkText="Guide/Welcome" mask="Spot" mask2="Trail" hand="Hand" size="200 300">
                      <targetID isGlobalID="true" localID="GameBtn"/>
                    </GuideCustomer>
                    <Object name="Spot" active="false"/>
                    <Object name="Trail" active="false"/>
                    <Object name="Hand" active="false"/>
                  </Object>)",
               floor + "</Object>");
    // Time for a customer to come in and for the dialogue to open.
    RunSeconds(5);
    ASSERT_TRUE(Find("TalkBox")->IsActive());
    EXPECT_EQ(Actor::GlobalSpeed(), 0) << "the customer waits to be tapped";
    // The dialogue has to be tapped away before the hand shows up and taps on the customer count.
    Tap(kNowhere);
    Tap(kNowhere);
    EXPECT_TRUE(Find("Hand")->IsActive());
    // Stands for a tap on a customer. Two of them are not enough, and three seconds of waiting
    // afterwards do not end the lesson either.
    Dispatch(InputEvent::AddBoxSpeed);
    Dispatch(InputEvent::AddBoxSpeed);
    RunSeconds(3);
    EXPECT_EQ(Showing(), "Customer");
    Dispatch(InputEvent::AddBoxSpeed);
    RunFrames();
    EXPECT_FALSE(Find("Hand")->IsActive());
    // The hand goes at the third tap, but the lesson itself takes about two seconds more. Ending,
    // it sets the customers' speed back from 0 to 1, without which they would stand still for
    // good.
    RunSeconds(2.1f);
    EXPECT_FALSE(GuideView::IsGuiding());
    EXPECT_EQ(Actor::GlobalSpeed(), 1);
}

TEST_F(Guide, AnIdlePlayerIsPointedAtWhatTheyCanAfford) {
    StartGame();
    const Ref<SceneObject> finger = Find("IdleFinger");
    // The wait is over somewhere between four and five seconds without a touch.
    RunSeconds(4);
    EXPECT_FALSE(finger->IsActive());
    RunSeconds(1);
    EXPECT_TRUE(finger->IsActive());
    EXPECT_NEAR(finger->Position().x, Find("Bell")->Position().x, 1e-3f);
    // With no money the bell's purchase is out of reach, so the finger has to move to the door,
    // and does so without a new touch or another full wait.
    GetModel<StateModel>().CurrentMoney = Money(0);
    RunSeconds(1.1f);
    EXPECT_NEAR(finger->Position().x, Find("Door")->Position().x, 1e-3f);
    Tap(kNowhere);
    EXPECT_FALSE(finger->IsActive());
}

TEST_F(Guide, TheIdleFingerRestsThroughALessonAndWaitsAnewOnlyAtATouch) {
    AddLesson(GuideStep::OnLineGuide, R"(<OnlineGuideTrigger/><Object name="Wait"><GuideItem dims="false"/>
        <EventEndGuideTrigger><endTrigger type="ShareEvent" value="OnShare"/></EventEndGuideTrigger></Object>)");
    StartGame();
    GetModel<GuideModel>().Finish(GuideStep::MergeGuide);
    const Ref<SceneObject> finger = Find("IdleFinger");
    RunSeconds(3);
    // The lesson begins three seconds into the wait and lasts ten, well beyond the five that would
    // bring the finger out.
    Dispatch("OnlineGuideEvent");
    ASSERT_TRUE(GuideView::IsGuiding());
    RunSeconds(10);
    Dispatch(ShareEvent::OnShare);
    ASSERT_FALSE(GuideView::IsGuiding());
    // 3 + 2.1 = 5.1 seconds outside the lesson, just past the wait. Had the lesson started the
    // wait afresh, 2.1 seconds would be too short.
    RunSeconds(2.1f);
    EXPECT_TRUE(finger->IsActive()) << "the lesson took nothing off the wait";

    Press(kNowhere);
    EXPECT_FALSE(finger->IsActive());
    // The finger is still held down all this time. If holding counted as touching again in each
    // frame, the wait would never run out.
    RunSeconds(5.1f);
    EXPECT_TRUE(finger->IsActive()) << "a finger held down is only one touch";
    Release();
}

TEST_F(Guide, TheIdleFingerStepsAsideForALesson) {
    AddLesson(GuideStep::OnLineGuide, fmt::format(R"(<OnlineGuideTrigger/>{})", kSay));
    StartGame();
    GetModel<GuideModel>().Finish(GuideStep::MergeGuide);
    const Ref<SceneObject> finger = Find("IdleFinger");
    // Just past the wait, so that the finger is already out when the lesson starts.
    RunSeconds(5.1f);
    ASSERT_TRUE(finger->IsActive());
    Dispatch("OnlineGuideEvent");
    RunFrames();
    EXPECT_FALSE(finger->IsActive()) << "one pointing hand at a time";
    ReadOn();
    ASSERT_FALSE(GuideView::IsGuiding());
    // Far short of a full wait. The tap in ReadOn went to the lesson, so it did not start the wait
    // anew.
    RunSeconds(1.1f);
    EXPECT_TRUE(finger->IsActive()) << "and the wait was over already";
}

TEST_F(Guide, APathIsWalkedPointByPoint) {
    const auto walker = SceneObject::Create("Walker")->AddComponent<LinePointMoveCtr>();
    walker->OnNextPoint = [this](int index) { pressed += std::to_string(index); };
    walker->OnFinished = [this] { pressed += '!'; };
    walker->Move(std::vector<Vec3>{{1, 0, 0}, {1, 1, 0}});
    RunSeconds(2.1f);
    // Two points give one call, with index 1, and then the end: the first point is not announced,
    // and the last is not followed by an index beyond the path.
    EXPECT_EQ(pressed, "1!");
    EXPECT_EQ(walker->Owner().Position(), Vec3(1, 1, 0));
}

}  // namespace
}  // namespace fendrake
