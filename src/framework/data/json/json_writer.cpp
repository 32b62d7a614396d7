/*
 * Builds JSON text piece by piece in one string. Names, values and opening brackets pass through
 * WriteRaw, which adds commas and line breaks according to the innermost level; closing brackets
 * go around it. Calls must nest properly: each start needs its end, and a name belongs inside an
 * object, right before its value.
 */
#include "framework/data/json/json_writer.h"

#include <utility>

#include "framework/core/util/encoding.h"
#include "framework/core/util/value_text.h"

namespace Zanvo {
namespace {

std::string Escaped(char32_t character) {
    constexpr std::u32string_view kSpecial = U"\"\\\b\t\n\f\r";
    constexpr std::string_view kLetters = "\"\\btnfr";
    const auto code = static_cast<unsigned>(character);
    if (const std::size_t special = kSpecial.find(character); special != kSpecial.npos) {
        return {'\\', kLetters[special]};
    }
    if (code > 0xffff) {
        return Escaped(0xd800 + ((code - 0x10000) >> 10)) + Escaped(0xdc00 + (code & 0x3ff));
    }
    return code < ' ' || code > '~' ? fmt::format("\\u{:04X}", code) : std::string{static_cast<char>(code)};
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char32_t character : ToCodePoints(text)) {
        quoted += Escaped(character);
    }
    return quoted + '"';
}

std::string RealNumber(std::floating_point auto value) {
    if (!std::isfinite(value)) {
        return "null";
    }
    const std::string number = ValueText(value);
    // Keeps a whole number recognisable as real when it is read back: 3 is written as 3.0.
    return number.find_first_of(".E") == number.npos ? number + ".0" : number;
}

}  // namespace

void JsonWriter::WritePropertyName(std::string_view name) {
    WriteRaw(Quoted(name));
    if (layout == Layout::Indented) {
        const std::size_t length = ToCodePoints(name).size();
        std::size_t& longest = levels.back().longestName;
        longest = std::max(longest, length);
        // Pads to the longest name so far in this level: after "long", "a" gets four spaces before
        // its colon. Lines already written are not realigned.
        text.append(longest - length + 1, ' ').append(": ");
    } else {
        text += ':';
    }
    afterName = true;
}

void JsonWriter::Write(float value) {
    WriteRaw(RealNumber(value));
}

void JsonWriter::Write(double value) {
    WriteRaw(RealNumber(value));
}

void JsonWriter::Write(const std::string& value) {
    WriteRaw(Quoted(value));
}

void JsonWriter::WriteRaw(std::string_view json) {
    // A value right after its name stands on the name's line.
    if (afterName) {
        afterName = false;
    } else if (!levels.empty()) {
        if (!levels.back().isEmpty) {
            text += ',';
        }
        levels.back().isEmpty = false;
        BreakLine();
    }
    text += json;
}

void JsonWriter::Open(char bracket) {
    // Written before the new level exists, so that the bracket counts as an element of the outer
    // one.
    WriteRaw({&bracket, 1});
    levels.emplace_back();
}

void JsonWriter::Close(char bracket) {
    // Popped first, so that the bracket stands at the outer indent.
    levels.pop_back();
    BreakLine();
    text += bracket;
}

void JsonWriter::BreakLine() {
    if (layout == Layout::Indented) {
        text.append("\n").append(levels.size(), '\t');
    }
}

}  // namespace Zanvo
