/*
 * Checks plane geometry, interpolation curves and matrix products against hand-worked points. Most
 * geometric results are compared within a tolerance, since sines, roots and divisions leave
 * rounding errors. The intersection helper reports degenerate input through both its return code
 * and the error log, so its test runs on the engine fixture and has to collect the logged errors.
 */
#include "framework/core/maths/mathf_util.h"

#include "framework/core/maths/mathf_matrix.h"
#include "support/engine_test.h"

namespace Zanvo {
namespace {

using namespace MathfUtil;
using MathfUtilTest = EngineTest;

MATCHER_P(IsAt, expected, "") {
    return glm::distance(arg, expected) < 1e-4f;
}

TEST(MathfUtil, APositiveAngleTurnsClockwise) {
    EXPECT_THAT(Rotate({1, 0}, {0, 0}, 90), IsAt(Vec2{0, -1}));
    EXPECT_THAT(Rotate({0, -2}, {0, 0}, -90), IsAt(Vec2{2, 0}));
    EXPECT_THAT(Rotate({3, 1}, {2, 1}, 180), IsAt(Vec2{1, 1}));
}

TEST(MathfUtil, DistancesAndAnglesSurviveRounding) {
    EXPECT_FLOAT_EQ(DistancePoint2Line(Vec2{1, 1}, {0, 0}, {2, 0}), 1);
    // The 2D form measures to the segment, so the point lies 1 beyond its end. The 3D form below
    // measures to the endless line and gives 0.
    EXPECT_FLOAT_EQ(DistancePoint2Line(Vec2{3, 0}, {0, 0}, {2, 0}), 1);
    EXPECT_FLOAT_EQ(DistancePoint2Line(Vec3{3, 0, 0}, {0, 0, 0}, {2, 0, 0}), 0);
    EXPECT_FLOAT_EQ(DistancePoint2Line(Vec3{3, 4, 0}, {0, 0, 0}, {0, 0, 0}), 5);
    EXPECT_NEAR(DistancePoint2Line(Vec2{3, 3}, {0, 0}, {4, 4}), 0, 1e-5);
    // Near 0 degrees a tiny rounding error in the cosine becomes a much larger one in the angle,
    // hence the wide tolerance.
    EXPECT_NEAR(Angle({2, 2, 1}, {2, 2, 1}), 0, 0.05);
    EXPECT_FLOAT_EQ(Angle({0, 0, 0}, {1, 0, 0}), 90);
}

TEST_F(MathfUtilTest, IntersectionsTellSegmentsFromLines) {
    Vec2 point{};
    EXPECT_EQ(GetIntersection(Vec2{0, 0}, {2, 2}, {0, 2}, {2, 0}, point), 1);
    EXPECT_THAT(point, IsAt(Vec2{1, 1}));
    EXPECT_EQ(GetIntersection(Vec2{0, 0.1f}, {0.9f, 0.1f}, {0.3f, -1}, {0.3f, 1}, point), 1);
    // The 3D form works on x and z: the lines x = z and x = 3 - z meet at (1.5, 1.5), outside both
    // segments, hence -1. The two calls below return 0 and leave this point untouched, which the
    // later check relies on.
    EXPECT_EQ(GetIntersection(Vec3{0, 9, 0}, {1, 8, 1}, {3, 7, 0}, {2, 6, 1}, point), -1);
    EXPECT_EQ(GetIntersection(Vec2{0, 0}, {1, 1}, {0, 1}, {1, 2}, point), 0);
    EXPECT_EQ(GetIntersection(Vec2{1, 1}, {1, 1}, {0, 0}, {2, 2}, point), 0);
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("A、B是一个点，且在CD线段上！"));
    EXPECT_THAT(point, IsAt(Vec2{1.5f, 1.5f}));

    // A CD shorter than the tolerance still crosses a long enough AB.
    EXPECT_EQ(GetIntersection(Vec2{0, 0}, {1e6f, 0}, {5, -2.5e-7f}, {5, 2.5e-7f}, point), 1);
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("C、D是一个点，且不在AB线段上！"));
    EXPECT_THAT(point, IsAt(Vec2{5, 0}));
}

TEST(MathfUtil, ATriangleHoldsItsBorder) {
    // The triangle covers x >= 0, y >= 0 and x + y <= 1, so a corner and the middle of the slanted
    // side count as inside.
    const auto holds = [](Vec2 point) { return IsInTriangle(point, {0, 0}, {1, 0}, {0, 1}); };
    EXPECT_TRUE(holds({0.25f, 0.25f}) && holds({1, 0}) && holds({0.5f, 0.5f}));
    EXPECT_FALSE(holds({1, 1}) || holds({-0.1f, 0.5f}) || holds({0.5f, -0.1f}));
}

TEST(MathfUtil, Curves) {
    EXPECT_EQ(Hermite(0.0f, 10.0f, 2), 0);
    EXPECT_FLOAT_EQ(Berp(0.0f, 1.0f, 1), 1);
    EXPECT_GT(Berp(0.0f, 1.0f, 0.5f), 1);
    // A third of the way is the sine of 30 degrees, 0.5, which halves the distance. Coserp gets
    // there at two thirds, through 1 - cos(60 degrees).
    EXPECT_THAT(Sinerp(Vec2{0, 0}, Vec2{2, 4}, 1.0f / 3), IsAt(Vec2{1, 2}));
    EXPECT_THAT(Coserp(Vec2{0, 0}, Vec2{2, 4}, 2.0f / 3), IsAt(Vec2{1, 2}));
    EXPECT_EQ(SmoothStep(Vec3{-1, 5, 11}, 0, 10), (Vec3{0, 0.5f, 1}));
    // Each component takes the short way round: 350 to 10 is 20 degrees forward, and halfway is
    // 360, not wrapped to 0.
    EXPECT_EQ(Clerp(Vec3{350, 10, 10}, Vec3{10, 350, 30}, 0.5f), (Vec3{360, 0, 20}));
    // The last component is 3 degrees from its target, less than the step of 5, so it stops
    // exactly at 1.
    EXPECT_EQ(MoveTowardsAngle(Vec3{350, 10, 358}, Vec3{10, 350, 1}, 5), (Vec3{355, 5, 1}));
}

TEST(MathfMatrix, AProductAppliesItsRightSideFirst) {
    const MathfMatrix matrix = MathfMatrix::Translate(1, 2, 3) * MathfMatrix::RotateZ(90) * MathfMatrix::Scale(2);
    // The point is scaled to (2, 0, 0), turned to (0, 2, 0) and moved to (1, 4, 3). A positive
    // angle turns counterclockwise here, the opposite of Rotate above.
    EXPECT_THAT(matrix * Vec3(1, 0, 0), IsAt(Vec3{1, 4, 3}));
    EXPECT_THAT(MathfMatrix::RotateY(90) * MathfMatrix::RotateX(90) * Vec3(0, 1, 0), IsAt(Vec3{1, 0, 0}));
    EXPECT_EQ(MathfMatrix::RotateZ(1e-7f), MathfMatrix{});
}

}  // namespace
}  // namespace Zanvo
