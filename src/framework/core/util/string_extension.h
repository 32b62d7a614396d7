#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/util/composite_format.h"
#include "framework/core/util/encoding.h"
#include "framework/core/util/value_text.h"

namespace Zanvo {

class Regex;

namespace StringExtension {

inline bool IsNullOrEmpty(std::string_view input) {
    return input.empty();
}
inline bool IsNotNullOrEmpty(std::string_view input) {
    return !input.empty();
}

/// Numbers are read by ParseValue.
bool IsInt(std::string_view input);
bool IsFloat(std::string_view input);
bool IsDouble(std::string_view input);
/// These throw std::invalid_argument for a bad text, and ToInt std::overflow_error for too many digits.
int ToInt(std::string_view input);
float ToFloat(std::string_view input);
double ToDouble(std::string_view input);

bool In(std::string_view str, const std::vector<std::string_view>& strs);

/// Only carriage returns part lines here.
int GetLines(std::string_view str);
/// From the start of a line on, or that many lines, where `endStr` ends a line. Lines that are not there throw
/// std::out_of_range, and an empty text or no lines std::invalid_argument.
std::string SubStringWithLine(std::string_view str, int startLine, std::string_view endStr);
std::string SubStringWithLine(std::string_view str, int startLine, int lines, std::string_view endStr);

/// See CompositeFormat.
template <class... Values>
std::string Format(std::string_view format, const FormatProvider& provider, const Values&... values) {
    return CompositeFormat(format, provider, std::initializer_list<FormatValue>{values...});
}
template <class... Values>
std::string Format(std::string_view format, const Values&... values) {
    return Format(format, FormatProvider{}, values...);
}
inline std::string Format(std::string_view format, const std::vector<FormatValue>& values) {
    return CompositeFormat(format, {}, values);
}

bool IsMatch(std::string_view input, const Regex& regex);
bool IsMatch(std::string_view input, std::string_view pattern);
/// The first match, or an empty text.
std::string Match(std::string_view input, const Regex& regex);
std::string Match(std::string_view input, std::string_view pattern);
/// Digits only.
bool IsNumber(std::string_view input);
/// Exactly one ideograph.
bool IsChinese(std::string_view input);

/// Character by character.
std::string Reverse(std::string_view str);
/// What is left of the text after passing through both encodings.
std::string Encode(std::string_view str, Encoding oldEncode, Encoding newEncode);
/// To gzip in Base64, and back.
std::string Compress(std::string_view input);
std::string Decompress(std::string_view input);

}  // namespace StringExtension

namespace StrUtil {

/// Whether there is anything but white space.
bool IsValid(std::string_view str);
inline bool Equals(std::string_view str1, std::string_view str2) {
    return str1 == str2;
}
std::vector<int> SplitToInt(std::string_view str, char split);
std::vector<float> SplitToFloat(std::string_view str, char split);

std::string ArrayToString(const auto& values, std::string_view split) {
    std::vector<std::string> texts;
    for (const auto& value : values) {
        texts.push_back(ValueText(value));
    }
    return fmt::to_string(fmt::join(texts, split));
}

/// Printable ASCII to its full-width forms, and back.
std::string ToSBC(std::string_view input);
std::string ToDBC(std::string_view input);

}  // namespace StrUtil

namespace StringBuilderExtension {

inline void Reverse(std::string& builder) {
    builder = StringExtension::Reverse(builder);
}
inline void Clear(std::string& builder) {
    builder.clear();
}

}  // namespace StringBuilderExtension

}  // namespace Zanvo
