#pragma once

#include "battle/behaviours/buffs/buff_data_setting.h"
#include "battle/combatants/parts/character_base.h"

namespace fendrake::Volleron {

/// A timed or endless effect on one combatant. It keeps the timers and the stacking; a kind fills in the hooks.
/// Its numbers start as its asset's, and it runs on the engine's scaled time rather than the combatant's own.
class BuffBase : public Object, public BuffParameters {
public:
    void Init(CharacterBase& promoter, CharacterBase& target, Ref<BuffDataSetting> setting);
    void Enable();
    /// Ends it, and takes it out of its container.
    void Disable();
    void Update();
    void Effect();
    // When a buff of its key is offered again.
    void OverlayValue(const BuffDataSetting& offered);
    void OverlayDuration(const BuffDataSetting& offered);
    /// A message from one of the combatant's parts.
    virtual void UpdateArgs(Arguments /*args*/) {}

    const std::string& Key() const { return Setting->Key; }
    virtual BuffType Type() const { return Setting->Type; }
    BuffMode Mode() const { return Setting->Mode; }
    BuffGroup Group() const { return Setting->Group; }
    BuffRange Range() const { return Setting->Range; }
    int OverlayLimit() const { return Setting->OverlayLimit; }
    bool AllowOverlay() const { return Mode() != BuffMode::Single; }
    Ref<TankBase> TargetTank() const { return Target->AsTank(); }
    Ref<EnemyBase> TargetEnemy() const { return Target->AsEnemy(); }
    /// -1 for an endless one.
    float RemainTime() const { return Duration > 0 ? Duration - Timer : (Instant ? 0.0f : -1.0f); }
    float Progress() const { return Duration > 0 ? Timer / Duration : (Instant ? 1.0f : 0.0f); }

    Ref<BuffDataSetting> Setting;
    Ref<CharacterBase> Promoter;
    Ref<CharacterBase> Target;
    /// Its place among several of one key.
    int OverlayIndex = 0;
    /// How often it is stacked; 0 unless it stacks on itself.
    int OverlayCount = 0;
    float Timer = 0;
    bool Active = false;

protected:
    virtual void InitImpl() {}
    /// The first application, and each further one.
    virtual void EnableImpl() {}
    virtual void OverlayValueImpl() {}
    virtual void OverlayDurationImpl() {}
    /// Takes back one application, and all `OverlayCount` of them.
    virtual void DisableSelfImpl() {}
    virtual void DisableOverlayValueImpl() { DisableSelfImpl(); }
    virtual void EffectImpl() {}
    virtual void UpdateImpl() {}

private:
    float IntervialTimer = 0;
    int EffectCounter = 0;
};

}  // namespace fendrake::Volleron
