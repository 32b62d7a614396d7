/*
 * Adds one to the endless count for a watched video or for diamonds; both ways end in AddTicket,
 * which also announces the change and closes the window.
 */
#include "home/screens/rewards/tickets_view.h"

#include "battle/loadout/level_model.h"
#include "engine/ui/button.h"
#include "home/screens/rewards/video_offer.h"
#include "shop/purse/state_controller.h"

namespace fendrake {
namespace {

constexpr int kDiamondPrice = 5;

}  // namespace

void TicketsView::Describe(engine::Type<TicketsView>& type) {
    type.Extends<UIWindow>()
        .Field("stateComponent", &TicketsView::stateComponent)
        .Field("Diamond", &TicketsView::Diamond);
}

void TicketsView::OnCreate() {
    UIWindow::OnCreate();
    OfferVideo(*stateComponent, "BuyTicket", {this, &TicketsView::GetTicket});
    Diamond->onClick += {this, &TicketsView::DiamondBuy};
}

void TicketsView::GetTicket() {
    WatchVideo(*stateComponent, {this, &TicketsView::AddTicket});
}

void TicketsView::DiamondBuy() {
    // A payment that SpendDiamonds turns down leaves the count alone and the window open, so the
    // player can still choose the video.
    if (StateController::Ins().SpendDiamonds(kDiamondPrice, "Tickets")) {
        AddTicket();
    }
}

void TicketsView::AddTicket() {
    ++GetModel<LevelModel>().EndlessCount;
    Dispatch("UpdateEndlessUI");
    Close();
}

}  // namespace fendrake
