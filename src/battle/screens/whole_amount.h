#pragma once

#include "engine/core/numbers.h"
#include "shop/presentation/extend.h"

namespace fendrake {

/// The short form of something that comes in whole pieces: "24" rather than "24.0", and "1.23K".
inline std::string WholeAmount(double amount) {
    return amount < 1000 ? std::to_string(Truncate(amount)) : Extend::NumberToString(amount);
}

}  // namespace fendrake
