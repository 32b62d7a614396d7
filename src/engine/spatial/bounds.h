/*
 * An axis-aligned box kept as its lowest and highest corner, with the few operations that
 * colliders and meshes need.
 */
#pragma once

#include "engine/core/math.h"

namespace engine {

/// A box whose edges run along the axes.
struct Bounds {
    static Bounds At(Vec3 point) { return {point, point}; }

    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    Bounds Union(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    // Boxes that merely touch count as overlapping.
    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }

    /// The smallest such box round this one's image.
    Bounds Transformed(const Mat4& matrix) const {
        // Absolute values keep half from going negative under a turn or mirroring: a 4 by 2 by 2
        // box turned 90 degrees about z gets half 1 by 2 by 1.
        const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
        const Vec3 center = matrix * Vec4(Center(), 1);
        const Vec3 half = reach * Size() / 2.0f;
        return {center - half, center + half};
    }

    bool operator==(const Bounds&) const = default;

    Vec3 min{};
    Vec3 max{};
};

}  // namespace engine
