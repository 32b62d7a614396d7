#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "framework/framework.h"

namespace Zanvo {

/// A regular expression over UTF-8 text, whose classes follow Unicode. Any thread may use it.
class Regex {
public:
    explicit Regex(std::string_view pattern) : pattern(pattern) {}

    /// The first match. The pattern is compiled on first use; a bad one throws std::invalid_argument.
    std::optional<std::string_view> Find(std::string_view text) const;

private:
    struct Program;

    std::string pattern;
    mutable std::mutex compiling;
    mutable std::shared_ptr<const Program> program;
};

}  // namespace Zanvo
