/*
 * Walks the text once with a current style and a stack of the styles around it. An opening tag
 * pushes the current style and a closing one brings it back, while other characters are stored
 * with the style in force.
 */
#include "engine/text/rich_text.h"

#include <utf8.h>

#include "engine/reflect/text_codec.h"

namespace engine {
namespace {

/// Applies the tag, given without its brackets, to the stack of styles. False when it is none of ours.
bool ApplyTag(std::string_view tag, StyledCharacter& style, std::vector<StyledCharacter>& outer) {
    // A closing tag ends the latest opened style, whichever it names, and with none open it just
    // disappears.
    if (tag == "/color" || tag == "/size" || tag == "/b" || tag == "/i") {
        if (!outer.empty()) {
            style = outer.back();
            outer.pop_back();
        }
        return true;
    }
    // Values are parsed into a copy, so a tag that fails to parse leaves the current style
    // untouched.
    StyledCharacter inner = style;
    inner.bold |= tag == "b";
    inner.italic |= tag == "i";
    const bool known = tag == "b" || tag == "i" ||
                       (tag.starts_with("color=") && TextCodec<Color>::Parse(tag.substr(6), inner.color.emplace())) ||
                       (tag.starts_with("size=") && TextCodec<float>::Parse(tag.substr(5), inner.size.emplace()));
    if (known) {
        outer.push_back(style);
        style = inner;
    }
    return known;
}

}  // namespace

void ParseRichText(std::string_view text, bool withTags, std::vector<StyledCharacter>& characters) {
    // The unchecked decoding below relies on valid UTF-8.
    if (!utf8::is_valid(text.begin(), text.end())) {
        return ParseRichText(utf8::replace_invalid(std::string(text)), withTags, characters);
    }
    characters.clear();
    StyledCharacter style;
    std::vector<StyledCharacter> outer;
    for (auto next = text.begin(); next != text.end();) {
        const auto close = withTags && *next == '<' ? std::find(next, text.end(), '>') : text.end();
        if (close != text.end() && ApplyTag({next + 1, close}, style, outer)) {
            next = close + 1;
        } else {
            characters.emplace_back(style).code = utf8::unchecked::next(next);
        }
    }
}

}  // namespace engine
