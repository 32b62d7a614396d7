/*
 * Counts down while the player is idle on the main window, then puts the finger on the quick buy
 * or the level button. Events and touches go through StopFingerAnim, which hides the fingers and
 * refills the timer. FindActor can lend the finger to a customer, whom Update then follows from
 * frame to frame. During a lesson or under another window, Update does nothing at all.
 */
#include "home/guide/presentation/finger_reminder.h"

#include "app/windows/ui_manager.h"
#include "engine/platform/input.h"
#include "engine/routine/time.h"
#include "engine/ui/image.h"
#include "home/guide/guide_view.h"
#include "home/guide/items/guide_item.h"
#include "home/guide/presentation/finger_animators.h"
#include "home/screens/customers/actor_factory.h"
#include "shop/purse/state_model.h"
#include "shop/store/shop_controller.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

constexpr int kOrdersAboveParent = 500;

bool CanAffordQuickBuy() {
    const ShopController& shop = ShopController::Ins();
    const Money& money = GetModel<StateModel>().CurrentMoney;
    // An exact match is enough: a price of 100 can be paid with 100.
    return shop.GetGoodsByLevel(shop.QuickBuyLevel())->currentPrice() <= money.get_d();
}

}  // namespace

void FingerReminder::Describe(Type<FingerReminder>& type) {
    using Self = FingerReminder;
    type.Extends<UIBehaviour>().Field("fingerImage", &Self::fingerImage).Field("clickFinger", &Self::clickFinger);
    type.Field("clickOffset", &Self::clickOffset).Field("checkTime", &Self::checkTime);
    // Any window or input event counts as activity, not just a touch.
    type.ListenAll<UIEvent>("StopFingerAnim", &Self::StopFingerAnim)
        .ListenAll<InputEvent>("StopFingerAnim", &Self::StopFingerAnim);
    type.Listen(GuideEvent::OnGuideStart, "OnGuideStart", &Self::OnGuideStart);
}

void FingerReminder::OnCreate() {
    UIBehaviour::OnCreate();
    fingerImage->Owner().SetActive(false);
    fingerAnimator = Owner().AddComponent<DragFingerAnimator>();
    fingerAnimator->fingerImage = fingerImage;
}

void FingerReminder::Start() {
    timer = checkTime;
    AddCanvas(Owner(), kOrdersAboveParent);
}

void FingerReminder::Update() {
    // Resting, it keeps the time waited so far: the windows' events and the next touch start the wait over.
    if (GuideView::IsGuiding() || UIManager::CurrentWindowType() != WindowType::Main) {
        return;
    }
    timer -= Time::Delta();
    if (timer < 0) {
        // After the first reminder they repeat about once a second, which also moves the finger
        // along with its target. With a checkTime of 5 they come at about 5, 6 and 7 seconds.
        timer += 1;
        Remind();
    }
    // A customer who has been switched off is no longer followed.
    if (actor && !actor->Owner().IsActive()) {
        actor = {};
    }
    // This comes after Remind, so a followed customer wins the finger from the button.
    if (actor) {
        clickFinger->SetPosition(actor->Owner().Position() + clickOffset);
    }
    if (Input::WasPointerPressed()) {
        StopFingerAnim();
    }
}

void FingerReminder::Remind() {
    // When no object has that identity, nothing changes and the next reminder tries again.
    if (const Ref<SceneObject> target = IdentityManager::Instance().GetObj(CanAffordQuickBuy() ? QuickBuy : LevelBtn)) {
        CoverWithSquare(Owner(), *target);
        clickFinger->SetPosition(target->Position());
        clickFinger->SetActive(true);
    }
}

void FingerReminder::StopFingerAnim() {
    timer = checkTime;
    HideFingers();
}

void FingerReminder::HideFingers() {
    fingerAnimator->Stop();
    actor = {};
    clickFinger->SetActive(false);
}

bool FingerReminder::FindActor() {
    const Ref<ActorFactory> factory = ActorFactory::Instance();
    // A customer already being followed also gives false: true means that the finger has just been
    // given a new one. The factory is tested before its list is read.
    if (actor || !GetModel<GameModel>().FindEmptyTableSlot() || !factory || factory->Actors().empty()) {
        return false;
    }
    actor = factory->Actors().back();
    clickFinger->SetActive(true);
    return true;
}

}  // namespace fendrake
