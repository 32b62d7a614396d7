#pragma once

#include <deque>

#include "battle/behaviours/features/feature_base.h"
#include "engine/core/math.h"

namespace fendrake::Volleron {

class BuffDataSetting;

/// Shares its enemy's hit points out over a chain of balls, each trailing the one in front like a snake's segments.
class ChainStyleFeature : public FeatureBase {
public:
    struct PathNode {
        Vec3 Pos;
        /// From the node before it.
        float Distance;
    };

    /// The last `MaxDistance` of the way that a member has come.
    struct Path {
        void Add(Vec3 pos);
        /// The point that far back from the newest node, or else the oldest.
        Vec3 GetPos(float distance) const;
        /// Goes on with the newest `length` of another path.
        void Append(const Path& other, float length);
        void Clear();

        std::deque<PathNode> Paths;
        float Distance = 0;
        float MaxDistance = 0;
    };

    static void Describe(engine::Type<ChainStyleFeature>& type);

    int FollowCount = 0;
    float FollowDistance = 0;
    /// How fast a gap closes.
    float RepairSpeed = 0;
    /// Whether the member behind a gap breaks away instead.
    bool AllowSplit = false;
    /// Given to every member.
    std::vector<Ref<BuffDataSetting>> Buffs;

    /// A head moves by itself.
    bool IsMaster = true;
    /// A head since a gap split its chain.
    bool IsSplitMaster = false;
    int Index = 0;
    /// The head that made this member.
    Ref<ChainStyleFeature> Master;

private:
    using Chain = std::vector<Ref<ChainStyleFeature>>;

    void OnStartImpl() override;
    void OnUpdateImpl(float deltaTime) override;
    void OnFinishImpl() override;
    void GrowChain();
    void SpawanFollowEnemy(ChainStyleFeature& followTarget, int index);
    void OnEnemyDespawn(EnemyBase& enemy);
    void BecomeHead(const ChainStyleFeature& lost);
    void CloseUp(ChainStyleFeature& front, const ChainStyleFeature& lost);

    int EachHp = 0;
    /// The whole chain as it was spawned, head first; all its members share the list.
    std::shared_ptr<Chain> Followers;
    Ref<ChainStyleFeature> FollowTarget;
    float _followDistance = 0;
    Path MovePath;
};

}  // namespace fendrake::Volleron
