/*
 * Checks how a text block wraps, shrinks, counts characters and picks fonts. Each test calls Set
 * with a text, a style and a size to fit, then reads the results back from the one block of the
 * fixture, so every reading belongs to the latest Set.
 */
#include "engine/text/text_block.h"

#include "engine/assets/resources.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class TextBlockTest : public EngineTest {
protected:
    // Size and minSize are equal, so the text cannot shrink and has to wrap. With a line height of
    // 1 each line is 40 high, which makes a height of 120 three lines.
    int LinesOf(std::string_view text, float width) {
        block.Set(text, {.size = 40, .minSize = 40, .wrap = true, .lineHeight = 1}, {width, 0});
        return RoundAwayFromZero(block.Extent().y / 40);
    }

    TextBlock block;
};

TEST_F(TextBlockTest, WrapsAtSpacesAndBetweenIdeographsButNotBeforePunctuation) {
    EXPECT_EQ(LinesOf("merge two snacks", 1000), 1);
    EXPECT_EQ(LinesOf("merge two snacks", 250), 2);
    EXPECT_EQ(LinesOf("merge\n\ntwo", 1000), 3);
    // Three ideographs, each 40 wide, take 120 of the 125.
    EXPECT_EQ(LinesOf("合成两个零食", 125), 2);
    // The comma would have to begin the second line, so 吧 moves down with it: 合成, then 吧，零, then
    // 食.
    EXPECT_EQ(LinesOf("合成吧，零食", 125), 3);
}

// With room for the name only, its number goes alone to the next line, or takes the name's end along.
TEST_F(TextBlockTest, ANoBreakSpaceHoldsANameAndItsNumberTogether) {
    for (const std::string_view name : {"Soda Pump", "蜂蜜磁铁"}) {
        block.Set(name, {.size = 40}, {});
        const float width = block.Extent().x;
        EXPECT_EQ(LinesOf(fmt::format("{} III", name), width + 1), 2);
        EXPECT_FLOAT_EQ(block.Extent().x, width);
        EXPECT_EQ(LinesOf(fmt::format("{}\u00a0III", name), width + 1), 2);
        EXPECT_LT(block.Extent().x, width) << name;
    }
}

TEST_F(TextBlockTest, ShrinksToFitAndOwnsUpWhenItCannot) {
    block.Set("Strawberry", {.size = 80}, {300, 100});
    EXPECT_LT(block.FittedSize(), 80);
    EXPECT_FALSE(block.Overflows());
    // Shrinking stops at 30 although the word is still too wide, and Overflows reports that.
    block.Set("Strawberry", {.size = 80}, {100, 100});
    EXPECT_EQ(block.FittedSize(), 30);
    EXPECT_TRUE(block.Overflows());
    // Only the room differed between the two calls, so the shaped text was used again.
    EXPECT_EQ(TextBlock::ShapingCount(), 1);
}

TEST_F(TextBlockTest, CountsCharactersWithoutTagsAndFindsMissingGlyphs) {
    // Two ideographs, two spaces, the three characters of 1<2 and the sign make 8. A < that opens
    // no tag counts as text.
    block.Set("<b><color=#ff0000>饼干</color></b> 1<2 ×", {}, {});
    EXPECT_EQ(block.CharacterCount(), 8);
    EXPECT_FALSE(block.LacksGlyphs());
    block.Set("\U0001F36A \xff", {}, {});
    EXPECT_TRUE(block.LacksGlyphs());
}

TEST_F(TextBlockTest, AChosenFontSetsWhatItHasAndLeavesTheRestToTheGamesOwn) {
    WriteAsset("Fonts/Code.xml", R"(<Font family="M PLUS 1 Code"/>)");
    WriteAsset("Fonts/Missing.xml", R"(<Font family="No Such Typeface"/>)");
    const Ref<Font> code = Resources::Load<Font>("Fonts/Code");
    const Ref<Font> missing = Resources::Load<Font>("Fonts/Missing");
    const auto width = [&](std::string_view text, Ref<Font> font) {
        block.Set(text, {.size = 40, .font = font}, {});
        return block.Extent().x;
    };
    EXPECT_FLOAT_EQ(width("iiii", code), width("MMMM", code)) << "its letters are all as wide";
    EXPECT_LT(width("iiii", {}), width("iiii", code)) << "the font alone changed";
    EXPECT_EQ(missing->Face(), Fonts::kGameFace);
    EXPECT_EQ(width("iiii", missing), width("iiii", {}));
    block.Set("饼干 iiii", {.font = code}, {});
    EXPECT_FALSE(block.LacksGlyphs());
}

}  // namespace
}  // namespace engine
