#pragma once

#include "engine/scene/scene_object.h"
#include "framework/framework.h"

namespace engine {
class ParticleSystem;
struct Bounds;
}  // namespace engine

namespace Zanvo {

/// Shorthands for an object's components, hierarchy and layers.
inline namespace SceneObjectExtension {

template <class T>
Ref<T> GetOrAddComponent(SceneObject& object) {
    const Ref<T> existing = object.GetComponent<T>();
    return existing ? existing : object.AddComponent<T>();
}

/// On the object itself or the nearest ancestor, active or not.
template <class T>
Ref<T> FindComponentInParents(const SceneObject& object) {
    return object.GetComponentInParent<T>(Search::IncludeInactive);
}

/// The first T at or below the object, active or not, whose own object has that name.
template <class T>
Ref<T> SearchComponent(const SceneObject& object, std::string_view searchName) {
    for (const Ref<T>& component : object.GetComponentsInChildren<T>(Search::IncludeInactive)) {
        if (component->Owner().Name() == searchName) {
            return component;
        }
    }
    return {};
}

/// Destroys the object's first T at once. Returns whether it had one.
template <class T>
bool DestroyComponent(SceneObject& object) {
    const Ref<Component> component = object.GetComponent<T>();
    const bool found = static_cast<bool>(component);
    DestroyNow(component);
    return found;
}

/// A three-dimensional one.
bool HasRigidbody(const SceneObject& object);
bool HasAnimator(const SceneObject& object);
/// Whether it has an animator with a clip of its own to play.
bool HasAnimation(const SceneObject& object);

/// Makes a chain of new objects below this one, all at the world's origin, and returns them from the top down.
std::vector<Ref<SceneObject>> CreateChild(SceneObject& object, std::string_view pathName, char splitChar = '/');
/// "/Root/Child/Object".
std::string Path(const SceneObject& object);
Ref<SceneObject> Root(SceneObject& object);
/// The number of its ancestors.
int Depth(const SceneObject& object);

/// These two take the mask's highest layer; a mask without one is logged, at every object, and changes nothing.
void SetLayer(SceneObject& object, LayerMask layer);
void SetLayerRecursion(SceneObject& object, LayerMask layer);
void SetLyaerRecursion(SceneObject& object, int layerIndex);

/// Whether the mask holds the object's layer, which layer 31 never is.
bool ContainLayer(const SceneObject& object, LayerMask otherLayerMask);
/// The integer is a mask's bits, not a layer's number.
bool ContainLayer(const SceneObject& object, int layerIndex);
bool ContainOneOfLayers(const SceneObject& object, std::span<const LayerMask> otherLayerMasks);
bool ContainLayers(const SceneObject& object, std::span<const LayerMask> otherLayerMasks);

void SetTag(SceneObject& object, std::string_view tag);
void SetTagRecursion(SceneObject& object, std::string_view tag);

/// The longest play time among its particle systems; -1 when it has none, or all of them loop.
float GetParticleTime(const SceneObject& object, bool includeChildren = true);
/// How long its longest trail takes to fade; 0 when it has none.
float GetTraiRendererTime(const SceneObject& object, bool includeChildren = true);
/// Of its renderer, or else its mesh, or else just its position.
Bounds GetBounds(const SceneObject& object, bool includeChildren = true);

}  // namespace SceneObjectExtension

inline namespace ParticleSystemExtension {

/// How long it plays: 0 when it does not emit, -1 when it loops.
float GetTime(const ParticleSystem& particle);

}  // namespace ParticleSystemExtension
}  // namespace Zanvo
