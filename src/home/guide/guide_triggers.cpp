/*
 * Turns game and window events into calls of Play(), or of Skip() for a step the player no longer
 * needs. Describe binds an event to a handler, which checks the models and the finished steps
 * before it starts anything; the opening step decides in Start() instead. Where a level is reached
 * at one moment and the lesson must wait for another, a flag in the trigger object joins the two,
 * and it lasts no longer than that object. Handlers without such a flag forget an event that they
 * refuse, so the step waits for the next one.
 */
#include "home/guide/guide_triggers.h"

#include <set>

#include "app/config/ab_test_setting.h"
#include "app/windows/ui_manager.h"
#include "battle/loadout/level_model.h"
#include "battle/loadout/prop_controller.h"
#include "home/guide/guide_view.h"
#include "shop/table/game_controller.h"

namespace fendrake {
namespace {

constexpr int kAheadOfTheScreens = 100;
constexpr int kEndlessLessonLevel = 10;
constexpr int kEndlessLessonChapter = 2;
constexpr int kEquipLessonProp = 14;

std::string GuideVersion() {
    return ABTestSetting::Ins()->GetVersion(ABTestKey::Guide);
}

bool IsFinished(GuideStep step) {
    return GuideController::Ins().IsFinished(step);
}

int HighestLevel() {
    return GetModel<GameModel>().MaxElementLevel;
}

/// Puts an open snack into each of the first two slots, wherever the player has sold, moved or shelved one.
void LayOutPair() {
    GameModel& game = GetModel<GameModel>();
    for (const Ref<TableSlot>& slot : game.tableSlots() | std::views::take(2)) {
        if (!slot->element()) {
            // The only caller has ruled out a highest level above 1, so a new snack of level 1
            // matches whatever stands in the other slot.
            game.AddElementOnTable(Element::Make(1, Element::State::Idle), *slot);
        } else if (slot->element()->state() != Element::State::Idle) {
            GameController::Ins().OnClickTableElement(*slot->element());
        }
    }
}

// A level that is already in the set fails to insert, which reveals the pair: levels 1, 3, 1 give
// true at the third snack. An empty table gives false.
bool HasIdlePair() {
    std::set<int> levels;
    return std::ranges::any_of(GetModel<GameModel>().GetIdleElements(),
                               [&](const Ref<Element>& element) { return !levels.insert(element->Level()).second; });
}

}  // namespace

void StartGuideTrigger::Start() {
    if (GuideVersion() != eventMessage) {
        return;
    }
    // Left unfinished, this step would hold back the merge lesson, and with it the boxes, for ever.
    if (GetModel<GameModel>().isLoadData) {
        return Skip();
    }
    Play();
}

void MergeGuideTrigger::Describe(Type<MergeGuideTrigger>& type) {
    type.Extends<GuideTrigger>();
    // The version comes from which of the two events arrives, not from GuideVersion(), so a
    // trigger acts only on the event that agrees with its own eventMessage.
    type.Listen("MergeGuideEvent_A", "Merge_A", &MergeGuideTrigger::Merge_A)
        .Listen("MergeGuideEvent_B", "Merge_B", &MergeGuideTrigger::Merge_B);
}

void MergeGuideTrigger::OnCameHome(std::string_view version) {
    const bool isDue = IsFinished(GuideStep::StartGuide) || IsFinished(GuideStep::StartGuide_B);
    if (eventMessage != version || !isDue || GuideView::IsGuiding()) {
        return;
    }
    // Tested after the version and the opening step, so that Skip() records this step only when it
    // was due.
    if (HighestLevel() > 1) {
        return Skip();
    }
    // The table is touched only once nothing else can refuse the lesson, and before Play(), whose
    // items need the pair.
    LayOutPair();
    Play();
}

void AutoMergeGuideTrigger::Describe(Type<AutoMergeGuideTrigger>& type) {
    using Self = AutoMergeGuideTrigger;
    type.Extends<GuideTrigger>().Field("btn", &Self::btn).Field("btn2", &Self::btn2).Field("unlockLv", &Self::unlockLv);
    type.Listen(GameEvent::OnElementMaxLevelUpdate, "OnMaxLevelUpdate", &Self::OnMaxLevelUpdate);
    type.Listen(UIEvent::OnCurrentUIChange, "CheckTrigger", &Self::CheckTrigger, kAheadOfTheScreens);
    // Either event may be the one that completes the conditions: the player comes home to a pair,
    // or a pair forms while they are at home.
    type.Listen(GameEvent::OnElementStateUpdate, "OnElementStateUpdate", &Self::OnElementStateUpdate);
}

void AutoMergeGuideTrigger::OnCreate() {
    GuideTrigger::OnCreate();
    // With unlockLv 2, a game that starts with a highest level of 2 shows the buttons at once, and
    // the flag stays down, so no lesson is due.
    ShowButtons(HighestLevel() >= unlockLv);
}

void AutoMergeGuideTrigger::OnMaxLevelUpdate() {
    // Once raised, the flag survives further levels. With unlockLv 2, reaching 2 and then 3 before
    // a pair is on the table still leaves the lesson due.
    flag = flag || HighestLevel() == unlockLv;
}

bool AutoMergeGuideTrigger::CheckTrigger() {
    if (!flag || UIManager::CurrentWindowType() != WindowType::Main || !HasIdlePair()) {
        return false;
    }
    // Lowered before Play(), so that a change of state or window during the lesson finds nothing
    // due here.
    flag = false;
    ShowButtons(true);
    Play();
    return true;
}

void AutoMergeGuideTrigger::ShowButtons(bool shown) const {
    for (const Ref<SceneObject>& button : {btn, btn2}) {
        if (button) {
            button->SetActive(shown);
        }
    }
}

void CharmGuideTrigger::Describe(Type<CharmGuideTrigger>& type) {
    type.Extends<GuideTrigger>().Listen("QuickBuyGuideEvent", "QuickBuy", &CharmGuideTrigger::QuickBuy);
}

bool CharmGuideTrigger::QuickBuy() {
    if (GuideView::CurrentGuide()) {
        // Refusing before DeRegisterEvent() keeps the trigger listening, so a later failed
        // purchase can still bring the lesson.
        return false;
    }
    DeRegisterEvent();
    return Play();
}

void EndlessGuideTrigger::Describe(Type<EndlessGuideTrigger>& type) {
    type.Extends<GuideTrigger>().Listen("EndlessGuideEvent", "Click", &EndlessGuideTrigger::Click);
}

void EndlessGuideTrigger::Click() {
    const LevelModel& battles = GetModel<LevelModel>();
    // Either condition is enough: level 10 counts in any chapter, and chapter 2 counts at any
    // level. Level 9 of chapter 1 does not.
    const bool isDue = battles.GetLevel() == kEndlessLessonLevel || battles.Chapter == kEndlessLessonChapter;
    if (isDue && !IsFinished(GuideStep::EndlessGuide)) {
        Play();
    }
}

void EquipGuideTrigger::Describe(Type<EquipGuideTrigger>& type) {
    type.Extends<GuideTrigger>().Listen("EquipGuideEvent", "Equip", &EquipGuideTrigger::Equip);
}

void EquipGuideTrigger::Equip() {
    // The threshold is read from the prop's own settings at each event, so the lesson follows a
    // change to them. With a MergeLevel of 5, a highest level of 4 is refused and 5 plays.
    const int needed = PropController::Ins().GetProp(kEquipLessonProp)->setting->UnLockSetting.MergeLevel;
    if (GuideVersion() == eventMessage && HighestLevel() >= needed && !IsFinished(GuideStep::EquipGuide)) {
        Play();
    }
}

void LevelGuideTrigger::Describe(Type<LevelGuideTrigger>& type) {
    type.Extends<GuideTrigger>().Listen("LevelGuideEvent", "LevelClick", &LevelGuideTrigger::LevelClick);
}

void LevelGuideTrigger::LevelClick() {
    const bool knowsMerging = IsFinished(GuideStep::MergeGuide) || IsFinished(GuideStep::MergeGuide_B);
    if (GuideVersion() != "A" && knowsMerging && !IsFinished(GuideStep::LevelGuide)) {
        Play();
    }
}

void OnlineGuideTrigger::Describe(Type<OnlineGuideTrigger>& type) {
    type.Extends<GuideTrigger>().Listen("OnlineGuideEvent", "Online", &OnlineGuideTrigger::Online);
}

void OnlineGuideTrigger::Online() {
    if (IsFinished(GuideStep::MergeGuide) && !IsFinished(GuideStep::OnLineGuide)) {
        Play();
    }
}

void LevelReachedTrigger::Describe(Type<LevelReachedTrigger>& type) {
    type.Extends<GuideTrigger>().Field("level", &LevelReachedTrigger::level);
    type.Listen(UIEvent::OnCurrentUIChange, "OnCurrentUIChange", &LevelReachedTrigger::OnCurrentUIChange,
                kAheadOfTheScreens);
}

bool LevelReachedTrigger::OnCurrentUIChange(const UIWindow& window) {
    // The level is usually reached away from home, so the flag carries it over to the next change
    // to the main window. Changes to other windows leave it raised.
    if (!flag || window.Type != WindowType::Main) {
        return false;
    }
    flag = false;
    Play();
    return true;
}

void LevelUpGuideTrigger::Describe(Type<LevelUpGuideTrigger>& type) {
    // OnLevel is a protected member of the base, so its address can be taken here only through the
    // derived class. It compares with >=, so with level 5 a jump from 4 to 6 still counts.
    type.Extends<LevelReachedTrigger>().Listen(GameStateEvent::OnLevelUpdate, "OnLevel", &LevelUpGuideTrigger::OnLevel);
}

void MaxElementLvUpGuideTrigger::Describe(Type<MaxElementLvUpGuideTrigger>& type) {
    type.Extends<LevelReachedTrigger>().Listen(GameEvent::OnElementMaxLevelUpdate, "OnLevel",
                                               &MaxElementLvUpGuideTrigger::OnLevel);
}

void UnlockGuideTrigger::Describe(Type<UnlockGuideTrigger>& description) {
    description.Extends<GuideTrigger>().Field("type", &UnlockGuideTrigger::type);
    description.Listen(ViewEvent::OnNewUIOpen, "OnNewUIOpen", &UnlockGuideTrigger::OnNewUIOpen);
}

void UnlockGuideTrigger::OnNewUIOpen(const UnLockData& data) {
    // An announcement of another type, or one that comes while an item is showing, leaves the
    // trigger registered for a later one.
    if (GuideView::CurrentGuide() || data.UnlockType() != type) {
        return;
    }
    DeRegisterEvent();
    Play();
}

}  // namespace fendrake
