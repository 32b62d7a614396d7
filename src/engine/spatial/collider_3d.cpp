/*
 * At each fixed step a collider gathers the enabled others whose boxes overlap its own, compares
 * them with the list kept from its last step, and tells the listeners on its own object what
 * began, goes on or ended.
 */
#include "engine/spatial/collider_3d.h"

#include "engine/scene/scene.h"

namespace engine {

void Collider3D::Describe(Type<Collider3D>& type) {
    type.Extends<Component>().Field("size", &Collider3D::size).Field("isTrigger", &Collider3D::isTrigger);
}

Bounds Collider3D::WorldBounds() const {
    return Bounds{-size / 2.0f, size / 2.0f}.Transformed(Owner().WorldMatrix());
}

void Collider3D::FixedUpdate() {
    std::vector<Ref<Collider3D>> overlapping = Scene::FindComponents<Collider3D>();
    std::erase_if(overlapping, [this](Ref<Collider3D> other) {
        return other == this || !other->IsEnabled() || !other->WorldBounds().Overlaps(WorldBounds());
    });
    std::vector<Ref<Collider3D>> before = std::exchange(touching, overlapping);
    for (const Ref<Collider3D>& other : overlapping) {
        // Erasing from the old list both tells Stay from Enter and leaves in it just those to
        // report as Exit.
        Report(std::erase(before, other) > 0 ? ContactPhase::Stay : ContactPhase::Enter, other);
    }
    for (const Ref<Collider3D>& other : before) {
        Report(ContactPhase::Exit, other);
    }
}

void Collider3D::Report(ContactPhase phase, Ref<Collider3D> other) {
    for (const Ref<ContactListener3D>& listener : Owner().GetComponents<ContactListener3D>()) {
        if (listener && other) {
            listener->OnContact(phase, {other, isTrigger || other->isTrigger});
        }
    }
}

}  // namespace engine
