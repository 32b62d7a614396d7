/*
 * Three displays that draw the battle's progress on a slider. InitView sets the starting state and
 * UpdateView reads Status() again at each call. The level display covers one level and the
 * challenge display one wave, with a preview of the next, while the endless display spreads a
 * whole round of rewarded waves over its bar. InitView must come first, above all for the endless
 * display, whose markers it creates.
 */
#include "battle/screens/hud/progress_displays.h"

#include "app/config/battle_tables.h"
#include "app/scene/identity_manager.h"
#include "battle/core/settings/battle_settings.h"
#include "battle/loadout/level_model.h"
#include "battle/screens/running_battle.h"
#include "engine/animation/tweener.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace fendrake {
namespace {

using RunningBattle::Status;

// Shared by the fade and the rise, so that both end together.
constexpr float kFlightSeconds = 0.6f;
/// World units.
constexpr Vec3 kRise{0, 0.6f, 0};
/// Canvas pixels below the middle of the bar.
constexpr float kMarkerDrop = -15;

const std::vector<int>& WaveRewards() {
    // One entry for each wave of a round. Its length sets the number of markers, and with it how
    // the bar is divided.
    return Volleron::GeneralSetting::Ins()->EndlessWaveRewardValue;
}

}  // namespace

void ProgressDisplay::Describe(Type<ProgressDisplay>& type) {
    type.Extends<View>().Field("Slider", &ProgressDisplay::Slider);
}

void LevelProgress::Describe(Type<LevelProgress>& type) {
    type.Extends<ProgressDisplay>().Field("CurrentLevel", &LevelProgress::CurrentLevel);
}

void LevelProgress::InitView() {
    CurrentLevel->SetTerm("multi_CurrentLevel", {{"CurrentLevel", RunningBattle::LevelIndex()}});
    Slider->SetValue(0);
}

void LevelProgress::UpdateView(bool isWin) {
    // A win fills the bar whatever the progress says at that moment.
    Slider->SetValue(isWin ? 1 : Status().Progress());
}

void EndlessProgress::Describe(Type<EndlessProgress>& type) {
    type.Extends<ProgressDisplay>().Field("CurrentPhase", &EndlessProgress::CurrentPhase);
    type.Field("DiamondObj", &EndlessProgress::DiamondObj).Field("flyingText", &EndlessProgress::flyingText);
}

void EndlessProgress::InitView() {
    CurrentPhase->SetText("Phase 1");
    Slider->SetValue(0);
    // The markers must exist before WaveStart can switch them off.
    SetDiamondPos();
    WaveStart();
}

// Before the first wave there is none to count from. During a retry's countdown the caption names the wave that is
// played again, and nothing flies, as the wave before it pays nothing more.
void EndlessProgress::UpdateView(bool /*isWin*/) {
    const bool isCountingDown = RunningBattle::Game().GamePhase == Volleron::GamePhase::Ready;
    // With EndlessWave at 3, a countdown gives 4 and a running wave 3. An EndlessWave of 0 is
    // raised to 1.
    const int wave = isCountingDown ? Status().EndlessWave + 1 : std::max(Status().EndlessWave, 1);
    // Must not be 0, as it divides below: the reward list needs at least one entry, and InitView
    // must have run.
    const auto cycle = static_cast<int>(Diamonds.size());
    const int cleared = (wave - 1) % cycle;
    // With five markers, wave 7 at half its progress has one wave of its round cleared, which
    // gives 0.5 / 5 + 1 / 5 = 0.3.
    Slider->SetValue(Status().Progress() / static_cast<float>(cycle) +
                     static_cast<float>(cleared) / static_cast<float>(cycle));
    CurrentPhase->SetText(fmt::format("Phase {}", wave));
    // Progress of exactly 0 is taken as the start of a wave, the moment to show the reward of the
    // one before. Wave 1 has none before it.
    if (isCountingDown || Status().Progress() != 0 || wave == 1) {
        return;
    }
    // The wave before the current one, counted from 0: with five markers, wave 7 pays the first
    // and wave 6 the fifth.
    const int won = (wave - 2) % cycle;
    ShowText(Diamonds[won]->Position(), WaveRewards()[won]);
    Diamonds[won]->Child(0)->SetActive(true);
    // A new round begins, as at wave 6 of five markers. The reset comes after the last marker is
    // lit, so that the round starts with all of them off.
    if (cleared == 0) {
        WaveStart();
    }
}

// From the bar's left end.
void EndlessProgress::SetDiamondPos() {
    const std::size_t count = WaveRewards().size();
    const float width = Slider->Owner().Size().x;
    // Starts from the markers already there, so a second InitView adds none.
    while (Diamonds.size() < count) {
        const Ref<SceneObject> marker = Instantiate(*DiamondObj, Slider->Owner());
        marker->GetComponent<ViewIdentity>()->identity = Identity::Global(fmt::format("Diamond{}", Diamonds.size()));
        Diamonds.push_back(marker);
        // Taken after the push, so the count starts at 1: five markers on a bar 500 wide stand at
        // 100, 200 and so on, the last at its right end.
        const float along = static_cast<float>(Diamonds.size()) / static_cast<float>(count);
        marker->SetAnchoredPosition({width * along, kMarkerDrop});
    }
}

void EndlessProgress::WaveStart() {
    for (const Ref<SceneObject>& marker : Diamonds) {
        marker->Child(0)->SetActive(false);
    }
}

// In real time, as the wave's end may find the game standing still, and the reward must not hang there for good.
void EndlessProgress::ShowText(Vec3 position, int num) {
    const Ref<SceneObject> flyer = Spawn(flyingText, Slider->Owner());
    flyer->SetPosition(position);
    // A finished flight leaves its object at alpha 0, and Spawn may hand out a used one.
    flyer->GetComponent<ui::CanvasGroup>()->alpha = 1;
    flyer->GetComponentInChildren<ui::Text>()->SetText(fmt::format("+{}", num));
    Sequence(flyer)
        .Append(Animate::Fade(*flyer, 0, kFlightSeconds))
        .Join(Animate::Move(*flyer, position + kRise, kFlightSeconds))
        .OnComplete({this, [flyer] { DeSpawn(flyer); }})
        .InRealTime();
}

void ChallengeProgress::Describe(Type<ChallengeProgress>& type) {
    using Self = ChallengeProgress;
    type.Extends<ProgressDisplay>().Field("MesText", &Self::MesText).Field("NowLevel", &Self::NowLevel);
    type.Field("NextLevel", &Self::NextLevel).Field("NextBoss", &Self::NextBoss).Field("NextBuff", &Self::NextBuff);
}

void ChallengeProgress::InitView() {
    MesText->SetTerm(GetModel<LevelModel>().ResumeGame.Name);
    Slider->SetValue(0);
    // Names the wave about to begin: with EndlessWave at 0 this is wave 1.
    UpdateNextUI(Status().EndlessWave + 1);
}

void ChallengeProgress::UpdateView(bool /*isWin*/) {
    Slider->SetValue(Status().Progress());
    UpdateNextUI(std::max(Status().EndlessWave, 1));
}

void ChallengeProgress::UpdateNextUI(int wave) {
    const Volleron::ChapterData& chapter = Volleron::ChallengeChapter();
    // The level after the current one, as wave 1 is played on StartLevelID itself. If a chapter
    // ran from 101 to 110, wave 1 would give 102, and wave 10 would give 111, which is past the
    // end and therefore final.
    const int next = chapter.StartLevelID + wave;
    const auto row = GetRow<LevelInfoCfg>(next);
    const bool isFinal = next > chapter.EndLevelID;
    // The last wave has no next level to ask about, and a boss goes before a buff. So exactly one
    // of the number, the boss and the buff is shown.
    const bool isBoss = !isFinal && Volleron::LevelSetting::Ins()->BossOf(next);
    const bool isBuff = !isFinal && !isBoss && row && row->IsSelectBuff;

    NowLevel->SetText(std::to_string(wave));
    if (isFinal) {
        NextLevel->SetTerm("Final");
    } else {
        NextLevel->SetText(std::to_string(wave + 1));
    }
    NextLevel->Owner().SetActive(!isBoss && !isBuff);
    NextBoss->SetActive(isBoss);
    NextBuff->SetActive(isBuff);
}

}  // namespace fendrake
