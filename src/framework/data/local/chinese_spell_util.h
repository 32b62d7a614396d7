#pragma once

#include <string>
#include <string_view>

#include "framework/framework.h"

/// Readings of the 3755 common ideographs, which GB2312 orders by their sound.
namespace Zanvo::ChineseSpellUtil {

/// "中国a" gives "ZhongGuoa". Rarer ideographs are left out, but for a few that are known by heart.
std::string ConvertToPinyin(std::string_view text);
/// "中国a" gives "ZGa". Any other character beyond ASCII gives "?".
std::string GetFirstLetter(std::string_view text);

}  // namespace Zanvo::ChineseSpellUtil
