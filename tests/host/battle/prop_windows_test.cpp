/*
 * Works the prop, equipment and chooser windows by tapping them, then reads back what they draw,
 * which controls can be reached and what the local analytics log holds. Each test opens its
 * window, lets it settle before touching it, and finds its parts by path. Grey looks and taking a
 * press are checked separately, since a grey button here must still react. Expected texts such as
 * level 1 or (0/3) rest on the state that the fixture starts with, so a change there shows up
 * here.
 */
#include "battle/loadout/develop_model.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/render/ui_grey.h"
#include "host/battle/battle_windows_test.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

using State = Prop::PropState;

// The panel reports the offer itself, with the prop that it is for; its video button adds nothing of its own.
TEST_F(BattleWindows, TheDevelopmentPanelAloneReportsItsVideoOffer) {
    Windows().ShowView(WindowType::Prop);
    RunSeconds(kSettleSeconds);
    TapOn(*Part(WindowType::Prop, "Items").Child(0));
    RunSeconds(kSettleSeconds);
    ASSERT_TRUE(Part(WindowType::Prop, "Panel/SpeedUp").IsActive());

    // A missing log reads as empty, and the check that skills is not empty then fails, rather than
    // the count below passing on nothing.
    const std::string log = ReadFile(Zanvo::LocalAnalysisFile()).value_or("");
    // These are views into log, which has to stay alive and unchanged as long as they are used.
    std::vector<std::string_view> skills;
    for (const std::string_view line : Split(log, '\n')) {
        const std::size_t at = line.find(R"("Skill":")");
        if (line.find(R"("Type":"DevelopUp")") != std::string_view::npos && at != std::string_view::npos) {
            // The key with its quotes and colon is 9 characters long, so the value starts at at +
            // 9. If the value is abc, the closing quote is found at at + 12, and the length is 12
            // - 9 = 3.
            skills.push_back(line.substr(at + 9, line.find('"', at + 9) - at - 9));
        }
    }
    ASSERT_FALSE(skills.empty());
    // One report naming "null" fails the test even beside a good one, so a second report sent
    // without its prop cannot hide.
    EXPECT_EQ(std::ranges::count(skills, "null"), 0);
}

TEST_F(BattleWindows, TheEquipmentDetailsShowTheLevelAndPictureAndATechnologyInItsOwnCell) {
    struct Case {
        std::string_view shelf;
        int cell;
        bool isBullet;
        bool isTechnology;
    };
    Windows().ShowView(WindowType::Equipment);
    RunSeconds(kSettleSeconds);
    // The two flags tell the kinds apart: only the bullet shows the Skill picture, and only the
    // technology shows ShownTech in place of Shown.
    for (const Case& one : {Case{"Skills", 0, false, false}, {"Bullets", 1, true, false}, {"Techs", 0, false, true}}) {
        SCOPED_TRACE(one.shelf);
        const SceneObject& cell = *Part(WindowType::Equipment, fmt::format("{}/Cells", one.shelf)).Child(one.cell);
        TapOn(cell);
        RunSeconds(kSettleSeconds);
        const auto shown = [](std::string_view name) { return Part(WindowType::Equipment, name).IsActive(); };
        const auto picture = [](std::string_view name) {
            return Part(WindowType::Equipment, name).GetComponent<ui::Image>();
        };
        ASSERT_TRUE(shown("Details"));
        EXPECT_EQ(TextOf(Part(WindowType::Equipment, "Details/LevelTag/Label")), "1");
        // Holds for the technology too, although its Shown part is hidden: the picture is filled
        // in whichever cell is drawn.
        EXPECT_EQ(picture("Details/Shown/Icon")->sprite, cell.Find("Icon")->GetComponent<ui::Image>()->sprite);
        EXPECT_EQ(shown("Details/Shown"), !one.isTechnology);
        EXPECT_EQ(shown("Details/ShownTech"), one.isTechnology);
        EXPECT_EQ(picture("Details/Skill")->IsEnabled(), one.isBullet);
        EXPECT_FALSE(shown("Details/Locked"));
        EXPECT_FALSE(shown("Details/Unlock"));
        // The label has its text even while the Unlock part around it is hidden, as it is for
        // these open cells.
        EXPECT_THAT(Part(WindowType::Equipment, "Details/Unlock/Label").GetComponent<ui::Text>()->GetText(),
                    testing::StartsWith("Lv."));
        // Closes the sheet alone. The window stays open, and the next round taps a cell on the
        // page beneath.
        Click(WindowType::Equipment, "Details/Sheet/Close");
    }
}

// The count of videos watched towards the next level sits on the sheet, clear of the video button.
TEST_F(BattleWindows, TheEquipmentDetailsCountTheVideosBelowTheVideoButton) {
    OpenEquipmentDetails("Weapons");
    const SceneObject& count = Part(WindowType::Equipment, "Details/Watched");
    ASSERT_EQ(TextOf(count), "(0/3)");
    const Rect box = count.WorldRect();
    EXPECT_FALSE(box.Overlaps(Part(WindowType::Equipment, "Details/Watch").WorldRect()));
    const Rect sheet = Part(WindowType::Equipment, "Details/Sheet").WorldRect();
    // Cutting the box by the sheet leaves it unchanged only if it lies wholly inside the sheet.
    EXPECT_EQ(sheet.Intersection(box), box);
}

// The details are a sheet over the page, not a window: their cross is the only one that shows, and the back key closes
// them alone.
TEST_F(BattleWindows, TheEquipmentDetailsAreClosedByTheirOwnCrossAndTheBackKey) {
    Windows().ShowView(WindowType::Equipment);
    RunSeconds(kSettleSeconds);
    for (const std::string_view shelf : {"Weapons", "Skills"}) {
        SCOPED_TRACE(shelf);
        TapOn(*Part(WindowType::Equipment, fmt::format("{}/Cells", shelf)).Child(0));
        RunSeconds(kSettleSeconds);
        ASSERT_TRUE(Part(WindowType::Equipment, "Details").IsActive());
        // The cross of the top bar is no part of this window and is looked up in the scene. It
        // still exists while the details are open, but a tap must not get through to it.
        EXPECT_FALSE(ui::EventSystem::IsReachable(*Scene::Find("TopBar")->FindDeep("Close")));
        EXPECT_TRUE(ui::EventSystem::IsReachable(Part(WindowType::Equipment, "Details/Sheet/Close")));

        // The window has to survive this press, both because the back key should close one layer
        // at a time and because the next shelf is tapped in the same window.
        Input::PressBack();
        RunSeconds(kSettleSeconds);
        EXPECT_FALSE(Part(WindowType::Equipment, "Details").IsActive());
        EXPECT_EQ(UIManager::CurrentWindowType(), WindowType::Equipment);
    }
    // With no sheet left open, the same key now closes the window itself.
    Input::PressBack();
    RunSeconds(kSettleSeconds);
    EXPECT_FALSE(IsOpen(WindowType::Equipment));
}

// The develop button is grey, but still takes a press, unless the prop may be developed.
TEST_F(BattleWindows, TheDevelopButtonIsGreyedRatherThanDisabledForAPropAlreadyDeveloped) {
    Zanvo::UIGrey::Init();
    Windows().ShowView(WindowType::Prop);
    RunSeconds(kSettleSeconds);
    Prop& prop = GetModel<DevelopModel>().AddProps(1);
    const SceneObject& button = Part(WindowType::Prop, "Panel/Develop");
    for (const State state : {State::UnDevelop, State::UnLock, State::Using}) {
        prop.state = state;
        // The state is written straight into the prop, and the event then brings the panel the
        // news. One prop and one open window serve all three states, so the grey look has to come
        // on after UnDevelop.
        Dispatch(GameEvent::OnPropDataUpdate, Ref<Prop>(prop));
        RunFrames();
        EXPECT_EQ(Zanvo::UIGrey::IsGrey(*button.GetComponent<ui::Image>()), state != State::UnDevelop)
            << EnumName(state);
        EXPECT_TRUE(button.GetComponent<ui::Button>()->IsInteractable()) << EnumName(state);
    }
}

// Only an upgrade that a video pays for sparkles.
TEST_F(BattleWindows, AnUpgradeBoughtWithDiamondsDoesNotSparkle) {
    // Enough for one upgrade, as the level going from 1 to 2 shows. Without that check, sparks
    // that stay still could simply mean that nothing was bought.
    GetModel<StateModel>().Diamond = 1000;
    OpenEquipmentDetails("Skills");
    const SceneObject& level = Part(WindowType::Equipment, "Details/LevelTag/Label");
    ASSERT_EQ(TextOf(level), "1");
    TapOn(Part(WindowType::Equipment, "Details/Pay"));
    RunFrames();
    EXPECT_EQ(TextOf(level), "2");
    EXPECT_FALSE(Part(WindowType::Equipment, "Details/Sparks").GetComponent<ParticleSystem>()->IsPlaying());
}

// A snack that the player has not reached yet may be looked at: Choose greys, still takes a press, and chooses nothing.
TEST_F(BattleWindows, TheChooserGreysChooseForASnackNotYetReached) {
    Zanvo::UIGrey::Init();
    GameModel& game = GetModel<GameModel>();
    game.NowTankLevel = 4;
    // The tank stands at level 4. With 4 reached the button is in colour and its press closes the
    // window; with 3 it is grey and the window stays.
    for (const int reached : {4, 3}) {
        game.MaxElementLevel = reached;
        Windows().ShowView(WindowType::Choose);
        RunSeconds(kSettleSeconds);
        const SceneObject& choose = Part(WindowType::Choose, "Choose");
        EXPECT_EQ(Zanvo::UIGrey::IsGrey(*choose.GetComponent<ui::Image>()), reached < 4) << reached;
        EXPECT_TRUE(choose.GetComponent<ui::Button>()->IsInteractable()) << reached;
        Click(WindowType::Choose, "Choose");
        EXPECT_EQ(IsOpen(WindowType::Choose), reached < 4) << reached;
        // Needed after the round for 3, which leaves the window open. In the round for 4 the press
        // has closed it already.
        UIManager::Instance()->CloseView(WindowType::Choose);
        RunSeconds(kSettleSeconds);
    }
}

}  // namespace
}  // namespace fendrake
