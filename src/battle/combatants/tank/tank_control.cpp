/*
 * Decides where a tank heads and whether it fires, frame by frame. The player's tank aims at the
 * pointer, while a follower chases the tank before it and copies its master's trigger.
 * AddFollowTank builds a follower's data, spawns it on the stage or the field, and Enlist ties it
 * to the end of the queue. QuitFollowQueue takes it out again. The master's Followers and each
 * follower's PreTank describe one chain, so they must change together.
 */
#include "battle/combatants/tank/tank_control.h"

#include "battle/combatants/tank/tank_base.h"
#include "battle/combatants/tank/tank_preview_scene.h"
#include "battle/combatants/weapons/character_attack.h"
#include "battle/core/field/volleron_scene.h"
#include "battle/core/settings/battle_settings.h"

namespace fendrake::Volleron {

namespace {

constexpr int kFastestFollowerFire = 15;
/// On the stage, the first follower stands to the left and any other to the right.
constexpr Vec2 kPreviewOffset{1, -0.18f};

}  // namespace

void TankControl::Init() {
    Followers.clear();
    PreTank = {};
    Master = {};
    Type = TankControlType::Manual;
}

void TankControl::Update() {
    if (!Base || Data->IsPreview) {
        return;
    }
    if (Type == TankControlType::Follow) {
        ProcessFollowMove();
        ProcessFollowAttack();
    } else if (Type == TankControlType::Manual && IsMaster) {
        Move->MoveTarget = VolleronScene::Ins()->PointerPosition();
    }
}

void TankControl::ProcessFollowMove() {
    if (PreTank && glm::distance(Owner().Position(), PreTank->Owner().Position()) >= TankSetting::Ins()->FollowLength) {
        Move->MoveTarget = PreTank->Owner().Position();
        Move->MoveStart();
    } else {
        Move->MoveEnd();
    }
}

void TankControl::ProcessFollowAttack() {
    // This runs each frame, but AttackStart and AttackEnd return early when the state already
    // matches, so the weapons hear of changes alone.
    if (Master) {
        if (Master->Attack->IsAttacking) {
            Attack->AttackStart();
        } else {
            Attack->AttackEnd();
        }
    }
}

std::shared_ptr<TankData> TankControl::FollowerData() const {
    const std::shared_ptr<TankData> data = TankData::OfElement(Data->ID);
    data->IsPreview = Data->IsPreview;
    data->EquipAvatar = Data->EquipAvatar;
    data->SkinName = Data->SkinName;
    data->Power = Data->Power;
    data->Hp = Data->Hp;
    // A master at 20 gives its follower 15, and one at 12 gives it 12.
    data->FiringRate = std::min(Data->FiringRate, kFastestFollowerFire);
    return data;
}

void TankControl::AddFollowTank(int count) {
    // The check on Type makes the call do nothing on a tank that is itself a follower, so queues
    // don't nest.
    for (int added = 0; added < count && Type != TankControlType::Follow; ++added) {
        Enlist(Data->IsPreview ? *TankPreviewScene::Ins()->SpawanTank(FollowerData())
                               : *VolleronScene::Ins()->SpawanTank(FollowerData(), Owner().Position(), false));
    }
}

void TankControl::Enlist(TankBase& follower) {
    TankControl& control = follower.Get<TankControl>();
    control.Master = AsTank();
    control.Type = TankControlType::Follow;
    // Read before the follower joins the list at the end, or it would find itself as the last one.
    // The first follower gets the master here, the second gets the first.
    control.PreTank = Followers.empty() ? AsTank() : Followers.back();

    // TankMove::Init also writes this speed, so it has to be set after the tank's parts are
    // initialised.
    follower.Get<TankMove>().MoveLerpSpeed = TankSetting::Ins()->FollowSpeed;
    follower.Move->Active = true;
    follower.Attack->MainWeapon->SetOwnFigures(follower.Data->Power, follower.Data->FiringRate);

    TankModel& model = follower.Get<TankModel>();
    if (model.Star) {
        model.Star->SetActive(false);
    }
    model.Scale.SetValue(1 - TankSetting::Ins()->FollowReduceScale);
    model.SetRender();
    if (Data->IsPreview) {
        // The first follower lands at (-1, -0.18) from the tank, the next at (1, -0.18).
        const Vec2 offset = kPreviewOffset * Vec2(Followers.empty() ? -1 : 1, 1);
        follower.Owner().SetPosition(Owner().Position() + Vec3(offset, 0));
    }
    Followers.emplace_back(follower);
}

void TankControl::QuitFollowQueue() {
    // Call this on a follower, since it starts from Master.
    std::vector<Ref<TankBase>>& queue = Master->Get<TankControl>().Followers;
    if (const auto place = std::ranges::find(queue, AsTank()); place != queue.end()) {
        // With a queue of A, B and C, removing B makes C follow A. The last in the queue has no
        // successor to link.
        if (const auto next = queue.erase(place); next != queue.end()) {
            (*next)->Get<TankControl>().PreTank = PreTank;
        }
    }
}

}  // namespace fendrake::Volleron
