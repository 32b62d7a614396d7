/*
 * Places colliders in the world and finds the body each belongs to. WorldShape adds the offset to
 * the object's matrix and lets the concrete kind fill the shape through Place, while Body
 * remembers its search until the hierarchy or the bodies change. Enabling and disabling enter and
 * remove the collider in the current PhysicsWorld.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

Ref<Rigidbody2D> FindBody(const SceneObject& start) {
    for (const SceneObject* object = &start; object; object = object->Parent().Get()) {
        // A disabled body is passed over, and the search goes on to the parents.
        if (const Ref<Rigidbody2D> body = object->GetComponent<Rigidbody2D>(); body && body->IsActiveAndEnabled()) {
            return body;
        }
    }
    return nullptr;
}

}  // namespace

void Collider2D::Describe(Type<Collider2D>& type) {
    type.Extends<Component>();
    type.Field("isTrigger", &Collider2D::isTrigger).Field("offset", &Collider2D::offset);
    type.Field("friction", &Collider2D::friction).Field("bounciness", &Collider2D::bounciness);
}

// The result refers to the collider's own shape, which the next call fills anew.
const Shape& Collider2D::WorldShape() const {
    Mat4 toWorld = Owner().WorldMatrix();
    // Moving along the matrix's axes turns and scales the offset with the object: under a scale of
    // 2, an offset of (1, 0) shifts by 2.
    toWorld[3] += toWorld[0] * offset.x + toWorld[1] * offset.y;
    Place(worldShape, toWorld);
    return worldShape;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    return PhysicsWorld::Current().AreTouching(*this, other);
}

Ref<Rigidbody2D> Collider2D::Body() const {
    // Which body is nearest changes only with the hierarchy or the set of enabled bodies.
    const auto version = std::pair(Scene::HierarchyVersion(), PhysicsWorld::Current().BodiesVersion());
    // The version is empty at first, so the first call always searches. Finding no body is
    // remembered too.
    if (bodyVersion != version) {
        bodyVersion = version;
        body = FindBody(Owner());
    }
    return body;
}

void Collider2D::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Collider2D::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

void CircleCollider2D::Describe(Type<CircleCollider2D>& type) {
    type.Extends<Collider2D>().Field("radius", &CircleCollider2D::radius);
}

void CircleCollider2D::Place(Shape& shape, const Mat4& toWorld) const {
    // The axis lengths are the scale factors: a radius of 0.5 under a scale of (2, 3) becomes 1.5.
    shape.SetCircle(toWorld[3], radius * std::max(glm::length(Vec2(toWorld[0])), glm::length(Vec2(toWorld[1]))));
}

void BoxCollider2D::Describe(Type<BoxCollider2D>& type) {
    type.Extends<Collider2D>().Field("size", &BoxCollider2D::size);
}

void BoxCollider2D::Place(Shape& shape, const Mat4& toWorld) const {
    const Vec2 half = size / 2.0f;
    const Vec2 corners[] = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    shape.SetOutline(corners, toWorld);
}

void PolygonCollider2D::Describe(Type<PolygonCollider2D>& type) {
    type.Extends<Collider2D>().Field("points", &PolygonCollider2D::points);
}

void PolygonCollider2D::Place(Shape& shape, const Mat4& toWorld) const {
    shape.SetOutline(points, toWorld);
}

}  // namespace engine
