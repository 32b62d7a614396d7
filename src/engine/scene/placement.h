#pragma once

#include "engine/core/math.h"
#include "engine/reflect/text_codec.h"

namespace engine {

/// The part of the parent's rectangle that a rectangle hangs on, in fractions from its bottom left corner. Where the
/// two corners differ, the rectangle stretches with its parent.
struct Anchors {
    static constexpr Anchors At(Vec2 point) { return {point, point}; }
    static constexpr Anchors Stretch() { return {{0, 0}, {1, 1}}; }

    bool operator==(const Anchors&) const = default;

    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};
};

/// Where a scene object stands: a 3D transform (y up; z only orders drawing) and a rectangle about its origin.
///
/// The stored position counts from the object's anchor point on its parent's rectangle. Outside the interface every
/// rectangle is empty, and the anchored position is simply the local one.
class Placement {
public:
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 value);
    Quat LocalRotation() const { return rotation; }
    void SetLocalRotation(Quat value) { Move(rotation, value); }
    Vec3 LocalEulerAngles() const { return ToEuler(rotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return scale; }
    void SetLocalScale(Vec3 value) { Move(scale, value); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 worldPoint);
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    Quat Rotation() const;
    void SetRotation(Quat worldRotation);
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(rotation * FromEuler(degrees))); }
    /// The product of the scales from the root down.
    Vec3 WorldScale() const;
    void SetWorldScale(Vec3 worldScale);

    Vec3 Right() const { return Rotation() * Vec3{1, 0, 0}; }
    Vec3 Up() const { return Rotation() * Vec3{0, 1, 0}; }
    Vec3 Forward() const { return Rotation() * Vec3{0, 0, 1}; }

    const Mat4& WorldMatrix() const {
        Refresh();
        return world;
    }
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;

    Vec2 AnchoredPosition() const { return position; }
    void SetAnchoredPosition(Vec2 value) { Move(position, Vec3(value, position.z)); }
    const Anchors& GetAnchors() const { return anchors; }
    void SetAnchors(const Anchors& value) { Reshape(anchors, value); }
    /// Where the origin lies in the rectangle, in fractions from its bottom left corner.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value) { Reshape(pivot, value); }
    /// How much larger the rectangle is than its anchors' area; without stretching, its size.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value) { Reshape(sizeDelta, value); }
    Vec2 Size() const {
        RefreshRect();
        return size;
    }
    void SetSize(Vec2 value);
    Rect LocalRect() const { return {-pivot * Size(), (1.0f - pivot) * Size()}; }
    /// The upright rectangle round LocalRect's corners in the world.
    Rect WorldRect() const;

    /// Changes whenever the world matrix or the rectangle may have.
    std::uint32_t PlacementVersion() const {
        Refresh();
        return version;
    }

private:
    friend class SceneObject;

    /// For the fields that the world matrix depends on, and the rectangles below do not.
    template <class T>
    void Move(T& field, const T& value) {
        if (field != value) {
            field = value;
            Invalidate(false);
        }
    }
    /// For the fields that this rectangle and those below depend on, and so their world matrices.
    template <class T>
    void Reshape(T& field, const T& value) {
        if (field != value) {
            field = value;
            Invalidate(true);
        }
    }

    void Refresh() const {
        if (stale) {
            Recompute();
        }
    }
    void RefreshRect() const {
        if (rectStale) {
            RecomputeRect();
        }
    }

    const Placement* ParentPlacement() const;
    Vec2 AnchorPoint() const {
        RefreshRect();
        return anchorPoint;
    }
    Vec2 AnchorArea() const;
    /// Marks this object and those below stale, and with `rectangle` their rectangles too.
    void Invalidate(bool rectangle);
    void Recompute() const;
    void RecomputeRect() const;

    // The rectangle's fields lead, and what an object that moves reads and writes every frame follows them, up to the
    // scene object's parent and layer that come next: a moving object then costs three cache lines.
    Anchors anchors;
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{};
    // Kept for the many objects that move without changing shape, whose children's rectangles stay as they are.
    mutable Vec2 size{};

    mutable Mat4 world{1};
    Vec3 position{};
    Quat rotation = kNoRotation;
    Vec3 scale{1, 1, 1};
    // A stale rectangle is always a stale world matrix too.
    mutable bool stale = true;
    mutable bool rectStale = true;
    /// Every child is stale.
    mutable bool childrenStale = false;
    mutable std::uint32_t version = 0;
    mutable Vec2 anchorPoint{};
};

}  // namespace engine

/// "center", "top", "bottom", "left", "right", "top-left" and the other corners; "stretch", "stretch-x", "stretch-y",
/// "stretch-top" and the other edges; or the numbers "x y" or "left bottom right top".
DECLARE_TEXT_CODEC(engine::Anchors);
