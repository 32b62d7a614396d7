#include "framework/core/util/string_extension.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "framework/core/util/byte_extension.h"
#include "framework/core/util/compress_util.h"
#include "framework/core/util/enumerable_extension.h"
#include "framework/core/util/regex_util.h"

namespace Zanvo {
namespace {

constexpr char32_t kFullWidthSpace = 0x3000;
constexpr char32_t kFullWidthOffset = U'！' - U'!';

template <class Number>
Number Parsed(std::string_view input) {
    if (const std::optional<Number> number = ParseValue<Number>(input)) {
        return *number;
    }
    if (StringExtension::IsMatch(input, R"(^\s*[-+]?[0-9]+\s*$)")) {
        throw std::overflow_error(fmt::format("{} is out of range", input));
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a number", input));
}

std::vector<std::string_view> Lines(std::string_view str, std::string_view endStr) {
    if (str.empty()) {
        throw std::invalid_argument("an empty text has no lines");
    }
    std::vector<std::string_view> lines;
    for (std::size_t end = str.find(endStr); end != str.npos && !endStr.empty(); end = str.find(endStr)) {
        lines.push_back(str.substr(0, end));
        str.remove_prefix(end + endStr.size());
    }
    lines.push_back(str);
    return lines;
}

[[noreturn]] void RefuseLines(int startLine, std::int64_t lines, std::size_t lineCount) {
    throw std::out_of_range(
        fmt::format("startLine = {},\tlines = {},\t Line Count : {}.", startLine, lines, lineCount));
}

std::string WithEachCharacter(std::string_view text, char32_t (*change)(char32_t)) {
    std::u32string characters = ToCodePoints(text);
    std::ranges::transform(characters, characters.begin(), change);
    return ToUtf8(characters);
}

char32_t FullWidth(char32_t character) {
    if (character == U' ') {
        return kFullWidthSpace;
    }
    return character >= U'!' && character <= U'~' ? character + kFullWidthOffset : character;
}

char32_t HalfWidth(char32_t character) {
    if (character == kFullWidthSpace) {
        return U' ';
    }
    return character >= U'！' && character <= U'～' ? character - kFullWidthOffset : character;
}

}  // namespace

namespace StringExtension {

bool IsInt(std::string_view input) {
    return ParseValue<int>(input).has_value();
}

bool IsFloat(std::string_view input) {
    return ParseValue<float>(input).has_value();
}

bool IsDouble(std::string_view input) {
    return ParseValue<double>(input).has_value();
}

int ToInt(std::string_view input) {
    return Parsed<int>(input);
}

float ToFloat(std::string_view input) {
    return Parsed<float>(input);
}

double ToDouble(std::string_view input) {
    return Parsed<double>(input);
}

bool In(std::string_view str, const std::vector<std::string_view>& strs) {
    return std::ranges::find(strs, str) != strs.end();
}

int GetLines(std::string_view str) {
    return str.empty() ? 0 : static_cast<int>(std::ranges::count(str, '\r')) + 1;
}

std::string SubStringWithLine(std::string_view str, int startLine, std::string_view endStr) {
    const std::vector<std::string_view> all = Lines(str, endStr);
    if (startLine < 0 || startLine >= std::ssize(all)) {
        RefuseLines(startLine, std::ssize(all) - startLine, all.size());
    }
    return {all[startLine].begin(), str.end()};
}

std::string SubStringWithLine(std::string_view str, int startLine, int lines, std::string_view endStr) {
    const std::vector<std::string_view> all = Lines(str, endStr);
    if (startLine < 0 || lines > std::ssize(all) - startLine) {
        RefuseLines(startLine, lines, all.size());
    }
    if (lines <= 0) {
        throw std::invalid_argument("lines");
    }
    return {all[startLine].begin(), all[startLine + lines - 1].end()};
}

bool IsMatch(std::string_view input, const Regex& regex) {
    return regex.Find(input).has_value();
}

bool IsMatch(std::string_view input, std::string_view pattern) {
    return IsMatch(input, Regex(pattern));
}

std::string Match(std::string_view input, const Regex& regex) {
    return std::string(regex.Find(input).value_or(""));
}

std::string Match(std::string_view input, std::string_view pattern) {
    return Match(input, Regex(pattern));
}

bool IsNumber(std::string_view input) {
    return RegexUtil::RegexNumber.Find(input) == input;
}

bool IsChinese(std::string_view input) {
    return RegexUtil::RegexChinese.Find(input) == input;
}

std::string Reverse(std::string_view str) {
    std::u32string characters = ToCodePoints(str);
    std::ranges::reverse(characters);
    return ToUtf8(characters);
}

std::string Encode(std::string_view str, Encoding oldEncode, Encoding newEncode) {
    return newEncode.GetString(newEncode.GetBytes(oldEncode.GetString(oldEncode.GetBytes(str))));
}

std::string Compress(std::string_view input) {
    return ByteExtension::ToBase64String(CompressUtil::Compress(input));
}

std::string Decompress(std::string_view input) {
    return CompressUtil::Decompress(ByteExtension::FromBase64String(input));
}

}  // namespace StringExtension

namespace StrUtil {

bool IsValid(std::string_view str) {
    static const Regex visible(R"(\S)");
    return StringExtension::IsMatch(str, visible);
}

std::vector<int> SplitToInt(std::string_view str, char split) {
    return IEnumerableExtenssion::ToList(Split(str, split), StringExtension::ToInt);
}

std::vector<float> SplitToFloat(std::string_view str, char split) {
    return IEnumerableExtenssion::ToList(Split(str, split), StringExtension::ToFloat);
}

std::string ToSBC(std::string_view input) {
    return WithEachCharacter(input, FullWidth);
}

std::string ToDBC(std::string_view input) {
    return WithEachCharacter(input, HalfWidth);
}

}  // namespace StrUtil

}  // namespace Zanvo
