/*
 * Decides what autoplay does besides merging and buying, and which buttons it uses in windows.
 * RunErrand goes through a list in order of priority and runs the first errand that suits the
 * habits, has not been tried within the last minute and is due. The times of the attempts are kept
 * in the Playthrough. WaysOn cuts the button list to the same habits.
 */
#include "drive/errands.h"

#include "app/config/reward_tables.h"
#include "drive/gestures.h"
#include "drive/target.h"
#include "engine/platform/clock.h"
#include "home/screens/store/technology_view.h"
#include "shop/purse/state_model.h"
#include "shop/rewards/signin_controller.h"
#include "shop/rewards/unlock_controller.h"
#include "shop/store/shop_controller.h"
#include "shop/store/technology_model.h"

namespace fendrake::drive {
namespace {

using namespace std::chrono_literals;

/// How long an errand waits before it is tried again.
constexpr TimeSpan kPatience = 1min;
/// How long a window may take to come up.
constexpr float kWindowSeconds = 2;

constexpr std::string_view kWays[] = {
    "Ready",
    "Double",
    "Take",  // videos
    "Collect",
    "SigninView/Take",
    "RewardView/Take",
    "RewardConfirmView/Take",  // claims
    "Receive",
    "Ok",
    "Refuse",
    "Skip",
    "Home",
    "Close",
};
// These counts mark where the groups in kWays end: 3 videos, then 4 claims, then 6 plain buttons.
// Adding a video or a claim means raising its count, or WaysOn cuts in the wrong place.
constexpr std::size_t kVideos = 3;
constexpr std::size_t kClaims = 4;

struct Errand {
    std::string_view name;
    Habits least;
    std::function<bool()> due;
    std::function<void(Playthrough&)> run;
};

double Gold() {
    return GetModel<StateModel>().CurrentMoney.Value().get_d();
}

void TapWhenReachable(Playthrough& play, std::string_view target) {
    // If the target does not come up in time, nothing is tapped and the errand just ends;
    // RunErrand offers it again after the wait.
    if (play.RunUntil([&] { return IsReachable(target); }, kWindowSeconds)) {
        Tap(play, PointToPress(target));
    }
}

/// Taps a button on the main screen, then the one that the window it opens shows.
void Visit(Playthrough& play, std::string_view button, std::string_view then) {
    Tap(play, PointToPress(button));
    TapWhenReachable(play, then);
}

/// An errand that only taps a button while a sign beside it shows.
Errand Claim(std::string_view name, Habits least, std::string_view sign, std::string_view button) {
    // The lambdas copy the views, not the text, so sign and button must outlive the errand. String
    // literals do.
    return {name, least, [=] { return IsShown(sign) && IsReachable(button); },
            [=](Playthrough& play) { Tap(play, PointToPress(button)); }};
}

bool CanGrow() {
    const ShopController& shop = ShopController::Ins();
    return shop.CanLevelUp() && shop.CurrentInfo().Cost() <= Gold() && IsReachable("BottomRow/ShopLevel");
}

void Grow(Playthrough& play) {
    // The row is that of the next level: in a shop of level 3 this taps ShopLevel4/Upgrade.
    Visit(play, "BottomRow/ShopLevel", fmt::format("ShopLevel{}/Upgrade", ShopController::Ins().CurShopLevel() + 1));
}

TechnologyModel::Row CheapestResearch() {
    TechnologyModel::Row cheapest;
    for (const TechnologyType type : EnumValues<TechnologyType>()) {
        const TechnologyModel::Row next =
            TechnologyModel::GetTechnologyVo(type, GetModel<TechnologyModel>().LevelOf(type) + 1);
        // The row is empty where a technology has no next level. On equal prices the earlier type
        // stays.
        if (next && next->BuffPrice <= Gold() && (!cheapest || next->BuffPrice < cheapest->BuffPrice)) {
            cheapest = next;
        }
    }
    return cheapest;
}

void Research(Playthrough& play) {
    // Chosen before the window opens. It is not empty, because the errand's due check has just
    // found one.
    const TechnologyModel::Row wanted = CheapestResearch();
    Visit(play, "BottomRow/Store", "ResearchTab");
    const std::vector<TechnologyModel::Row> rows = TechnologiesInListOrder();
    const auto place =
        std::ranges::find_if(rows, [&](const TechnologyModel::Row& row) { return row->id == wanted->id; });
    // The rows are numbered from 0 in list order, so the third technology is item2.
    TapWhenReachable(play, fmt::format("item{}/Row/Buy", place - rows.begin()));
}

/// The longest trip of the time machine that the diamonds pay for, counting from 0; empty when there is none.
std::optional<int> LongestTrip() {
    std::optional<int> longest;
    const auto trips = GetConfig<BoostsCfg>()->Rows();
    for (int index = 0; index < std::ssize(trips); ++index) {
        if (trips[index].diamond <= GetModel<StateModel>().Diamond) {
            // The last affordable row wins, so the table has to run from short to long. With
            // prices of 10, 20 and 50 and 30 diamonds, the result is 1.
            longest = index;
        }
    }
    return longest;
}

void Warp(Playthrough& play) {
    const int trip = LongestTrip().value_or(0);
    Tap(play, PointToPress("RightSide/TimeMachine"));
    if (play.RunUntil([] { return IsShown("BoostsView/Trips"); }, kWindowSeconds)) {
        // The rows on screen must follow the order of the table, as the index comes from there.
        const Ref<SceneObject> row = ObjectOf("BoostsView/Trips").Child(trip);
        Tap(play, PointOf(*row->Find("Pay")));
    }
}

std::vector<Errand> Errands() {
    return {
        {"grow", Habits::Thrifty, CanGrow, Grow},
        {"research", Habits::Thrifty, [] { return CheapestResearch() && IsReachable("BottomRow/Store"); }, Research},
        Claim("daily diamonds", Habits::Thrifty, "Diamonds/Daily", "Diamonds/Daily"),
        {"sign in", Habits::Thrifty,
         [] { return GetModel<SigninModel>().NeedSignin() && IsReachable("LeftSide/Daily"); },
         [](Playthrough& play) { Tap(play, PointToPress("LeftSide/Daily")); }},
        Claim("online gift", Habits::Thrifty, "Online/Gift/RedDot", "Online/Gift"),
        Claim("tasks", Habits::Thrifty, "Tasks/RedDot", "RightSide/Tasks"),
        Claim("wheel", Habits::Keen, "Spin/RedDot", "LeftSide/Spin"),
        Claim("charm", Habits::Keen, "Charm/Offer", "MiddleRow/Charm"),
        {"warp", Habits::Keen,
         [] {
             return LongestTrip() && UnLockController::Ins().IsUnlock(UnlockType::TimeMachine) &&
                    IsReachable("RightSide/TimeMachine");
         },
         Warp},
    };
}

}  // namespace

bool RunErrand(Playthrough& play) {
    for (const Errand& errand : Errands()) {
        const auto last = play.errands.find(errand.name);
        // The habits are compared by their order, from plain to keen. The due check comes last, so
        // it is skipped for errands that are ruled out anyway.
        if (play.habits < errand.least || (last != play.errands.end() && Clock::Now() - last->second < kPatience) ||
            !errand.due()) {
            continue;
        }
        // Noted before the run, so an errand that achieves nothing also waits its minute instead
        // of blocking those after it.
        play.errands.insert_or_assign(std::string(errand.name), Clock::Now());
        errand.run(play);
        return true;
    }
    return false;
}

std::span<const std::string_view> WaysOn(Habits habits) {
    switch (habits) {
        case Habits::Plain:
            // Skips 3 videos and 4 claims, which leaves the list from "Receive" on.
            return std::span(kWays).subspan(kVideos + kClaims);
        case Habits::Thrifty:
            return std::span(kWays).subspan(kVideos);
        case Habits::Keen:
            break;
    }
    return kWays;
}

bool IsVideo(std::string_view button) {
    // Compares the whole text, so "Take" is a video but "RewardView/Take" is not.
    return std::ranges::count(std::span(kWays).first(kVideos), button) > 0;
}

}  // namespace fendrake::drive
