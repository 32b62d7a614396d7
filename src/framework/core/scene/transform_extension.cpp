/*
 * Shorthands that reset, copy and look up an object's placement, each built on the object's own
 * getters and setters, with nothing stored here. The larger resets are made of the smaller ones,
 * so a change to ResetLocalScale also reaches Reset, ResetLocal and SetParentAndResetLocal. The
 * two screen functions read the main camera and so need one to exist.
 */
#include "framework/core/scene/transform_extension.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace Zanvo {
inline namespace TransformExtension {

void SetLocalScale(SceneObject& object, float uniformScale) {
    object.SetLocalScale(Vec3(uniformScale));
}

void ResetPosition(SceneObject& object) {
    object.SetPosition({});
}

void ResetLocalPosition(SceneObject& object) {
    object.SetLocalPosition({});
}

void ResetRotation(SceneObject& object) {
    object.SetRotation(kNoRotation);
}

void ResetLocalRotation(SceneObject& object) {
    object.SetLocalRotation(kNoRotation);
}

void ResetLocalScale(SceneObject& object) {
    SetLocalScale(object, 1);
}

void Reset(SceneObject& object) {
    ResetPosition(object);
    ResetRotation(object);
    ResetLocalScale(object);
}

void ResetLocal(SceneObject& object) {
    ResetLocalPosition(object);
    ResetLocalRotation(object);
    ResetLocalScale(object);
}

// The parent is set first, because the local values are relative to it: the object ends up exactly
// on the new parent, wherever it stood before.
void SetParentAndResetLocal(SceneObject& object, Ref<SceneObject> parent) {
    object.SetParent(parent);
    ResetLocal(object);
}

void CopyTrans(SceneObject& object, const SceneObject& src, bool isWordSpace) {
    if (isWordSpace) {
        object.SetPosition(src.Position());
        object.SetRotation(src.Rotation());
    } else {
        object.SetLocalPosition(src.LocalPosition());
        object.SetLocalRotation(src.LocalRotation());
    }
    object.SetLocalScale(src.LocalScale());
}

// Divides axis by axis by the parent's world scale: under a parent of scale 2, a `scaleTo` of 1
// gives a local scale of 0.5. No axis of the parent's scale may be 0. Without a parent, local and
// world scale are the same.
Vec3 CounteractLocalScale(SceneObject& object, Vec3 scaleTo) {
    object.SetLocalScale(object.Parent() ? scaleTo / object.Parent()->WorldScale() : scaleTo);
    return object.LocalScale();
}

Vec2 ScreenPos(const SceneObject& object) {
    return Camera::Main()->WorldToScreen(object.Position());
}

// Pixel 480 on a screen 1920 wide gives 0.25. Nothing is clamped, so an object outside the view
// gives values below 0 or above 1.
Vec2 ScreenPosRate(const SceneObject& object) {
    return ScreenPos(object) / Screen::Size();
}

Ref<SceneObject> FindInAllChild(SceneObject& object, std::string_view name) {
    return object.IsActive() ? object.FindDeep(name) : nullptr;
}

Ref<SceneObject> FindInAllChildFuzzy(SceneObject& object, std::string_view name) {
    // Returning here cuts off the whole branch, so children of an inactive object aren't visited
    // even if they are active themselves.
    if (!object.IsActive()) {
        return {};
    }
    if (object.Name().find(name) != std::string::npos) {
        return object;
    }
    for (const auto& child : object.ChildList()) {
        if (const Ref<SceneObject> found = FindInAllChildFuzzy(*child, name)) {
            return found;
        }
    }
    return {};
}

void ClearChild(SceneObject& object) {
    // Runs from the last child to the first, so that the indices still to come stay right even if
    // a child leaves the list at once.
    for (int index = object.ChildCount() - 1; index >= 0; --index) {
        Destroy(object.Child(index));
    }
}

}  // namespace TransformExtension
}  // namespace Zanvo
