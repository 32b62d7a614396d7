#pragma once

#include "battle/behaviours/items/item_base.h"
#include "engine/animation/curve.h"

namespace fendrake::Volleron {

/// Something that an enemy drops on the tank.
class ItemHazard : public ItemBase {
protected:
    /// Falls to `end` in `time` seconds, unless it is despawned first.
    Routine Fall(Vec3 end, float time, engine::Curve easing, Action onComplete);
    /// Whether it was a living tank, which has then taken a hit.
    static bool HurtTank(Collider2D& other);
};

/// A block of ice that hurts while it falls, and then stands as a wall.
class ItemIce : public ItemHazard {
public:
    static void Describe(Type<ItemIce>& type);

    void InitSprite() { Become(Ice, false); }
    void ReplaceSprite() { Become(Wall, true); }
    void Move(Vec3 end, float time, Action onComplete) { StartRoutine(Fall(end, time, Curve, std::move(onComplete))); }
    bool IsWall() const { return !Collider->isTrigger; }

    Ref<Sprite> Wall;
    Ref<Sprite> Ice;
    engine::Curve Curve;

private:
    void OnContact(Collider2D& other) override;
    void Become(Ref<Sprite> picture, bool isWall);
};

/// A meteorite. It lies where it fell until it meets the tank or the ground.
class ItemBullet : public ItemHazard {
public:
    void Move(Vec3 end, float time);

private:
    void OnContact(Collider2D& other) override;
};

}  // namespace fendrake::Volleron
