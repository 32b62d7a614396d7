#include "framework/ui/render/ui_grey.h"

#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace Zanvo {
namespace {

using UIGreyTest = EngineTest;

TEST_F(UIGreyTest, GreyingWaitsForTheMaterialAndGivesBackTheOriginal) {
    ui::Image& image = *SceneObject::Create("Lock")->AddComponent<ui::Image>();
    UIGrey::SetGreyMaterail(image, true);
    EXPECT_FALSE(UIGrey::IsGrey(image));
    EXPECT_EQ(image.shader, Shader::Plain);

    UIGrey::Init();
    UIGrey::Init();
    UIGrey::SetGreyMaterail(image, true);
    EXPECT_TRUE(UIGrey::IsGrey(image));
    UIGrey::SetGreyMaterail(image, false, Shader::Additive);
    EXPECT_FALSE(UIGrey::IsGrey(image));
    EXPECT_EQ(image.shader, Shader::Additive);

    RestartEngine();
    EXPECT_EQ(UIGrey::GrayMat(), std::nullopt);
}

}  // namespace
}  // namespace Zanvo
