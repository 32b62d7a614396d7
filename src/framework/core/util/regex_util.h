/*
 * Defines shared Regex objects and the strings that some of them are built from. Find searches the
 * whole text, so a pattern without anchors also matches inside a longer one: RegexNumber finds 42
 * in a42b. Each is compiled at its first Find, so a mistake in a pattern shows there and not at
 * startup.
 */
#pragma once

#include "framework/core/util/regex.h"

/// Ready-made patterns.
namespace Zanvo::RegexUtil {

// Has no anchors, so that the strings below can add their own. It must stay above them, as these
// constants are initialised in order.
inline const std::string kDottedQuad = R"(((25[0-5]|2[0-4]\d|[01]?\d\d?)\.){3}(25[0-5]|2[0-4]\d|[01]?\d\d?))";
inline const std::string kIpV4 = '^' + kDottedQuad + '$';
// Takes six groups of hex digits and then a dotted quad, as in 0:0:0:0:0:ffff:1.2.3.4.
inline const std::string kIpV6 = R"(^([\da-fA-F]{1,4}:){6})" + kDottedQuad;

inline const Regex RegexNumber{R"(\d+)"};
inline const Regex RegexXml{R"(^([a-zA-Z]+-?)+[a-zA-Z0-9]+\.[x|X][m|M][l|L]$)"};
inline const Regex RegexHtml{R"(<(\S*?)[^>]*>.*?</\1>|<.*? /> )"};
inline const Regex RegexDoubleByte{R"([^\x00-\xff])"};
inline const Regex RegexSpaceLine{R"(\n\s*\r)"};
inline const Regex RegexSpaceAtStartOrEnd{R"(^\s*|\s*$或(^\s*)|(\s*$))"};
inline const Regex RegexDate{R"(^\d{4}-\d{1,2}-\d{1,2})"};
inline const Regex RegexMonth{R"(^(0?[1-9]|1[0-2])$)"};
inline const Regex RegexDay{R"(^((0?[1-9])|((1|2)[0-9])|30|31)$)"};
inline const Regex RegexID{R"(^[a-zA-Z][a-zA-Z0-9_]{4,15}$)"};
inline const Regex RegexPwd{R"(^[a-zA-Z]\w{5,17}$)"};
// The lookaheads consume nothing, so the digit, the small letter and the capital may come in any
// order before the length is checked.
inline const Regex RegexPwdStrong{R"(^(?=.*\d)(?=.*[a-z])(?=.*[A-Z]).{8,18}$)"};
inline const Regex RegexDomainName{R"([a-zA-Z0-9][-a-zA-Z0-9]{0,62}(\.[a-zA-Z0-9][-a-zA-Z0-9]{0,62})+\.?)"};
inline const Regex RegexEmail{R"(\w+([-+.]\w+)*@\w+([-.]\w+)*\.\w+([-.]\w+)*)"};
inline const Regex RegexUrl{R"([a-zA-z]+://[^\s]*)"};
inline const Regex RegexIpV4{kIpV4};
inline const Regex RegexIpV6{kIpV6};
inline const Regex RegexIpV4OrV6{kIpV4 + '|' + kIpV6};
inline const Regex RegexQQ{R"([1-9][0-9]{4,})"};
inline const Regex RegexChinese{R"(^[\u4e00-\u9fa5]$)"};
inline const Regex RegexTelephone{R"(^(13[0-9]|14[5|7]|15[0|1|2|3|5|6|7|8|9]|18[0|1|2|3|5|6|7|8|9])\d{8}$)"};
inline const Regex RegexPhone{R"(\d{3}-\d{8}|\d{4}-\d{7})"};
inline const Regex RegexPostCode{R"([1-9]\d{5}(?!\d))"};
inline const Regex RegexChineseID{R"(\d{15}|\d{18})"};
inline const Regex RegexChineseIDShort{R"(^([0-9]){7,18}(x|X)?$)"};

}  // namespace Zanvo::RegexUtil
