/*
 * Builds each basic transform by applying one glm operation to the identity matrix, so the results
 * can be chained with the product operator.
 */
#include "framework/core/maths/mathf_matrix.h"

#include <glm/ext/matrix_transform.hpp>

#include "framework/core/maths/mathf_util.h"

namespace Zanvo {
namespace {

MathfMatrix RotateAbout(Vec3 axis, float degree) {
    // A negligible angle gives the exact identity, which compares equal to a default matrix; a
    // computed rotation could differ from it by rounding.
    if (std::abs(degree) < MathfUtil::kEpsilon) {
        return {};
    }
    return {glm::rotate(Mat4{1}, glm::radians(degree), axis)};
}

}  // namespace

MathfMatrix MathfMatrix::Translate(float x, float y, float z) {
    return {glm::translate(Mat4{1}, {x, y, z})};
}

MathfMatrix MathfMatrix::RotateX(float degree) {
    return RotateAbout({1, 0, 0}, degree);
}

MathfMatrix MathfMatrix::RotateY(float degree) {
    return RotateAbout({0, 1, 0}, degree);
}

MathfMatrix MathfMatrix::RotateZ(float degree) {
    return RotateAbout({0, 0, 1}, degree);
}

MathfMatrix MathfMatrix::Scale3D(float x, float y, float z) {
    return {glm::scale(Mat4{1}, {x, y, z})};
}

}  // namespace Zanvo
