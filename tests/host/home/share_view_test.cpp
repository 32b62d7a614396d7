#include "home/screens/share/share_view.h"

#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace fendrake {
namespace {

constexpr Pixel kPhoto{255, 255, 255, 255};
constexpr Pixel kLogo{255, 0, 0, 255};

/// Each row of the 4 x 2 photo, bottom first, as "." for the photo and "x" for the logo.
std::string Rows(const Texture& photo) {
    std::string rows;
    for (int y = 0; y < photo.Height(); ++y) {
        for (int x = 0; x < photo.Width(); ++x) {
            rows += Pixel::From(photo.GetPixel(x, y)) == kLogo ? 'x' : '.';
        }
        rows += y + 1 < photo.Height() ? " " : "";
    }
    return rows;
}

TEST(ShareViewStamp, IsCutToThePhotoOnEverySide) {
    struct Case {
        int width, height, x, y;
        const char* expected;
    };
    const Case cases[] = {
        {2, 1, 2, 0, "..xx ...."},    // in the bottom right corner, as the logo goes
        {6, 1, -2, 0, "xxxx ...."},   // wider than the photo
        {3, 3, 3, 1, ".... ...x"},    // over the top right corner
        {2, 2, -1, -1, "x... ...."},  // over the bottom left corner
        {2, 2, 9, 0, ".... ...."},    // beside it
    };
    for (const Case& stamp : cases) {
        Texture photo(Bitmap(4, 2, kPhoto));
        ShareView::TextureCombin(photo, Texture(Bitmap(stamp.width, stamp.height, kLogo)), stamp.x, stamp.y);
        EXPECT_EQ(Rows(photo), stamp.expected) << stamp.x << "," << stamp.y;
    }
}

TEST(ShareViewStamp, BlendsByTheLogosOpacity) {
    Texture photo(Bitmap(1, 1, Pixel{0, 0, 0, 255}));
    ShareView::TextureCombin(photo, Texture(Bitmap(1, 1, Pixel{255, 255, 255, 128})), 0, 0);
    const Color mixed = photo.GetPixel(0, 0);
    EXPECT_NEAR(mixed.r, 0.5f, 0.01f);
    EXPECT_EQ(mixed.a, 1);
}

}  // namespace
}  // namespace fendrake
