#pragma once

#include "engine/core/color.h"
#include "engine/spatial/bounds.h"
#include "framework/framework.h"

namespace engine {
class Animator;
struct AnimationClip;
class Camera;
class MeshFilter;
class NavMeshAgent;
class Renderer;
class SceneObject;
class SpriteRenderer;
namespace ui {
class Button;
}
}  // namespace engine

namespace Zanvo {

inline namespace CameraExtension {

float UnitsPerPixel(const Camera& camera);
float PixelsPerUnit(const Camera& camera);

}  // namespace CameraExtension

inline namespace RendererExtension {

bool IsVisibleFrom(const Renderer& renderer, const Camera& camera);
/// In the world. With the children, the box always holds the object's own position too.
Bounds GetBounds(const Renderer& renderer, bool includeChildren = true);

}  // namespace RendererExtension

inline namespace MeshFilterExtension {

/// With the children, in the world and holding the object's own position; without them, in the mesh's own space.
Bounds GetBounds(const MeshFilter& filter, bool includeChildren = true);

}  // namespace MeshFilterExtension

/// The value is not clamped.
inline namespace SpriteRenderExtension {

void SetColorR(SpriteRenderer& renderer, float r);
void SetColorG(SpriteRenderer& renderer, float g);
void SetColorB(SpriteRenderer& renderer, float b);
void SetColorA(SpriteRenderer& renderer, float a);

}  // namespace SpriteRenderExtension

inline namespace ButtonExtension {

void SetNormalColor(ui::Button& button, Color color);
void SetHighLightedColor(ui::Button& button, Color color);
void SetPressedColor(ui::Button& button, Color color);
void SetDisabledColor(ui::Button& button, Color color);

}  // namespace ButtonExtension

inline namespace AnimationExtension {

/// Events belong to the clip, and so to every animator that plays it. Both throw for a clip that it does not have.
void AddEvent(Animator& animator, std::string_view clipName, std::string_view methodName, float time);
/// Removes the first event that calls that method.
void RemoveEvent(Animator& animator, std::string_view clipName, std::string_view methodName);
void SetSpeed(Animator& animator, float speed);
void SetTime(Animator& animator, float time);
/// Null when nothing is playing.
const AnimationClip* GetPlayingClip(const Animator& animator);

}  // namespace AnimationExtension

inline namespace NavmeshAgentExtension {

bool IsArrive(const NavMeshAgent& agent);

}  // namespace NavmeshAgentExtension

inline namespace RectTransformExtension {

Vec2 GetSize(const SceneObject& object);
/// These keep the anchors.
void SetWidth(SceneObject& object, float width);
void SetHeight(SceneObject& object, float height);
void SetSize(SceneObject& object, Vec2 size);
inline void SetSize(SceneObject& object, float width, float height) {
    SetSize(object, {width, height});
}

/// Clockwise from the bottom left one.
std::array<Vec3, 4> GetCorners(const SceneObject& object, bool isWorldSpace = true);
Vec3 GetLeftBottonCorner(const SceneObject& object, bool isWorldSpace = true);
Vec3 GetLeftTopCorner(const SceneObject& object, bool isWorldSpace = true);
Vec3 GetRightTopCorner(const SceneObject& object, bool isWorldSpace = true);
Vec3 GetRightBottonCorner(const SceneObject& object, bool isWorldSpace = true);

}  // namespace RectTransformExtension
}  // namespace Zanvo
