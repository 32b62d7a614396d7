/*
 * Checks helpers for colours, layer masks, curves, quaternions and rectangles against values
 * worked out by hand. The tests share nothing but the engine fixture, and the mask test first
 * writes the layer file that its names are read from.
 */
#include "framework/core/scene/color_extension.h"
#include "framework/core/scene/curve_extension.h"
#include "framework/core/scene/geometry_extensions.h"
#include "framework/core/scene/layer_mask_extension.h"
#include "support/engine_test.h"

namespace Zanvo {
namespace {

using ValueHelpers = EngineTest;

TEST_F(ValueHelpers, ColoursAreCutToTheirDigits) {
    EXPECT_EQ(SetA({}, 1.5f).a, 1);
    EXPECT_EQ(GetRgbValue({}), 255 * 65025 + 255 * 255 + 255);
    // 0.5 * 255 is 127.5, cut to 127 or 7f, and the alpha is left out.
    EXPECT_EQ(GetHtmlRgb({1, 0.5f, 0, 0}), "#ff7f00");
    EXPECT_EQ(SetH({1, 0, 0}, 0.5f), (Color{0, 1, 1}));
    EXPECT_EQ(SetHtml(Color::Clear(), "00ff00"), (Color{0, 1, 0, 0}));
    EXPECT_THROW(std::ignore = SetHtml({}, "#0f0"), std::invalid_argument);
}

TEST_F(ValueHelpers, MasksGoByTheLayersNames) {
    WriteAsset("Engine/Layers.txt", "Default\n\nWall\nBall\n");
    // A layer's number is its line, blank ones counted: Wall is 2 and Ball 3.
    const LayerMask mask = LayerUtil::NameToMask({"Ball", "Wall"});
    EXPECT_EQ(GetLayerIndex(mask), 3);
    EXPECT_EQ(MaskToString(Inverse(RemoveFromMask(mask, {"Ball"}))), "Default, Ball");
    EXPECT_EQ(GetLayerIndex(AddToMask(mask, {"Nowhere"})), -1);
    EXPECT_NE(TakeErrors(), "");
}

TEST_F(ValueHelpers, CurvesAreMeasuredByTheirKeys) {
    const std::tuple<const char*, float, float> cases[] = {{"4", 4, 4}, {"2..5", 2, 5}, {"0 1; 0.5 3; 1 0", 0, 3}};
    for (const auto& [text, least, most] : cases) {
        MinMaxCurve value;
        ASSERT_TRUE(TextCodec<MinMaxCurve>::Parse(text, value));
        EXPECT_EQ(GetMinValue(value), least) << text;
        EXPECT_EQ(GetMaxValue(value), most) << text;
    }
}

TEST_F(ValueHelpers, AQuaternionsPowerMultipliesItsAngle) {
    // The power acts on length and angle alike: 2 becomes 2^3 = 8, and 20 degrees become 60.
    const Quat cubed = Pow(FromEuler({0, 0, 20}) * 2.0f, 3);
    EXPECT_NEAR(Magnitude(cubed), 8, 1e-4f);
    EXPECT_NEAR(ToEuler(glm::normalize(cubed)).z, 60, 1e-3f);
}

TEST_F(ValueHelpers, RectanglesGrowAndShrink) {
    const Rect square{{0, 0}, {10, 10}};
    EXPECT_EQ(Reduce(square, 1), (Rect{{1, 1}, {9, 9}}));
    // The second rectangle's corner is taken off the first's and its size, 3 by 4, is added: 13 by
    // 14 from (-1, -2) ends at (12, 12).
    EXPECT_EQ(Expand(square, Rect{{1, 2}, {4, 6}}), (Rect{{-1, -2}, {12, 12}}));
}

}  // namespace
}  // namespace Zanvo
