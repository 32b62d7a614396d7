/*
 * Holds a customer's position, speed and shopping, and names the fields that are saved.
 */
#pragma once

#include "app/config/shop_tables.h"
#include "app/model/model.h"

namespace fendrake {

/// Someone walking the shop floor.
class Customer : public Entity {
public:
    static void Describe(Type<Customer>& type) {
        type.SavedAs("Customer");
        type.Extends<Entity>().Saved("moveSpeed", &Customer::moveSpeed);
        type.Saved("cost", &Customer::cost).Saved("goods", &Customer::goods);
        type.Saved("posX", &Customer::x).Saved("posY", &Customer::y).Saved("posZ", &Customer::z);
        // The name in the save differs from the field's here, as it does for the coordinates.
        type.Saved("posIndex", &Customer::nextIndex);
        type.Saved("actorId", &Customer::actorId).Saved("blasketId", &Customer::blasketId);
    }

    // Put together from three floats, since each coordinate is saved on its own.
    Vec3 Pos() const { return {x, y, z}; }
    void SetPos(Vec3 position) {
        x = position.x;
        y = position.y;
        z = position.z;
    }
    Ref<const GuestVaule> Vo() const { return GetRow<GuestVauleCfg>(actorId); }

    float moveSpeed = 1;
    // Not named in Describe, so it is not saved with the rest.
    float animSpeed = 1;
    /// The worth and the levels of the snacks taken.
    double cost = 0;
    std::vector<int> goods;
    float x = 0;
    float y = 0;
    float z = 0;
    /// The next waypoint.
    int nextIndex = 0;
    int actorId = 1;
    int blasketId = 0;
};

}  // namespace fendrake
