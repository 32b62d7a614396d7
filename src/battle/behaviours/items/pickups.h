#pragma once

#include "battle/behaviours/items/item_base.h"
#include "battle/core/effects/fx_board.h"

namespace fendrake::Volleron {

class BuffDataSetting;

/// A coin. Any tank collects it, and when the level or wave is over it flies to the player's.
class ItemGold : public ItemBase {
public:
    static void Describe(Type<ItemGold>& type);

    void GoldGet(int wave);
    /// Where the running battle's tank is.
    static Vec3 TankPos();

    int Gold = 1;
    float GoldModulus = 1;
    /// The height of its flight, which must end at 0.
    engine::Curve Curve;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnContact(Collider2D& other) override;

    Routine FlyToTank();
    void Collect();

    /// How much longer than a second its flight takes, and how high it goes.
    float _randomTime = 0;
    float _randY = 0;
};

/// A dropped buff, which only the player's own tank can take.
class ItemBuff : public ItemBase {
public:
    void SetData(Ref<BuffDataSetting> buff);

private:
    void OnDisable() override { effect.Release(); }
    void OnContact(Collider2D& other) override;

    Ref<BuffDataSetting> Buff;
    HeldFx effect;
};

}  // namespace fendrake::Volleron
