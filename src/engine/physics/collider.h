#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace engine {

class Rigidbody2D;

/// An area that takes part in contacts and queries, on its object's layer. Its fields, and its object's placement and
/// layer, may change at any time: every step and query reads them afresh.
class Collider2D : public Component {
public:
    static void Describe(Type<Collider2D>& type);

    /// The upright rectangle round it in the world.
    Rect Bounds() const { return WorldShape().Bounds(); }
    const Shape& WorldShape() const;
    /// Whether the last step found the two in contact.
    bool IsTouching(const Collider2D& other) const;
    /// The nearest enabled body at or above it. Colliders of one body never touch each other.
    Ref<Rigidbody2D> Body() const;

    /// New each time it is enabled and 0 in between, which keeps a pooled object's lives apart.
    std::uint64_t Life() const { return life; }

    void OnEnable() override;
    void OnDisable() override;

    /// A trigger reports contacts, but neither pushes nor is pushed.
    bool isTrigger = false;
    Vec2 offset{};
    float friction = 0.4f;
    float bounciness = 0;

protected:
    /// `toWorld` includes the offset.
    virtual void Place(Shape& shape, const Mat4& toWorld) const = 0;

private:
    friend class PhysicsWorld;

    mutable Shape worldShape;
    mutable Ref<Rigidbody2D> body;
    mutable std::optional<std::pair<std::uint32_t, std::uint32_t>> bodyVersion;
    std::uint64_t life = 0;
    std::size_t worldIndex = 0;
};

/// Under an uneven scale it stays a circle, and takes the larger factor.
class CircleCollider2D : public Collider2D {
public:
    static void Describe(Type<CircleCollider2D>& type);

    float radius = 0.5f;

private:
    void Place(Shape& shape, const Mat4& toWorld) const override;
};

class BoxCollider2D : public Collider2D {
public:
    static void Describe(Type<BoxCollider2D>& type);

    Vec2 size{1, 1};

private:
    void Place(Shape& shape, const Mat4& toWorld) const override;
};

class PolygonCollider2D : public Collider2D {
public:
    static void Describe(Type<PolygonCollider2D>& type);

    /// The closed outline, in the object's own space. A trigger's may cross itself.
    std::vector<Vec2> points;

private:
    void Place(Shape& shape, const Mat4& toWorld) const override;
};

}  // namespace engine
