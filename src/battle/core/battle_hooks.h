#pragma once

#include "battle/behaviours/buffs/buff_setting.h"

namespace fendrake::Volleron {

/// What a battle needs of the screens and services. The host fills these in; an empty one does nothing.
struct BattleHooks {
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    static BattleHooks& Current() { return PerEngine<BattleHooks>(); }

    Delegate<bool()> isRewardedVideoReady;
    /// Whether one of the tutorial's sequences is on screen.
    Delegate<bool()> isGuidePlaying;
    /// Revives are offered only after the lesson on merging.
    Delegate<bool()> isMergeGuideFinished;

    // Both set the time scale while they are open, and end by raising the battlefield's OnSelectBuff.
    /// Without a pool, the slot machine takes the endless mode's.
    Delegate<void(std::vector<BuffPoolData>* pool, float timeScale)> openBuffSelector;
    Delegate<void(float timeScale)> openBossBuffSelector;

    /// Brings the battle window to the front, and gives its challenge bar.
    Delegate<Ref<SceneObject>()> challengeSlider;
    Delegate<void(std::string_view event, const Pairs& pairs)> sendAnalytics;
};

}  // namespace fendrake::Volleron
