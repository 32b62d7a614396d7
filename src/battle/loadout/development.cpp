/*
 * Moves a prop from Lock through UnDevelop, Developing and UnLock to Using, and back to UnLock
 * when it leaves its cell. CheckUnlock, Start, CheckCompletion, Place and Remove return false and
 * change nothing when the prop is not in a fitting state. Nothing here runs on a timer: a due prop
 * stays Developing until CheckCompletion is called or diamonds finish it.
 */
#include "battle/loadout/development.h"

#include "app/events/events.h"
#include "app/time/time_manager.h"
#include "services/analytics/analysis_manager.h"
#include "shop/purse/state_controller.h"
#include "shop/purse/state_model.h"

namespace fendrake::Development {
namespace {

using State = Prop::PropState;

constexpr int kPriceBlockSeconds = 300;

}  // namespace

bool CheckUnlock(Prop& prop) {
    if (prop.state != State::Lock || GetModel<StateModel>().Level < prop.Propvalue()->UnLockLevel) {
        return false;
    }
    prop.state = State::UnDevelop;
    Report(prop);
    return true;
}

bool Start(Prop& prop) {
    if (prop.state != State::UnDevelop) {
        return false;
    }
    prop.Time = TimeManager::Now() + FromSeconds(prop.Propvalue()->seconds);
    prop.state = State::Developing;
    return true;
}

// With the end 600 seconds away and 120 taken off by videos, 480 remain. Fractions are dropped, so
// 0.9 seconds left already counts as due.
int RemainingTime(const Prop& prop) {
    return Truncate(std::trunc(TotalSeconds(prop.Time.Value() - TimeManager::Now())) - prop.AddTime);
}

bool CheckCompletion(Prop& prop) {
    if (prop.state != State::Developing || RemainingTime(prop) > 0) {
        return false;
    }
    prop.state = State::UnLock;
    return true;
}

// False only means that the development goes on; the time taken off is kept and adds up over
// several videos. CheckCompletion sends no event or report of its own, so both follow here.
bool SpeedUpByVideo(Prop& prop) {
    prop.AddTime = prop.AddTime + Truncate(prop.Propvalue()->VedioUp);
    if (!CheckCompletion(prop)) {
        return false;
    }
    Dispatch(GameEvent::OnPropStateUpdate);
    Report(prop);
    return true;
}

int FullDiamondPrice(const Prop& prop) {
    return RoundToEven(prop.Propvalue()->seconds * prop.Propvalue()->DiamondUp);
}

int DiamondPrice(const Prop& prop, int remainingTime) {
    // The price of one block is rounded before it is multiplied. With a DiamondUp of 0.011 a block
    // costs 3.3, rounded to 3; 650 seconds left make 650 / 300 + 1 = 3 blocks, so 9 diamonds.
    const double blockPrice = RoundToEven(prop.Propvalue()->DiamondUp * kPriceBlockSeconds);
    return Truncate(blockPrice * (remainingTime / kPriceBlockSeconds + 1));
}

bool FinishForDiamonds(Prop& prop, int price) {
    // Payment comes first, so a refused one leaves the prop as it was.
    if (!StateController::Ins().SpendDiamonds(price, "Develop")) {
        return false;
    }
    prop.state = State::UnLock;
    Report(prop);
    Dispatch(GameEvent::OnPropStateUpdate);
    return true;
}

bool Place(Prop& prop, int cell) {
    const DevelopModel& workshop = GetModel<DevelopModel>();
    const auto isSameKind = [&](const Ref<Prop>& other) { return other->Propvalue()->Type == prop.Propvalue()->Type; };
    // The prop now in this cell is not compared, so it can be replaced by one of its own kind. A
    // prop that sits in another cell finds itself among the others and is refused until it is
    // removed from there.
    if (prop.state < State::UnLock || std::ranges::any_of(workshop.GetOtherProps(cell), isSameKind)) {
        return false;
    }
    // The held prop must leave first, or two props would carry the same cell number and
    // FindUsePorp would see only one of them.
    if (const Ref<Prop> held = workshop.GetProp(cell)) {
        Remove(*held);
    }
    prop.Install = cell;
    prop.state = State::Using;
    return true;
}

bool Remove(Prop& prop) {
    if (prop.state != State::Using) {
        return false;
    }
    prop.Install = 0;
    prop.state = State::UnLock;
    return true;
}

void Report(const Prop& prop) {
    Zanvo::AnalysisManager::Instance().Event("EquipUnlock", {"Type", prop.Key.Value(), "State", prop.state.Value()});
}

}  // namespace fendrake::Development
