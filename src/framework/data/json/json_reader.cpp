/*
 * Turns JSON text into a JToken tree in two passes. WithDoubleQuotes first rewrites single-quoted
 * strings, then nlohmann's SAX parser reads the result and reports each value to TreeBuilder,
 * which hangs it under the innermost open collection. Syntax errors and excessive nesting come out
 * as JsonException.
 */
#include "framework/data/json/json_reader.h"

#include <nlohmann/json.hpp>

namespace Zanvo {
namespace {

/// Trees are written and destroyed by recursion, so a text may not nest without end.
constexpr std::size_t kMaxDepth = 256;

/// The length of the comment that `text` starts with, if it does.
std::size_t CommentLength(std::string_view text) {
    if (!text.starts_with("//") && !text.starts_with("/*")) {
        return 0;
    }
    const std::string_view ending = text[1] == '/' ? "\n" : "*/";
    const std::size_t found = text.find(ending, 2);
    return found == text.npos ? text.size() : found + ending.size();
}

/// Appends the string that `text` starts with, in double quotes, and returns its length.
std::size_t CopyString(std::string_view text, std::string& output) {
    const char quote = text.front();
    output += '"';
    for (std::size_t index = 1; index < text.size(); ++index) {
        if (text[index] == quote) {
            output += '"';
            return index + 1;
        }
        const bool escaped = text[index] == '\\' && index + 1 < text.size();
        if (escaped) {
            ++index;
        }
        const char character = text[index];
        // A double quote inside single quotes gains a backslash, and an escaped single quote loses
        // its own, since JSON has no such escape: 'a"b\'c' becomes "a\"b'c".
        if (character == '"' || (escaped && character != '\'')) {
            output += '\\';
        }
        output += character;
    }
    // No closing quote was found and none is written, which leaves the unfinished string for the
    // parser to reject.
    return text.size();
}

/// The library knows comments, but not single quotes.
std::string WithDoubleQuotes(std::string_view text) {
    std::string output;
    while (!text.empty()) {
        if (text.front() == '"' || text.front() == '\'') {
            text.remove_prefix(CopyString(text, output));
        } else {
            // A comment is copied whole, so an apostrophe in it does not start a string.
            const std::size_t length = std::max<std::size_t>(CommentLength(text), 1);
            output += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
    return output;
}

class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    explicit TreeBuilder(JsonPrecision precision) : precision(precision) {}

    const JToken& Root() const { return root; }

    bool null() override { return Add(JNull()); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override {
        return std::in_range<int>(value) ? Add(static_cast<int>(value)) : Add(value);
    }
    bool number_unsigned(std::uint64_t value) override {
        // With number_integer this sorts by size: 5 becomes an int, 3000000000 a std::int64_t and
        // 10000000000000000000 a double.
        return std::in_range<std::int64_t>(value) ? number_integer(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string& text) override {
        // Integers beyond 64 bits arrive here too. Having digits alone, they stay double, as does
        // 1e300, which no float can hold.
        const bool isReal = text.find_first_not_of("-0123456789") != text.npos;
        const bool single = precision == JsonPrecision::Single && std::abs(value) <= std::numeric_limits<float>::max();
        return isReal && single ? Add(static_cast<float>(value)) : Add(value);
    }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t& /*value*/) override { return false; }

    bool start_object(std::size_t /*size*/) override { return Open(JObject()); }
    bool key(std::string& name) override {
        memberName = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t /*size*/) override { return Open(JArray()); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::json::exception& error) override {
        throw JsonException(error.what());
    }

private:
    bool Add(const JToken& token) {
        if (open.empty()) {
            root = token;
        } else if (open.back().IsObject()) {
            // Set replaces a member of the same name, so the last of several duplicates wins.
            open.back().Set(memberName, token);
        } else {
            open.back().AsArray().Add(token);
        }
        return true;
    }

    bool Open(const JToken& collection) {
        if (open.size() == kMaxDepth) {
            throw JsonException("the JSON text is nested too deeply");
        }
        // Add uses up memberName before the collection's own keys overwrite it. The handle pushed
        // afterwards shares its node with the one in the tree, so what is added to it later shows
        // up there.
        Add(collection);
        open.push_back(collection);
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    JsonPrecision precision;
    JToken root;
    std::vector<JToken> open;
    std::string memberName;
};

}  // namespace

JToken ReadJson(std::string_view json, JsonPrecision precision) {
    TreeBuilder builder(precision);
    // Not being strict, the parser stops after the first value and does not check what follows.
    nlohmann::json::sax_parse(WithDoubleQuotes(json), &builder, nlohmann::json::input_format_t::json, /*strict=*/false,
                              /*ignore_comments=*/true);
    return builder.Root();
}

}  // namespace Zanvo
