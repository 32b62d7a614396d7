/*
 * Drives the two windows after a win and the video offer that they share. A press in either goes
 * through OnClickVideo, which has the battle's status take the gift and then calls the window's
 * own OnGiftPaid. The gift window unwraps the box, or is refused, and passes the answer on to the
 * win window through IsGiftGet. The win window keeps its figures in step with the status, and
 * Leave pays them and goes home.
 */
#include "battle/screens/results/win_views.h"

#include "app/audio/audio_manager.h"
#include "app/windows/ui_manager.h"
#include "battle/loadout/level_model.h"
#include "battle/screens/battle_reports.h"
#include "battle/screens/running_battle.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/runtime/behaviour_extension.h"
#include "home/screens/widgets/ad_buttons.h"
#include "services/ads/ad_interface.h"
#include "shop/presentation/extend.h"

namespace fendrake {
namespace {

using namespace RunningBattle;
using BtnState = ADBtnStateComponent::BtnState;

constexpr std::string_view kPlacement = "GameWin";
constexpr float kFanfareDelay = 0.2f;
constexpr float kRefuseDelay = 2;
constexpr float kReceiveDelay = 1;
constexpr int kCountUpSteps = 10;
constexpr float kCountUpInterval = 0.1f;
constexpr float kCountUpRest = 0.5f;

std::string Gold(double amount) {
    return Extend::NumberToString(amount);
}

// The worth of twice the collected coins: 50 collected are offered as the worth of 100, at the
// income of this moment.
std::string OfferedGold() {
    return Gold(GoldWorth(2 * Status().CollectGold));
}

/// The whole number that the text shows, or 0 when it shows none ("", "?", "65.3", "1.23K").
int StartOf(const ui::Text& text) {
    const std::string& shown = text.GetText();
    if (const std::optional<int> start = ParseNumber<int>(shown)) {
        return *start;
    }
    // An empty text is an ordinary start and is not logged.
    if (!shown.empty()) {
        Log::Info("A count-up starts from 0, as \"{}\" is no whole number", shown);
    }
    return 0;
}

/// In even steps from what the text shows, and then the target itself. The target is not held to the range of an int,
/// as the gold of a long game's gift goes past it.
Routine CountUp(Ref<ui::Text> text, double target) {
    const int start = StartOf(*text);
    // From 0 to 250 the step is 25, so the text runs 25, 50 and on to 250 in about a second. When
    // the text starts above the target, the step is negative and it counts down.
    const auto step = static_cast<float>((target - start) / kCountUpSteps);
    auto value = static_cast<float>(start);
    for (int count = 0; count < kCountUpSteps; ++count) {
        value += step;
        text->SetText(Gold(value));
        co_await Seconds{kCountUpInterval};
    }
    // Written from the double, so that rounding gathered in the float steps does not stay on
    // screen. The rest after it lets the final number be read before the caller goes on.
    text->SetText(Gold(target));
    co_await Seconds{kCountUpRest};
}

}  // namespace

void GiftOfferWindow::Describe(engine::Type<GiftOfferWindow>& type) {
    type.Extends<UIWindow>().Field("aDBtnState", &GiftOfferWindow::aDBtnState);
}

void GiftOfferWindow::Init() {
    UIWindow::Init();
    aDBtnState->onClickBtn = {this, &GiftOfferWindow::OnClickVideo};
}

void GiftOfferWindow::Celebrate() {
    AudioManager::Stop();
    DoAction([] { AudioManager::PlayClip(AudioManager::Clip::战斗胜利); }, kFanfareDelay);
}

// Without a video the press is only counted.
void GiftOfferWindow::OnClickVideo(BtnState state) {
    if (state == BtnState::NoAD) {
        ReportBattleVideo(kPlacement, "UNClick", VideoLevelNote());
        return;
    }
    if (aDBtnState->RefreshStatus() == BtnState::Ready) {
        ReportBattleVideo(kPlacement, "Click", VideoLevelNote());
    }
    // The order matters: OnGiftPaid reads the status that GetGift has just changed, to count up to
    // the new amounts or to pay them out.
    const auto pay = [this] {
        Status().GetGift();
        OnGiftPaid();
    };
    ADInterface::ShowRewardedVideo(kPlacement, {this, pay}, {}, VideoLevelNote());
}

void UIVolleronGiftView::Describe(engine::Type<UIVolleronGiftView>& type) {
    using Self = UIVolleronGiftView;
    type.Extends<GiftOfferWindow>().Field("BtnRefuse", &Self::BtnRefuse).Action("Refuse", &Self::Refuse);
    type.Field("Coin", &Self::Coin).Field("Diamond", &Self::Diamond).Field("Effect", &Self::Effect);
    type.Field("Box", &Self::Box).Field("BoxClosed", &Self::BoxClosed).Field("BoxOpen", &Self::BoxOpen);
}

void UIVolleronGiftView::OnShow() {
    Celebrate();
    // Unwrap and OnGiftPaid leave the box open and the buttons hidden, so a new showing has to put
    // them back.
    Box->sprite = BoxClosed;
    Coin->SetText(OfferedGold());
    aDBtnState->Owner().SetActive(true);
    BtnRefuse->SetActive(false);
    // The refuse button appears after 2 seconds. The handle is kept because a video paid before
    // then would otherwise see the button return in the middle of the unwrapping.
    refuseDelay = Zanvo::ExecuteDelay(
        *this, [this] { BtnRefuse->SetActive(true); }, kRefuseDelay, false);
}

void UIVolleronGiftView::OnGiftPaid() {
    // Either button could still lead to a second gift.
    refuseDelay.Stop();
    BtnRefuse->SetActive(false);
    aDBtnState->Owner().SetActive(false);
    StartRoutine(Unwrap());
}

Routine UIVolleronGiftView::Unwrap() {
    Box->sprite = BoxOpen;
    // Held in a member, as the loop has to outlast this statement; OnClose lets it go.
    sparkles.Hold(Volleron::FxBoard::Ins()->SpawnLoopFx(Effect, Box->Owner()));
    // The diamonds count up alongside the gold. Both take the same steps and rests, so waiting for
    // the gold alone is enough before the window closes.
    StartRoutine(CountUp(Diamond, Status().CollectDiamond));
    co_await CountUp(Coin, std::trunc(GoldWorth(Status().GiftGolds)));
    GoOn(true);
}

void UIVolleronGiftView::GoOn(bool isGiftGet) {
    const auto win = UIManager::Instance()->GetView(WindowType::UIVolleronLevelWin).As<UIVolleronLevelWinView>();
    // Set before Show, as the win window's OnShow reads it to choose between the Collect and Gift
    // parts.
    win->IsGiftGet = isGiftGet;
    win->Show();
    Close();
}

void UIVolleronLevelWinView::Describe(engine::Type<UIVolleronLevelWinView>& type) {
    using Self = UIVolleronLevelWinView;
    type.Extends<GiftOfferWindow>().Field("BtnReceive", &Self::BtnReceive).Action("Receive", &Self::Receive);
    type.Field("GoldText", &Self::GoldText).Field("GifText", &Self::GifText).Field("DiamondText", &Self::DiamondText);
    type.Field("Collect", &Self::Collect).Field("Gift", &Self::Gift);
}

void UIVolleronLevelWinView::OnShow() {
    if (!IsOpen()) {
        return;
    }
    Celebrate();
    // Taken before the first Update, which values the gold with it, and used again by Leave for
    // the payment.
    profitPreSecond = IncomePerSecond();
    DiamondText->Owner().Parent()->SetActive(Status().CollectDiamond != 0);
    GifText->SetText(OfferedGold());
    Collect->SetActive(IsGiftGet);
    Gift->SetActive(!IsGiftGet);
    // While the gift is still on offer, the plain way out is held back for a second. With the gift
    // already taken, the button is left as it is.
    if (!IsGiftGet) {
        BtnReceive->SetActive(false);
        DoAction([this] { BtnReceive->SetActive(true); }, kReceiveDelay);
    }
    Update();
}

void UIVolleronLevelWinView::Update() {
    // The last coins may still be on their way to the tank.
    if (IsOpen()) {
        GoldText->SetText(Gold(GoldWorth(Status().CollectGold, profitPreSecond)));
        DiamondText->SetText(std::to_string(Status().CollectDiamond));
    }
}

void UIVolleronLevelWinView::Leave(bool isVideo) {
    // Both ways out pay here. After a video the status already includes the gift, so nothing has
    // to be added for it, and the report below carries the same sum that was paid.
    const double gold = PayCollected(profitPreSecond);
    if (Game().Mode == Volleron::GameMode::Level) {
        LevelReport report = LevelReport::OfBattle(GetModel<LevelModel>().GetLevel() - 1, "Finish", 1);
        report.coin = gold;
        report.Send();
    }
    UIManager::Instance()->OnBackHome(isVideo);
}

}  // namespace fendrake
