/*
 * Covers the numeric helpers: a chance that grows with each failure, an identifier generator, big
 * number formatting and arithmetic, and screen ratios. The chance and identifier tests run on the
 * engine fixture, and one of them sets its clock to make time-based identifiers predictable. The
 * rest compare fixed inputs with literal results.
 */
#include <thread>

#include "framework/core/maths/aspect_ratio.h"
#include "framework/core/maths/big_integer.h"
#include "framework/core/maths/big_number.h"
#include "framework/core/maths/id_creator.h"
#include "framework/core/maths/prd.h"
#include "support/engine_test.h"

namespace Zanvo {
namespace {

using PRDTest = EngineTest;
using IdCreatorTest = EngineTest;

TEST_F(PRDTest, FindsItsIncrement) {
    // A step of 0.5 succeeds at the first try half the time and otherwise at the second, so 1.5
    // tries on average give a rate of 1 / 1.5 = 2/3.
    EXPECT_FLOAT_EQ(PRD::CalcPFromC(0.5f), 2.0f / 3);
    EXPECT_EQ(PRD::CalcPFromC(0), 0);
    // In each row kMax is the whole part of 1 / c, for example 1 / 0.3125 = 3.2, giving 3.
    for (const auto& [target, c, kMax] :
         {std::tuple{0.5f, 0.3125f, 3}, {0.25f, 0.0859375f, 11}, {0.75f, 0.859375f, 1}}) {
        EXPECT_EQ(PRD(target).c, c);
        EXPECT_EQ(PRD(target).kMax, kMax);
    }
    EXPECT_EQ(PRD(7).c, PRD(1).c);
    EXPECT_LT(PRD::CalcCFromP(0, 0), 1e-6);
}

TEST_F(PRDTest, TheChanceGrowsUntilASuccessOrTheLimit) {
    PRD chance(0.5f);
    int successes = 0;
    for (int attempt = 0; attempt < 4000; ++attempt) {
        const int before = chance.k;
        const bool success = chance.Check();
        // k returns to 1 after a success and also after a failure at 2, so a cycle has at most two
        // tries.
        ASSERT_EQ(chance.k, !success && before == 1 ? 2 : 1);
        successes += success;
    }
    // The tries succeed with 0.3125 and then 0.625. A cycle succeeds with 1 - 0.6875 * 0.375 =
    // 0.742 and takes 1.6875 tries on average, which gives 0.44.
    EXPECT_NEAR(successes / 4000.0, 0.44, 0.03);
}

TEST_F(IdCreatorTest, AFullIndexBorrowsTheNextTimeCount) {
    clock->Set(DateTime::UnixEpoch() + std::chrono::seconds(7500));
    IdCreator creator(1500, 1);
    // The lowest bit is the index, the next ten hold the creator's number and the time sits above.
    // 1500 does not fit ten bits and is stored as 1500 - 1024 = 476. One index bit allows two
    // identifiers per time count, so the third moves on to time 8.
    const auto id = [](int time, int index) { return time << 11 | 476 << 1 | index; };
    EXPECT_THAT((std::array{creator.Create(), creator.Create(), creator.Create()}),
                testing::ElementsAre(id(7, 0), id(7, 1), id(8, 0)));
    clock->Advance(std::chrono::seconds(3000));
    EXPECT_EQ(creator.Create(), id(10, 0));
}

TEST_F(IdCreatorTest, ThreadsNeverShareAnIdentifier) {
    IdCreator& creator = IdCreator::Default();
    std::vector<std::int64_t> ids(40000);
    const auto fill = [&](std::span<std::int64_t> part) {
        std::ranges::generate(part, [&] { return creator.Create(); });
    };
    // Each thread writes its own half of the vector, so the creator is the only thing they share.
    // The join must come before the halves are compared.
    std::thread other(fill, std::span(ids).first(20000));
    fill(std::span(ids).last(20000));
    other.join();
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size());
}

TEST(BigNumber, ShortensWithUnitLetters) {
    EXPECT_EQ(BigNumber::Formart("1234567890", true, 3), "1,234 M");
    // Digits below the unit are cut, not rounded: 1234.56 M shows as 1,234 M.
    EXPECT_EQ(BigNumber::Formart("1234567890", true, 1), "1 G");
    EXPECT_EQ(BigNumber::Formart("12345678", false), "12345 K");
    EXPECT_EQ(BigNumber::Formart("1234567"), "1,234,567 ");
    EXPECT_EQ(BigNumber::Formart("123" + std::string(27, '0'), true, 3), "123 KY");
}

TEST(BigInteger, CutsTowardsZeroAndKeepsItsSign) {
    // Division and remainder fit together, as -3 * 2 - 1 = -7, while the shift rounds down to -4.
    EXPECT_EQ(BigInteger(-7) / 2, -3);
    EXPECT_EQ(BigInteger(-7) % 2, -1);
    EXPECT_EQ(BigInteger(-7) >> 1, -4);
    EXPECT_EQ(BigInteger(UINT64_MAX) + 1, BigInteger(1) << 64);
    EXPECT_THROW(BigInteger(1) / 0, std::domain_error);
    EXPECT_THROW(BigInteger::ToInt16(40000), std::overflow_error);
}

TEST(BigInteger, TextsAndBytes) {
    EXPECT_EQ(BigInteger(" -fF ", 16).ToString(), "-255");
    EXPECT_EQ(BigInteger(-255).ToString(16), "ff");
    // Only the digits are held to the radix.
    for (const auto& [text, radix, number] :
         {std::tuple{" - ", 10, 0}, {"", 10, 0}, {"   ", 0, 0}, {"000", 1, 0}, {"10", 40, 40}, {"-z", 99, -35}}) {
        EXPECT_EQ(BigInteger(text, radix), number) << text;
    }
    // A radix of 0 leaves no valid digit, so even "0" is refused, although blank text passed with
    // the same radix.
    EXPECT_THROW(BigInteger("0", 0), std::out_of_range);
    EXPECT_THROW(BigInteger("1 2"), std::out_of_range);
    EXPECT_THROW(BigInteger("--1"), std::out_of_range);
    EXPECT_THROW(BigInteger("2", 2), std::out_of_range);
    // The leading zero in the last row keeps 0x80000000 apart from its negative, which fills the
    // same eight digits.
    for (const auto& [value, hex] :
         {std::pair{0L, "0"}, {-1L, "FFFFFFFF"}, {-0x80000000L, "80000000"}, {0x80000000L, "080000000"}}) {
        EXPECT_EQ(BigInteger(value).ToHexString(), hex);
    }
    const std::array<std::uint8_t, 4> bytes{0xff, 0xff, 0xff, 0xfe};
    // The bytes are read as two's complement with the highest byte first. Taking just the last two
    // gives a positive 65534, although their top bit is set.
    EXPECT_EQ(BigInteger(bytes), -2);
    EXPECT_EQ(BigInteger(bytes, 2, 2), 0xfffe);
}

TEST(AspectRatio, NamesCommonScreens) {
    EXPECT_EQ(AspectRatio::GetAspectRatio(1920, 1080), Vec2(16, 9));
    EXPECT_EQ(AspectRatio::GetAspectRatio(1280, 1024), Vec2(5, 4));
    EXPECT_EQ(AspectRatio::GetAspectRatio(5, 0), Vec2(0, 0));
}

}  // namespace
}  // namespace Zanvo
