#pragma once

#include "battle/combatants/parts/character_base.h"
#include "battle/core/property_value.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigidbody.h"
#include "framework/core/physical/collider_listener_2d.h"

namespace engine {
class Material;
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace fendrake::Volleron {

/// Tints and fades all of a combatant's own sprites, through the "_Color" of their materials, and its labels. Effects
/// attached later are left alone.
class CharacterMaterial : public Component {
public:
    void Cache();
    /// Gives every sprite a new copy of `singleMaterial` to share, or else each its own material.
    void CacheMaterail(bool isSingleMaterial, Ref<engine::Material> singleMaterial);
    /// Whitens the materials, but not `Color`.
    void ResetMaterial();
    void Init() { ResetMaterial(); }
    void SetColor(engine::Color color);
    /// Each material keeps its own alpha.
    void SetColorRGB(engine::Color color);
    void SetAlpha(float alpha);
    void SetTextColor(engine::Color color);
    void SetTextAlpha(float alpha);

    static void SetColor(engine::Material& material, std::string_view propertyName, engine::Color color);
    /// The material keeps its alpha.
    static void SetColorRGB(engine::Material& material, std::string_view propertyName, engine::Color color);
    static void SetAlpha(engine::Material& material, std::string_view propertyName, float alpha);
    static void SetFloat(engine::Material& material, std::string_view propertyName, float value);

    /// The colour last set.
    engine::Color Color;
    /// Those whose colour it drives.
    std::vector<Ref<engine::Material>> Materials;
    bool SingleMaterial = false;

private:
    void OnCreate() override;

    std::vector<Ref<SpriteRenderer>> SpriteRenderers;
    std::vector<Ref<WorldText>> TextMeshes;
    /// What the sprites share, when they share one.
    std::unique_ptr<engine::Material> shared;
};

/// A combatant's shadow on the ground, which fades as the combatant rises, whatever the combatant's own alpha.
class CharacterProjector : public Component {
public:
    static void Describe(Type<CharacterProjector>& type);

    void SetTarget(CharacterBase& target, float groundHeight);

    /// One for each size of ball.
    std::vector<Ref<SpriteRenderer>> EnemyShadows;
    Ref<SpriteRenderer> BossShadow;
    Ref<SpriteRenderer> TankShadow;

private:
    void LateUpdate() override;

    Ref<CharacterBase> Target;
    Ref<SpriteRenderer> shadow;
    float ground = 0;
};

/// A combatant's body: its picture, its colliders and their contacts, and its shadow.
class CharacterModel : public CharacterBase {
public:
    static void Describe(Type<CharacterModel>& type);

    void Init() override;
    void SetZIndex(int z);
    /// Previews cast no shadow.
    void SetProjector(bool enable);
    /// Brings the look up to date.
    virtual void SetRender() {}
    void SetTrigger(bool trigger);

    /// The child that is scaled and turned.
    Ref<SceneObject> Renderer;
    Ref<Rigidbody2D> Rigidbody;
    std::vector<Ref<Collider2D>> Colliders;
    std::vector<Ref<Zanvo::ColliderListener2D>> ColliderListeners;
    /// On the template: a material that all the sprites share a copy of.
    Ref<engine::Material> SingleMaterial;
    Ref<CharacterMaterial> Material;
    Ref<CharacterProjector> Projector;
    Vec3 SpawnPosition{};
    PropertyFloat Scale = 1;
    float ZIndex = 0;

    // Silent while the combatant is in its pool.
    Multicast<Collider2D&> TriggerEntered;
    Multicast<Collider2D&> TriggerStayed;
    Multicast<Collider2D&> TriggerExited;
    Multicast<const Collision2D&> CollisionEntered;
    Multicast<const Collision2D&> CollisionStayed;
    Multicast<const Collision2D&> CollisionExited;

    // Pass a relay's contact on, unless it names no collider.
    virtual void RelayTriggerEnter(Ref<Collider2D> other);
    virtual void RelayTriggerStay(Ref<Collider2D> other);
    virtual void RelayTriggerExit(Ref<Collider2D> other);
    virtual void RelayCollisionEnter(const Collision2D& collision);
    virtual void RelayCollisionStay(const Collision2D& collision);
    virtual void RelayCollisionExit(const Collision2D& collision);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace fendrake::Volleron
