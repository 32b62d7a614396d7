/*
 * Times the offers and prompts that come and go on the home screen. SpecialEventController
 * switches its entrance with a clock of its own, OnlineView turns the due time in GameModel into a
 * filling image, MarkView brings itself out a second after a trigger, and NewTagTriggerView hides
 * its object when the menu opens. OnlineView only reads the reward's time and count, and does not
 * change them.
 */
#include "home/screens/hud/timed_offers.h"

#include "app/time/time_manager.h"
#include "app/windows/ui_manager.h"
#include "engine/routine/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screens/hud/balance_views.h"
#include "shop/announcements.h"
#include "shop/guide/guide_controller.h"
#include "shop/presentation/extend.h"
#include "shop/purse/state_model.h"
#include "shop/rewards/reward_controller.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

constexpr int kOnlineRewardsADay = 20;
constexpr double kOnlineWaitSeconds = 120;
constexpr double kOnlineIncomeSeconds = 100;
constexpr int kRatingLevel = 10;

// The object is tested after the wait because it may have gone in the meantime.
Routine ShowInASecond(Ref<SceneObject> object) {
    co_await RealSeconds{1};
    if (object) {
        object->SetActive(true);
    }
}

}  // namespace

void SpecialEventController::Describe(Type<SpecialEventController>& type) {
    using Self = SpecialEventController;
    type.Extends<GameBehaviour>().Field("entrance", &Self::entrance).Field("intervalTime", &Self::intervalTime);
    type.Field("lifespan", &Self::lifespan).Action("ShowRewardView", &Self::ShowRewardView);
}

void SpecialEventController::OnCreate() {
    GameBehaviour::OnCreate();
    PerEngine<Ref<SpecialEventController>>() = this;
    SetOffered(false);
}

void SpecialEventController::Update() {
    if (GuideController::Ins().IsGuiding) {
        // Leaving before the timer grows is what stops the clock, so the current phase later goes
        // on from where it was.
        return;
    }
    timer += Time::Delta();
    const bool offered = entrance->IsActiveSelf();
    // One timer serves both phases, and the entrance's own state tells which limit applies. With
    // the defaults it is hidden for 300 seconds and then shown for 60. SetOffered puts the timer
    // back to 0 at each switch.
    if (timer > (offered ? lifespan : intervalTime)) {
        SetOffered(!offered);
    }
}

void SpecialEventController::SetOffered(bool offered) {
    entrance->SetActive(offered);
    timer = 0;
}

void SpecialEventController::ShowRewardView() {
    UIManager::Instance()->ShowView(WindowType::BoxEvent);
    // Taking the offer ends it early, and the full hidden interval starts again from here.
    SetOffered(false);
}

void OnlineView::Describe(Type<OnlineView>& type) {
    type.Extends<View>().Field("view", &OnlineView::view).Field("image", &OnlineView::image);
    type.Field("gold", &OnlineView::gold).Field("dueTag", &OnlineView::dueTag);
    type.Listen(GameEvent::OnlineClose, "ViewClose", &OnlineView::ViewClose)
        .Listen(GameEvent::OnLineRewardTimeAgain, "TimeAgain", &OnlineView::TimeAgain);
    ListenToIncome(type, "UpdateView", &OnlineView::UpdateView);
}

void OnlineView::Start() {
    RewardController::Ins().ChickTime();
    UpdateView();
}

void OnlineView::UpdateView() {
    // The gold is 100 seconds of automatic income: at 50 a second the label says 5000.
    gold->SetText(Extend::NumberToString(GetModel<GameModel>().GetAutoProfitPreSecond() * kOnlineIncomeSeconds));
}

void OnlineView::Update() {
    const GameModel& game = GetModel<GameModel>();
    const double secondsLeft = TotalSeconds(game.RewardTime - TimeManager::Now());
    view->SetActive(game.RewardCount < kOnlineRewardsADay);
    // With 30 of the 120 seconds left this gives 1 - 30 / 120 = 0.75. The clamp keeps the image
    // empty while more than 120 seconds remain, and full once the due time has passed and
    // secondsLeft is negative.
    image->fillAmount = Clamp01(static_cast<float>(1 - secondsLeft / kOnlineWaitSeconds));
    dueTag->SetActive(secondsLeft <= 0);
}

void OnlineView::TimeAgain() {
    image->fillAmount = 0;
}

void MarkView::Describe(Type<MarkView>& type) {
    type.Extends<GameBehaviour>()
        .Action("OnClickClose", &MarkView::OnClickClose)
        .Action("OnStarsChange", &MarkView::OnStarsChange);
    type.Listen(GameEvent::OnElementMaxLevelUpdate, "OnElementMaxLevelUpdate", &MarkView::OnElementMaxLevelUpdate, -1);
    type.Listen(ShareEvent::OnShare, "OnShare", &MarkView::OnShare);
}

void MarkView::OnElementMaxLevelUpdate(int level) {
    if (level >= kRatingLevel) {
        CheckState("10L.v");
    }
}

void MarkView::CheckState(std::string_view trigger) {
    triggerType = trigger;
    StateModel& state = GetModel<StateModel>();
    if (!state.IsMark && !state.IsMarkShowed) {
        // Set before the wait begins, so a second trigger within that second does not start
        // another. The later trigger still replaces triggerType, which is written before the test.
        state.IsMarkShowed = true;
        Analytics().Event("UI_Interview", {"Type", "Rate"});
        // Start has hidden this object, so the wait runs detached from the component.
        StartDetached(ShowInASecond(Owner()));
    }
}

void NewTagTriggerView::Describe(Type<NewTagTriggerView>& type) {
    type.Extends<UIBehaviour>();
    type.Listen(UIEvent::OnCurrentUIChange, "OnOpenView", &NewTagTriggerView::OnOpenView,
                std::numeric_limits<int>::max());
}

// The event comes for other windows too, so the current one is checked. Nothing in this class
// shows the tag again.
void NewTagTriggerView::OnOpenView() {
    if (UIManager::CurrentWindowType() == WindowType::Menu) {
        Owner().SetActive(false);
    }
}

}  // namespace fendrake
