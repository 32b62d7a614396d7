/*
 * Turns presses on the board into tank commands and eases the time scale between its touched and
 * untouched values. Down and Up pass the press to the tank as the phase allows and pick a target
 * scale, which Update approaches frame by frame while the phase is Gaming. Init has to run before
 * that, since it supplies the physics step that Update scales.
 */
#include "battle/core/field/touch_board.h"

#include "battle/combatants/tank/tank_base.h"
#include "battle/combatants/weapons/character_attack.h"
#include "battle/core/modes/game_mode_base.h"
#include "battle/core/settings/battle_settings.h"
#include "framework/ui/events/ui_event_listener.h"

namespace fendrake::Volleron {

namespace {

// Reports Init while there is no mode or no tank, so code that has checked for a later phase can
// use Ins()->Tank without a test of its own.
GamePhase CurrentPhase() {
    return GameModeBase::Ins() && GameModeBase::Ins()->Tank ? GameModeBase::Ins()->GamePhase : GamePhase::Init;
}

bool CanOperate() {
    return CurrentPhase() == GamePhase::Gaming || CurrentPhase() == GamePhase::Complete;
}

}  // namespace

void TouchBoard::OnCreate() {
    SceneSingleton::OnCreate();
    Zanvo::UIEventListener& pointer = *Zanvo::UIEventListener::Get(Owner());
    pointer.onDown += {this, [this](auto&&...) { Down(); }};
    pointer.onUp += {this, [this](auto&&...) { Up(); }};
    pointer.onExit += {this, [this](auto&&...) { IsTouch = false; }};
}

void TouchBoard::Init() {
    _touchedFixedDeltaTime = GeneralSetting::Ins()->FixedDeltaTime;
    _targetTimeScale = GeneralSetting::Ins()->UntouchedTimeScale;
    Time::SetFixedDelta(_touchedFixedDeltaTime);
    IsTouch = false;
}

void TouchBoard::Down() {
    IsTouch = true;
    if (CurrentPhase() == GamePhase::Ready || CanOperate()) {
        GameModeBase::Ins()->Tank->Move->MoveStart();
        _targetTimeScale = 1;
    }
    if (CurrentPhase() == GamePhase::Gaming) {
        GameModeBase::Ins()->Tank->Attack->AttackStart();
    }
}

void TouchBoard::Up() {
    IsTouch = false;
    if (CurrentPhase() == GamePhase::Ready || CanOperate()) {
        GameModeBase::Ins()->Tank->Move->MoveEnd();
    }
    // AttackEnd also runs in Complete, so fire begun in Gaming is ended when the battle finishes
    // under a held finger.
    if (CanOperate()) {
        GameModeBase::Ins()->Tank->Attack->AttackEnd();
        _targetTimeScale = GeneralSetting::Ins()->UntouchedTimeScale;
    }
}

void TouchBoard::Update() {
    // Whoever has stopped time, as an advert does, starts it again.
    if (CurrentPhase() != GamePhase::Gaming || Time::Scale() == 0) {
        return;
    }
    const GeneralSetting& setting = *GeneralSetting::Ins();
    const float rate = _targetTimeScale > Time::Scale() ? setting.UntouchedTimeDownSpeed : setting.TouchedTimeUpSpeed;
    // Unscaled time keeps slow motion from slowing its own change: at a rate of 4, a frame of 0.05
    // s moves the scale by 0.2.
    Time::SetScale(MoveTowards(Time::Scale(), _targetTimeScale, rate * Time::UnscaledDelta()));
    // One physics step a frame at any speed keeps slow motion smooth.
    Time::SetFixedDelta(_touchedFixedDeltaTime * Time::Scale());
}

}  // namespace fendrake::Volleron
