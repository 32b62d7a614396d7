/*
 * Turns Chinese text into Latin syllables or initials by way of code page 936, where the common
 * ideographs lie sorted by sound. Each ideograph is converted to its two-byte code, and its
 * syllable is that of the last table entry not above the code. ConvertToPinyin also consults
 * kRareReadings; GetFirstLetter does not, so it gives "?" for those characters.
 */
#include "framework/data/local/chinese_spell_util.h"

#include <algorithm>

#include "framework/core/util/encoding.h"

namespace Zanvo::ChineseSpellUtil {
namespace {

struct Reading {
    /// In code page 936.
    int code;
    std::string_view syllable;
};

/// The first character of each syllable, in order.
constexpr Reading kPinYin[] = {
#include "framework/data/local/pinyin_table.inc"
};
// Without this end, every later code would take the last syllable of the table.
constexpr int kLastCommonCode = 0xd7f9;
constexpr int kFirstColumn = 0xa1;

constexpr Reading kRareReadings[] = {
    {0xdbda, "Zhen"}, {0xdce7, "Qian"}, {0xdfae, "Ge"},  {0xe9e5, "Tian"}, {0xeaa9, "Jia"}, {0xeab8, "Ga"},
    {0xeab9, "La"},   {0xeac4, "Mao"},  {0xeba3, "Mao"}, {0xedd7, "Chen"}, {0xf1f3, "Die"},
};

/// 0 for a character that has no two-byte code.
int CodeOf(char32_t character) {
    const std::string bytes = Encoding::CodePage936().GetBytes(ToUtf8({&character, 1}));
    // The casts matter where char is signed: 中 has the bytes 0xd6 and 0xd0 and must give 0xd6d0,
    // not a negative number.
    return bytes.size() == 2 ? static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1]) : 0;
}

/// Empty outside the common block, whose rows the code page has since padded with unsorted characters on the left.
std::string_view CommonSyllable(int code) {
    if (code < kPinYin[0].code || code > kLastCommonCode || (code & 0xff) < kFirstColumn) {
        return {};
    }
    // upper_bound finds the first entry beyond the code, so the one before it covers the code, and
    // the check above ensures that there is one. This needs the table in ascending order.
    return std::prev(std::ranges::upper_bound(kPinYin, code, {}, &Reading::code))->syllable;
}

std::string_view Syllable(int code) {
    const auto rare = std::ranges::find(kRareReadings, code, &Reading::code);
    return rare != std::end(kRareReadings) ? rare->syllable : CommonSyllable(code);
}

}  // namespace

std::string ConvertToPinyin(std::string_view text) {
    std::string pinyin;
    for (const char32_t character : ToCodePoints(text)) {
        if (character >= U'\u4e00' && character <= U'\u9fa5') {
            pinyin += Syllable(CodeOf(character));
        } else {
            pinyin += ToUtf8({&character, 1});
        }
    }
    return pinyin;
}

std::string GetFirstLetter(std::string_view text) {
    std::string letters;
    for (const char32_t character : ToCodePoints(text)) {
        if (character < 0x80) {
            letters += static_cast<char>(character);
        } else {
            const std::string_view syllable = CommonSyllable(CodeOf(character));
            letters += syllable.empty() ? '?' : syllable.front();
        }
    }
    return letters;
}

}  // namespace Zanvo::ChineseSpellUtil
