/*
 * Carries one object round another by setting its position afresh each frame from an angle, a
 * radius and the target's present position. Init must run with both objects set, since it alone
 * measures the radius; Going then advances the angle. The gizmo uses the same formula as the
 * movement, so the drawn curve is the path taken.
 */
#include "framework/core/physical/revolution.h"

#include "engine/routine/time.h"
#include "engine/scene/scene_object.h"

namespace Zanvo {

void Revolution::Describe(Type<Revolution>& type) {
    type.Extends<Component>();
    type.Field("revolutionTarget", &Revolution::revolutionTarget).Field("revolutionSelf", &Revolution::revolutionSelf);
    type.Field("xDeviation", &Revolution::xDeviation).Field("yDeviation", &Revolution::yDeviation);
    type.Field("zDeviation", &Revolution::zDeviation).Field("xRotateSpeed", &Revolution::xRotateSpeed);
    type.Field("yRotateSpeed", &Revolution::yRotateSpeed).Field("zRotateSpeed", &Revolution::zRotateSpeed);
    type.Field("revolutionSpeed", &Revolution::revolutionSpeed).Field("showGizmos", &Revolution::showGizmos);
}

void Revolution::Init() {
    // Measured once, so later changes of distance don't alter the orbit. If an end is missing the
    // radius is 0, and stays so until Init is called again.
    radius = HasBothEnds() ? glm::distance(revolutionTarget->Position(), revolutionSelf->Position()) : 0;
    angle = 0;
}

void Revolution::Going() {
    if (!HasBothEnds()) {
        return;
    }
    angle += revolutionSpeed * Time::Delta();
    // Keeps the angle small, so that float precision lasts. For example, 358 + 5 = 363 becomes 3.
    if (angle > 360) {
        angle -= 360;
    }
    revolutionSelf->SetPosition(OrbitPoint(glm::radians(angle)));
}

Vec3 Revolution::OrbitPoint(float radians) const {
    const Vec3 deviation{xDeviation, yDeviation, zDeviation};
    const Vec3 factors{xRotateSpeed, yRotateSpeed, zRotateSpeed};
    // With a radius of 3 and all factors 2, the offset from the centre is (6, 0, 0) at 0 degrees
    // and (0, 6, 6) at 90.
    const Vec3 way{std::cos(radians), std::sin(radians), std::sin(radians)};
    return revolutionTarget->Position() + deviation + way * radius * factors;
}

void Revolution::OnDrawGizmos(Gizmos& gizmos) const {
    if (!showGizmos || !HasBothEnds()) {
        return;
    }
    constexpr float kStep = 0.1f;
    constexpr float kTurn = glm::two_pi<float>();
    gizmos.color = {1, 0, 0};
    gizmos.DrawLine(revolutionTarget->Position(), revolutionSelf->Position());
    gizmos.color = {0, 0, 1};
    for (float from = 0; from < kTurn; from += kStep) {
        // The last piece is cut off at the full turn, so the curve closes without overlapping its
        // start.
        gizmos.DrawLine(OrbitPoint(from), OrbitPoint(std::min(from + kStep, kTurn)));
    }
}

}  // namespace Zanvo
