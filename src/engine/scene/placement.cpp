/*
 * Computes world matrices and rectangles when they are read, not when they are set. A setter
 * stores its field through Move or Reshape, whose Invalidate marks the object and those below it
 * stale; a later read refreshes the parent first, then this object, and caches the result. The
 * flags rest on one rule: a clean object has clean ancestors, so marking can stop early. World
 * setters turn their argument into the parent's space and end in the local setters.
 */
#include "engine/scene/placement.h"

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, Anchors> kNamedAnchors[] = {
    {"center", Anchors::At({0.5f, 0.5f})}, {"top", Anchors::At({0.5f, 1})},       {"bottom", Anchors::At({0.5f, 0})},
    {"left", Anchors::At({0, 0.5f})},      {"right", Anchors::At({1, 0.5f})},     {"top-left", Anchors::At({0, 1})},
    {"top-right", Anchors::At({1, 1})},    {"bottom-left", Anchors::At({0, 0})},  {"bottom-right", Anchors::At({1, 0})},
    {"stretch", Anchors::Stretch()},       {"stretch-x", {{0, 0.5f}, {1, 0.5f}}}, {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},     {"stretch-bottom", {{0, 0}, {1, 0}}},  {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
};

/// `value / factor`, with `fallback` along an axis whose factor is 0.
Vec3 Unscaled(Vec3 value, Vec3 factor, Vec3 fallback) {
    // Most objects are unscaled, and a division by 1 gives the value itself.
    if (factor == Vec3{1, 1, 1}) {
        return value;
    }
    // mix with a bool vector picks a side for each axis instead of blending, so a quotient of a
    // division by 0 is dropped: (4, 6, 1) by (2, 0, 1) with fallback 0 gives (2, 0, 1).
    return glm::mix(value / factor, fallback, glm::equal(factor, Vec3{}));
}

}  // namespace

const Placement* Placement::ParentPlacement() const {
    return static_cast<const SceneObject*>(this)->parent;
}

Vec2 Placement::AnchorArea() const {
    const Placement* parent = ParentPlacement();
    return parent ? parent->Size() * (anchors.max - anchors.min) : Vec2{};
}

void Placement::Invalidate(bool rectangle) {
    // Everything below a stale object is stale already, and everything below a stale rectangle has one. Children that
    // nothing has read since they were marked need not be visited again, as those of a moving object that is not drawn.
    const bool spreads = rectangle ? !std::exchange(rectStale, true) : !stale && !childrenStale;
    stale = true;
    if (spreads) {
        for (const auto& child : static_cast<SceneObject*>(this)->children) {
            child->Invalidate(rectangle);
        }
        childrenStale = true;
    }
}

void Placement::Recompute() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Mat4 local(Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
                     Vec4(LocalPosition(), 1));
    const Placement* parent = ParentPlacement();
    world = parent ? parent->WorldMatrix() * local : local;
    if (parent) {
        // This child is fresh again, so the parent's next move has to reach it. With the flag left
        // set, Invalidate would stop at the parent and this matrix would stay out of date.
        parent->childrenStale = false;
    }
    stale = false;
    ++version;
}

void Placement::RecomputeRect() const {
    const Placement* parent = ParentPlacement();
    // On an 800 by 600 parent with a central pivot, anchors at (1, 1) give the point (400, 300).
    // Stretch anchors with a sizeDelta of (-20, -20) give a size of 780 by 580.
    anchorPoint = parent ? parent->LocalRect().At(anchors.min + (anchors.max - anchors.min) * pivot) : Vec2{};
    size = AnchorArea() + sizeDelta;
    rectStale = false;
}

Vec3 Placement::LocalPosition() const {
    return position + Vec3(AnchorPoint(), 0);
}

void Placement::SetLocalPosition(Vec3 value) {
    Move(position, value - Vec3(AnchorPoint(), 0));
}

void Placement::SetPosition(Vec3 worldPoint) {
    const Placement* parent = ParentPlacement();
    SetLocalPosition(parent ? parent->InverseTransformPoint(worldPoint) : worldPoint);
}

Quat Placement::Rotation() const {
    const Placement* parent = ParentPlacement();
    return parent ? parent->Rotation() * rotation : rotation;
}

void Placement::SetRotation(Quat worldRotation) {
    const Placement* parent = ParentPlacement();
    // The conjugate undoes the parent's turn only for unit quaternions, so this relies on
    // normalised rotations.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * worldRotation : worldRotation);
}

Vec3 Placement::WorldScale() const {
    const Placement* parent = ParentPlacement();
    return parent ? parent->WorldScale() * scale : scale;
}

Vec3 Placement::InverseTransformPoint(Vec3 worldPoint) const {
    const Placement* parent = ParentPlacement();
    // Undoes Recompute's steps in reverse: the parents first, then position, rotation and scale.
    // No matrix is inverted, which an axis scaled to 0 would rule out.
    const Vec3 inParent = parent ? parent->InverseTransformPoint(worldPoint) : worldPoint;
    return Unscaled(glm::conjugate(rotation) * (inParent - LocalPosition()), scale, Vec3{});
}

void Placement::SetWorldScale(Vec3 worldScale) {
    const Placement* parent = ParentPlacement();
    // Where the parent's world scale is 0, no local scale could reach the wanted one, so that axis
    // keeps its own.
    SetLocalScale(parent ? Unscaled(worldScale, parent->WorldScale(), scale) : worldScale);
}

void Placement::SetSize(Vec2 value) {
    SetSizeDelta(value - AnchorArea());
}

Rect Placement::WorldRect() const {
    const Rect local = LocalRect();
    const auto corner = [&](Vec2 fraction) {
        const Vec2 point = TransformPoint(Vec3(local.At(fraction), 0));
        return Rect{point, point};
    };
    return corner({0, 0}).Union(corner({1, 0})).Union(corner({0, 1})).Union(corner({1, 1}));
}

bool TextCodec<Anchors>::Parse(std::string_view text, Anchors& value) {
    for (const auto& [name, anchors] : kNamedAnchors) {
        if (name == text) {
            value = anchors;
            return true;
        }
    }
    std::array<float, 4> numbers{};
    const std::size_t count = ParseFloats(text, numbers);
    if (count != 2 && count != 4) {
        return false;
    }
    // With two numbers, count - 2 is 0 and both corners read the same pair: "0.5 1" gives min and
    // max (0.5, 1). With four, the second corner comes from indices 2 and 3.
    value = {{numbers[0], numbers[1]}, {numbers[count - 2], numbers[count - 1]}};
    return true;
}

std::string TextCodec<Anchors>::Format(const Anchors& value) {
    return TextCodec<Rect>::Format({value.min, value.max});
}

}  // namespace engine
