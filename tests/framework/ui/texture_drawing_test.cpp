#include "framework/ui/render/draw_texutre.h"
#include "framework/ui/render/texture_util.h"
#include "support/engine_test.h"

namespace Zanvo {
namespace {

using Pixels = std::set<std::pair<int, int>>;

constexpr Color kInk = Color::Black();

struct TextureDrawing : EngineTest {
    /// The pixels that are not white.
    Pixels Painted() const {
        Pixels painted;
        for (int y = 0; y < canvas.Height(); ++y) {
            for (int x = 0; x < canvas.Width(); ++x) {
                if (canvas.GetPixel(x, y) != Color::White()) {
                    painted.emplace(x, y);
                }
            }
        }
        return painted;
    }

    Texture canvas{Bitmap(10, 10, Pixel::From(Color::White()))};
};

TEST_F(TextureDrawing, ARectanglesOutlineLeavesItsInsideInEitherMode) {
    for (const bool batched : {false, true}) {
        DrawTexutre::Clear(canvas);
        if (batched) {
            DrawTexutre::BenginDraw(canvas);
        }
        DrawTexutre::DrawRectangle(canvas, 2, 3, 4, 4, kInk, 1);
        if (batched) {
            EXPECT_EQ(Painted(), Pixels()) << "nothing reaches the texture before the batch ends";
            DrawTexutre::EndDraw(canvas);
        }
        const Pixels painted = Painted();
        EXPECT_EQ(painted.size(), 12u);
        EXPECT_FALSE(painted.contains({3, 4}) || painted.contains({4, 5}));
        EXPECT_TRUE(painted.contains({2, 3}) && painted.contains({5, 6}));
    }
}

TEST_F(TextureDrawing, LinesStepAlongTheirLongerAxis) {
    const struct {
        int x1, y1, x2, y2;
        Pixels pixels;
    } cases[] = {
        {0, 0, 5, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {2, 4, 2, 0, {{2, 0}, {2, 1}, {2, 2}, {2, 3}}},
        {0, 0, 2, 4, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        {4, 0, 0, 2, {{0, 2}, {1, 1}, {2, 1}, {3, 0}}},
        {3, 3, 3, 3, {}},
    };
    for (const auto& [x1, y1, x2, y2, pixels] : cases) {
        DrawTexutre::Clear(canvas);
        DrawTexutre::DrawLine(canvas, x1, y1, x2, y2, kInk, 1);
        EXPECT_EQ(Painted(), pixels) << x1 << "," << y1 << " to " << x2 << "," << y2;
    }

    DrawTexutre::Clear(canvas);
    const std::vector<Vec2> square{{1, 1}, {5, 1}, {5, 5}, {1, 5}};
    DrawTexutre::DrawPolygon(canvas, kInk, square);
    EXPECT_EQ(Painted().size(), 15u) << "every side, the upright ones too";
}

TEST_F(TextureDrawing, ABatchKeepsWhole255thsOfEachChannel) {
    DrawTexutre::BenginDraw(canvas);
    DrawTexutre::DrawPoint(canvas, 1, 1, Color{0.5f, 0.999f, 0, 1}, 1);
    DrawTexutre::EndDraw(canvas);
    const Pixel pixel = canvas.Pixels().pixels[static_cast<std::size_t>(canvas.Height() - 2) * canvas.Width() + 1];
    EXPECT_EQ(std::tuple(pixel.r, pixel.g, pixel.b, pixel.a), std::tuple(127, 254, 0, 255));
}

TEST_F(TextureDrawing, CirclesAndPointsKeepInsideTheirRadius) {
    DrawTexutre::FillCircle(canvas, 4, 4, 1, kInk);
    EXPECT_EQ(Painted(), (Pixels{{4, 4}}));
    DrawTexutre::DrawCircle(canvas, 4, 4, 3, kInk, 1);
    EXPECT_TRUE(Painted().contains({6, 4}) && !Painted().contains({5, 4}));
    DrawTexutre::DrawPoint(canvas, 9, 9, kInk, 1);
    DrawTexutre::DrawPoint(canvas, 10, 0, kInk, 1);
    EXPECT_TRUE(Painted().contains({9, 9}));
}

TEST_F(TextureDrawing, ABatchWithoutACopyWritesNothing) {
    DrawTexutre::EndDraw(canvas);
    DrawTexutre::BenginDraw(canvas);
    DrawTexutre::BenginDraw(canvas);
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("Batch draw not end"));
    DrawTexutre::Release();
    DrawTexutre::FillRectangle(canvas, 0, 0, 3, 3, kInk);
    DrawTexutre::EndDraw(canvas);
    EXPECT_FALSE(DrawTexutre::BatchDraw());
    EXPECT_EQ(canvas.Width(), 10);
    EXPECT_EQ(Painted(), Pixels());
}

TEST_F(TextureDrawing, ACurvePassesThroughItsPoints) {
    const std::vector<Vec2> points{{0, 0}, {4, 8}, {9, 2}};
    EXPECT_LT(glm::distance(DrawTexutre::CaculateCurrentValue(points, 1, 0), points[1]), 1e-5f);
    EXPECT_LT(glm::distance(DrawTexutre::CaculateCurrentValue(points, 1, 1), points[2]), 1e-5f);
    EXPECT_EQ(DrawTexutre::CaculateCurrentValue(points, 5, 0.5f), points[2]);
    DrawTexutre::DrawCurve(canvas, kInk, 0.1f, 1, points);
    const Pixels painted = Painted();
    EXPECT_TRUE(painted.contains({0, 0}));
    EXPECT_TRUE(std::ranges::any_of(
        painted, [](auto pixel) { return std::abs(pixel.first - 4) + std::abs(pixel.second - 8) <= 1; }));
}

TEST_F(TextureDrawing, TexturesBlendAndLoseTheirBlankBorders) {
    Texture stamp(Bitmap(2, 2, Pixel::From(kInk)));
    TextureUtil::DrawTextureTrans(8, 8, 2, 2, canvas, stamp);
    EXPECT_EQ(Painted(), (Pixels{{8, 8}, {9, 8}, {8, 9}, {9, 9}}));
    TextureUtil::ClearWithColor(stamp, Color::Clear());
    TextureUtil::DrawTextureTrans(0, 0, 2, 2, canvas, stamp);
    EXPECT_EQ(Painted().size(), 4u);
    for (const bool transAlpha : {false, true}) {
        Util::TextureUtil::ClearWithColor(stamp, kInk, transAlpha);
        EXPECT_EQ(stamp.Pixels().pixels, Bitmap(2, 2, Pixel::From(kInk)).pixels) << transAlpha;
        Util::TextureUtil::ClearWithColor(stamp, Color::Clear(), transAlpha);
    }

    Texture blank(Bitmap(6, 6));
    blank.SetPixel(3, 4, kInk);
    const std::shared_ptr<Texture> clipped = TextureUtil::ClipBlank(blank);
    ASSERT_TRUE(clipped);
    EXPECT_EQ(clipped->Width() * clipped->Height(), 1);
    EXPECT_EQ(clipped->GetPixel(0, 0), kInk);
    EXPECT_EQ(TextureUtil::ClipBlank(Texture(Bitmap(6, 6)))->Width(), 6);
}

}  // namespace
}  // namespace Zanvo
