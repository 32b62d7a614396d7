/*
 * Declares the tag pairs, the constants for common ones, and the helpers that wrap text in several
 * at once. ToMarkup turns a value into text with ValueText and hands it to Create, which feeds the
 * result of one adapter into the next.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "framework/core/util/value_text.h"

namespace Zanvo {

/// An opening and a closing rich-text tag.
struct MarkupAdapter {
    std::string ToString(std::string_view text) const { return fmt::format("{}{}{}", leftMark, text, rightMark); }

    std::string leftMark;
    std::string rightMark;
};

namespace Markup {

std::string ColorToMarkup(engine::Color color);

MarkupAdapter Color(engine::Color color);
MarkupAdapter Size(int size);
MarkupAdapter Material(int index);
/// A picture within the line.
MarkupAdapter Quad(int materialIndex, int size, float x, float y, float width, float height);
MarkupAdapter Quad(std::string_view name, int size, float x, float y, float width, float height);

extern const MarkupAdapter Red, Green, Blue, White, Black, Yellow, Cyan, Magenta, Gray, Clear, Blod, Italic;

/// The first adapter is the innermost.
std::string Create(std::string str, const std::same_as<MarkupAdapter> auto&... markups) {
    ((str = markups.ToString(str)), ...);
    return str;
}

}  // namespace Markup

namespace MarkupExtension {

// With Blod and then Italic, the italic tags enclose the bold ones.
std::string ToMarkup(const auto& value, const std::same_as<MarkupAdapter> auto&... markups) {
    return Markup::Create(ValueText(value), markups...);
}

// Color is the type here, while Markup::Color is the function. The same_as constraint above
// rejects a Color, so the two overloads don't compete.
std::string ToMarkup(const auto& value, Color color) {
    return ToMarkup(value, Markup::Color(color));
}

}  // namespace MarkupExtension

}  // namespace Zanvo
