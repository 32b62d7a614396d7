/*
 * Draws small scenes and compares the colour of single points with what sorting, clipping, fading,
 * fills and effects should leave there. A test builds its objects from markup with Show and
 * samples the picture through ColorAt, in canvas units with {0, 0} in the middle. Black stands for
 * places where nothing was drawn. Tests about animation stop the game's time first, so what still
 * moves does not depend on it.
 */
#include "engine/assets/resources.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/pop_in.h"
#include "support/interface_test.h"

namespace engine::ui {
namespace {

struct Redden : MeshEffect {
    void ModifyMesh(std::span<Painter::Corner> corners) override {
        for (Painter::Corner& corner : corners) {
            corner.color = {1, 0, 0};
        }
    }
};

class CanvasTest : public InterfaceTest {
protected:
    /// As "rrggbb".
    static std::string ColorAt(Vec2 point) {
        const Vec2 place = ToScreen(point);
        // Screen points count upwards from the bottom and the rows of the screenshot downwards
        // from the top, hence the subtraction.
        const Pixel pixel = Rendering::Screenshot().At(Truncate(place.x), Screen::Height() - Truncate(place.y));
        return fmt::format("{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
    }
};

TEST_F(CanvasTest, ANestedCanvasSortsItselfAndEscapesClippingButNotFading) {
    Show(R"(<Object size="200"><Clip/>
              <Object name="Under" size="600"><Image color="#0000ff"/></Object>
              <Object><CanvasGroup alpha="0.4"/>
                <Object size="600 100"><Canvas overrideSorting="true" sortingOrder="1"/><Image color="#ff0000"/></Object>
              </Object>
              <Object name="Over" size="50 600"><Image color="#00ff00"/></Object>
            </Object>)");

    // The clip ends 100 from the middle and the red strip reaches 50 up and down, so only the blue
    // image covers this point.
    EXPECT_EQ(ColorAt({80, 80}), "0000ff");
    EXPECT_EQ(ColorAt({0, 80}), "00ff00");
    EXPECT_EQ(ColorAt({0, 120}), "000000");
    // Red lies over the green bar although it comes earlier in the tree, because its canvas sorts
    // itself at 1. The group still fades it: 0.4 of red gives 66 and the remaining 0.6 of green
    // gives 99.
    EXPECT_EQ(ColorAt({0, 0}), "669900");
    // Twice as far out as the clip's edge, the red is still drawn, faded over black.
    EXPECT_EQ(ColorAt({200, 0}), "660000");
}

TEST_F(CanvasTest, FillsShowPartOfAnImage) {
    // The marks stand for the quarters at top right, bottom right, bottom left and top left, #
    // where the image shows. Seen from the top, the points lie at about 39, 141, 219 and 321
    // degrees. A radial fill of 0.7 sweeps 252 degrees and takes in the first three; 0.2 reversed
    // sweeps 72 the other way and reaches only the last.
    const std::pair<const char*, const char*> cases[] = {
        {R"(fillAmount="0.5")", "--##"},
        {R"(fillAmount="0.5" fill="Vertical" fillReversed="true")", "#--#"},
        {R"(fillAmount="0.7" fill="Radial")", "###-"},
        {R"(fillAmount="0.2" fill="Radial" fillReversed="true")", "---#"},
        {R"(preserveAspect="true")", "----"},
    };
    for (const auto& [fields, clockwiseQuarters] : cases) {
        RestartEngine();
        Show(fmt::format(R"(<Object size="400"><Image {}/></Object>)", fields));
        std::string shown;
        for (const Vec2 point : {Vec2{90, 110}, Vec2{90, -110}, Vec2{-90, -110}, Vec2{-90, 110}}) {
            shown += ColorAt(point) == "ffffff" ? '#' : '-';
        }
        EXPECT_EQ(shown, clockwiseQuarters) << fields;
    }
}

TEST_F(CanvasTest, AMeshEffectRetouchesOnlyItsOwnGraphic) {
    // The type has to be registered before Show meets its tag in the markup.
    TypeRegistry::Current().Add<Redden>();
    Show(R"(<Object size="400"><Image/><Redden/><Object size="100"><Image/></Object></Object>)");

    EXPECT_EQ(ColorAt({150, 0}), "ff0000");
    EXPECT_EQ(ColorAt({0, 0}), "ffffff");
}

TEST_F(CanvasTest, AButtonSinksWhileHeldAndIsGreyWhenUnusable) {
    Show(R"(<Object size="200"><Button/><Object anchor="stretch"><Image color="#ff0000"/></Object></Object>
            <Object size="200" position="0 400"><Button interactable="false"/>
              <Object anchor="stretch"><Image color="#ff0000"/></Object>
            </Object>)");
    Time::SetScale(0);

    Press({0, 0});
    // The red face reaches 100 up when at rest. While held it draws in far enough to uncover 94.
    EXPECT_EQ(ColorAt({0, 94}), "000000");
    Release();
    RunSeconds(0.2f);
    EXPECT_EQ(ColorAt({0, 94}), "ff0000");

    const std::string grey = ColorAt({0, 400});
    EXPECT_NE(grey, "000000");
    // Comparing rrgg with ggbb holds only if all three channels are equal. Black would pass too,
    // so it is ruled out first.
    EXPECT_EQ(grey.substr(0, 4), grey.substr(2, 4));
}

TEST_F(CanvasTest, PoppingInMovesOnlyThePicture) {
    Show(R"(<Object name="Window" size="800" active="false"><PopIn/><Image/></Object>)");
    Time::SetScale(0);

    Find("Window")->SetActive(true);
    RunFrames();
    // The window's edge belongs at 400. Just after it opens the picture does not yet reach 390,
    // while the object's own scale is already 1, so whatever reads the scale sees the final value.
    EXPECT_EQ(ColorAt({390, 0}), "000000");
    EXPECT_EQ(Find("Window")->LocalScale(), Vec3(1));
    RunSeconds(0.25f);
    EXPECT_EQ(ColorAt({390, 0}), "ffffff");
}

TEST_F(CanvasTest, APictureOfTheScreenShowsWhatOtherCamerasDrawIntoTextures) {
    Show(R"(<Object name="Window" size="400"><RawImage/></Object>)");
    WriteAsset("square.svg", R"(<svg width="100" height="100"><rect width="100" height="100" fill="#f00"/></svg>)");
    const Ref<SceneObject> stage = SceneObject::Create("Stage");
    stage->SetPosition({100, 0, 0});
    const Ref<Camera> lens = SceneObject::Create("Lens", stage)->AddComponent<Camera>();
    lens->orthographicSize = 0.5f;
    lens->targetTexture = std::make_shared<Texture>(Bitmap(8, 8));
    SceneObject::Create("Square", stage)->AddComponent<SpriteRenderer>()->sprite = Resources::Load<Sprite>("square");
    Find<RawImage>("Window")->texture = lens->targetTexture;

    // No frame has been drawn since the stage was made.
    Camera& main = *Camera::Main();
    main.targetTexture = std::make_shared<Texture>(Bitmap(Screen::Width(), Screen::Height()));
    // Capturing the main camera has to bring the lens's texture up to date by itself, since no
    // frame runs in between to do it. Otherwise the window would show a texture into which nothing
    // was drawn yet.
    Rendering::Capture(main);
    const Vec2 middle = ToScreen({0, 0});
    EXPECT_EQ(Pixel::From(main.targetTexture->GetPixel(Truncate(middle.x), Truncate(middle.y))),
              (Pixel{255, 0, 0, 255}));
}

}  // namespace
}  // namespace engine::ui
