/*
 * Shortens a string of digits by cutting whole groups of three off its end and naming the cut with
 * a unit letter. Digits are cut, not rounded.
 */
#include "framework/core/maths/big_number.h"

#include <algorithm>

namespace Zanvo::BigNumber {
namespace {

constexpr std::string_view kUnit = "KMGTPEZY";
constexpr char kSplit = ',';
constexpr int kGroup = 3;

/// When more than a group is retained, a partial group of surplus digits goes too.
int GroupsToDrop(int digits, int retained) {
    const int surplus = digits - retained;
    if (surplus <= 1) {
        return 0;
    }
    const int groups = (retained > kGroup ? surplus + kGroup - 1 : surplus) / kGroup;
    return std::min<int>(groups, kUnit.size());
}

}  // namespace

std::string Formart(std::string_view number, bool useSplit, int retentionDigit) {
    std::string units;
    // "1234567890" with 6 retained has a surplus of 4, so two groups go and "1,234 M" remains. A
    // second round comes only after all eight units were used.
    while (const int groups = GroupsToDrop(std::ssize(number), std::max(retentionDigit, 0))) {
        units.insert(units.begin(), kUnit[groups - 1]);
        number.remove_suffix(groups * kGroup);
    }
    std::string digits(number);
    for (int split = std::ssize(number) - kGroup; useSplit && split > 0; split -= kGroup) {
        digits.insert(split, 1, kSplit);
    }
    return digits + ' ' + units;
}

}  // namespace Zanvo::BigNumber
