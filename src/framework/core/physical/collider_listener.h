/*
 * Declares a component through which other objects can follow the contacts of a 3D collider:
 * contacts come in through one private override and go out through six public multicasts.
 */
#pragma once

#include "engine/spatial/collider_3d.h"
#include "framework/framework.h"

namespace Zanvo {

/// The three-dimensional twin of ColliderListener2D.
class ColliderListener : public Component, public ContactListener3D {
public:
    /// Drops every subscriber.
    virtual void Clear();

    Multicast<Ref<Collider3D>> onEnterTrigger;
    Multicast<Ref<Collider3D>> onStayTrigger;
    Multicast<Ref<Collider3D>> onExitTrigger;
    Multicast<const Collision3D&> onEnterCollision;
    Multicast<const Collision3D&> onStayCollision;
    Multicast<const Collision3D&> onExitCollision;

private:
    // Adds a Collider3D if the owner has none.
    void OnCreate() override;
    void OnContact(ContactPhase phase, const Collision3D& contact) override;
};

}  // namespace Zanvo
