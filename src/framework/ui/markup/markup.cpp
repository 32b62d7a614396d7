/*
 * Builds pairs of opening and closing rich-text tags, with the arguments already written into the
 * opening one. The text itself comes later, when MarkupAdapter::ToString puts it between the two.
 */
#include "framework/ui/markup/markup.h"

#include <algorithm>

#include "framework/ui/render/color_util.h"

namespace Zanvo::Markup {
namespace {

// `source` is a ready attribute that tells where the picture comes from, either "material=2" or
// "name=" and a name.
MarkupAdapter QuadOf(std::string_view source, int size, float x, float y, float width, float height) {
    return {fmt::format("<quad {} size={} x={} y={} width={} height={}>", source, size, x, y, width, height),
            "</quad>"};
}

}  // namespace

// In this namespace Color is the function below, not the engine's type. These constants are built
// at start-up, so static initialisers in other source files can't count on them being filled yet.
const MarkupAdapter Red = Color({1, 0, 0});
const MarkupAdapter Green = Color({0, 1, 0});
const MarkupAdapter Blue = Color({0, 0, 1});
const MarkupAdapter White = Color({1, 1, 1});
const MarkupAdapter Black = Color({0, 0, 0});
const MarkupAdapter Yellow = Color({1, 0.9215686f, 0.01568628f});
const MarkupAdapter Cyan = Color({0, 1, 1});
const MarkupAdapter Magenta = Color({1, 0, 1});
const MarkupAdapter Gray = Color({0.5f, 0.5f, 0.5f});
const MarkupAdapter Clear = Color({0, 0, 0, 0});
const MarkupAdapter Blod{"<b>", "</b>"};
const MarkupAdapter Italic{"<i>", "</i>"};

std::string ColorToMarkup(engine::Color color) {
    return ColorUtil::ColorToHtml(color);
}

MarkupAdapter Color(engine::Color color) {
    return {fmt::format("<color={}>", ColorToMarkup(color)), "</color>"};
}

MarkupAdapter Size(int size) {
    // A size below 1 becomes 1, so Size(0) asks for size=1.
    return {fmt::format("<size={}>", std::max(size, 1)), "</size>"};
}

MarkupAdapter Material(int index) {
    // A negative index falls back to material 0.
    return {fmt::format("<material={}>", std::max(index, 0)), "</material>"};
}

MarkupAdapter Quad(int materialIndex, int size, float x, float y, float width, float height) {
    return QuadOf(fmt::format("material={}", std::max(materialIndex, 0)), size, x, y, width, height);
}

MarkupAdapter Quad(std::string_view name, int size, float x, float y, float width, float height) {
    return QuadOf(fmt::format("name={}", name), std::max(size, 0), x, y, width, height);
}

}  // namespace Zanvo::Markup
