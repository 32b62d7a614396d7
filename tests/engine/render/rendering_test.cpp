/*
 * Draws small scenes and judges them by the colour of single pixels and the number of draw calls.
 * The fixture writes two sprites, Show wraps objects in a scene with a black main camera and loads
 * it, and PixelAt takes a screenshot and looks up a world position in it. Since each screenshot
 * draws afresh, Rendering::Stats() is read after one has been taken. Tests with motion advance the
 * game through RunFrames or RunSeconds between pictures.
 */
#include "engine/render/rendering.h"

#include "engine/assets/resources.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace engine {

// GoogleTest looks for PrintTo in the namespace of the printed type, so it has to stay outside the
// unnamed one.
void PrintTo(Pixel pixel, std::ostream* out) {
    *out << TextCodec<Color>::Format(pixel.ToColor());
}

namespace {

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kWhite{255, 255, 255, 255};

class RenderingTest : public EngineTest {
protected:
    RenderingTest() {
        // A white sprite takes on exactly the colour it is tinted with, which lets tests compare
        // whole pixels.
        WriteAsset("square.svg", R"(<svg width="100" height="100"><rect width="100" height="100" fill="#fff"/></svg>)");
        // Red fills just the top left quarter, so a mirrored or upside-down picture shows at once.
        WriteAsset("flag.svg", R"(<svg width="100" height="100"><rect width="100" height="100" fill="#00f"/>
                                  <rect width="50" height="50" fill="#f00"/></svg>)");
    }

    void Show(std::string_view objects) {
        WriteAsset("Scenes/Test.xml", fmt::format(R"(<Scene><Object tag="MainCamera">
            <Camera background="#000000" cullingMask="Default"/></Object>{}</Scene>)",
                                                  objects));
        Scene::Load("Test");
    }

    static Pixel PixelAt(float x, float y) { return PixelAt(Rendering::Screenshot(), x, y); }
    // Taking the picture as a parameter lets many positions be read from one drawing.
    static Pixel PixelAt(const Bitmap& picture, float x, float y) {
        const Vec3 point = Camera::Main()->WorldToScreen({x, y, 0});
        // Screen positions count upwards from the bottom and bitmap rows downwards from the top,
        // hence the subtraction. The margin skips the bar at the left of a wide window.
        return picture.At(Truncate(point.x) + Screen::Margin(), Screen::Height() - Truncate(point.y));
    }
};

TEST_F(RenderingTest, DrawsByLayerThenOrderThenNearnessAndKeepsGroupsTogether) {
    // In every case {0} is red and must win. A higher layer beats order 9, a higher order beats
    // being nearer, and a smaller z beats a larger one. The 9 inside a sorting group counts only
    // within that group, so the later red object covers it. In the last case blue is on a layer
    // outside the camera's culling mask and is not drawn.
    const char* const redOverBlue[] = {
        R"(<Object><SpriteRenderer {0} sortingLayer="1"/></Object><Object><SpriteRenderer {1} sortingOrder="9"/></Object>)",
        R"(<Object position="0 0 5"><SpriteRenderer {0} sortingOrder="1"/></Object><Object><SpriteRenderer {1}/></Object>)",
        R"(<Object position="0 0 -1"><SpriteRenderer {0}/></Object><Object><SpriteRenderer {1}/></Object>)",
        R"(<Object><SortingGroup/><Object><SpriteRenderer {1} sortingOrder="9"/></Object></Object>
           <Object><SpriteRenderer {0}/></Object>)",
        R"(<Object><SpriteRenderer {0}/></Object><Object layer="Stage"><SpriteRenderer {1}/></Object>)",
    };
    for (std::size_t index = 0; index < std::size(redOverBlue); ++index) {
        RestartEngine();
        // The format string is picked at run time, so fmt cannot check it while compiling and
        // needs fmt::runtime.
        Show(fmt::format(fmt::runtime(redOverBlue[index]), R"(sprite="square" color="#ff0000")",
                         R"(sprite="square" color="#0000ff")"));
        EXPECT_EQ(PixelAt(0, 0), kRed) << index;
    }
}

TEST_F(RenderingTest, ShadersAndMirroringChangeThePixels) {
    Show(R"(<Object><SpriteRenderer sprite="flag" flipX="true"/></Object>
            <Object position="2 0"><SpriteRenderer sprite="square" color="#ff0000" shader="Grey"/></Object>
            <Object position="4 0">
              <SpriteRenderer sprite="square" color="#ff0000"/>
              <SpriteRenderer sprite="square" color="#0000ff" shader="Additive"/>
            </Object>)");
    EXPECT_EQ(PixelAt(0.25f, 0.25f), kRed);
    EXPECT_EQ(PixelAt(-0.25f, 0.25f), kBlue);
    // Grey weighs red by about 0.299, and 0.299 * 255 is 76.
    EXPECT_EQ(PixelAt(2, 0), (Pixel{76, 76, 76, 255}));
    // Adding blue to the red beneath gives magenta, where normal blending would leave blue.
    EXPECT_EQ(PixelAt(4, 0), (Pixel{255, 0, 255, 255}));
}

TEST_F(RenderingTest, AMaterialTintsTheSpritesThatShareItInOneBatchAndACopyOnlyItsOwn) {
    WriteAsset("Yellow.xml", R"(<Material><colors><Entry key="_Color" value="#ffff00"/></colors>
                                <floats><Entry key="_Glow" value="0.5"/></floats></Material>)");
    Show(R"(<Object><SpriteRenderer sprite="square" material="Yellow"/></Object>
            <Object name="copy" position="2 0"><SpriteRenderer sprite="square" material="Yellow"/></Object>
            <Object position="4 0"><SpriteRenderer sprite="square" color="#ff00ff" material="Yellow"/></Object>)");
    // Asking a renderer for its material gives it a copy of its own, so the colour set next must
    // not reach the other sprites or the loaded asset.
    Material& own = Scene::Find("copy")->GetComponent<SpriteRenderer>()->GetMaterial();
    own.SetColor("_Color", Color::FromRgba(0x0000ffff));

    EXPECT_EQ(PixelAt(0, 0), (Pixel{255, 255, 0, 255}));
    EXPECT_EQ(PixelAt(2, 0), kBlue);
    // Magenta times yellow leaves just the red they share.
    EXPECT_EQ(PixelAt(4, 0), kRed);
    EXPECT_EQ(Rendering::Stats().drawCalls, 1);
    EXPECT_EQ(own.GetFloat("_Glow"), 0.5f);
    EXPECT_EQ(Resources::Load<Material>("Yellow")->GetColor("_Color"), Color::FromRgba(0xffff00ff));
    EXPECT_EQ(own.GetColor("_Missing"), Color::White());
}

TEST_F(RenderingTest, AThousandSpritesAreOneDrawCall) {
    Show(R"(<Object name="one"><SpriteRenderer sprite="flag"/><WorldText text="Hi"/></Object>)");
    for (int copy = 1; copy < 1000; ++copy) {
        // With the original this makes 1000 objects, each with a sprite and a text, so text and
        // sprites have to share the batch too.
        Instantiate(*Scene::Find("one"))->SetLocalScale(Vec3(static_cast<float>(copy) / 2000));
    }
    Rendering::Screenshot();
    EXPECT_EQ(Rendering::Stats().drawCalls, 1);
}

TEST_F(RenderingTest, StaysSharpAfterAResizeAndGivesAWideWindowBars) {
    Show(R"(<Object><SpriteRenderer sprite="flag"/></Object>)");
    Rendering::Screenshot();
    Platform::Current().screenSize = {1280, 1920};
    const Bitmap picture = Rendering::Screenshot();
    // The picture area is 1080 wide with a bar of 100 on either side, so its middle lies between
    // columns 639 and 640. Row 940 is 20 above the middle, in the half of the flag that has red.
    EXPECT_EQ(picture.At(639, 940), kRed);
    EXPECT_EQ(picture.At(640, 940), kBlue);
    EXPECT_NE(picture.At(99, 0), kBlack);
    EXPECT_EQ(picture.At(100, 0), kBlack);
}

TEST_F(RenderingTest, ACameraIsCapturedUprightAndSurvivesPng) {
    Show(R"(<Object><SpriteRenderer sprite="flag"/></Object>)");
    const Ref<Camera> camera = SceneObject::Create("portrait")->AddComponent<Camera>();
    // Half the view's height is 0.5, so the texture shows one world unit from bottom to top.
    camera->orthographicSize = 0.5f;
    camera->targetTexture = std::make_shared<Texture>(Bitmap(8, 8));
    Rendering::Capture(*camera);

    const Texture copy(Bitmap::Decode(camera->targetTexture->Pixels().EncodePng()).value());
    // GetPixel counts rows from the bottom: row 6 of 8 is in the upper half, where the flag's left
    // side is red, and row 1 is in the lower half.
    EXPECT_EQ(Pixel::From(copy.GetPixel(1, 6)), kRed);
    EXPECT_EQ(Pixel::From(copy.GetPixel(1, 1)), kBlue);
}

TEST_F(RenderingTest, ALineRepeatsItsSpriteAndATrailFadesAway) {
    // An end width and end alpha of 1 keep the trail whole until it expires, so its pixel can be
    // compared with pure white.
    Show(R"(<Object><LineRenderer points="0 2, 4 2" width="1" sprite="flag" tileLength="1" offset="0.5"/></Object>
            <Object name="comet"><TrailRenderer width="1" time="0.5" endWidth="1" endAlpha="1"/></Object>)");
    // With tiles of length 1 and an offset of 0.5, x = 2.75 falls a quarter into a tile, on red,
    // and x = 3.25 three quarters in, on blue.
    EXPECT_EQ(PixelAt(2.75f, 2.25f), kRed);
    EXPECT_EQ(PixelAt(3.25f, 2.25f), kBlue);
    for (int step = 0; step < 4; ++step) {
        Scene::Find("comet")->Translate({1, 0, 0});
        RunFrames();
    }
    EXPECT_EQ(PixelAt(2.5f, 0), kWhite);
    // The trail lasts 0.5 seconds, so after 0.6 nothing of it is left even at its newest end.
    RunSeconds(0.6f);
    EXPECT_EQ(PixelAt(2.5f, 0), kBlack);
}

TEST_F(RenderingTest, ALinesMaterialRunsItsSpriteAlongItAndSendsARippleAfter) {
    WriteAsset("Beam.xml", R"(<Material><floats><Entry key="_UvMoveSpeed" value="0.25"/></floats></Material>)");
    Show(R"(<Object><LineRenderer points="0 2, 4 2" width="1" sprite="flag" tileLength="1" offset="0.5"
                                  material="Beam"/></Object>
            <Object name="band"><LineRenderer points="-4 -2, 4 -2" width="2" sprite="square" color="#0000ff"
                                              material="Beam"/></Object>)");
    // Just outside the band's edge, and inside where a crest swells it.
    const auto swollen = [] {
        const Bitmap picture = Rendering::Screenshot();
        std::vector<bool> lit;
        for (float x = -3.9f; x < 4; x += 0.05f) {
            // The band is 2 wide around y = -2 and ends at y = -1. The sample at -0.94 is 0.06
            // beyond that edge and lit only where the line has swollen.
            lit.push_back(PixelAt(picture, x, -2 + 1.06f) != kBlack);
        }
        return lit;
    };
    // The band is pure blue, so any red in its middle comes from the ripple.
    const auto shine = [] { return PixelAt(0, -2).r; };
    EXPECT_EQ(PixelAt(2.75f, 2.25f), kRed);
    EXPECT_THAT(swollen(), testing::Each(false));
    EXPECT_EQ(shine(), 0);

    RunSeconds(2);
    // Two seconds at a speed of 0.25 move the sprite by half a tile, which swaps red and blue.
    EXPECT_EQ(PixelAt(2.75f, 2.25f), kBlue);
    EXPECT_EQ(PixelAt(2.25f, 2.25f), kRed);
    // The wave is set on the band's own copy of the material, and the draw call count below shows
    // that the two lines still share a batch.
    Scene::Find("band")->GetComponent<LineRenderer>()->GetMaterial().SetFloat(Material::kWaveSpeed, 3);
    const std::vector<bool> before = swollen();
    EXPECT_THAT(before, testing::Contains(true));
    EXPECT_THAT(before, testing::Contains(false));
    EXPECT_EQ(Rendering::Stats().drawCalls, 1);
    RunSeconds(0.5f);
    EXPECT_NE(swollen(), before);
    std::set<int> shades;
    for (int step = 0; step < 20; ++step) {
        RunSeconds(0.1f);
        shades.insert(shine());
    }
    // More than four different shades mean that the brightness changes gradually and does not just
    // switch between two values.
    EXPECT_GT(shades.size(), 4u);
}

TEST_F(RenderingTest, ParticlesWaitEmitDieAndReplayOnActivation) {
    Show(
        R"(<Object><ParticleSystem delay="0.5" burst="5" rate="10" duration="1" lifetime="2..3" speed="0"/></Object>)");
    const Ref<ParticleSystem> system = Scene::FindComponent<ParticleSystem>();
    RunSeconds(0.4f);
    EXPECT_EQ(system->ParticleCount(), 0);
    RunSeconds(1.5f);
    // Emission runs from 0.5 to 1.5 seconds, giving the burst of 5 plus about 10 more. At 1.9
    // seconds none has died yet, as the first can expire at 2.5 at the earliest.
    EXPECT_NEAR(system->ParticleCount(), 15, 1);
    EXPECT_EQ(PixelAt(0, 0), kWhite);
    // The last particle is born by 1.5 seconds and lives at most 3, so by 4.9 seconds the system
    // has run out.
    RunSeconds(3);
    EXPECT_FALSE(system->IsPlaying());

    system->Owner().SetActive(false);
    system->Owner().SetActive(true);
    RunSeconds(0.55f);
    // Only 0.05 seconds have passed since the delay ended, too little for the rate of 10 a second
    // to add one to the burst.
    EXPECT_EQ(system->ParticleCount(), 5);
}

}  // namespace
}  // namespace engine
