/*
 * Spawns a chain of enemies behind a head and keeps each one a set distance behind its target,
 * along the way that target has come. The head splits its hit points, clones itself for each
 * follower and puts all members in one shared list. On each update a follower records its target's
 * position in its own MovePath and places itself further back on it. When a member despawns, its
 * own handler takes it off the list, and the next in line either leads or closes the gap.
 */
#include "battle/behaviours/features/chain_style_feature.h"

#include "battle/behaviours/buffs/buff_data_setting.h"
#include "battle/behaviours/buffs/character_buff.h"
#include "battle/combatants/enemy/enemy_base.h"
#include "battle/combatants/parts/character_health.h"
#include "battle/combatants/parts/character_model.h"
#include "battle/combatants/parts/character_parts.h"
#include "battle/core/field/volleron_scene.h"
#include "engine/reflect/cloner.h"

namespace fendrake::Volleron {

namespace {

/// A path is this many trailing distances long.
constexpr float kPathReserve = 2.5f;
constexpr float kRepairFactor = 2.5f;
constexpr int kSeedSteps = 60;

}  // namespace

void ChainStyleFeature::Path::Add(Vec3 pos) {
    const float step = Paths.empty() ? 0 : glm::distance(Paths.back().Pos, pos);
    Paths.emplace_back(pos, step);
    Distance += step;
    // The oldest node's own step leads to a node already dropped, yet it still counts in Distance
    // until that node goes too. The newest node always stays.
    while (Distance > MaxDistance && Paths.size() > 1) {
        Distance -= Paths.front().Distance;
        Paths.pop_front();
    }
}

Vec3 ChainStyleFeature::Path::GetPos(float distance) const {
    // Walks back from the newest node. With nodes at x 0, 1, 2 and 3, a distance of 1.5 uses up
    // the step from 3 to 2 and ends halfway between 2 and 1, at 1.5.
    for (std::size_t index = Paths.size(); index-- > 1;) {
        const PathNode& node = Paths[index];
        if (distance <= node.Distance) {
            return Lerp(node.Pos, Paths[index - 1].Pos, InverseLerp(0, node.Distance, distance));
        }
        distance -= node.Distance;
    }
    return Paths.empty() ? Vec3() : Paths.front().Pos;
}

void ChainStyleFeature::Path::Append(const Path& other, float length) {
    auto first = other.Paths.end();
    // Takes whole nodes, so the piece may run a little over length. Nothing is trimmed here; the
    // next Add does that.
    while (first != other.Paths.begin() && length > 0) {
        --first;
        length -= first->Distance;
        Distance += first->Distance;
    }
    Paths.insert(Paths.end(), first, other.Paths.end());
}

void ChainStyleFeature::Path::Clear() {
    Paths.clear();
    Distance = 0;
}

void ChainStyleFeature::Describe(engine::Type<ChainStyleFeature>& type) {
    using Self = ChainStyleFeature;
    type.Extends<FeatureBase>().Field("FollowCount", &Self::FollowCount);
    type.Field("FollowDistance", &Self::FollowDistance).Field("RepairSpeed", &Self::RepairSpeed);
    type.Field("AllowSplit", &Self::AllowSplit).Field("Buffs", &Self::Buffs);
}

void ChainStyleFeature::OnStartImpl() {
    MovePath.Clear();
    MovePath.MaxDistance = FollowDistance * kPathReserve;
    _followDistance = FollowDistance;
    Enemy->Move->Active = IsMaster;
    Enemy->Buff->AddBuffs(Buffs);
    VolleronScene::Ins()->OnEnemyDeSpawn += {this, &ChainStyleFeature::OnEnemyDespawn};
    // Followers are started with IsMaster false, which keeps them from growing chains of their
    // own.
    if (IsMaster) {
        GrowChain();
    }
}

void ChainStyleFeature::OnFinishImpl() {
    if (const Ref<VolleronScene> field = VolleronScene::Ins()) {
        field->OnEnemyDeSpawn.RemoveAll(*this);
    }
}

void ChainStyleFeature::GrowChain() {
    EnemyData& data = *Enemy->GetEnemyData();
    // Whole-number division drops the rest: 100 points with 6 followers give 14 each, 98 in all.
    // The floor of 1 can raise the sum instead: 3 points with 4 followers make 5.
    EachHp = std::max(data.TotalHp / (FollowCount + 1), 1);
    data.TotalHp = EachHp;
    Enemy->Health->Hp = EachHp;
    Enemy->Health->HpMax = EachHp;
    Enemy->Model->SetRender();
    Followers = std::make_shared<Chain>(1, this);
    for (int index = 1; index <= FollowCount; ++index) {
        SpawanFollowEnemy(*Followers->back(), index);
    }
}

void ChainStyleFeature::SpawanFollowEnemy(ChainStyleFeature& followTarget, int index) {
    const std::shared_ptr<ChainStyleFeature> member = CloneData(*this);
    member->Index = index;
    member->IsMaster = false;
    member->NeedInstantiate = false;
    member->Master = this;
    member->FollowTarget = followTarget;
    member->Followers = Followers;
    Followers->emplace_back(member.get());

    const EnemyData& head = *Enemy->GetEnemyData();
    const auto data = std::make_shared<EnemyData>();
    data->SpawnType = EnemySpawnType::EnemySplit;
    data->SkinName = head.SkinName;
    data->TotalHp = EachHp;
    data->Hp = EachHp;
    data->SetLevel(1);
    data->Avatar = head.Avatar;
    data->EnableChangeColor = head.EnableChangeColor;
    data->AllowSplit = head.AllowSplit;
    data->Features = {member};

    const Vec3 start = Enemy->Model->SpawnPosition * Vec3(2, 1, 1);
    EnemyBase& ball = *VolleronScene::Ins()->SpawnEnemy(data);
    ball.Owner().SetPosition(start);
    member->Init(ball);
    member->OnStart();
    // Must follow OnStart, which clears the path and sets its MaxDistance. Only the first follower
    // gets this ready-made line from the start to the head; the others wait at the first position
    // recorded for their target until it has gone far enough.
    for (int step = 0; index == 1 && step <= kSeedSteps; ++step) {
        member->MovePath.Add(Lerp(start, EnemyTrans().Position(), static_cast<float>(step) / kSeedSteps));
    }
}

void ChainStyleFeature::OnUpdateImpl(float deltaTime) {
    if (IsMaster) {
        MovePath.Add(EnemyTrans().Position());
    } else if (FollowTarget) {
        MovePath.Add(FollowTarget->EnemyTrans().Position());
        _followDistance = MoveTowards(_followDistance, FollowDistance, RepairSpeed * deltaTime * kRepairFactor);
        EnemyTrans().SetPosition({Vec2(MovePath.GetPos(_followDistance)), Enemy->Model->ZIndex});
    }
}

void ChainStyleFeature::OnEnemyDespawn(EnemyBase& enemy) {
    // Each member hears of every despawn and acts only on its own. In a chain A, B, C, losing B
    // makes C a head if AllowSplit is set, or else has C follow A.
    const auto place = std::ranges::find(*Followers, Ref<ChainStyleFeature>(this));
    if (!enemy.Equals(*Enemy) || place == Followers->end()) {
        return;
    }
    const auto behind = Followers->erase(place);
    if (behind == Followers->end()) {
        return;
    }
    // The one now first in line leads off at the lost member's pace, even if it led a chain of its own already.
    if (behind == Followers->begin() || (*behind)->AllowSplit) {
        (*behind)->BecomeHead(*this);
    } else {
        (*behind)->CloseUp(**std::prev(behind), *this);
    }
}

void ChainStyleFeature::BecomeHead(const ChainStyleFeature& lost) {
    IsMaster = true;
    IsSplitMaster = true;
    // The old nodes are the target's positions, while a head records its own.
    MovePath.Clear();
    // Launched rather than just released, for it may not have come in through the wall yet.
    Enemy->Launch(EnemyTrans().Position(), lost.Enemy->Move->Velocity);
    Enemy->Move->Active = true;
}

void ChainStyleFeature::CloseUp(ChainStyleFeature& front, const ChainStyleFeature& lost) {
    FollowTarget = front;
    // The follower's path ends at the lost member, about FollowDistance behind that member's
    // target. Adding this stretch moves the newest point up to the new target.
    MovePath.Append(lost.MovePath, FollowDistance);
    // The path just grew by about one FollowDistance, so twice that keeps the ball where it is
    // instead of letting it jump. OnUpdateImpl then shrinks the value, and kPathReserve leaves
    // room for it.
    _followDistance = 2 * FollowDistance;
}

}  // namespace fendrake::Volleron
