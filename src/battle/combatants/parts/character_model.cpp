/*
 * Keeps a combatant's look and physical contacts in step with its life in the pool.
 * CharacterMaterial gathers sprites, labels and materials once, then pushes colour changes to all
 * of them and remembers the result in Color. CharacterModel subscribes to its collider listeners
 * while enabled and passes their contacts on through its own events. At each Init it whitens the
 * sprites and asks the pool for a shadow; when disabled it gives the shadow back.
 * CharacterProjector then follows its target every frame in LateUpdate.
 */
#include "battle/combatants/parts/character_model.h"

#include "battle/combatants/enemy/enemy_data.h"
#include "battle/core/battle_pools.h"
#include "battle/core/settings/battle_settings.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "framework/core/scene/screen_space.h"

namespace fendrake::Volleron {

void CharacterMaterial::OnCreate() {
    Cache();
    ResetMaterial();
    // ResetMaterial leaves Color untouched, so it is set here to agree with the white materials.
    Color = Color::White();
}

// Inactive children are searched too, so a sprite or label that is shown later already carries the
// right tint.
void CharacterMaterial::Cache() {
    SpriteRenderers = GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive);
    CacheMaterail(false, {});
    TextMeshes = GetComponentsInChildren<WorldText>(Search::IncludeInactive);
}

void CharacterMaterial::CacheMaterail(bool isSingleMaterial, Ref<engine::Material> singleMaterial) {
    SingleMaterial = isSingleMaterial;
    // Cleared before `shared` is replaced, because the list may still refer to the copy that is
    // about to be destroyed.
    Materials.clear();
    if (isSingleMaterial) {
        shared =
            singleMaterial ? std::make_unique<engine::Material>(*singleMaterial) : std::make_unique<engine::Material>();
        // One entry stands for all the sprites, so a colour change touches the shared copy once.
        Materials.emplace_back(*shared);
    }
    for (const Ref<SpriteRenderer>& sprite : SpriteRenderers) {
        if (isSingleMaterial) {
            sprite->sharedMaterial = *shared;
        } else {
            Materials.emplace_back(sprite->GetMaterial());
        }
    }
}

void CharacterMaterial::ResetMaterial() {
    for (const Ref<engine::Material>& material : Materials) {
        SetColor(*material, engine::Material::kColor, Color::White());
    }
}

void CharacterMaterial::SetColor(engine::Color color) {
    for (const Ref<engine::Material>& material : Materials) {
        SetColor(*material, engine::Material::kColor, color);
    }
    Color = color;
}

void CharacterMaterial::SetColorRGB(engine::Color color) {
    for (const Ref<engine::Material>& material : Materials) {
        SetColorRGB(*material, engine::Material::kColor, color);
    }
    // Color keeps its own alpha as the materials do: at alpha 0.5, setting an opaque red leaves a
    // red at 0.5.
    Color = color.WithAlpha(Color.a);
}

void CharacterMaterial::SetAlpha(float alpha) {
    for (const Ref<engine::Material>& material : Materials) {
        SetAlpha(*material, engine::Material::kColor, alpha);
    }
    Color.a = Clamp01(alpha);
}

void CharacterMaterial::SetColor(engine::Material& material, std::string_view propertyName, engine::Color color) {
    material.SetColor(propertyName, color);
}

void CharacterMaterial::SetColorRGB(engine::Material& material, std::string_view propertyName, engine::Color color) {
    // The alpha is read back from this very material, so materials faded to different degrees stay
    // different.
    material.SetColor(propertyName, color.WithAlpha(material.GetColor(propertyName).a));
}

void CharacterMaterial::SetAlpha(engine::Material& material, std::string_view propertyName, float alpha) {
    material.SetColor(propertyName, material.GetColor(propertyName).WithAlpha(Clamp01(alpha)));
}

void CharacterMaterial::SetFloat(engine::Material& material, std::string_view propertyName, float value) {
    material.SetFloat(propertyName, value);
}

void CharacterMaterial::SetTextColor(engine::Color color) {
    for (const Ref<WorldText>& label : TextMeshes) {
        label->color = color;
    }
}

void CharacterMaterial::SetTextAlpha(float alpha) {
    for (const Ref<WorldText>& label : TextMeshes) {
        label->SetAlpha(Clamp01(alpha));
    }
}

void CharacterProjector::Describe(Type<CharacterProjector>& type) {
    type.Extends<Component>().Field("EnemyShadows", &CharacterProjector::EnemyShadows);
    type.Field("BossShadow", &CharacterProjector::BossShadow).Field("TankShadow", &CharacterProjector::TankShadow);
}

// The target's Base and Data must already be set, since they decide which shadow is used.
// CharacterModel::Init meets this because InitAll hands out links and data first.
void CharacterProjector::SetTarget(CharacterBase& target, float groundHeight) {
    Target = target;
    ground = groundHeight;
    if (target.IsTank()) {
        shadow = TankShadow;
    } else {
        // Levels count from 1, so level 1 takes the first shadow. A level outside the list throws,
        // and a target that is neither tank nor boss must have EnemyData.
        shadow = target.IsBoss() ? BossShadow : EnemyShadows.at(target.GetEnemyData()->Level() - 1);
    }
    // A pooled projector may still show the shadow of its last target, so every child is switched
    // on or off anew.
    for (const auto& child : Owner().ChildList()) {
        child->SetActive(child.get() == &shadow->Owner());
    }
    // Places and fades the shadow at once, rather than leaving it at its old spot until the next
    // late update.
    LateUpdate();
}

void CharacterProjector::LateUpdate() {
    if (Target && shadow) {
        const Vec3 above = Target->Owner().Position();
        // On the ground the alpha is 0.5; a quarter of the screen height away from it, 0.375; at a
        // full screen height, 0.
        const float strength = Lerp(0.5f, 0.0f, std::abs(above.y - ground) / Zanvo::ScreenSpace::WorldSpaceHeight());
        shadow->SetAlpha(strength);
        Owner().SetPosition({above.x, ground, 1});
    }
}

void CharacterModel::Describe(Type<CharacterModel>& type) {
    type.Extends<CharacterBase>().Field("Renderer", &CharacterModel::Renderer);
    type.Field("SingleMaterial", &CharacterModel::SingleMaterial);
}

void CharacterModel::OnCreate() {
    Rigidbody = Owner().GetOrAddComponent<Rigidbody2D>();
    Material = Owner().GetOrAddComponent<CharacterMaterial>();
    Colliders = GetComponentsInChildren<Collider2D>();
    ColliderListeners = GetComponentsInChildren<Zanvo::ColliderListener2D>();
}

// Pairs with OnDisable, which takes every handler off again. Otherwise each return from the pool
// would add another set and contacts would be reported several times.
void CharacterModel::OnEnable() {
    for (const Ref<Zanvo::ColliderListener2D>& relay : ColliderListeners) {
        relay->onEnterTrigger2D += {this, &CharacterModel::RelayTriggerEnter};
        relay->onStayTrigger2D += {this, &CharacterModel::RelayTriggerStay};
        relay->onExitTrigger2D += {this, &CharacterModel::RelayTriggerExit};
        relay->onEnterCollision2D += {this, &CharacterModel::RelayCollisionEnter};
        relay->onStayCollision2D += {this, &CharacterModel::RelayCollisionStay};
        relay->onExitCollision2D += {this, &CharacterModel::RelayCollisionExit};
    }
}

void CharacterModel::OnDisable() {
    for (const Ref<Zanvo::ColliderListener2D>& relay : ColliderListeners) {
        relay->onEnterTrigger2D.RemoveAll(*this);
        relay->onStayTrigger2D.RemoveAll(*this);
        relay->onExitTrigger2D.RemoveAll(*this);
        relay->onEnterCollision2D.RemoveAll(*this);
        relay->onStayCollision2D.RemoveAll(*this);
        relay->onExitCollision2D.RemoveAll(*this);
    }
    // The shadow hangs under GameTrans, not under the combatant, so it has to be given back
    // separately.
    SetProjector(false);
}

void CharacterModel::RelayTriggerEnter(Ref<Collider2D> other) {
    if (other) {
        TriggerEntered(*other);
    }
}

void CharacterModel::RelayTriggerStay(Ref<Collider2D> other) {
    if (other) {
        TriggerStayed(*other);
    }
}

void CharacterModel::RelayTriggerExit(Ref<Collider2D> other) {
    if (other) {
        TriggerExited(*other);
    }
}

void CharacterModel::RelayCollisionEnter(const Collision2D& collision) {
    if (collision.collider) {
        CollisionEntered(collision);
    }
}

void CharacterModel::RelayCollisionStay(const Collision2D& collision) {
    if (collision.collider) {
        CollisionStayed(collision);
    }
}

void CharacterModel::RelayCollisionExit(const Collision2D& collision) {
    if (collision.collider) {
        CollisionExited(collision);
    }
}

void CharacterModel::Init() {
    Material = Owner().GetOrAddComponent<CharacterMaterial>();
    // White in full: a pooled combatant may have been faded in its last life.
    Material->SetColor(Color::White());
    // Each spawn gets a new copy of the template's material, so changes made to the copy in an
    // earlier life do not carry over.
    if (SingleMaterial) {
        Material->CacheMaterail(true, SingleMaterial);
    }
    Scale.Reset(1);
    SetProjector(true);
}

void CharacterModel::SetZIndex(int z) {
    ZIndex = static_cast<float>(z);
    // Only the depth changes; x and y are kept.
    Owner().SetPosition({Vec2(Owner().Position()), ZIndex});
}

void CharacterModel::SetProjector(bool enable) {
    // The held shadow goes back first, so repeated calls never leave two. Projector is emptied
    // before the despawn and stays empty unless a new one is spawned below.
    if (const Ref<CharacterProjector> held = std::exchange(Projector, {})) {
        GamePool.Despawn(held->Owner());
    }
    // `enable` is tested first, so switching the shadow off does not need Data.
    if (enable && !Data->IsPreview) {
        const GeneralSetting& setting = *GeneralSetting::Ins();
        Projector = GamePool->Spawn<CharacterProjector>(setting.CharacterProjector, Base->GameTrans);
        Projector->SetTarget(*this, setting.GroundHeight);
    }
}

// Trigger colliders report overlaps without blocking other bodies; solid ones collide.
void CharacterModel::SetTrigger(bool trigger) {
    for (const Ref<Collider2D>& collider : Colliders) {
        collider->isTrigger = trigger;
    }
}

}  // namespace fendrake::Volleron
