#pragma once

#include "app/app.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"

namespace fendrake::Volleron {

/// A pickup or a hazard: something pooled that lies or flies on the field, and acts on what touches it.
class ItemBase : public Component {
public:
    static void Describe(Type<ItemBase>& type);

    /// Spawns the template on the field, and pushes it with that force for one physics step.
    template <class T>
    static T& Drop(std::string_view path, Vec3 position, Vec2 force) {
        return *DropObject(path, position, force).GetComponent<T>();
    }

    virtual void Despawn();

    Ref<SceneObject> Renderer;
    Ref<SpriteRenderer> Icon;
    Ref<Collider2D> Collider;

protected:
    void OnCreate() override;
    /// As a trigger or as a solid, and only while it is on the field.
    virtual void OnContact(Collider2D& other) = 0;

    static bool IsTank(const Collider2D& other);

private:
    static SceneObject& DropObject(std::string_view path, Vec3 position, Vec2 force);
};

}  // namespace fendrake::Volleron
