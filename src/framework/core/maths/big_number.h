#pragma once

#include <string>
#include <string_view>

#include "framework/framework.h"

namespace Zanvo::BigNumber {

/// Shortens a run of digits to about `retentionDigit` of them, a space and unit letters: "1,234 M".
std::string Formart(std::string_view number, bool useSplit = true, int retentionDigit = 6);

}  // namespace Zanvo::BigNumber
