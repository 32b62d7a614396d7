#pragma once

#include "engine/scene/component.h"
#include "engine/spatial/bounds.h"

namespace engine {

class Collider3D;

enum class ContactPhase { Enter, Stay, Exit };

struct Collision3D {
    /// The other party.
    Ref<Collider3D> collider;
    /// Whether either of the two is a trigger.
    bool isTrigger = false;
};

/// Implemented by a component that wants the contacts of the Collider3D on its own object.
class ContactListener3D {
public:
    virtual void OnContact(ContactPhase phase, const Collision3D& contact) = 0;

protected:
    ~ContactListener3D() = default;
};

/// A box that reports, every physics step, which others it overlaps. It pushes nothing, and is meant for a few objects:
/// the game's own physics is two-dimensional.
class Collider3D : public Component {
public:
    static void Describe(Type<Collider3D>& type);

    Bounds WorldBounds() const;

    Vec3 size{1, 1, 1};
    bool isTrigger = false;

private:
    void FixedUpdate() override;
    void Report(ContactPhase phase, Ref<Collider3D> other);

    std::vector<Ref<Collider3D>> touching;
};

}  // namespace engine
