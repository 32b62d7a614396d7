#include "app/scene/identity_manager.h"
#include "app/windows/ui_manager.h"
#include "battle/core/modes/game_mode_base.h"
#include "drive/command.h"
#include "drive/gestures.h"
#include "drive/pilot.h"
#include "drive/target.h"
#include "engine/platform/input.h"
#include "engine/render/screen.h"
#include "engine/routine/time.h"
#include "home/guide/guide_view.h"
#include "home/guide/items/drag_item.h"
#include "shop/purse/state_model.h"
#include "shop/store/shop_controller.h"
#include "shop/table/game_controller.h"

namespace fendrake::drive {
namespace {

constexpr float kThinkingSeconds = 0.6f;
/// The ways on that cost nothing, the most rewarding first.
constexpr std::string_view kPlainButtons[] = {"Receive", "Ok", "Refuse", "Skip", "Home", "Close"};

Vec2 MiddleOfWindow() {
    return Vec2(Screen::WindowSize()) / 2.0f;
}

Vec2 PointOn(const Identity& identity) {
    return PointOf(*IdentityManager::Instance().GetObj(identity));
}

Vec2 PointOn(const Element& element) {
    const GameModel& game = GetModel<GameModel>();
    const std::vector<Ref<TableSlot>> slots = game.tableSlots();
    const auto index = std::ranges::find(slots, game.FindTableSlotByElement(element)) - slots.begin();
    return PointOn(Identity{.type = "CustomIdentity", .value = "TableSlot", .localID = std::to_string(index)});
}

bool IsFighting() {
    const Ref<Volleron::GameModeBase> battle = Volleron::GameModeBase::Ins();
    return GameController::Ins().LinkGameOpen && battle && battle->GamePhase == Volleron::GamePhase::Gaming &&
           Time::Scale() > 0;
}

void FollowTheFinger(Playthrough& play) {
    const GuideView& view = *GuideView::Instance();
    if (const Ref<DragGuideItemView> drag = view.currentGuide.As<DragGuideItemView>(); drag && drag->end) {
        Drag(play, PointOf(*drag->start), PointOf(*drag->end));
    } else {
        Tap(play, view.clickFinger->IsActive() ? PointOf(*view.clickFinger) : MiddleOfWindow());
    }
}

void LeaveWindow(Playthrough& play) {
    for (const std::string_view button : kPlainButtons) {
        if (IsShown(button) && IsReachable(button)) {
            return Tap(play, PointToPress(button));
        }
    }
}

bool CanBuy() {
    const ShopController& shop = ShopController::Ins();
    const double price = shop.GetGoodsByLevel(shop.QuickBuyLevel())->currentPrice();
    return GetModel<GameModel>().FindEmptyTableSlot() && price <= GetModel<StateModel>().CurrentMoney.Value().get_d();
}

void KeepShop(Playthrough& play) {
    const GameModel& game = GetModel<GameModel>();
    for (const auto& [guid, element] : game.tableElements) {
        if (element->state() == Element::State::Boxing) {
            return Tap(play, PointOn(*element));
        }
    }
    const auto pair = game.FindCanMergeElement();
    if (pair && pair->front()->Level() < ShopController::Ins().CurrentInfo().MaxSnackLv()) {
        return Drag(play, PointOn(*pair->back()), PointOn(*pair->front()));
    }
    Tap(play, PointOn(Identity::Global(CanBuy() ? "QuickBuy" : "GameBtn")));
}

void MakeMove(Playthrough& play) {
    if (Input::IsPointerHeld()) {
        Release(play);
    }
    if (GuideView::IsGuiding()) {
        FollowTheFinger(play);
    } else if (UIManager::CurrentWindowType() == WindowType::Main) {
        KeepShop(play);
    } else {
        LeaveWindow(play);
    }
}

void Autoplay(Playthrough& play, Parameters parameters) {
    const float end = Time::RealElapsed() + parameters.Number(0);
    const auto isOver = [&] { return Time::RealElapsed() >= end || (parameters.Has(1) && IsShown(parameters[1])); };
    while (!isOver()) {
        play.RunSeconds(kThinkingSeconds);
        if (UIManager::Instance() && !isOver()) {
            MakeMove(play);
        }
        for (; UIManager::Instance() && IsFighting() && Time::RealElapsed() < end; play.RunFrames()) {
            SteerTank();
        }
    }
    if (Input::IsPointerHeld()) {
        Release(play);
    }
    if (parameters.Has(1) && !IsShown(parameters[1])) {
        Fail("'{}' has not come up", parameters[1]);
    }
}

}  // namespace

std::vector<Command> AutoplayCommands() {
    return {
        {"autoplay SECONDS [TARGET]", "Play like a plain player for that long, or until the target shows", Autoplay}};
}

}  // namespace fendrake::drive
