/*
 * Shorthands that read or change a scene object and, where asked, everything below it. Recursive
 * setters go through ForEachInHierarchy, and the longest-time queries go through Longest. Layer
 * setters turn a mask into a number with GetLayerIndex and act only if IsLayer accepts it.
 * Particle times come from ParticleSystemExtension::GetTime, whose special results 0 and -1 feed
 * into the maximum.
 */
#include "framework/core/scene/scene_object_extension.h"

#include "engine/animation/animator.h"
#include "engine/core/strings.h"
#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "engine/spatial/mesh_filter.h"
#include "engine/spatial/movers.h"
#include "framework/core/scene/component_extensions.h"
#include "framework/core/scene/curve_extension.h"
#include "framework/core/scene/layer_mask_extension.h"

namespace Zanvo {
namespace {

// Visits a parent before its children. The child list is walked live, so a visitor must not add,
// remove or reorder children.
void ForEachInHierarchy(SceneObject& object, const auto& visit) {
    visit(object);
    for (const auto& child : object.ChildList()) {
        ForEachInHierarchy(*child, visit);
    }
}

/// The greatest `measure` of the object's own T, or of all those at and below it.
template <class T>
float Longest(const SceneObject& object, bool includeChildren, float least, auto measure) {
    // The object's own value is returned as it is; `least` stands in only when the component is
    // missing and is no lower bound here.
    if (!includeChildren) {
        const Ref<T> own = object.GetComponent<T>();
        return own ? std::invoke(measure, *own) : least;
    }
    float longest = least;
    for (const Ref<T>& component : object.GetComponentsInChildren<T>()) {
        // std::invoke lets `measure` be a function, as for particle systems, or a pointer to a
        // data member, as for trails.
        longest = std::max(longest, std::invoke(measure, *component));
    }
    return longest;
}

// Turns away the -1 that GetLayerIndex gives for a mask without a usable layer.
bool IsLayer(int index) {
    return index >= 0 && index < Layer::kCount;
}

}  // namespace

inline namespace SceneObjectExtension {

bool HasRigidbody(const SceneObject& object) {
    return static_cast<bool>(object.GetComponent<Rigidbody3D>());
}

bool HasAnimator(const SceneObject& object) {
    return static_cast<bool>(object.GetComponent<Animator>());
}

// Each test guards the next, so a missing animator or controller gives false instead of being
// dereferenced.
bool HasAnimation(const SceneObject& object) {
    const Ref<Animator> animator = object.GetComponent<Animator>();
    return animator && animator->Controller() && animator->Controller()->InitialClip();
}

// "a/b/c" gives three objects, each created under the one before, and the first is attached to
// this object last. Existing children are not looked up, so a second call with the same path makes
// a second chain.
std::vector<Ref<SceneObject>> CreateChild(SceneObject& object, std::string_view pathName, char splitChar) {
    std::vector<Ref<SceneObject>> chain;
    for (const std::string_view name : engine::Split(pathName, splitChar)) {
        chain.push_back(SceneObject::Create(std::string(name), chain.empty() ? nullptr : chain.back()));
    }
    chain.front()->SetParent(object);
    return chain;
}

std::string Path(const SceneObject& object) {
    return "/" + object.Path();
}

Ref<SceneObject> Root(SceneObject& object) {
    return object.Root();
}

// Counts upwards by recursion: a root gives 0, its grandchild 2.
int Depth(const SceneObject& object) {
    return object.Parent() ? Depth(*object.Parent()) + 1 : 0;
}

void SetLayer(SceneObject& object, LayerMask layer) {
    if (const int index = GetLayerIndex(layer); IsLayer(index)) {
        object.SetLayer(index);
    }
}

void SetLayerRecursion(SceneObject& object, LayerMask layer) {
    ForEachInHierarchy(object, [&](SceneObject& each) { SetLayer(each, layer); });
}

// The number is checked once before the walk; one out of range changes nothing and logs nothing.
void SetLyaerRecursion(SceneObject& object, int layerIndex) {
    if (IsLayer(layerIndex)) {
        ForEachInHierarchy(object, [&](SceneObject& each) { each.SetLayer(layerIndex); });
    }
}

bool ContainLayer(const SceneObject& object, LayerMask otherLayerMask) {
    return LayerMaskExtension::Contains(otherLayerMask, object.GetLayer());
}

// The value 4, binary 100, asks about layer 2.
bool ContainLayer(const SceneObject& object, int layerIndex) {
    return ContainLayer(object, LayerMask(layerIndex));
}

bool ContainOneOfLayers(const SceneObject& object, std::span<const LayerMask> otherLayerMasks) {
    return std::ranges::any_of(otherLayerMasks, [&](LayerMask mask) { return ContainLayer(object, mask); });
}

// An object has a single layer, so this holds only if each mask includes that layer. An empty span
// gives true here but false in ContainOneOfLayers.
bool ContainLayers(const SceneObject& object, std::span<const LayerMask> otherLayerMasks) {
    return std::ranges::all_of(otherLayerMasks, [&](LayerMask mask) { return ContainLayer(object, mask); });
}

void SetTag(SceneObject& object, std::string_view tag) {
    object.tag = tag;
}

void SetTagRecursion(SceneObject& object, std::string_view tag) {
    ForEachInHierarchy(object, [&](SceneObject& each) { SetTag(each, tag); });
}

// Starting from -1 lets any finite time win: a looping system beside one of 3 seconds gives 3.
float GetParticleTime(const SceneObject& object, bool includeChildren) {
    return Longest<ParticleSystem>(object, includeChildren, -1, &ParticleSystemExtension::GetTime);
}

float GetTraiRendererTime(const SceneObject& object, bool includeChildren) {
    return Longest<TrailRenderer>(object, includeChildren, 0, &TrailRenderer::time);
}

// Only the object's own components choose the branch, so a bare parent gives a point even if its
// children have renderers. Without children, the mesh branch answers in the mesh's own space, the
// other two in the world.
Bounds GetBounds(const SceneObject& object, bool includeChildren) {
    if (const Ref<Renderer> renderer = object.GetComponent<Renderer>()) {
        return RendererExtension::GetBounds(*renderer, includeChildren);
    }
    if (const Ref<MeshFilter> filter = object.GetComponent<MeshFilter>()) {
        return MeshFilterExtension::GetBounds(*filter, includeChildren);
    }
    return Bounds::At(object.Position());
}

}  // namespace SceneObjectExtension

float ParticleSystemExtension::GetTime(const ParticleSystem& particle) {
    // Tested before looping, so a looping system that does not emit gives 0 and not -1.
    if (!particle.emitting) {
        return 0;
    }
    if (particle.loop) {
        return -1;
    }
    const float lifetime = GetMaxValue(particle.lifetime);
    // The lowest rate decides, so a rate curve with a key at 0 does not count as streaming.
    const bool streams = GetMinValue(particle.rate) > 0;
    // With delay 1, duration 5 and lifetime 2, a streaming system gives 1 + 5 = 6 and any other 1
    // + 2 = 3.
    return GetMaxValue(particle.delay) + (streams ? std::max(particle.duration, lifetime) : lifetime);
}

}  // namespace Zanvo
