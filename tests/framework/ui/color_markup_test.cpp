/*
 * Checks colour arithmetic in HSV and by channel, then the text that markup wraps around a value.
 * Colours that pass through HSV are compared with a tolerance, the others exactly.
 */
#include <gmock/gmock.h>

#include "framework/ui/markup/markup.h"
#include "framework/ui/render/color_util.h"

namespace Zanvo {
namespace {

using namespace ColorUtil;
using MarkupExtension::ToMarkup;

MATCHER_P(LooksLike, expected, "") {
    const Color off = arg - expected;
    return std::abs(off.r) + std::abs(off.g) + std::abs(off.b) + std::abs(off.a) < 1e-5f;
}

TEST(ColorUtil, HsvKeepsEveryHue) {
    // Starting sorted lets next_permutation visit all six orders, one for each sixth of the hue
    // circle. The factor 2 counts as 1, so each colour must survive the trip through HSV.
    std::array channels{0.1f, 0.5f, 0.9f};
    do {
        const Color color{channels[0], channels[1], channels[2]};
        EXPECT_THAT(LerpHsv(Color::Black(), color, 2), LooksLike(color));
    } while (std::ranges::next_permutation(channels).found);
}

TEST(ColorUtil, TheHueNeverCrossesItsSeamAndAlphaIsLost) {
    const Color red{1, 0, 0, 0.2f};
    EXPECT_THAT(LerpHsv(red, {0, 0, 1, 0.2f}, 0.5f), LooksLike(Color{0, 1, 0}));
    // Magenta's hue is 5/6, and a fifth of that is 1/6, yellow; the short way round would stay
    // near red.
    EXPECT_THAT(LerpHsv(red, {1, 0, 1}, 0.2f), LooksLike(Color{1, 1, 0}));
    EXPECT_THAT(MoveTowardsHsv(red, {0, 0, 0.9f}, 0.5f), LooksLike(Color{0, 0.9f, 0.9f}));
}

TEST(ColorUtil, ChannelByChannel) {
    const Color color{0, 0.5f, 1, 0.25f};
    EXPECT_EQ(ColorUtil::MoveTowards(color, {1, 0.6f, 0, 1}, 0.25f), (Color{0.25f, 0.6f, 0.75f, 0.5f}));
    // Red and alpha have crossed bounds, and the smaller one wins.
    EXPECT_EQ(ColorUtil::Clamp(color, {0.8f, 0, 0, 1}, {0.2f, 1, 0.7f, 0.5f}), (Color{0.2f, 0.5f, 0.7f, 0.5f}));
    EXPECT_EQ(ComplementaryColour(color, false), (Color{1, 0.5f, 0, 0.25f}));
    // 1.5 * 255 is cut to 382, which takes three digits, 17e.
    EXPECT_EQ(ColorToHtml({1.5f, 0.5f, 0, 1}), "#17e7f00ff");
}

TEST(Markup, NestsFromTheInsideOut) {
    EXPECT_EQ(ToMarkup("T", Markup::Blod, Markup::Yellow), "<color=#ffea04ff><b>T</b></color>");
    EXPECT_EQ(ToMarkup(1.5f, Color{0.5f, 0.5f, 0.5f}), "<color=#7f7f7fff>1.5</color>");
    EXPECT_EQ(ToMarkup(true, Markup::Size(-3), Markup::Material(-1)), "<material=0><size=1>True</size></material>");
    // A quad given by number keeps its negative size; one given by name raises it to 0.
    EXPECT_EQ(Markup::Quad(-2, -5, 0.5f, 0, 2, 1).leftMark, "<quad material=0 size=-5 x=0.5 y=0 width=2 height=1>");
    EXPECT_EQ(Markup::Quad("coin", -5, 0, 0, 1, 1).leftMark, "<quad name=coin size=0 x=0 y=0 width=1 height=1>");
}

}  // namespace
}  // namespace Zanvo
