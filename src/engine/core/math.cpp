#include "engine/core/math.h"

namespace engine {

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3{0, 1, 0}) * glm::angleAxis(radians.x, Vec3{1, 0, 0}) *
           glm::angleAxis(radians.z, Vec3{0, 0, 1});
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float sinX = Clamp(-axes[2].y, -1.0f, 1.0f);
    Vec3 radians{std::asin(sinX), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)};
    if (std::abs(sinX) > 0.999999f) {
        // Looking straight up or down, y and z turn about the same axis.
        radians = {radians.x, std::atan2(-axes[0].z, axes[0].x), 0};
    }
    return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

}  // namespace engine
