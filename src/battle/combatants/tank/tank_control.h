#pragma once

#include "battle/combatants/parts/character_parts.h"

namespace fendrake::Volleron {

class TankData;

enum class TankControlType { Manual = 1, Follow, Auto };

/// Steers the player's tank after the pointer, and each follower after the tank before it.
class TankControl : public CharacterControl {
public:
    void Init() override;

    bool ReceiveInput() const { return Type == TankControlType::Manual; }
    /// Followers have none of their own.
    void AddFollowTank(int count);
    void QuitFollowQueue();

    TankControlType Type = TankControlType::Manual;
    bool IsMaster = false;
    // Of a follower.
    Ref<TankBase> Master;
    Ref<TankBase> PreTank;
    /// Of the master, in the order of the queue.
    std::vector<Ref<TankBase>> Followers;

private:
    void Update() override;
    void ProcessFollowMove();
    void ProcessFollowAttack();

    std::shared_ptr<TankData> FollowerData() const;
    void Enlist(TankBase& follower);
};

}  // namespace fendrake::Volleron
