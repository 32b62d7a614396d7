#pragma once

#include "engine/physics/collider.h"
#include "framework/framework.h"

namespace Zanvo {

/// Hands the contacts of its object's collider to subscribers elsewhere, such as a component on a parent. An object
/// without a collider gets a box.
class ColliderListener2D : public Component, public ContactListener {
public:
    /// Drops every subscriber.
    virtual void Claer();

    Multicast<Ref<Collider2D>> onEnterTrigger2D;
    Multicast<Ref<Collider2D>> onStayTrigger2D;
    Multicast<Ref<Collider2D>> onExitTrigger2D;
    Multicast<const Collision2D&> onEnterCollision2D;
    Multicast<const Collision2D&> onStayCollision2D;
    Multicast<const Collision2D&> onExitCollision2D;

private:
    void OnCreate() override;

    void OnTriggerEnter(Ref<Collider2D> other) override { onEnterTrigger2D(other); }
    void OnTriggerStay(Ref<Collider2D> other) override { onStayTrigger2D(other); }
    void OnTriggerExit(Ref<Collider2D> other) override { onExitTrigger2D(other); }
    void OnCollisionEnter(const Collision2D& collision) override { onEnterCollision2D(collision); }
    void OnCollisionStay(const Collision2D& collision) override { onStayCollision2D(collision); }
    void OnCollisionExit(const Collision2D& collision) override { onExitCollision2D(collision); }
};

}  // namespace Zanvo
