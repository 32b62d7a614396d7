#pragma once

namespace Zanvo::IntegerExtension {

/// The number of decimal digits, without the sign; 1 for 0.
constexpr int Length(long long num) {
    int length = 1;
    for (num /= 10; num != 0; num /= 10) {
        ++length;
    }
    return length;
}

/// The decimal digit at `index`, counted from the leading one; past the last, the last. A negative number gives
/// negative digits.
constexpr int ValueOf(long long num, int index) {
    for (int divisions = Length(num) - index - 1; divisions > 0; --divisions) {
        num /= 10;
    }
    return static_cast<int>(num % 10);
}

}  // namespace Zanvo::IntegerExtension
