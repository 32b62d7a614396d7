/*
 * Moves falling hazards along a timed path and settles what they do on contact. Ice hurts the tank
 * only while its collider is a trigger and turns solid as a wall; a bullet despawns on hurting the
 * tank or touching the ground.
 */
#include "battle/behaviours/items/hazards.h"

#include "battle/combatants/parts/character_health.h"
#include "battle/core/settings/battle_settings.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/time.h"
#include "framework/core/scene/scene_object_extension.h"

namespace fendrake::Volleron {

Routine ItemHazard::Fall(Vec3 end, float time, engine::Curve easing, Action onComplete) {
    const Vec3 start = Owner().Position();
    for (float passed = 0; passed < time; passed += Time::Delta()) {
        Owner().SetPosition(Lerp(start, end, easing.Evaluate(passed / time)));
        co_await NextFrame{};
    }
    // The last step of the loop falls short of the end, so it is set exactly, and before the
    // callback, which can then rely on it. A time of 0 comes straight here.
    Owner().SetPosition(end);
    onComplete();
}

bool ItemHazard::HurtTank(Collider2D& other) {
    const Ref<CharacterHealth> tank = IsTank(other) ? other.GetComponentInParent<CharacterHealth>() : nullptr;
    if (!tank || tank->IsDie()) {
        return false;
    }
    tank->Hit({Ref<CharacterBase>(tank), *tank, 1});
    return true;
}

void ItemIce::Describe(Type<ItemIce>& type) {
    type.Extends<ItemBase>().Field("Wall", &ItemIce::Wall).Field("Ice", &ItemIce::Ice).Field("Curve", &ItemIce::Curve);
}

void ItemIce::Become(Ref<Sprite> picture, bool isWall) {
    Icon->sprite = picture;
    // This flag is also the state that IsWall reads, so a solid block no longer hurts.
    Collider->isTrigger = !isWall;
    Zanvo::SetLayer(Owner(), isWall ? LayerSetting::Ins()->Wall : LayerSetting::Ins()->Item);
}

void ItemIce::OnContact(Collider2D& other) {
    if (!IsWall()) {
        HurtTank(other);
    }
}

void ItemBullet::Move(Vec3 end, float time) {
    StartRoutine(Fall(end, time, Curve::Linear(0, 0, 1, 1), {}));
}

void ItemBullet::OnContact(Collider2D& other) {
    if (HurtTank(other) || LayerSetting::Ins()->Ground.Contains(other.Owner().GetLayer())) {
        Despawn();
    }
}

}  // namespace fendrake::Volleron
