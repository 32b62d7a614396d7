/*
 * Spawns pooled items onto the field and passes their touches on to the subclass. Trigger and
 * solid contacts end in the same OnContact, so an item can change from one to the other without
 * listening anew. Despawning hands the object back to the pool it came from.
 */
#include "battle/behaviours/items/item_base.h"

#include "battle/core/battle_pools.h"
#include "battle/core/field/volleron_scene.h"
#include "battle/core/settings/battle_settings.h"
#include "engine/physics/rigidbody.h"
#include "framework/core/physical/collider_listener_2d.h"
#include "framework/core/scene/screen_space.h"

namespace fendrake::Volleron {

void ItemBase::Describe(Type<ItemBase>& type) {
    type.Extends<Component>().Field("Renderer", &ItemBase::Renderer).Field("Icon", &ItemBase::Icon);
    type.Field("Collider", &ItemBase::Collider);
}

void ItemBase::OnCreate() {
    const auto touch = [this](Ref<Collider2D> other) {
        if (other && IsActiveAndEnabled()) {
            OnContact(*other);
        }
    };
    // The template must carry this listener on the same object as its Collider.
    Zanvo::ColliderListener2D& relay = *Collider->GetComponent<Zanvo::ColliderListener2D>();
    relay.onEnterTrigger2D += {this, touch};
    relay.onEnterCollision2D += {this, [touch](const Collision2D& collision) { touch(collision.collider); }};
}

SceneObject& ItemBase::DropObject(std::string_view path, Vec3 position, Vec2 force) {
    SceneObject& item = *GamePool->Spawn(Resources::Load<SceneObject>(path), VolleronScene::Ins()->GameTrans);
    // A ball can die outside the walls, where nobody could fetch its loot.
    const float reach =
        Zanvo::ScreenSpace::WorldSpaceRightX() - item.GetComponent<ItemBase>()->Collider->Bounds().Width();
    // With the right edge at 5 and a collider 1 wide, reach is 4, so a drop at x 7 lands at 4.
    item.SetPosition({Clamp(position.x, -reach, reach), position.y, 0});
    // Force times one step: 100 at a step of 0.02 gives a speed of 2.
    item.GetComponent<Rigidbody2D>()->velocity = force * GeneralSetting::Ins()->FixedDeltaTime;
    return item;
}

void ItemBase::Despawn() {
    GamePool.Despawn(Owner());
}

bool ItemBase::IsTank(const Collider2D& other) {
    return LayerSetting::Ins()->Tank.Contains(other.Owner().GetLayer());
}

}  // namespace fendrake::Volleron
