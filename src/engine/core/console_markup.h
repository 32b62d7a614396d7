#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A log line for a terminal. Its `<color=…>` tags, by name or as "#rrggbb", become the terminal's colours with
/// `withColours`, and are dropped without, as for a file or a pipe. The rest of the line stays as it is.
std::string ConsoleText(std::string_view text, bool withColours);

}  // namespace engine
