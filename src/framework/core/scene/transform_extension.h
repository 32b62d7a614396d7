#pragma once

#include "framework/core/scene/scene_object_extension.h"

namespace Zanvo {

/// Shorthands for an object's placement and its place in the hierarchy.
inline namespace TransformExtension {

/// Defines Get<Property><Axis>(object) and Set<Property><Axis>(object, value), which leaves the other axes alone.
#define ZANVO_AXIS(Property, Axis, member)                              \
    inline float Get##Property##Axis(const SceneObject& object) {       \
        return object.Property().member;                                \
    }                                                                   \
    inline void Set##Property##Axis(SceneObject& object, float value) { \
        auto whole = object.Property();                                 \
        whole.member = value;                                           \
        object.Set##Property(whole);                                    \
    }
#define ZANVO_XYZ(Property) ZANVO_AXIS(Property, X, x) ZANVO_AXIS(Property, Y, y) ZANVO_AXIS(Property, Z, z)

// GetPositionX, SetPositionX, GetPositionY and so on.
ZANVO_XYZ(Position)
ZANVO_XYZ(LocalPosition)
ZANVO_XYZ(EulerAngles)
ZANVO_XYZ(LocalEulerAngles)
ZANVO_XYZ(LocalScale)
// These are the quaternion's own components; it is not normalised afterwards.
ZANVO_XYZ(Rotation)
ZANVO_AXIS(Rotation, W, w)
ZANVO_XYZ(LocalRotation)
ZANVO_AXIS(LocalRotation, W, w)

#undef ZANVO_XYZ
#undef ZANVO_AXIS

void SetLocalScale(SceneObject& object, float uniformScale);

void ResetPosition(SceneObject& object);
void ResetLocalPosition(SceneObject& object);
void ResetRotation(SceneObject& object);
void ResetLocalRotation(SceneObject& object);
void ResetLocalScale(SceneObject& object);
/// The world position and rotation, and the local scale.
void Reset(SceneObject& object);
void ResetLocal(SceneObject& object);
void SetParentAndResetLocal(SceneObject& object, Ref<SceneObject> parent);

/// The local scale is copied either way.
void CopyTrans(SceneObject& object, const SceneObject& src, bool isWordSpace);
/// Sets, and returns, the local scale that makes the object as large in the world as `scaleTo` says.
Vec3 CounteractLocalScale(SceneObject& object, Vec3 scaleTo = {1, 1, 1});

/// Where the main camera shows the object, in pixels or in fractions of the screen from its bottom left corner.
Vec2 ScreenPos(const SceneObject& object);
Vec2 ScreenPosRate(const SceneObject& object);

/// The first active object of that name, or whose name contains that text: depth first, beginning with this one. An
/// object that is switched off, or below one that is, is never found, this one included.
Ref<SceneObject> FindInAllChild(SceneObject& object, std::string_view name);
Ref<SceneObject> FindInAllChildFuzzy(SceneObject& object, std::string_view name);

/// The first T of each direct child that has one.
template <class T>
std::vector<Ref<T>> GetChilds(const SceneObject& object) {
    std::vector<Ref<T>> found;
    for (const auto& child : object.ChildList()) {
        if (const Ref<T> component = child->GetComponent<T>()) {
            found.push_back(component);
        }
    }
    return found;
}

/// The children go at the end of the frame.
void ClearChild(SceneObject& object);

using SceneObjectExtension::Depth;
using SceneObjectExtension::FindComponentInParents;
using SceneObjectExtension::GetOrAddComponent;
using SceneObjectExtension::Path;
using SceneObjectExtension::Root;

}  // namespace TransformExtension
}  // namespace Zanvo
