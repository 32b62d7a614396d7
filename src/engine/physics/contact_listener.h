#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Collider2D;

/// A contact between two solid colliders, as one of them sees it.
struct Collision2D {
    /// The other party.
    Ref<Collider2D> collider;
    Ref<Collider2D> ownCollider;
    Vec2 point{};
};

/// Implemented by a component that wants the contacts of the colliders on its own object, enabled or not.
///
/// Contacts arrive after each physics step, once per pair of colliders and whatever their bodies: enter in the first
/// step of a contact, stay in each later one, exit in the step after the last. A collider that is disabled ends its
/// contacts at once, or, from inside a contact handler, when that step's other contacts have been delivered.
class ContactListener {
public:
    /// At least one of the two colliders is a trigger.
    virtual void OnTriggerEnter(Ref<Collider2D> /*other*/) {}
    virtual void OnTriggerStay(Ref<Collider2D> /*other*/) {}
    virtual void OnTriggerExit(Ref<Collider2D> /*other*/) {}

    virtual void OnCollisionEnter(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit(const Collision2D& /*collision*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace engine
