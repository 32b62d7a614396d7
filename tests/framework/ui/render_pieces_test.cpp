#include "engine/reflect/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/gizmos.h"
#include "engine/render/rendering.h"
#include "framework/ui/render/gif_play.h"
#include "framework/ui/render/gizmo_markers.h"
#include "framework/ui/render/uv_move.h"
#include "framework/ui/ui_types.h"
#include "support/engine_test.h"

namespace Zanvo {
namespace {

using namespace std::string_literals;

/// One pixel, red, then green, then blue.
std::string ThreeFrames() {
    std::string gif = "GIF89a\x01\x00\x01\x00\x81\x00\x00"s + "\xff\x00\x00\x00\xff\x00\x00\x00\xff\x00\x00\x00"s;
    for (const char code : {'\x44', '\x4c', '\x54'}) {
        gif += "\x21\xf9\x04\x00\x0a\x00\x00\x00"s;
        gif += "\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00"s;
        gif += "\x02\x02"s + code + "\x01\x00"s;
    }
    return gif + "\x3b";
}

struct RenderPieces : EngineTest {
    RenderPieces() {
        RegisterUITypes(TypeRegistry::Current());
        WriteAsset("GIFImg/colours.gif", ThreeFrames());
    }

    /// The colour that the image shows, as one letter.
    char Shown() const {
        if (!image->texture) {
            return '-';
        }
        const Color color = image->texture->GetPixel(0, 0);
        return color.r == 1 ? 'r' : color.g == 1 ? 'g' : 'b';
    }

    /// Starts the player, and waits till the middle of its first frame.
    void Begin() { RunFrames(4); }

    /// What is shown in each tenth of a second.
    std::string Watch(int tenths) {
        std::string seen;
        for (int tenth = 0; tenth < tenths; ++tenth) {
            seen += Shown();
            RunFrames(6);
        }
        return seen;
    }

    Ref<GIFPlay> Player(PLAYSTATE state, int framesPerSecond = 10) {
        return image->Owner().AddComponent<GIFPlay>([&](GIFPlay& player) {
            player.image = image;
            player.state = state;
            player.frameCount = framesPerSecond;
            player.gifFileName = "GIFImg/colours";
        });
    }

    Ref<ui::RawImage> image = SceneObject::Create("Film")->AddComponent<ui::RawImage>();
};

TEST_F(RenderPieces, ALoopGoesRoundAndOnceShowsEveryFrame) {
    const Ref<GIFPlay> looping = Player(PLAYSTATE::LOOP);
    Begin();
    EXPECT_EQ(looping->FrameCount(), 3);
    EXPECT_EQ(Watch(7), "rgbrgbr");
    DestroyNow(looping);

    const Ref<GIFPlay> once = Player(PLAYSTATE::ONCE);
    Begin();
    EXPECT_EQ(Watch(5), "rgbbb");
    EXPECT_FALSE(once->IsPlayer());
    EXPECT_EQ(once->FrameIndex(), 0);
    DestroyNow(once);

    Player(PLAYSTATE::LOOP, 0);
    Begin();
    EXPECT_EQ(Watch(15), std::string(15, 'r')) << "no frames a second hold the first";
}

TEST_F(RenderPieces, ASecondPlayChangesNothingAndAPauseKeepsThePlace) {
    const Ref<GIFPlay> player = Player(PLAYSTATE::LOOP);
    Begin();
    player->Play();
    EXPECT_EQ(Watch(2), "rg");
    player->Pause();
    EXPECT_EQ(Watch(2), "bb");
    player->Play();
    EXPECT_EQ(Watch(2), "rg");
    player->Stop();
    player->Play();
    EXPECT_EQ(Shown(), 'r');
}

TEST_F(RenderPieces, AMissingOrDamagedFilePlaysNothing) {
    WriteAsset("GIFImg/broken.gif", ThreeFrames().substr(0, 40));
    for (const char* name : {"GIFImg/none", "GIFImg/broken"}) {
        const Ref<GIFPlay> player = Player(PLAYSTATE::LOOP);
        player->gifFileName = name;
        RunFrames();
        player->Play();
        EXPECT_FALSE(player->IsPlayer()) << name;
        EXPECT_EQ(Shown(), '-');
        DestroyNow(player);
    }
    GifDecoder decoder;
    EXPECT_FALSE(decoder.Load("GIF89a\xff\xff\xff\xff\x81\x00\x00"s + std::string(12, '\0'), true)) << "too large";
}

TEST_F(RenderPieces, MarkersShowWhereTheirObjectsAre) {
    Platform::Current().screenSize = {90, 160};
    SceneObject::Create("Camera")->AddComponent<Camera>()->Owner().tag = "MainCamera";
    const Ref<SceneObject> marker = SceneObject::Create("Marker");
    marker->AddComponent<GizmosSphere>()->color = {1, 0, 0};
    marker->AddComponent<GizmoView>();
    const Bitmap picture = Rendering::Screenshot();
    EXPECT_EQ(picture.At(45, 80), (Pixel{255, 0, 0, 255}));
    EXPECT_NE(picture.At(2, 2), (Pixel{255, 0, 0, 255}));
}

TEST_F(RenderPieces, AScrollingPictureShiftsItsRepeats) {
    Platform::Current().screenSize = {90, 160};
    SceneObject::Create("Camera")->AddComponent<Camera>()->Owner().tag = "MainCamera";
    Bitmap halves(200, 100, Pixel::From({1, 0, 0}));
    for (int y = 0; y < 100; ++y) {
        std::fill_n(&halves.At(100, y), 100, Pixel::From({0, 0, 1}));
    }
    Sprite picture(std::make_shared<Texture>(std::move(halves)));
    const Ref<SpriteRenderer> belt = SceneObject::Create("Belt")->AddComponent<SpriteRenderer>();
    belt->sprite = &picture;
    belt->tiled = true;
    belt->size = Vec2(2, 1);
    const auto leftQuarter = [] { return Rendering::Screenshot().At(37, 80); };
    EXPECT_EQ(leftQuarter(), Pixel::From({1, 0, 0}));

    Material shared;
    const auto drawingWith = [&](std::string name) {
        const Ref<SpriteRenderer> renderer = SceneObject::Create(name)->AddComponent<SpriteRenderer>();
        renderer->sharedMaterial = &shared;
        return renderer;
    };
    belt->sharedMaterial = &shared;
    const Ref<SpriteRenderer> other = drawingWith("Other");
    const Ref<SpriteRenderer> own = drawingWith("Own");
    belt->Owner().AddComponent<UVMove>()->speed = {1, 0};
    own->Owner().AddComponent<UVMove>([](UVMove& move) {
        move.speed = {0, 4};
        move.sharedMaterial = false;
    });
    RunSeconds(0.5f);
    EXPECT_NEAR(shared.GetTextureOffset(Material::kMainTex).x, 0.5f, 0.02f);
    EXPECT_EQ(leftQuarter(), Pixel::From({0, 0, 1}));
    EXPECT_EQ(other->sharedMaterial, &shared) << "it scrolls along with the belt";
    EXPECT_EQ(shared.GetTextureOffset(Material::kMainTex).y, 0) << "a copy scrolls alone";
    ASSERT_NE(own->sharedMaterial, &shared);
    EXPECT_NEAR(own->sharedMaterial->GetTextureOffset(Material::kMainTex).y, 2, 0.1f);
}

}  // namespace
}  // namespace Zanvo
