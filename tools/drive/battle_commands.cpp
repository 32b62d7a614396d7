/*
 * Script commands that play, cut short or prepare battles. Fight and ClearWave need an open battle
 * in its Ready or Gaming phase and fail otherwise. Progress and Equip change the models directly,
 * without any taps, and do not ask for a battle.
 */
#include "app/events/event_manager.h"
#include "app/events/events.h"
#include "battle/combatants/enemy/enemy_base.h"
#include "battle/core/field/volleron_scene.h"
#include "battle/loadout/level_model.h"
#include "battle/loadout/prop_controller.h"
#include "battle/screens/running_battle.h"
#include "drive/command.h"
#include "drive/gestures.h"
#include "drive/pilot.h"
#include "shop/table/game_model.h"

namespace fendrake::drive {
namespace {

constexpr float kLongestFight = 180;

// Reads the running game, so IsOpen has to be checked before it, as both callers do.
bool IsFighting() {
    const Volleron::GamePhase phase = RunningBattle::Game().GamePhase;
    return phase == Volleron::GamePhase::Ready || phase == Volleron::GamePhase::Gaming;
}

void Fight(Playthrough& play, Parameters parameters) {
    if (!RunningBattle::IsOpen() || !IsFighting()) {
        Fail("no fight is going on");
    }
    // The condition does the work: each time RunUntil asks whether the fight is over, the tank is
    // steered first.
    const auto steer = [] {
        SteerTank();
        return !IsFighting();
    };
    // A time given by the script is a span to play for, so reaching it is fine. Without one, 180
    // seconds is a limit, and reaching it fails.
    if (!play.RunUntil(steer, parameters.Has(0) ? parameters.Number(0) : kLongestFight) && !parameters.Has(0)) {
        Fail("the fight does not end");
    }
    Release(play);
}

// Takes the rest of the wave off the field at once, for a script about what follows a wave rather than the fight.
void ClearWave(Playthrough& play, Parameters /*parameters*/) {
    if (!RunningBattle::IsOpen() || !IsFighting()) {
        Fail("no fight is going on");
    }
    RunningBattle::Status().EnemyDataList.clear();
    // The loop walks a copy, because enemies may leave EnemyList as they die, which would upset
    // iteration over the list itself.
    for (const Ref<Volleron::EnemyBase>& ball : std::vector(Volleron::VolleronScene::Ins()->EnemyList)) {
        ball->Health->DieNoSplit();
    }
    play.RunFrames();
}

void Progress(Playthrough& /*play*/, Parameters parameters) {
    GameModel& game = GetModel<GameModel>();
    GetModel<LevelModel>().SetLevel(Truncate(parameters.Number(0)));
    game.MaxElementLevel = game.NowTankLevel = Truncate(parameters.Number(1));
    // Sent last, so that listeners find the battle level and both snack levels already in place.
    Dispatch(GameEvent::OnLevelGameUpdate);
}

void Equip(Playthrough& /*play*/, Parameters parameters) {
    PropController& props = PropController::Ins();
    PropInfo& prop = *props.GetProp(Truncate(parameters.Number(0)));
    // The prop is unlocked before it is installed. The id has to exist, since the result of
    // GetProp is used unchecked.
    props.UnlockProp(prop);
    props.Install(prop, Truncate(parameters.Number(1)));
}

}  // namespace

std::vector<Command> BattleCommands() {
    return {
        {"fight [SECONDS]", "Steer the tank until the battle ends or offers a buff, or for that long", Fight},
        {"clear", "Take the rest of the wave off the field at once", ClearWave},
        {"progress LEVEL SNACK", "Skip ahead to that battle level, with a tank of that level", Progress},
        {"equip PROP SLOT", "Unlock the equipment of that id, and put it into the slot", Equip},
    };
}

}  // namespace fendrake::drive
