/*
 * Compares texts on the battle's screens with strings that are fixed or built from the config
 * rows, settings and models behind them, once per language. Each test brings a screen up and hands
 * over a list of rows; a row may first change the state, then finds its object and names the text
 * it expects. Rows build on one another: one without a set-up reads what the row before it left,
 * so their order matters.
 */
#include "app/time/time_util.h"
#include "battle/behaviours/buffs/character_buff.h"
#include "battle/combatants/tank/tank_base.h"
#include "battle/core/settings/chapter_setting.h"
#include "battle/loadout/develop_model.h"
#include "battle/screens/gear/equip_cells.h"
#include "engine/localization/localization.h"
#include "engine/ui/text.h"
#include "host/battle/battle_windows_test.h"
#include "shop/presentation/extend.h"

namespace fendrake {
namespace {

using State = Prop::PropState;
using Volleron::ChapterSetting;

/// A text on one of the battle's screens, after whatever brings it up.
struct Shown {
    std::string_view what;
    // Runs once per language, so it must bear being repeated.
    std::function<void()> setUp;
    // A function and not a reference, so that the object is looked up after the set-up has run.
    std::function<SceneObject&()> where;
    std::string expected;
};

/// The screens' own texts read the same in every language, so each is checked after a switch to each of them. A text
/// is read whether or not it shows at the moment.
class BattleTexts : public BattleWindows {
protected:
    void ExpectInEveryLanguage(const std::vector<Shown>& rows) {
        for (const char* language : {"Chinese", "English"}) {
            // The switch comes before the set-ups, so a text that they write is written in the new
            // language, and one written earlier has to survive the switch.
            Localization::SetLanguage(language);
            for (const Shown& row : rows) {
                if (row.setUp) {
                    row.setUp();
                }
                RunFrames(2);
                const Ref<ui::Text> text = row.where().GetComponentInChildren<ui::Text>(Search::IncludeInactive);
                ASSERT_TRUE(text) << row.what;
                EXPECT_EQ(text->GetText(), row.expected) << row.what << " in " << language;
            }
        }
    }

    static std::function<SceneObject&()> In(WindowType window, std::string_view names) {
        // The path is captured as a view and read later, so its characters must outlive this call;
        // the string literals passed here do.
        return [window, names]() -> SceneObject& { return Part(window, names); };
    }

    /// The workshop's panel on a prop, in that state.
    static std::function<void()> PanelIn(int key, State state) {
        return [key, state] {
            Prop& prop = GetModel<DevelopModel>().AddProps(key);
            prop.state = state;
            // The state is written straight into the model, so the events are sent by hand for the
            // window to follow.
            Dispatch(GameEvent::OnPropDataUpdate, Ref<Prop>(prop));
            Dispatch(GameEvent::OnPropStateUpdate);
        };
    }
};

TEST_F(BattleTexts, TheWorkshopWritesItsLevelsTimesAndStatesAsTheyStand) {
    // Every prop opens at the first level, so the player is sent below it.
    GetModel<StateModel>().Level = 0;
    const int key = 1;
    const PropValueEx& row = *GetRow<PropValueCfg>(key);
    Windows().ShowView(WindowType::Prop);
    RunSeconds(kSettleSeconds);
    const auto item = [key]() -> SceneObject& {
        return *Part(WindowType::Prop, "Items").Child(key - 1)->FindDeep("Needs", Search::IncludeInactive);
    };
    // The first row locks the prop, and the next two read the same locked panel. After that the
    // other states are set in turn, and the last row reads the panel as Using left it. The second
    // language starts again from Lock.
    ExpectInEveryLanguage({
        {"a locked item's level", PanelIn(key, State::Lock), item, fmt::format("Lv.{}", row.UnLockLevel)},
        {"the panel's level", {}, In(WindowType::Prop, "Panel/Lock/Needs"), fmt::format("LV.{}", row.UnLockLevel)},
        {"a locked prop's button", {}, In(WindowType::Prop, "Panel/Develop/Label"), "LOCKED"},
        {"a prop to develop", PanelIn(key, State::UnDevelop), In(WindowType::Prop, "Panel/Develop/Label"), "DEVELOP"},
        {"a developed prop", PanelIn(key, State::UnLock), In(WindowType::Prop, "Panel/Develop/Label"), "HAVE"},
        {"a prop in a cell", PanelIn(key, State::Using), In(WindowType::Prop, "Panel/Develop/Label"), "USED"},
        {"the time a video saves", {}, In(WindowType::Prop, "Panel/Saves"), TimeUtil::ToVideoTimeString(row.VedioUp)},
    });
}

TEST_F(BattleTexts, TheEquipmentChapterAndChooserWindowsWriteTheirNumbersAsTheyStand) {
    GameModel& game = GetModel<GameModel>();
    game.MaxElementLevel = game.NowTankLevel = 4;
    const ChapterSetting& chapters = *ChapterSetting::Ins();
    Windows().ShowView(WindowType::Equipment);
    RunSeconds(kSettleSeconds);
    const SceneObject& cell = *Part(WindowType::Equipment, "Skills/Cells").Child(0);
    TapOn(cell);
    RunSeconds(kSettleSeconds);
    // Taken from the tapped cell itself, so that the expected level and snack belong to the piece
    // whose details are open.
    const PropInfo& shown = *cell.GetComponent<EuqipItemView>()->info;
    // Chapter is brought up for two rows and Choose for the last, which expects the 4 set above.
    // In the second language the equipment rows are therefore read after both windows have been
    // shown.
    ExpectInEveryLanguage({
        {"the equipment's level",
         {},
         In(WindowType::Equipment, "Details/LevelTag/Label"),
         std::to_string(shown.level.Value())},
        {"the snack that the equipment needs",
         {},
         In(WindowType::Equipment, "Details/Unlock/Label"),
         fmt::format("Lv.{}", shown.setting->UnLockSetting.MergeLevel)},
        {"the free challenges", [] { Windows().ShowView(WindowType::Chapter); },
         In(WindowType::Chapter, "Start/Count/Value"), fmt::format("(0/{})", chapters.PlayCount)},
        {"the videos for a challenge",
         {},
         In(WindowType::Chapter, "Video/Count/Value"),
         fmt::format("(0/{})", chapters.AdCount)},
        {"the chosen snack's level", [] { Windows().ShowView(WindowType::Choose); },
         In(WindowType::Choose, "Level/Value"), "4"},
    });
}

TEST_F(BattleTexts, TheBattleWritesItsWaveStackLimitAndChapterAsTheyStand) {
    SkipTo(5);
    Click(WindowType::Main, "Endless");
    // The wave counter still stands at 0 here, while the caption already counts from 1.
    ExpectInEveryLanguage({{"the first wave", {}, In(WindowType::UIVolleron, "EndlessMode/Caption"), "Phase 1"}});
    Click(WindowType::UIVolleron, "SlotMachine/Skip");
    RunSeconds(3);
    // Leaves by the pause, since Launch below taps a button of the home screen.
    Click(WindowType::UIVolleron, "Pause");
    Click(WindowType::UIVolleronPause, "Home");

    Launch(15, 1);
    Click(WindowType::UIVolleron, "SlotMachine/Skip");
    RunSeconds(4);
    const Ref<Volleron::BuffDataSetting> stacking = Resources::Load<Volleron::BuffDataSetting>("Buffs/PowerFlat");
    // With a limit of 5 the buff is added five times, which must be enough for the count to give
    // way to MAX.
    for (int stack = 0; stack < stacking->OverlayLimit; ++stack) {
        Volleron::GameModeBase::Ins()->Tank->Buff->AddBuff(stacking);
    }
    ExpectInEveryLanguage({
        {"a buff at its limit", {}, In(WindowType::UIVolleron, "BuffIcon(Clone)/Count"), "MAX"},
        {"the lost level", [] { Windows().ShowView(WindowType::UIVolleronLevelFail); },
         In(WindowType::UIVolleronLevelFail, "Level"), "Chap.15"},
    });
}

TEST_F(BattleTexts, TheWinWindowOffersAnAmountAndTheGiftCountsItsDiamondsInTheShortForm) {
    GetModel<StateModel>().BoxTimer = 3600;  // A gift box landing on the table would raise the income.
    Launch(1, kStrongSnack);
    Click(WindowType::UIVolleron, "SlotMachine/Skip");
    FightToTheGift();
    EXPECT_EQ(TextOf(Part(WindowType::UIVolleronGift, "Diamonds")), "?") << "a surprise, until a gift has been opened";
    Click(WindowType::UIVolleronGift, "Ready");
    WatchVideo();
    // No tap leads from the gift to the win window, so it is given two seconds to come up.
    RunSeconds(2);
    ASSERT_TRUE(IsOpen(WindowType::UIVolleronLevelWin));
    const auto& status = RunningBattle::Status();
    // Both amounts are worked out from the battle's own status, as what is collected depends on
    // the fight. With 10 gold collected, the win window must offer what 20 are worth.
    ExpectInEveryLanguage({
        {"the gift's diamonds",
         {},
         In(WindowType::UIVolleronGift, "Diamonds/Label"),
         Extend::NumberToString(status.CollectDiamond)},
        {"what the win window's video adds",
         {},
         In(WindowType::UIVolleronLevelWin, "Extra/Amount"),
         Extend::NumberToString(RunningBattle::GoldWorth(2 * status.CollectGold))},
    });
}

}  // namespace
}  // namespace fendrake
