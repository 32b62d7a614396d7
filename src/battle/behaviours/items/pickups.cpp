#include "battle/behaviours/items/pickups.h"

#include "battle/behaviours/buffs/character_buff.h"
#include "battle/combatants/tank/tank_base.h"
#include "battle/core/field/volleron_scene.h"
#include "battle/core/modes/game_mode_level.h"
#include "battle/core/modes/game_mode_new_endless.h"
#include "battle/core/settings/battle_settings.h"
#include "framework/core/maths/rand_util.h"

namespace fendrake::Volleron {

namespace {

/// The sparkle of a buff taken stands above the tank.
constexpr int kGetBuffSortingOffset = 10;

}  // namespace

void ItemGold::Describe(Type<ItemGold>& type) {
    type.Extends<ItemBase>().Field("Gold", &ItemGold::Gold).Field("Curve", &ItemGold::Curve);
}

void ItemGold::OnEnable() {
    // Drawn as it appears, so that a coin takes the same share of chance whether it flies or not.
    _randomTime = Zanvo::RandUtil::RandFloat(-0.3f, 0.3f);
    _randY = Zanvo::RandUtil::RandFloat(1.8f, 2.2f);
    GameModeLevel::OnLevelComplete() += {this, &ItemGold::GoldGet};
    GameModeNewEndless::Waves().OnEndlessWaveComplete += {this, &ItemGold::GoldGet};
}

void ItemGold::OnDisable() {
    GameModeLevel::OnLevelComplete() -= {this, &ItemGold::GoldGet};
    GameModeNewEndless::Waves().OnEndlessWaveComplete -= {this, &ItemGold::GoldGet};
}

void ItemGold::GoldGet(int /*wave*/) {
    StopAllRoutines();
    StartRoutine(FlyToTank());
}

Routine ItemGold::FlyToTank() {
    const float seconds = 1 + _randomTime;
    const float height = _randY;
    const float startX = Owner().Position().x;
    for (float time = 0; time < seconds; time += Time::UnscaledDelta()) {
        const Vec3 tank = TankPos();
        Owner().SetPosition(
            {Lerp(startX, tank.x, time / seconds), tank.y + Curve.Evaluate(time / seconds) * height, 0});
        GetComponent<Rigidbody2D>()->velocity = {};
        co_await NextFrame{};
    }
    // The physics stands still behind a buff panel, and would never report the arrival.
    Collect();
}

Vec3 ItemGold::TankPos() {
    return GameModeBase::Ins()->Tank->Owner().Position();
}

void ItemGold::OnContact(Collider2D& other) {
    if (IsTank(other)) {
        Collect();
    }
}

void ItemGold::Collect() {
    GameModeBase::Ins()->Status->CollectGold += GoldModulus * static_cast<float>(Gold);
    AudioManager::PlayClip(AudioManager::Clip::拾取);
    Despawn();
}

void ItemBuff::SetData(Ref<BuffDataSetting> buff) {
    Buff = buff;
    Icon->sprite = buff->Icon;
    effect.Hold(FxBoard::Ins()->SpawnLoopFx(buff->Effect, Owner()));
}

void ItemBuff::OnContact(Collider2D& other) {
    const Ref<TankBase> tank = IsTank(other) ? other.GetComponentInParent<TankBase>() : nullptr;
    if (tank && tank->Get<TankControl>().ReceiveInput()) {
        // Taken first: the buff may kill a ball whose drop is this very object.
        const Ref<BuffDataSetting> taken = Buff;
        Despawn();
        tank->Buff->AddBuff(taken);
        VolleronScene::Ins()->buffs.push_back(taken);
        tank->Fx->SpawnFx(FxSetting::Ins()->TankGetBuff, 0, 0, kGetBuffSortingOffset);
    }
}

}  // namespace fendrake::Volleron
