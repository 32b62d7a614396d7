/*
 * Shows the highest element level just reached and grants what that level brings. The controller
 * opens the window when the maximum rises, and the window reads the level from the GameModel.
 * Present draws the snack and its neighbours, then fills a pooled list of rewards and passes them
 * to the RewardController. Because showing and granting happen together, shownLevel guards against
 * presenting one level twice in a row.
 */
#include "home/screens/unlocks/unlock_element_view.h"

#include "app/app_hooks.h"
#include "app/audio/audio_manager.h"
#include "app/scene/resources_manager.h"
#include "battle/loadout/equipment.h"
#include "engine/ui/slider.h"
#include "framework/core/pool/pool_manager.h"
#include "home/screens/level_up/level_up_reward_item_view.h"
#include "shop/announcements.h"
#include "shop/presentation/extend.h"
#include "shop/presentation/sprite_config.h"
#include "shop/presentation/text_config.h"
#include "shop/rewards/reward_controller.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

Zanvo::Pool& RewardPool() {
    return Zanvo::PoolManager::Ins()->Item("RewardPool");
}

}  // namespace

void UnlockElementView::Describe(engine::Type<UnlockElementView>& type) {
    using Self = UnlockElementView;
    type.Extends<UIWindow>().Field("curIcon", &Self::curIcon).Field("nextIcon", &Self::nextIcon);
    type.Field("iconLeft", &Self::iconLeft).Field("iconRight", &Self::iconRight);
    type.Field("NowStar", &Self::NowStar).Field("StarLeft", &Self::StarLeft).Field("StarRight", &Self::StarRight);
    type.Field("eleName", &Self::eleName).Field("eleLv", &Self::eleLv).Field("rewardLab", &Self::rewardLab);
    type.Field("earningSlider", &Self::earningSlider).Field("charmSlider", &Self::charmSlider);
    type.Field("Reward", &Self::Reward).Field("Part", &Self::Part);
}

// Does nothing while the level is the one already shown; presenting it again would hand its
// rewards over a second time.
void UnlockElementView::RefreshView() {
    // Auto-merge can reach the next level while this is still open.
    if (shownLevel != GetModel<GameModel>().MaxElementLevel) {
        Present();
    }
}

void UnlockElementView::OnDisable() {
    UIWindow::OnDisable();
    // The pool manager may already be gone when the window is disabled, for instance at shutdown,
    // and RewardPool would dereference it.
    if (Zanvo::PoolManager::Ins()) {
        RewardPool().DespawnAll();
    }
}

void UnlockElementView::Present() {
    // Recorded before anything is dispatched or granted, so a RefreshView set off by that finds
    // the level already shown. A level without a row only plays the sound.
    shownLevel = GetModel<GameModel>().MaxElementLevel;
    AudioManager::PlayClip(AudioManager::Clip::玩家升级);
    if (const Ref<const ElemtValue> row = GetRow<ElemtValueCfg>(shownLevel)) {
        UpdateView(*row);
        ItemView(*row);
    }
}

// For level 6 the left and right icons are both level 5, the two snacks that merged, and the next
// icon is level 7. Even levels have the star, so here NowStar is on and the other two are off; for
// level 7 it is the reverse.
void UnlockElementView::UpdateView(const ElemtValue& row) {
    const SpriteConfig& sprites = SpriteConfig::Instance();
    const int level = row.id;
    sprites.SetElementSprite(level, curIcon);
    sprites.SetElementSprite(level - 1, iconLeft);
    sprites.SetElementSprite(level - 1, iconRight);
    sprites.SetElementSprite(level + 1, nextIcon);
    // The last level has no successor, so its next icon is hidden.
    nextIcon->Owner().SetActive(level < LastElementLevel());
    NowStar->SetActive(level % 2 == 0);
    StarLeft->SetActive(level % 2 != 0);
    StarRight->SetActive(level % 2 != 0);

    earningSlider->SetValue(row.RatePrecent);
    charmSlider->SetValue(row.PowerPrecent);
    TextConfig::SetLevelText(eleLv, level);
    TextConfig::SetSnacksTerm(*eleName, level);
    rewardLab->SetText(Extend::NumberToString(row.SanckReward));
    rewardLab->Owner().SetActive(row.SanckReward > 0);
}

// Builds the visible lines and the granted rewards side by side, and hands the rewards over
// together at the end. Equipment gets a line but adds nothing to the rewards.
void UnlockElementView::ItemView(const ElemtValue& row) {
    const RewardTypeConfig& pictures = RewardTypeConfig::Instance();
    std::vector<RewardController::Reward> rewards;
    // Lines of the level shown before would otherwise stay above the new ones.
    RewardPool().DespawnAll();
    if (row.DiamondReward > 0) {
        rewards.push_back(RewardData::Make(RewardSource::LevelUp, RewardType::Dimond, row.DiamondReward, false));
        AddLine(pictures.DimondSprite, "multi_UnlockDiamond", {{"num", row.DiamondReward}});
    }
    if (row.PlaceReward > 0) {
        rewards.push_back(RewardData::Make(RewardSource::LevelUp, RewardType::TableSlot, row.PlaceReward));
        AddLine(pictures.PlaceSprite, "multi_UnlockLocation");
    }
    ListEquipment(row.id);
    RewardController::Ins().AddRewards(rewards);
}

// Goes through the whole catalogue, as several pieces may share one MergeLevel; each gets its own
// line, event and report. Without a catalogue the list simply has no equipment.
void UnlockElementView::ListEquipment(int level) {
    const Ref<EquipmentSetting> catalogue = EquipmentSetting::Ins();
    if (!catalogue) {
        return;
    }
    for (const auto& [id, equipment] : catalogue->allEquips) {
        if (equipment->UnLockSetting.MergeLevel == level) {
            const Ref<Sprite> icon =
                ResourcesManager::LoadAsset<Sprite>("SkillIcons/" + equipment->GetLevelSetting(1)->Icon);
            AddLine(icon, "multi_UnlockProp");
            Dispatch(GameEvent::OnLevelUp);
            Analytics().Event("SkillUnlock", {"Type", equipment->Name.key, "State", "Ready"});
        }
    }
}

void UnlockElementView::AddLine(Ref<Sprite> picture, std::string_view term, const TermParameters& parameters) {
    const Ref<LevelUpRewardItemView> line = RewardPool().Spawn<LevelUpRewardItemView>(Reward, Part);
    Extend::ResetPosAndScale(line->Owner(), Part);
    // A line from the pool may keep its old place among its siblings. Moving it to the end keeps
    // the order of the calls: diamonds, place, equipment.
    line->Owner().SetAsLastSibling();
    line->image->sprite = picture;
    line->des->SetTerm(term, parameters);
}

void UnlockElementViewCtrl::Describe(Type<UnlockElementViewCtrl>& type) {
    type.Extends<UIController>().Listen(GameEvent::OnElementMaxLevelUpdate, "OnLevelChanage",
                                        &UnlockElementViewCtrl::OnLevelChanage);
}

void UnlockElementViewCtrl::OnLevelChanage() {
    // With auto-merge on, a new level does not open the window; one already open is brought up to
    // date by RefreshView.
    if (!GameSetting::Current().IsAutoMerge) {
        ShowWindow(WindowType::UnLockElement);
    }
}

}  // namespace fendrake
