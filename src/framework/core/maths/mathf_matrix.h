#pragma once

#include "engine/core/math.h"
#include "framework/framework.h"

namespace Zanvo {

/// A transform of space. Angles are in degrees, anticlockwise.
struct MathfMatrix {
    static MathfMatrix Translate(float x, float y, float z);
    static MathfMatrix RotateX(float degree);
    static MathfMatrix RotateY(float degree);
    static MathfMatrix RotateZ(float degree);
    static MathfMatrix Scale(float factor) { return Scale3D(factor, factor, factor); }
    static MathfMatrix Scale3D(float x, float y, float z);

    void LoadIdentity() { *this = {}; }
    Vec3 TransformVector(Vec3 v) const { return m * Vec4{v, 1}; }

    Vec3 operator*(Vec3 v) const { return TransformVector(v); }
    /// Applies `first`, then this.
    MathfMatrix operator*(const MathfMatrix& first) const { return {m * first.m}; }
    bool operator==(const MathfMatrix&) const = default;

    /// Column-major: `m[column][row]`.
    Mat4 m{1};
};

}  // namespace Zanvo
