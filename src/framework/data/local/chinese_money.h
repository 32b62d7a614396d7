#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/framework.h"

namespace Zanvo {

/// An amount of money in the capital numerals that cheques use. Anything below a hundredth is dropped.
class ChineseMoney {
public:
    /// From a plain decimal text, "-1234.56". Throws std::invalid_argument for any other.
    explicit ChineseMoney(std::string_view amount);
    /// Taken as the shortest decimal that spells it, so that 0.29 keeps its last fen.
    explicit ChineseMoney(double amount);

    std::string ZeroString() const;
    std::string ToString() const;

    std::string yuan = "元";
    std::string jiao = "角";
    std::string fen = "分";

private:
    /// Nothing when the amount is too large.
    std::optional<std::int64_t> money100;
};

}  // namespace Zanvo
