/*
 * Offers a bought snack at a higher level in return for a video or diamonds. OnCrit keeps the
 * element, draws it before and after, and opens the window. Both ways of paying end in PlayAnim,
 * which takes the diamonds if that was the choice, closes the window and has ShopController
 * upgrade the element. While isAnim is set, further taps start nothing and Close is refused.
 */
#include "home/screens/level_up/free_upgrade_view.h"

#include "app/audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/routine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/ads/ad_interface.h"
#include "shop/announcements.h"
#include "shop/presentation/sprite_config.h"
#include "shop/presentation/text_config.h"
#include "shop/purse/state_model.h"
#include "shop/store/shop_controller.h"

namespace fendrake {
namespace {

constexpr std::string_view kPlacement = "LevelUp";
constexpr int kLevelsGained = 2;
constexpr float kSecondsBeforeClosing = 0.5f;
constexpr float kUpgradeSeconds = 1.2f;

void ShowSnack(int level, ui::Image& picture, ui::Text& name, ui::Text& levelText) {
    SpriteConfig::Instance().SetElementSprite(level, picture);
    TextConfig::SetSnacksTerm(name, level);
    levelText.SetText(fmt::format("lv.{}", level));
}

}  // namespace

void FreeUpgradeView::Describe(engine::Type<FreeUpgradeView>& type) {
    using Self = FreeUpgradeView;
    type.Extends<UIWindow>().Field("origin", &Self::origin).Field("name0", &Self::name0).Field("lv0", &Self::lv0);
    type.Field("target", &Self::target).Field("name1", &Self::name1).Field("lv1", &Self::lv1);
    type.Field("animator", &Self::animator).Field("aDBtnState", &Self::aDBtnState);
    type.Field("DiamoundBtn", &Self::DiamoundBtn).Field("DiamoundNum", &Self::DiamoundNum);
    type.Listen(ShopEvent::OnCrit, "OnCrit", &Self::OnCrit);
}

void FreeUpgradeView::OnCreate() {
    UIWindow::OnCreate();
    aDBtnState->eventName = kPlacement;
    aDBtnState->onClickBtn = {this, &FreeUpgradeView::OnClickVideo};
    DiamoundBtn->onClick += {this, &FreeUpgradeView::DimandUp};
}

void FreeUpgradeView::OnEnable() {
    UIWindow::OnEnable();
    // Marks the opening, from which Close measures its delay.
    time = Time::Elapsed();
    isAnim = false;
}

void FreeUpgradeView::OnCrit(Element& bought) {
    // The element is needed again after the video and the animation, so a handle is kept in place
    // of the passing reference. For shared_from_this, a shared pointer must already own the
    // element.
    element = bought.shared_from_this();
    ShowSnack(bought.Level(), *origin, *name0, *lv0);
    // A level 5 snack is drawn beside the one at level 7.
    ShowSnack(bought.Level() + kLevelsGained, *target, *name1, *lv1);
    Show();
    animator->Play("ElementLvUpAnim");
    AudioManager::PlayClip(AudioManager::Clip::暴击);
}

void FreeUpgradeView::OnClickVideo(ADBtnStateComponent::BtnState state) {
    if (state == ADBtnStateComponent::BtnState::NoAD) {
        // With no video to show, the tap is only reported. States other than NoAD and Ready do
        // nothing.
        ReportVideoButton(kPlacement, "UNClick");
    } else if (state == ADBtnStateComponent::BtnState::Ready && !isAnim) {
        ReportVideoButton(kPlacement, "Click");
        // The upgrade hangs on the callback, so the tap alone does not start it.
        ADInterface::ShowRewardedVideo(kPlacement, {this, [this] { StartRoutine(PlayAnim(true)); }});
    }
}

void FreeUpgradeView::DimandUp() {
    if (isAnim) {
        return;
    }
    // Exactly DiamoundNum is enough. This only checks the purse; the diamonds are taken in
    // PlayAnim.
    if (GetModel<StateModel>().Diamond < DiamoundNum) {
        TellPlayer(GameMessageType::NoEnoughDiamond);
        return;
    }
    Analytics().Event("DiamondUsed", {"Type", kPlacement, "Count", DiamoundNum});
    StartRoutine(PlayAnim(false));
}

Routine FreeUpgradeView::PlayAnim(bool isvideo) {
    // Set before the first wait, so that a tap during the 1.2 seconds finds it and cannot start a
    // second upgrade.
    isAnim = true;
    animator->Play("mergeAnim");
    co_await Seconds(kUpgradeSeconds);
    isAnim = false;
    if (!isvideo) {
        StateModel& purse = GetModel<StateModel>();
        purse.Diamond = purse.Diamond - DiamoundNum;
    }
    // Calls the base directly, so the tests in the override below do not apply.
    UIWindow::Close();
    if (element) {
        ShopController::Ins().UpgradeElement(*element, true);
    }
}

void FreeUpgradeView::Close() {
    // A request 0.3 seconds after opening is ignored, and one at 0.5 closes the window unless the
    // animation is running.
    if (!isAnim && Time::Elapsed() - time >= kSecondsBeforeClosing) {
        UIWindow::Close();
    }
}

}  // namespace fendrake
