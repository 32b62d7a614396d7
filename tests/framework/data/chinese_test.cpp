/*
 * Checks how amounts are spelled in Chinese numerals and how ideographs are turned into pinyin, by
 * comparing whole strings from tables of edge cases.
 */
#include <gmock/gmock.h>

#include "framework/data/local/chinese_money.h"
#include "framework/data/local/chinese_spell_util.h"

namespace Zanvo {
namespace {

TEST(ChineseMoney, SpellsAmounts) {
    // Digits past the second decimal are cut off, not rounded: 1234.567 ends in 56 hundredths. Yet
    // 0.29 must give 29, although 0.29 * 100 is slightly below 29 in binary. An amount that is too
    // large yields a text instead of an exception.
    const std::pair<double, std::string> cases[] = {
        {0.001, "零元"},         {12, "壹拾贰元"},
        {1.05, "壹元零伍分"},    {0.5, "伍角"},
        {0.29, "贰角玖分"},      {1001, "壹仟零壹元"},
        {10010, "壹万零壹拾元"}, {20000, "贰万元"},
        {-3, "负叁元"},          {1234.567, "壹仟贰佰叁拾肆元伍角陆分"},
        {1e8, "壹亿元"},         {100010001.01, "壹亿零壹万零壹元零壹分"},
        {1e16, "壹亿亿元"},      {1e17, "金额超出范围"},
    };
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(ChineseMoney(amount).ToString(), text);
    }
    // A double near 1e16 can only step by 2, so this hundredth survives only when the amount is
    // given as text.
    EXPECT_EQ(ChineseMoney("10000000000000000.01").ToString(), "壹亿亿元零壹分");
    EXPECT_THROW(ChineseMoney("1e3"), std::invalid_argument);
}

TEST(ChineseSpellUtil, ReadsCommonIdeographsOnly) {
    using namespace ChineseSpellUtil;
    EXPECT_EQ(ConvertToPinyin("啊阿埃芭光拿虽尊昨座剖"), "AAAiBaGuangNaSuiZunZuoZuoPo");
    EXPECT_EQ(ConvertToPinyin("深圳，绿女a1"), "ShenZhen，LvNva1");
    // Ideographs without a known reading vanish here, whereas GetFirstLetter puts one question
    // mark for each character it cannot read, including an emoji of several bytes.
    EXPECT_EQ(ConvertToPinyin("亍鑫丂盃"), "");
    EXPECT_EQ(GetFirstLetter("你好 ab选迅，鑫😀"), "NH abXX???");
}

}  // namespace
}  // namespace Zanvo
