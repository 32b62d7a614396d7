#include "engine/core/console_markup.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::string_view kOpening = "<color=";
constexpr std::string_view kClosing = "</color>";
constexpr std::string_view kDefaultColour = "\x1b[39m";

struct NamedColour {
    std::string_view name;
    std::uint32_t rgb;
};

// Log lines may name a colour, as the logs of other engines do, where the in-game text only takes "#rrggbb".
constexpr std::array kNamedColours{
    NamedColour{"aqua", 0x00ffff},    NamedColour{"black", 0x000000},     NamedColour{"blue", 0x0000ff},
    NamedColour{"brown", 0xa52a2a},   NamedColour{"cyan", 0x00ffff},      NamedColour{"darkblue", 0x0000a0},
    NamedColour{"fuchsia", 0xff00ff}, NamedColour{"green", 0x008000},     NamedColour{"grey", 0x808080},
    NamedColour{"gray", 0x808080},    NamedColour{"lightblue", 0xadd8e6}, NamedColour{"lime", 0x00ff00},
    NamedColour{"magenta", 0xff00ff}, NamedColour{"maroon", 0x800000},    NamedColour{"navy", 0x000080},
    NamedColour{"olive", 0x808000},   NamedColour{"orange", 0xffa500},    NamedColour{"purple", 0x800080},
    NamedColour{"red", 0xff0000},     NamedColour{"silver", 0xc0c0c0},    NamedColour{"teal", 0x008080},
    NamedColour{"white", 0xffffff},   NamedColour{"yellow", 0xffff00},
};

/// "#rrggbb", with or without an alpha pair after it, or a name.
std::optional<std::uint32_t> ParseColour(std::string_view colour) {
    if (colour.starts_with('#') && (colour.size() == 7 || colour.size() == 9)) {
        std::uint32_t rgb = 0;
        const char* end = colour.data() + 7;
        if (std::from_chars(colour.data() + 1, end, rgb, 16).ptr == end) {
            return rgb;
        }
        return std::nullopt;
    }
    for (const NamedColour& named : kNamedColours) {
        if (named.name == colour) {
            return named.rgb;
        }
    }
    return std::nullopt;
}

std::string Escape(std::optional<std::uint32_t> rgb) {
    if (!rgb) {
        return std::string(kDefaultColour);
    }
    return fmt::format("\x1b[38;2;{};{};{}m", *rgb >> 16 & 0xff, *rgb >> 8 & 0xff, *rgb & 0xff);
}

}  // namespace

std::string ConsoleText(std::string_view text, bool withColours) {
    std::string shown;
    // The colours of the tags still open, innermost last; an unknown colour keeps the one around it.
    std::vector<std::optional<std::uint32_t>> open;
    while (!text.empty()) {
        const std::size_t tag = text.find('<');
        shown += text.substr(0, tag);
        if (tag == std::string_view::npos) {
            break;
        }
        text.remove_prefix(tag);
        const std::size_t end = text.find('>');
        if (text.starts_with(kOpening) && end != std::string_view::npos) {
            const std::optional<std::uint32_t> around = open.empty() ? std::nullopt : open.back();
            const std::optional<std::uint32_t> colour =
                ParseColour(text.substr(kOpening.size(), end - kOpening.size()));
            open.push_back(colour ? colour : around);
            if (withColours) {
                shown += Escape(open.back());
            }
            text.remove_prefix(end + 1);
        } else if (text.starts_with(kClosing)) {
            if (!open.empty()) {
                open.pop_back();
            }
            if (withColours) {
                shown += Escape(open.empty() ? std::nullopt : open.back());
            }
            text.remove_prefix(kClosing.size());
        } else {
            shown += '<';
            text.remove_prefix(1);
        }
    }
    if (withColours && !open.empty()) {
        shown += kDefaultColour;
    }
    return shown;
}

}  // namespace engine
