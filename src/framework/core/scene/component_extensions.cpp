/*
 * Small helpers over engine components, covering camera scale, bounding boxes, colours, clip
 * events, arrival and the size and corners of a rectangle. No state is kept here: the setters
 * write straight through the reference they are given, so the change lives in the component or,
 * for events, in the clip. Three local helpers carry the shared logic: WorldBounds for renderer
 * boxes, EventsOf for finding a clip's event list and Corner for the four corner getters. A change
 * to one of them reaches every function built on it.
 */
#include "framework/core/scene/component_extensions.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/spatial/mesh_filter.h"
#include "engine/spatial/movers.h"
#include "engine/ui/button.h"

namespace Zanvo {
namespace {

// Added to the agent's own stopping distance, so an agent that halts slightly short still counts
// as arrived, even with a stopping distance of 0.
constexpr float kArrivalSlack = 0.5f;

// The local box is a flat rectangle, so both corners get z 0 before the owner's matrix carries
// them into the world.
Bounds WorldBounds(const Renderer& renderer) {
    const Rect local = renderer.LocalBounds();
    return Bounds{Vec3(local.min, 0), Vec3(local.max, 0)}.Transformed(renderer.Owner().WorldMatrix());
}

// Searches the animator's own set first and then each base in turn, so a clip in a derived set
// hides one of the same name further down. The result refers to the clip's own list, not a copy,
// which is what lets AddEvent and RemoveEvent edit it.
std::vector<AnimationClip::Event>& EventsOf(Animator& animator, std::string_view clipName) {
    for (Ref<AnimationSet> set = animator.Controller(); set; set = set->base) {
        if (const auto clip = std::ranges::find(set->clips, clipName, &AnimationClip::name); clip != set->clips.end()) {
            return clip->events;
        }
    }
    // Also reached when the animator has no controller, since the loop then never runs.
    throw std::invalid_argument(fmt::format("{} has no clip '{}'", animator.Owner().Path(), clipName));
}

// The fraction runs from {0, 0} at the left bottom to {1, 1} at the right top of the local
// rectangle.
Vec3 Corner(const SceneObject& object, Vec2 fraction, bool isWorldSpace) {
    const Vec3 local(object.LocalRect().At(fraction), 0);
    return isWorldSpace ? object.TransformPoint(local) : local;
}

}  // namespace

// orthographicSize is half the view's height, hence the 2. With size 5 on a screen 1000 pixels
// high this gives 0.01, and PixelsPerUnit gives the reciprocal, 100.
float CameraExtension::UnitsPerPixel(const Camera& camera) {
    return 2 * camera.orthographicSize / Screen::Size().y;
}

float CameraExtension::PixelsPerUnit(const Camera& camera) {
    return Screen::Size().y / 2 / camera.orthographicSize;
}

// The box is tested, not the drawn shape, so a renderer can count as visible when only an empty
// corner of its box is in view.
bool RendererExtension::IsVisibleFrom(const Renderer& renderer, const Camera& camera) {
    const Bounds bounds = WorldBounds(renderer);
    return camera.View().Overlaps({bounds.min, bounds.max});
}

Bounds RendererExtension::GetBounds(const Renderer& renderer, bool includeChildren) {
    if (!includeChildren) {
        return WorldBounds(renderer);
    }
    // The union grows from this point: with the object at the origin and one child box from 4 to 6
    // on x, the result spans 0 to 6.
    Bounds bounds = Bounds::At(renderer.Owner().Position());
    for (const Ref<Renderer>& each : renderer.GetComponentsInChildren<Renderer>()) {
        bounds = bounds.Union(WorldBounds(*each));
    }
    return bounds;
}

Bounds MeshFilterExtension::GetBounds(const MeshFilter& filter, bool includeChildren) {
    if (!includeChildren) {
        return filter.MeshBounds();
    }
    Bounds bounds = Bounds::At(filter.Owner().Position());
    for (const Ref<MeshFilter>& each : filter.GetComponentsInChildren<MeshFilter>()) {
        // A filter without vertices is skipped, so whatever box it reports cannot stretch the
        // union.
        if (!each->vertices.empty()) {
            bounds = bounds.Union(each->MeshBounds().Transformed(each->Owner().WorldMatrix()));
        }
    }
    return bounds;
}

void SpriteRenderExtension::SetColorR(SpriteRenderer& renderer, float r) {
    renderer.color.r = r;
}

void SpriteRenderExtension::SetColorG(SpriteRenderer& renderer, float g) {
    renderer.color.g = g;
}

void SpriteRenderExtension::SetColorB(SpriteRenderer& renderer, float b) {
    renderer.color.b = b;
}

void SpriteRenderExtension::SetColorA(SpriteRenderer& renderer, float a) {
    renderer.color.a = a;
}

void ButtonExtension::SetNormalColor(ui::Button& button, Color color) {
    button.colors.normalColor = color;
}

void ButtonExtension::SetHighLightedColor(ui::Button& button, Color color) {
    button.colors.highlightedColor = color;
}

void ButtonExtension::SetPressedColor(ui::Button& button, Color color) {
    button.colors.pressedColor = color;
}

void ButtonExtension::SetDisabledColor(ui::Button& button, Color color) {
    button.colors.disabledColor = color;
}

// Appends without sorting by time or looking for duplicates, so adding the same event twice stores
// it twice.
void AnimationExtension::AddEvent(Animator& animator, std::string_view clipName, std::string_view methodName,
                                  float time) {
    EventsOf(animator, clipName).push_back({time, std::string(methodName)});
}

// Matches on the method name alone, in list order and not by time. A name that matches nothing
// leaves the list as it was, while an unknown clip throws.
void AnimationExtension::RemoveEvent(Animator& animator, std::string_view clipName, std::string_view methodName) {
    auto& events = EventsOf(animator, clipName);
    if (const auto found = std::ranges::find(events, methodName, &AnimationClip::Event::action);
        found != events.end()) {
        events.erase(found);
    }
}

void AnimationExtension::SetSpeed(Animator& animator, float speed) {
    animator.speed = speed;
}

void AnimationExtension::SetTime(Animator& animator, float time) {
    animator.Sample(time);
}

const AnimationClip* AnimationExtension::GetPlayingClip(const Animator& animator) {
    return animator.IsPlaying() ? animator.CurrentClip() : nullptr;
}

// With a stopping distance of 2, a remaining distance of 2.5 already counts as arrived.
bool NavmeshAgentExtension::IsArrive(const NavMeshAgent& agent) {
    return agent.RemainingDistance() <= agent.stoppingDistance + kArrivalSlack;
}

inline namespace RectTransformExtension {

Vec2 GetSize(const SceneObject& object) {
    return object.Size();
}

// The size is set as a pair, so the current height is read back and passed along unchanged.
void SetWidth(SceneObject& object, float width) {
    object.SetSize({width, object.Size().y});
}

void SetHeight(SceneObject& object, float height) {
    object.SetSize({object.Size().x, height});
}

void SetSize(SceneObject& object, Vec2 size) {
    object.SetSize(size);
}

// The order matters to callers that index the array: 0 is left bottom, 1 left top, 2 right top, 3
// right bottom, so 0 and 2 are opposite corners.
std::array<Vec3, 4> GetCorners(const SceneObject& object, bool isWorldSpace) {
    return {GetLeftBottonCorner(object, isWorldSpace), GetLeftTopCorner(object, isWorldSpace),
            GetRightTopCorner(object, isWorldSpace), GetRightBottonCorner(object, isWorldSpace)};
}

Vec3 GetLeftBottonCorner(const SceneObject& object, bool isWorldSpace) {
    return Corner(object, {0, 0}, isWorldSpace);
}

Vec3 GetLeftTopCorner(const SceneObject& object, bool isWorldSpace) {
    return Corner(object, {0, 1}, isWorldSpace);
}

Vec3 GetRightTopCorner(const SceneObject& object, bool isWorldSpace) {
    return Corner(object, {1, 1}, isWorldSpace);
}

Vec3 GetRightBottonCorner(const SceneObject& object, bool isWorldSpace) {
    return Corner(object, {1, 0}, isWorldSpace);
}

}  // namespace RectTransformExtension
}  // namespace Zanvo
