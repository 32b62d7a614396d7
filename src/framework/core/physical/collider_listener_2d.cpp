/*
 * Empties the 2D listener's six multicasts on request, and gives its object a collider on
 * creation.
 */
#include "framework/core/physical/collider_listener_2d.h"

#include "engine/scene/scene_object.h"

namespace Zanvo {

void ColliderListener2D::Claer() {
    onEnterTrigger2D = onStayTrigger2D = onExitTrigger2D = {};
    onEnterCollision2D = onStayCollision2D = onExitCollision2D = {};
}

void ColliderListener2D::OnCreate() {
    // A collider of another shape also counts, and is kept.
    if (!GetComponent<Collider2D>()) {
        Owner().AddComponent<BoxCollider2D>();
    }
}

}  // namespace Zanvo
