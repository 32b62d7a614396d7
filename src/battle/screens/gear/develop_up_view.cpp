/*
 * Shows one prop and drives its development from start to finish. ShowDevelopUpView picks the
 * prop, StateUpdate lays out the panel for its state, and Update moves the countdown and the
 * diamond price while it develops. Starting or completing a development dispatches
 * OnPropStateUpdate, which comes back to StateUpdate through the listener set in Describe. The
 * button handlers use NowProp untested, so a prop must have been shown before they run.
 */
#include "battle/screens/gear/develop_up_view.h"

#include "app/time/time_util.h"
#include "battle/loadout/development.h"
#include "battle/screens/gear/prop_view.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/render/ui_grey.h"
#include "services/ads/ad_interface.h"
#include "shop/announcements.h"

namespace fendrake {
namespace {

using State = Prop::PropState;
using BtnState = ADBtnStateComponent::BtnState;

constexpr std::string_view kPlacement = "DevelopUp";

std::string_view ButtonText(State state) {
    switch (state) {
        case State::Lock:
            return "LOCKED";
        case State::UnLock:
            return "HAVE";
        case State::Using:
            return "USED";
        // Covers UnDevelop, and also Developing, during which StateUpdate hides the button that
        // carries this text.
        default:
            return "DEVELOP";
    }
}

}  // namespace

// The row's seconds are the divisor and must not be 0.
void ShowCountdown(const Prop& prop, ui::Image& fill, ui::Text& time) {
    // Time that has run out is held at 0, so neither the fill nor the text goes negative. With 30
    // of 120 seconds left the fill is 0.25.
    const int left = std::max(Development::RemainingTime(prop), 0);
    fill.fillAmount = static_cast<float>(left) / static_cast<float>(prop.Propvalue()->seconds);
    time.SetText(TimeUtil::ToTimeStrings(left));
}

void DevelopUpView::Describe(engine::Type<DevelopUpView>& type) {
    using Self = DevelopUpView;
    type.Extends<UIWindow>().Field("Icon", &Self::Icon).Field("IconMask", &Self::IconMask).Field("Lock", &Self::Lock);
    type.Field("des", &Self::des).Field("FeaturesDes", &Self::FeaturesDes).Field("level", &Self::level);
    type.Field("TimeText", &Self::TimeText).Field("DesBtn", &Self::DesBtn).Field("btntext", &Self::btntext);
    type.Field("DevelopingBtn", &Self::DevelopingBtn).Field("DiamoundBtn", &Self::DiamoundBtn);
    type.Field("DiamoundPrice", &Self::DiamoundPrice).Field("aDBtnState", &Self::aDBtnState);
    type.Field("VeidoTime", &Self::VeidoTime).Listen(GameEvent::OnPropStateUpdate, "StateUpdate", &Self::StateUpdate);
}

void DevelopUpView::OnCreate() {
    UIWindow::OnCreate();
    DesBtn->onClick += {this, &DevelopUpView::DesBtnClick};
    DiamoundBtn->onClick += {this, &DevelopUpView::DimandUp};
    aDBtnState->eventName = kPlacement;
    aDBtnState->onClickBtn = {this, &DevelopUpView::OnClickVideoBtn};
}

void DevelopUpView::ShowDevelopUpView(Prop& prop) {
    NowProp = prop;
    Icon->sprite = PictureOf(prop);
    // The full price stands until Update replaces it, which it does only for a prop that is
    // developing.
    SetPrice(Development::FullDiamondPrice(prop));
    VeidoTime->SetText(TimeUtil::ToVideoTimeString(prop.Propvalue()->VedioUp));
    // Must come after NowProp is set, since it draws from that.
    StateUpdate();
}

void DevelopUpView::StateUpdate() {
    if (!NowProp) {
        return;
    }
    const PropValueEx& row = *NowProp->Propvalue();
    const State state = NowProp->state;
    const bool isDeveloping = state == State::Developing;
    des->SetText(row.name());
    FeaturesDes->SetText(row.des());
    level->SetText(fmt::format("LV.{}", row.UnLockLevel));

    Zanvo::UIGrey::SetGreyMaterail(*Icon, state == State::Lock);
    Lock->SetActive(state == State::Lock);
    IconMask->Owner().SetActive(isDeveloping || state == State::UnDevelop);
    // An undeveloped prop stays fully covered. For a developing one this is just the starting
    // value, which Update overwrites with the share that is left.
    IconMask->fillAmount = 1;
    TimeText->Owner().SetActive(isDeveloping);
    DevelopingBtn->SetActive(isDeveloping);
    DesBtn->Owner().SetActive(!isDeveloping);
    Zanvo::UIGrey::SetGreyMaterail(*DesBtn->Owner().GetComponent<ui::Image>(), state != State::UnDevelop);
    btntext->SetText(std::string(ButtonText(state)));
    // The offer is reported only when it can be seen, and not in the Guide state, whose press
    // speeds things up without a video.
    if (isDeveloping && Owner().IsActive() && aDBtnState->State() != BtnState::Guide) {
        ReportVideo(aDBtnState->State() == BtnState::Ready ? "Ready" : "UNReady");
    }
}

void DevelopUpView::Update() {
    if (!NowProp || NowProp->state != State::Developing) {
        return;
    }
    // Completion is tested before drawing, so the frame that finishes the prop skips the countdown
    // and lets the event redraw the panel.
    if (Development::CheckCompletion(*NowProp)) {
        return Dispatch(GameEvent::OnPropStateUpdate);
    }
    ShowCountdown(*NowProp, *IconMask, *TimeText);
    SetPrice(Development::DiamondPrice(*NowProp, Development::RemainingTime(*NowProp)));
}

// The number shown is also the number kept, and DimandUp passes on the kept one, so the player is
// asked for what the label says.
void DevelopUpView::SetPrice(int diamonds) {
    DiamoundBuyPrice = diamonds;
    DiamoundPrice->SetText(std::to_string(diamonds));
}

void DevelopUpView::DesBtnClick() {
    // Start goes first, so that StateUpdate, run by the event, reads the state it leaves.
    Development::Start(*NowProp);
    Dispatch(GameEvent::OnPropStateUpdate);
}

void DevelopUpView::DimandUp() {
    Development::FinishForDiamonds(*NowProp, DiamoundBuyPrice);
}

void DevelopUpView::OnClickVideoBtn(BtnState state) {
    switch (state) {
        case BtnState::Guide:
            return TimeUpGet(*NowProp);
        case BtnState::Ready:
            return TimeUp();
        case BtnState::NoAD:
            return ReportVideo("UNClick");
    }
}

void DevelopUpView::TimeUp() {
    // The state is refreshed here because it may have changed since the press. Only the report
    // depends on it; the video is asked for either way.
    if (aDBtnState->RefreshStatus() == BtnState::Ready) {
        ReportVideo("Click");
    }
    // The prop is captured at the time of asking, so the reward goes to it even if the panel shows
    // another when the video ends.
    ADInterface::ShowRewardedVideo(kPlacement, {this, [this, prop = NowProp] { TimeUpGet(*prop); }}, Detail());
}

void DevelopUpView::TimeUpGet(Prop& prop) {
    Development::SpeedUpByVideo(prop);
}

std::string DevelopUpView::Detail() const {
    return fmt::format("{}{}", NowProp->Propvalue()->Type, NowProp->Propvalue()->Level);
}

// The prop's own level travels inside Skill, as part of Detail; the Level entry is 0 for every
// prop.
void DevelopUpView::ReportVideo(std::string_view state) const {
    Analytics().Event("RewardVideo", {"Type", kPlacement, "State", state, "Skill", Detail(), "Level", 0});
}

}  // namespace fendrake
