/*
 * Tests the tile-linking game on small boards written as text, and the boost that its wins earn.
 * Board turns the text into a LinkHelper, and Corners turns a found path back into text, so a case
 * compares two strings. Points are (column, row) counted from 1, and a path may also run through
 * the empty ring around the board, at 0 and 5.
 */
#include "shop/boosts/buff_controller.h"
#include "shop/linkgame/link_helper.h"
#include "shop/linkgame/link_rewards.h"
#include "shop/shop_test.h"

namespace fendrake::LinkGame {
namespace {

using LinkGameTest = ShopTest;

/// From rows of digits, with a dot for an empty cell.
LinkHelper Board(std::string rows) {
    // The spaces only part the rows for the reader; without them, the position in the text is the
    // tile's index.
    std::erase(rows, ' ');
    LinkHelper board;
    for (int index = 0; index < LinkHelper::kTileCount; ++index) {
        board.At(LinkHelper::GetPointByIndex(index)) = rows.at(index) == '.' ? 0 : rows[index] - '0';
    }
    return board;
}

std::string Corners(const std::optional<Path>& path) {
    // Each line starts where the one before it ended, so the first start and then each end name
    // every corner once.
    std::string text = path ? path->front().a.ToString() : "none";
    for (const Line& line : path.value_or(Path())) {
        text += line.b.ToString();
    }
    return text;
}

TEST_F(LinkGameTest, LinksTurnAtMostTwiceAndPreferAboveThenLeft) {
    // Two equal tiles link through empty cells with at most two turns. In the third case both
    // corners are free and the upper one, (3,1), wins; in the fourth a 2 stands in that row, so
    // the path goes by (1,3). The first "none" would need three turns around the outside, the
    // second is walled in, the third has unequal tiles and the last gives the same cell twice.
    const struct {
        const char* rows;
        Point from;
        Point to;
        const char* corners;
    } cases[] = {
        {"2222 2112 2222 2222", {2, 2}, {3, 2}, "(2,2)(3,2)"},
        {"2222 1..1 2222 2222", {4, 2}, {1, 2}, "(4,2)(1,2)"},
        {"1... .... ..1. ....", {1, 1}, {3, 3}, "(1,1)(3,1)(3,3)"},
        {"12.. .... ..1. ....", {1, 1}, {3, 3}, "(1,1)(1,3)(3,3)"},
        {"1221 2222 2222 2222", {1, 1}, {4, 1}, "(1,1)(1,0)(4,0)(4,1)"},
        {"2222 2222 2222 1221", {1, 4}, {4, 4}, "(1,4)(1,5)(4,5)(4,4)"},
        {".... .1.. .2.. .1..", {2, 2}, {2, 4}, "(2,2)(1,2)(1,4)(2,4)"},
        {".... 21.. .2.. .1..", {2, 2}, {2, 4}, "(2,2)(3,2)(3,4)(2,4)"},
        {"1222 .... 2221 ....", {1, 1}, {4, 3}, "(1,1)(1,2)(4,2)(4,3)"},
        {"1222 2222 2222 2221", {1, 1}, {4, 4}, "none"},
        {"2222 2122 2212 2222", {2, 2}, {3, 3}, "none"},
        {"12.. .... .... ....", {1, 1}, {2, 1}, "none"},
        {"1... .... .... ....", {1, 1}, {1, 1}, "none"},
    };
    for (const auto& [rows, from, to, corners] : cases) {
        EXPECT_EQ(Corners(Board(rows).checkLink(from, to)), corners) << rows;
    }
}

TEST_F(LinkGameTest, ShufflingRevivesADeadBoardWithTheSameTiles) {
    EXPECT_EQ(Corners(Board("3.2. 11.. 2... ....").CheckIsAnyLink()), "(1,2)(2,2)");

    // Each 1 can leave only on the sides away from the other, so going around takes three turns,
    // and the same holds for the 2s.
    LinkHelper board = Board("12.. 21.. .... ....");
    ASSERT_FALSE(board.CheckIsAnyLink());
    // One shuffle may leave another dead board, so it is repeated, with a limit that keeps a fault
    // from hanging the test.
    for (int shuffles = 0; shuffles < 100 && !board.CheckIsAnyLink(); ++shuffles) {
        board.RandomPos();
    }
    EXPECT_TRUE(board.CheckIsAnyLink());
    EXPECT_THAT(board.GetAllPoint(), testing::UnorderedElementsAre(1, 1, 2, 2));
}

TEST_F(LinkGameTest, TheThirdWinStartsTheBoost) {
    GainEnergy();
    GainEnergy();
    EXPECT_FALSE(BuffController::Ins().HasBuff(BuffId::kLinkWin));
    GainEnergy();
    EXPECT_TRUE(BuffController::Ins().HasBuff(BuffId::kLinkWin));
    EXPECT_EQ(Game().EnergyCount, 0);
}

TEST_F(LinkGameTest, TheHeartBoostMultipliesThePayoutAndMakesOneWinEnough) {
    // This snack is not selling, so it must add nothing to the payout.
    Place(5);
    const double earning =
        Place(2, Element::State::Selling).Vo()->sanckEarning + Place(3, Element::State::Selling).Vo()->sanckEarning;
    EXPECT_DOUBLE_EQ(Payout(), earning);

    BuffController::Ins().AddBuff(BuffId::kHeart);
    EXPECT_DOUBLE_EQ(Payout(), earning * GetRow<BuffVauleCfg>(BuffId::kHeart)->Vaule);
    GainEnergy();
    EXPECT_TRUE(BuffController::Ins().HasBuff(BuffId::kLinkWin));
}

}  // namespace
}  // namespace fendrake::LinkGame
