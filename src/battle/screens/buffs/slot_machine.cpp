/*
 * Runs the slot machine from the draw to the taken buff. Open and Reroll both go through
 * RandomData, which loads each column with its picks, and StartScrolling, which spins the columns
 * one after another. A column's first pick is its result, fixed before the spin starts; the
 * animation only travels from the last pick to it. CanClick ties the two halves together: loading
 * clears it, the end of the spin sets it, and the button does nothing in between.
 */
#include "battle/screens/buffs/slot_machine.h"

#include "battle/screens/battle_reports.h"
#include "battle/screens/running_battle.h"
#include "engine/animation/tweener.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/ads/ad_interface.h"

namespace fendrake::Volleron {
namespace {

using RunningBattle::LevelIndex;

constexpr int kPicksPerReel = 5;
constexpr int kMostRedraws = 100;
constexpr float kReelStagger = 0.25f;

using Picks = std::vector<Ref<BuffDataSetting>>;

/// Draws a reel's picks again while it would stop on a buff that another reel stops on, as often as is reasonable:
/// a pool of few buffs may have to repeat one.
void CheckBuff(Picks& buffs, const Picks& OwnedBuff, const WeightedDraw& draw, std::vector<BuffPoolData>& pool) {
    // A reel without picks has no result to compare, so it ends the loop at once.
    const auto owned = [&] { return !buffs.empty() && std::ranges::find(OwnedBuff, buffs.front()) != OwnedBuff.end(); };
    for (int redraws = 0; redraws < kMostRedraws && owned(); ++redraws) {
        buffs = draw.GetDatas(pool, kPicksPerReel, false);
    }
}

}  // namespace

std::vector<Picks> DrawReels(const WeightedDraw& draw, std::vector<BuffPoolData>& pool, std::size_t reelCount) {
    std::vector<Picks> reels;
    Picks OwnedBuff;
    while (reels.size() < reelCount) {
        Picks picks = draw.GetDatas(pool, kPicksPerReel, false);
        // A pool of one or two entries is drawn only once for each reel, and the results may
        // repeat.
        if (pool.size() > 2) {
            CheckBuff(picks, OwnedBuff, draw, pool);
        }
        // Only the first pick is remembered, since that is where the reel stops; the others may
        // turn up on several reels.
        if (!picks.empty()) {
            OwnedBuff.push_back(picks.front());
        }
        reels.push_back(std::move(picks));
    }
    return reels;
}

void UIBuffSelectableItem::Describe(Type<UIBuffSelectableItem>& type) {
    type.Extends<Component>().Field("Image", &UIBuffSelectableItem::Image);
}

void UIBuffSelectableItem::SetData(const BuffDataSetting& buff) {
    Image->sprite = buff.Icon;
}

void UIBuffScroller::Describe(Type<UIBuffScroller>& type) {
    using Self = UIBuffScroller;
    type.Extends<Component>().Field("ItemPrefab", &Self::ItemPrefab).Field("Scroller", &Self::Scroller);
    type.Field("Title", &Self::Title)
        .Field("Btn", &Self::Btn)
        .Field("adIcon", &Self::adIcon)
        .Field("Size", &Self::Size);
    type.Field("ScrollDuration", &Self::ScrollDuration).Field("BounceDuration", &Self::BounceDuration);
    type.Field("BounceValue", &Self::BounceValue).Action("AddBuffs", &Self::AddBuffs);
}

void UIBuffScroller::OnCreate() {
    Component::OnCreate();
    Scroller->onSnapped += {this, &UIBuffScroller::ShowTitle};
    Scroller->SetSource(*this);
}

// The reel goes on showing the last picks, and their name, until it spins.
void UIBuffScroller::Load(std::vector<Ref<BuffDataSetting>> picks, bool needsVideo) {
    Buffs = std::move(picks);
    adIcon->SetActive(needsVideo);
    CanClick = false;
}

void UIBuffScroller::FillCell(SceneObject& cell, int index) {
    // Leaves the cell as it is when the index lies beyond the picks.
    if (index < std::ssize(Buffs)) {
        cell.GetComponent<UIBuffSelectableItem>()->SetData(*Buffs[index]);
    }
}

void UIBuffScroller::StartScrolling(float delay) {
    // Also cancels a spin still under way, whose completion would make the button live again while
    // the new one waits out its delay.
    Animate::Kill(*this);
    if (delay > 0) {
        Sequence(this).AppendInterval(delay).AppendCallback({this, &UIBuffScroller::Spin}).InRealTime();
    } else {
        Spin();
    }
}

// The reel itself settles back on the first pick after its overrun.
void UIBuffScroller::Spin() {
    Scroller->ReloadData();
    // Forgotten so that the following Turn writes the title even if the index is the same as
    // before, because the picks behind it may have changed.
    shownIndex.reset();
    Turn(0);
    // An empty reel never reaches the completion below, so CanClick stays false and AddBuffs never
    // dereferences a missing buff.
    if (Buffs.empty()) {
        return;
    }
    const Delegate<void(float)> turn{this, &UIBuffScroller::Turn};
    // The more picks, the smaller the overrun: a BounceValue of 0.5 with five picks turns the reel
    // to 1.1.
    const float overrun = 1 + BounceValue / static_cast<float>(Buffs.size());
    Sequence(this)
        .Append(Animate::Float(this, 0, 1, ScrollDuration, turn))
        .Append(Animate::Float(this, 1, overrun, BounceDuration, turn))
        .OnComplete([this] { CanClick = true; })
        .InRealTime();
}

// Past either end the title stays with the pick at that end.
void UIBuffScroller::Turn(float position) {
    Scroller->SetNormalizedPosition(position);
    if (Buffs.empty()) {
        return;
    }
    const int last = static_cast<int>(Buffs.size()) - 1;
    // Position 0 is the last pick and 1 the first. With five picks, 0.6 gives 0.4 * 4 = 1.6, cut
    // to index 1. During the overrun the product is negative and is held at 0.
    const int index = std::clamp(Truncate((1 - position) * static_cast<float>(last)), 0, last);
    if (index != shownIndex) {
        ShowTitle(index);
    }
}

void UIBuffScroller::ShowTitle(int index) {
    shownIndex = index;
    Title->SetTerm(Buffs[index]->Name);
}

void UIBuffScroller::AddBuffs() {
    if (!CanClick) {
        return;
    }
    const Action take{
        this, [this] { GetComponentInParent<BuffChoice>()->OnSelectBuffCallback(*CurrentBuff(), Scroller->Owner()); }};
    // The icon's own active flag, set by Load, decides whether the buff costs a video.
    if (!adIcon->IsActiveSelf()) {
        take();
        return;
    }
    ReportBattleVideo("SelectBuff", "Click", LevelIndex(), CurrentBuff()->Name);
    ADInterface::ShowRewardedVideo("SelectBuff", take, CurrentBuff()->Name, std::to_string(LevelIndex()));
}

void UIBuffScroller::OnDisable() {
    Animate::Kill(*this);
}

void UIBuffSelector::Describe(Type<UIBuffSelector>& type) {
    using Self = UIBuffSelector;
    type.Extends<BuffChoice>().Field("BuffScrollers", &Self::BuffScrollers).Field("MesText", &Self::MesText);
    type.Field("rerollBtn", &Self::rerollBtn).Action("Reroll", &Self::Reroll);
}

void UIBuffSelector::Open(std::vector<BuffPoolData>* pool, float timeScale) {
    // Copied, so that a later Reroll draws from the same pool without relying on the caller's
    // vector.
    _poll = pool ? *pool : RunningBattle::Status().BuffSetting->EndlessSelectBuffPool;
    rerollBtn->SetActive(pool != nullptr);
    MesText->SetActive(!RunningBattle::IsChallenge());
    // The reels are loaded right after this call and start to spin only once the panel has fully
    // appeared.
    AppearWay(timeScale, {this, &UIBuffSelector::StartScrolling});
    RandomData();
}

void UIBuffSelector::RandomData() {
    auto reels = DrawReels(*RunningBattle::Status().BuffSetting, _poll, BuffScrollers.size());
    for (std::size_t column = 0; column < reels.size(); ++column) {
        BuffScrollers[column]->Load(std::move(reels[column]), !RunningBattle::IsChallenge());
    }
}

void UIBuffSelector::StartScrolling() {
    float delay = 0;
    for (const Ref<UIBuffScroller>& column : BuffScrollers) {
        // The delays run 0, 0.25, 0.5 seconds and so on, so the columns also come to rest in turn,
        // given equal spin times.
        column->StartScrolling(delay);
        delay += kReelStagger;
    }
}

void UIBuffSelector::Reroll() {
    // Runs as the video's callback; until then the present picks stay and can still be taken.
    const auto spinAgain = [this] {
        RandomData();
        StartScrolling();
    };
    ReportBattleVideo("Reroll", ADInterface::IsRewardedVideoReady() ? "Click" : "UNClick", LevelIndex());
    ADInterface::ShowRewardedVideo("Reroll", {this, spinAgain}, {}, std::to_string(LevelIndex()));
}

}  // namespace fendrake::Volleron
