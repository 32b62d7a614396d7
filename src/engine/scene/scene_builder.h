#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// Puts objects together without running any hook, so that their fields can be filled first. Internal to the engine.
class SceneBuilder {
public:
    static std::unique_ptr<SceneObject> NewObject() { return std::unique_ptr<SceneObject>(new SceneObject); }
    static Component& Attach(SceneObject& object, const ClassType& type) { return object.Attach(type); }
    /// Makes the object its parent's last child, or without a parent a root of the scene.
    static SceneObject& Place(std::unique_ptr<SceneObject> object, Ref<SceneObject> parent);
    static std::unique_ptr<SceneObject> Copy(const SceneObject& original);
    static bool IsKeptAcrossScenes(const SceneObject& object) { return object.keptAcrossScenes; }
    /// Turns the children of `holder` into roots of the scene.
    static void PlaceChildrenAsRoots(SceneObject& holder);
};

}  // namespace engine
