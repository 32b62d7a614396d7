#include "framework/data/json/json_util.h"

namespace Zanvo::JsonUtil {
namespace {

/// Follows JSON text a character at a time, to tell strings from the rest.
class StringTracker {
public:
    /// An opening quotation mark counts as inside, and a closing one as outside.
    bool IsInside(char character) {
        if (character == '"' && !escaped) {
            inside = !inside;
        }
        escaped = character == '\\' && !escaped;
        return inside;
    }

private:
    bool inside = false;
    bool escaped = false;
};

}  // namespace

std::string Format(std::string_view jsonString) {
    std::string formatted;
    StringTracker strings;
    std::size_t depth = 0;
    const auto breakLine = [&] { formatted.append("\n").append(depth, '\t'); };
    for (const char character : jsonString) {
        const bool inside = strings.IsInside(character);
        if (inside && character == '"' && (formatted.ends_with('{') || formatted.ends_with(','))) {
            depth += formatted.ends_with('{');
            breakLine();
        } else if (!inside && character == '}' && depth > 0) {
            --depth;
            breakLine();
        }
        formatted += character;
    }
    return formatted;
}

std::string MergeOneLine(std::string_view jsonString) {
    constexpr std::string_view kLayout = " \t\n\r";
    std::string merged;
    StringTracker strings;
    for (const char character : jsonString) {
        if (strings.IsInside(character) || kLayout.find(character) == kLayout.npos) {
            merged += character;
        }
    }
    return merged;
}

}  // namespace Zanvo::JsonUtil
