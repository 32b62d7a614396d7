/*
 * Runs a buff's life: Init copies the asset's numbers, Enable applies it, Update drives expiry and
 * periodic effects, and Disable undoes it and leaves the container. Active guards against repeated
 * calls, so enabling or disabling twice in a row applies or undoes it once.
 */
#include "battle/behaviours/buffs/buff_base.h"

#include "battle/behaviours/buffs/character_buff.h"

namespace fendrake::Volleron {

void BuffBase::Init(CharacterBase& promoter, CharacterBase& target, Ref<BuffDataSetting> setting) {
    Promoter = promoter;
    Target = target;
    Setting = setting;
    static_cast<BuffParameters&>(*this) = *setting;
    InitImpl();
}

void BuffBase::Enable() {
    if (Active) {
        return;
    }
    Active = true;
    Timer = 0;
    IntervialTimer = 0;
    EffectCounter = 0;
    EnableImpl();
}

void BuffBase::Disable() {
    if (!Active) {
        return;
    }
    // Cleared before the hooks run, so a hook that calls Disable again returns at once.
    Active = false;
    if (Mode() == BuffMode::OverlaySelf && Setting->OverlayValue) {
        DisableOverlayValueImpl();
    } else {
        DisableSelfImpl();
    }
    Target->Buff->RemoveBuff(*this);
}

void BuffBase::Update() {
    if (!Active) {
        return;
    }
    if (Instant) {
        Disable();
        return;
    }
    if (Duration > 0) {
        Timer += Time::Delta();
        if (Timer >= Duration) {
            Disable();
            return;
        }
    }
    IntervialTimer += Time::Delta();
    if (Intervial > 0 && IntervialTimer >= Intervial) {
        // Subtracting keeps the remainder: 0.6 seconds against an interval of 0.5 carries 0.1
        // over.
        IntervialTimer -= Intervial;
        Effect();
    }
    // EffectImpl may have disabled the buff.
    if (Active) {
        UpdateImpl();
    }
}

void BuffBase::Effect() {
    if (!Active) {
        return;
    }
    ++EffectCounter;
    // With a Count of 3, the fourth effect is counted but does nothing; the buff itself stays
    // active.
    if (static_cast<float>(EffectCounter) <= Count || Count <= 0) {
        EffectImpl();
    }
}

void BuffBase::OverlayValue(const BuffDataSetting& offered) {
    if (offered.OverlayValue) {
        OverlayValueImpl();
    }
}

void BuffBase::OverlayDuration(const BuffDataSetting& offered) {
    if (!offered.OverlayDuration) {
        Timer = 0;
        Duration = offered.Duration;
    } else if (Duration > 0) {
        Duration = std::min(Duration + offered.Duration, Duration * static_cast<float>(offered.OverlayLimit));
        OverlayDurationImpl();
    }
}

}  // namespace fendrake::Volleron
