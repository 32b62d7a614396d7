/*
 * Keeps the home screen's boost icons in step with BuffController. Each class redraws on boost
 * events, on a timer that ticks once a second, or on both: events switch pictures and objects,
 * while ticks count the time down. ShowTimeLeft is the shared countdown, used by BuffIconView and
 * EnergyIcon. No time is stored here; each tick asks for what is left.
 */
#include "home/screens/boosts/buff_indicators.h"

#include "app/audio/audio_manager.h"
#include "app/time/time_util.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/boosts/buff_controller.h"
#include "shop/presentation/extend.h"
#include "shop/presentation/sprite_config.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

// The bar stays full above this many seconds and shrinks below it.
constexpr float kFullBarSeconds = 300;
constexpr int kFullEnergy = 3;
constexpr int kEnergyFromLevel = 6;

/// Shows the label, with its parent, while a boost of that kind runs. Returns whether one does.
bool ShowTimeLeft(ui::Text& label, BuffType type) {
    // The label's parent goes with it, so a background around the time disappears too. Time below
    // zero is written as zero.
    const float seconds = BuffController::Ins().GetBuffTimeByType(type);
    label.Owner().Parent()->SetActive(seconds > 0);
    label.SetText(TimeUtil::ToTimeString(std::max(seconds, 0.0f)));
    return seconds > 0;
}

}  // namespace

void BuffIconView::Describe(Type<BuffIconView>& description) {
    using Self = BuffIconView;
    description.Extends<GameBehaviour>().Field("type", &Self::type).Field("icon", &Self::icon);
    description.Field("valueText", &Self::valueText).Field("timerText", &Self::timerText);
    description.ListenAll<BuffEvent>("UpdateView", &Self::UpdateView)
        .Listen(ShopEvent::OnShopLevelUp, "UpdateView", &Self::UpdateView);
}

void BuffIconView::UpdateView() {
    // The controller gives the increase, so 1 is added for the factor: an increase of 1 shows as
    // 2, and an increase of 0 gives 1, which hides the icon.
    const float rate = BuffController::Ins().GetValueByType(type) + 1;
    icon->Owner().SetActive(rate > 1);
    if (valueText) {
        valueText->SetText(Extend::RateToString(rate));
    }
    if (type == BuffType::EarningsMultiplied) {
        SpriteConfig::Instance().SetEarningsBuffSprite(icon, rate);
    }
    // Several events may come during one boost. Without the cancel, each would add another
    // repeating call beside the running one.
    CancelInvoke();
    InvokeRepeating({this, &BuffIconView::UpdateTime}, 0, 1);
}

void BuffIconView::UpdateTime() {
    // The tick ends itself once the time is up; the next event starts it again through UpdateView.
    if (!ShowTimeLeft(*timerText, type)) {
        CancelInvoke();
    }
}

void BuffToggle::Describe(Type<BuffToggle>& type) {
    type.Extends<GameBehaviour>()
        .Field("buffType", &BuffToggle::buffType)
        .ListenAll<BuffEvent>("UpdateView", &BuffToggle::UpdateView);
}

void BuffToggle::OnEnable() {
    GameBehaviour::OnEnable();
    UpdateView();
}

void BuffToggle::UpdateView() {
    Owner().SetActive(BuffController::Ins().HasBuff(buffType));
}

void IncomeBtn::Describe(Type<IncomeBtn>& type) {
    type.Extends<GameBehaviour>().Field("maskBg", &IncomeBtn::maskBg).Field("maskImg", &IncomeBtn::maskImg);
    type.Field("tagImg", &IncomeBtn::tagImg).Field("timerText", &IncomeBtn::timerText);
    type.ListenAll<BuffEvent>("UpdateView", &IncomeBtn::UpdateView);
}

void IncomeBtn::UpdateView() {
    const Ref<BuffData> buff = BuffController::Ins().GetBuff(BuffId::kSpeed);
    // Without the boost the time is 0, which empties the bar and swaps the mask for the tag.
    const float seconds = buff ? buff->timer : 0;
    // With 150 seconds left the bar is at 150 / 300 = 0.5; with 600 it is held at 1.
    maskImg->fillAmount = Clamp01(seconds / kFullBarSeconds);
    timerText->SetText(TimeUtil::ToTimeString(seconds));
    tagImg->SetEnabled(!buff);
    maskBg->SetActive(static_cast<bool>(buff));
}

void EnergyIcon::Describe(Type<EnergyIcon>& type) {
    using Self = EnergyIcon;
    type.Extends<GameBehaviour>().Field("icon", &Self::icon).Field("sprites", &Self::sprites);
    type.Field("time_text", &Self::time_text).Field("effect", &Self::effect).Field("group", &Self::group);
    type.Field("bg0", &Self::bg0).Field("bg1", &Self::bg1);
    type.Listen(BuffEvent::OnRemoveBuff, "UpdateView", &Self::UpdateView)
        .Listen(GameEvent::OnElementMaxLevelUpdate, "UpdateState", &Self::UpdateState);
    type.Listen(GameEvent::OnLinkGameWin, "OnLinkGameWin", &Self::OnLinkGameWin);
}

void EnergyIcon::OnCreate() {
    GameBehaviour::OnCreate();
    GetModel<GameModel>().EnergyCount.OnUpdate += {this, &EnergyIcon::UpdateView};
    // The subscription reports only later changes, so the first picture and the first visibility
    // are set by hand.
    UpdateView();
    UpdateState();
}

void EnergyIcon::OnEnable() {
    GameBehaviour::OnEnable();
    // Paired with the cancel in OnDisable, so that showing the icon again does not leave two
    // timers running.
    InvokeRepeating({this, &EnergyIcon::UpdateBuff}, 0, 1);
}

void EnergyIcon::OnDisable() {
    GameBehaviour::OnDisable();
    CancelInvoke();
}

void EnergyIcon::UpdateView() {
    const bool isFull = BuffController::Ins().HasBuff(BuffId::kLinkWin);
    // While the boost from the link game runs, the icon shows full whatever the count is.
    const std::size_t energy = isFull ? kFullEnergy : GetModel<GameModel>().EnergyCount.Value();
    // The index is held to the last sprite: with four sprites, a count of 5 shows the one at 3.
    // The list must not be empty, as at() would then throw.
    icon->sprite = sprites.at(std::min(energy, sprites.size() - 1));
    effect->SetActive(isFull);
    if (isFull) {
        AudioManager::PlayClip(AudioManager::Clip::大热卖提示);
    }
}

void EnergyIcon::UpdateState() {
    // Hidden up to a highest level of 5, shown from 6 on. Only the icon's own object is switched.
    icon->Owner().SetActive(GetModel<GameModel>().MaxElementLevel >= kEnergyFromLevel);
}

void EnergyIcon::UpdateBuff() {
    if (bg0) {
        bg0->SetActive(false);
    }
    bg1->SetActive(ShowTimeLeft(*time_text, BuffType::Heart));
}

}  // namespace fendrake
