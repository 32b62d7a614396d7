#pragma once

#include "app/audio/audio_manager.h"
#include "shop/boosts/buff_controller.h"

namespace fendrake {

/// The shop's tune, or the lively one while the speed boost runs.
inline void PlayHomeMusic() {
    const bool isBoosted = BuffController::Ins().HasBuff(BuffType::SpeedMultiplied);
    AudioManager::PlayBGM(isBoosted ? AudioManager::BGM::Charm : AudioManager::BGM::Normal);
}

}  // namespace fendrake
