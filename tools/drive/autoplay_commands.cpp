/*
 * Plays the game as a person would, one move at a time. Autoplay pauses, lets MakeMove choose a
 * single action, and takes over the tank on every frame while a battle runs. MakeMove follows a
 * guide if there is one, keeps the shop on the main screen, and otherwise looks for a button that
 * leads out of the window. How far it goes depends on the habits in the Playthrough, which the
 * player command sets and which last from one command to the next.
 */
#include "app/scene/identity_manager.h"
#include "app/windows/ui_manager.h"
#include "battle/core/game_status.h"
#include "battle/core/modes/game_mode_base.h"
#include "battle/screens/buffs/slot_machine.h"
#include "drive/command.h"
#include "drive/errands.h"
#include "drive/gestures.h"
#include "drive/pilot.h"
#include "drive/target.h"
#include "engine/platform/input.h"
#include "engine/render/screen.h"
#include "engine/routine/time.h"
#include "engine/scene/scene.h"
#include "home/guide/guide_view.h"
#include "home/guide/items/drag_item.h"
#include "shop/purse/state_model.h"
#include "shop/store/shop_controller.h"
#include "shop/table/game_controller.h"

namespace fendrake::drive {
namespace {

constexpr float kThinkingSeconds = 0.6f;
/// The endless waves go on for as long as the tank lasts; a player goes home after this much of them.
constexpr float kLongestEndlessRun = 300;
constexpr std::pair<std::string_view, Habits> kHabits[] = {
    {"plain", Habits::Plain}, {"thrifty", Habits::Thrifty}, {"keen", Habits::Keen}};

Vec2 MiddleOfWindow() {
    return Vec2(Screen::WindowSize()) / 2.0f;
}

Vec2 PointOn(const Identity& identity) {
    return PointOf(*IdentityManager::Instance().GetObj(identity));
}

/// By the slot that holds it, whichever identity the save gave it.
Vec2 PointOn(const Element& element) {
    const std::vector<Ref<TableSlot>> slots = GetModel<GameModel>().tableSlots();
    const auto holder =
        std::ranges::find_if(slots, [&](const Ref<TableSlot>& slot) { return slot->element() == &element; });
    if (holder == slots.end()) {
        Fail("the snack {} lies on no slot of the table", element.guid.ToString());
    }
    // The position in tableSlots doubles as the localID of the slot's identity, so the two orders
    // must agree.
    const auto index = holder - slots.begin();
    return PointOn(Identity{.type = "CustomIdentity", .value = "TableSlot", .localID = std::to_string(index)});
}

bool IsFighting() {
    const Ref<Volleron::GameModeBase> battle = Volleron::GameModeBase::Ins();
    // While time stands still the battle does not count as a fight, which hands control back to
    // MakeMove for whatever window stopped it.
    return GameController::Ins().LinkGameOpen && battle && battle->GamePhase == Volleron::GamePhase::Gaming &&
           Time::Scale() > 0;
}

/// The pause window then offers the way home.
bool IsTiredOfTheRun() {
    // Call this only after IsFighting has returned true; the battle is not checked for null here.
    const Volleron::GameModeBase& battle = *Volleron::GameModeBase::Ins();
    return battle.Mode == Volleron::GameMode::Endless && battle.Status->Time > kLongestEndlessRun;
}

void FollowTheFinger(Playthrough& play) {
    const GuideView& view = *GuideView::Instance();
    // Only a drag guide with an end is dragged. Any other guide gets a tap on the finger, or on
    // the middle of the window when no finger shows.
    if (const Ref<DragGuideItemView> drag = view.currentGuide.As<DragGuideItemView>(); drag && drag->end) {
        Drag(play, PointOf(*drag->start), PointOf(*drag->end));
    } else {
        Tap(play, view.clickFinger->IsActive() ? PointOf(*view.clickFinger) : MiddleOfWindow());
    }
}

/// A player waits for the slot machine's reels to stop before taking a buff.
bool IsSpinning() {
    const auto reels = Scene::FindComponents<Volleron::UIBuffScroller>();
    return std::ranges::any_of(
        reels, [](const Ref<Volleron::UIBuffScroller>& reel) { return reel->CurrentBuff() && !reel->IsAtRest(); });
}

void LeaveWindow(Playthrough& play) {
    if (IsSpinning()) {
        // Nothing is lost by waiting: the next move looks again.
        return;
    }
    const int window = static_cast<int>(UIManager::CurrentWindowType());
    // The first usable button in the list wins. Once a video has been chosen in this window the
    // thrifty list is used, which has no videos, so a keen player does not watch one after another
    // without leaving.
    for (const std::string_view button : WaysOn(play.watchedIn == window ? Habits::Thrifty : play.habits)) {
        if (const std::optional<Vec2> point = PointToUse(button)) {
            if (IsVideo(button)) {
                play.watchedIn = window;
            }
            return Tap(play, *point);
        }
    }
}

bool CanBuy() {
    const ShopController& shop = ShopController::Ins();
    const double price = shop.GetGoodsByLevel(shop.QuickBuyLevel())->currentPrice();
    return GetModel<GameModel>().FindEmptyTableSlot() && price <= GetModel<StateModel>().CurrentMoney.Value().get_d();
}

/// A full table on which nothing can merge.
bool IsStuck(bool canMerge) {
    const GameModel& game = GetModel<GameModel>();
    return !canMerge && !game.FindEmptyTableSlot() && !ShopController::Ins().CanLevelUp() &&
           IsReachable("MiddleRow/Bin");
}

// The order is the priority: open a boxed snack, run an errand, merge, clear a stuck table, and
// only then buy or go to the game. Each call makes one of these moves, since a move can change
// what the table holds.
void KeepShop(Playthrough& play) {
    const GameModel& game = GetModel<GameModel>();
    for (const auto& [guid, element] : game.tableElements) {
        if (element->state() == Element::State::Boxing) {
            return Tap(play, PointOn(*element));
        }
    }
    if (play.habits != Habits::Plain && RunErrand(play)) {
        return;
    }
    const auto pair = game.FindCanMergeElement();
    // A pair already at the shop's highest snack level is left alone. With a limit of 8, two
    // snacks of level 7 are merged and two of level 8 are not.
    const bool canMerge = pair && pair->front()->Level() < ShopController::Ins().CurrentInfo().MaxSnackLv();
    if (canMerge) {
        return Drag(play, PointOn(*pair->back()), PointOn(*pair->front()));
    }
    if (play.habits != Habits::Plain && IsStuck(canMerge)) {
        const auto snacks = game.tableElements | std::views::values;
        // min needs at least one snack, which the full table that IsStuck asks for provides. The
        // lowest level is the smallest loss.
        return Drag(play, PointOn(*std::ranges::min(snacks, {}, &Element::Level)), PointOf("MiddleRow/Bin"));
    }
    Tap(play, PointOn(Identity::Global(CanBuy() ? "QuickBuy" : "GameBtn")));
}

void MakeMove(Playthrough& play) {
    // Steering may have left the pointer down, and a tap has to start with it up.
    if (Input::IsPointerHeld()) {
        Release(play);
    }
    if (IsShown("RewardedVideo/Film")) {
        return;  // Closed before its end, a film pays nothing.
    }
    if (GuideView::IsGuiding()) {
        FollowTheFinger(play);
    } else if (UIManager::CurrentWindowType() == WindowType::Main) {
        // Back on the main screen, the memory of the last video is dropped, so the next window may
        // offer one again.
        play.watchedIn.reset();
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
        // There may be no UIManager at the moment, and the pause may have used up the time, so
        // both are checked before a move.
        if (UIManager::Instance() && !isOver()) {
            MakeMove(play);
        }
        for (; UIManager::Instance() && IsFighting() && Time::RealElapsed() < end; play.RunFrames()) {
            if (IsTiredOfTheRun()) {
                Tap(play, PointToPress("Pause"));
                // Leaves the steering loop, so that the next move deals with the window that Pause
                // opens.
                break;
            }
            SteerTank();
        }
    }
    if (Input::IsPointerHeld()) {
        Release(play);
    }
    // With a target, running out of time is a failure; without one it is the normal end.
    if (parameters.Has(1) && !IsShown(parameters[1])) {
        Fail("'{}' has not come up", parameters[1]);
    }
}

void Player(Playthrough& play, Parameters parameters) {
    const auto habits = std::ranges::find(kHabits, parameters[0], &std::pair<std::string_view, Habits>::first);
    if (habits == std::end(kHabits)) {
        Fail("a player is 'plain', 'thrifty' or 'keen'");
    }
    play.habits = habits->second;
}

}  // namespace

std::vector<Command> AutoplayCommands() {
    return {
        {"autoplay SECONDS [TARGET]", "Play like the player for that long, or until the target shows", Autoplay},
        {"player plain|thrifty|keen", "Say how far autoplay goes: see docs/playing-by-script.md", Player},
    };
}

}  // namespace fendrake::drive
