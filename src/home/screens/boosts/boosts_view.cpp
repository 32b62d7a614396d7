/*
 * Sells trips that pay hours of automatic income at once. BoostsView fills one BoostsItemView for
 * each table row, and a press comes back through the item's OnBuy with that row and the way of
 * paying. A finished video or spent diamonds lead to Travel, which raises the mask and plays the
 * effect; only the end of the effect calls BuyBoosts, which pays. Rows are handed along by
 * reference through both waits, so the config table must stay loaded meanwhile.
 */
#include "home/screens/boosts/boosts_view.h"

#include "app/audio/audio_manager.h"
#include "app/time/time_util.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screens/widgets/ad_buttons.h"
#include "services/ads/ad_interface.h"
#include "shop/announcements.h"
#include "shop/presentation/effect_config.h"
#include "shop/presentation/effect_controller.h"
#include "shop/presentation/extend.h"
#include "shop/purse/state_controller.h"
#include "shop/rewards/reward_controller.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

constexpr std::string_view kPlacement = "TimeMeachine";

// Income per second times the seconds in the row's hours: at 10 a second, a row of 2 hours pays 10
// * 2 * 3600 = 72000. The label and the payment each work it out anew, so the amount paid follows
// the income at arrival.
double Payout(const Boosts& row) {
    return GetModel<GameModel>().GetAutoProfitPreSecond() * row.hour * TimeUtil::SecondsForOneHour;
}

}  // namespace

void BoostsItemView::Describe(Type<BoostsItemView>& type) {
    using Self = BoostsItemView;
    type.Extends<View>().Field("nameLabel", &Self::nameLabel).Field("desLabel", &Self::desLabel);
    type.Field("coinsLabel", &Self::coinsLabel).Field("diamondLabel", &Self::diamondLabel);
    type.Field("iconImage", &Self::iconImage).Field("sprites", &Self::sprites).Action("OnClick", &Self::OnClick);
}

void BoostsItemView::SetData(const BoostsEx& row) {
    data = row;
    nameLabel->SetTerm(row.name_key);
    desLabel->SetTerm(row.des_key);
    coinsLabel->SetText(Extend::NumberToString(Payout(row)));
    diamondLabel->SetText(fmt::to_string(row.diamond));
    // Ids count from 1 and the sprites from 0, so id 3 takes sprites[2]. An id beyond the list
    // leaves the picture as it was.
    if (row.id >= 1 && row.id <= std::ssize(sprites)) {
        iconImage->sprite = sprites[row.id - 1];
    }
}

void BoostsView::Describe(engine::Type<BoostsView>& type) {
    type.Extends<UIWindow>().Field("grid", &BoostsView::grid).Field("itemTemplate", &BoostsView::itemTemplate);
    type.Field("effectRoot", &BoostsView::effectRoot).Field("effectMask", &BoostsView::effectMask);
}

void BoostsView::OnEnable() {
    UIWindow::OnEnable();
    UpdateView();
}

void BoostsView::UpdateView() {
    // Each opening starts with the mask down, whatever state the last trip left it in.
    effectMask->SetActive(false);
    const BoostsCfg& table = *GetConfig<BoostsCfg>();
    UpdateGird(*grid, itemTemplate, table.Count(), [&](int index, SceneObject& object) {
        BoostsItemView& item = *object.GetComponent<BoostsItemView>();
        item.SetData(table.Rows()[index]);
        item.OnBuy = {this, &BoostsView::OnBuy};
    });
}

void BoostsView::OnBuy(const BoostsEx& boosts, bool isfree) {
    if (isfree) {
        // The report tells a press with a video ready from one without; the video is requested
        // either way.
        ReportVideoButton(kPlacement, ADInterface::IsRewardedVideoReady() ? "Click" : "UNClick");
        ADInterface::ShowRewardedVideo(kPlacement, {this, [this, &boosts] { Travel(boosts); }});
    } else if (StateController::Ins().SpendDiamonds(boosts.diamond, "TimeMachine")) {
        Travel(boosts);
    } else {
        // Told once more, the message line starts again from the beginning.
        TellPlayer(GameMessageType::NoEnoughDiamond);
    }
}

void BoostsView::Travel(const BoostsEx& boosts) {
    effectMask->SetActive(true);
    AudioManager::PlayClip(AudioManager::Clip::时光机);
    // The mask comes down before the reward is added, so the window can be used again by then.
    const auto arrive = [this, &boosts] {
        effectMask->SetActive(false);
        BuyBoosts(boosts);
    };
    const auto effect = EffectConfig::Instance().PlayEffect(EffectConfig::EffectAsset::Boots, effectRoot);
    effect->GetComponent<EffectController>()->OnFinish = {this, arrive};
}

void BoostsView::BuyBoosts(const BoostsEx& boosts) {
    RewardController::Ins().AddReward(RewardData::Make(RewardSource::Boosts, RewardType::Glod, Payout(boosts)));
}

}  // namespace fendrake
