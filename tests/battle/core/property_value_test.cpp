/*
 * Pins down how a layered attribute behaves as a plain number: what its step operators return and
 * leave behind, and how its total is compared and written as text.
 */
#include "battle/core/property_value.h"

#include <gtest/gtest.h>

namespace fendrake::Volleron {
namespace {

// Stepping an attribute makes a new one of its total: the layers and the subscribers stay with the old.
TEST(PropertyValueTest, AStepStartsAFreshAttributeFromTheTotal) {
    int heard = 0;
    const auto layered = [&] {
        // Base 5 and buff 3 total 8, so `x++` returns 8 and leaves a base of 9 with an empty buff
        // layer.
        PropertyInt value = 5;
        value.SetBuffValue(3);
        value.OnValueChange += [&heard](int, int) { ++heard; };
        return value;
    };
    const struct {
        const char* step;
        PropertyInt (*apply)(PropertyInt&);
        int total;
        int returned;
    } cases[] = {
        {"++x", [](PropertyInt& x) { return PropertyInt(++x); }, 9, 9},
        {"x++", [](PropertyInt& x) { return x++; }, 9, 8},
        {"--x", [](PropertyInt& x) { return PropertyInt(--x); }, 7, 7},
        {"x--", [](PropertyInt& x) { return x--; }, 7, 8},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.step);
        PropertyInt value = layered();
        EXPECT_EQ(one.apply(value).Value(), one.returned);
        EXPECT_EQ(value.BaseValue(), one.total);
        EXPECT_EQ(value.BuffValue(), 0);
        // Cleared so that only the equip change below could count; silence shows that the
        // subscriber did not move to the stepped value.
        heard = 0;
        value.SetEquipValue(1);
        EXPECT_EQ(heard, 0);
    }
}

TEST(PropertyValueTest, AnAttributeComparesAndWritesItsTotal) {
    PropertyInt count = 5;
    count.SetBuffValue(3);
    EXPECT_GT(count.CompareTo(7), 0);
    EXPECT_EQ(count.CompareTo(8), 0);
    EXPECT_LT(count.CompareTo(9), 0);
    EXPECT_EQ(count.ToString(), "8");

    PropertyFloat scale = 1.5f;
    scale.SetBuffValue(0.25f);
    EXPECT_EQ(scale.ToString(), "1.75");
    EXPECT_EQ(scale.ToString("F3"), "1.750");
    EXPECT_EQ(scale.ToString("0.0#"), "1.75");
    // "N0" keeps no decimals, so 1.75 is rounded up to 2 rather than cut to 1.
    EXPECT_EQ(scale.ToString("N0"), "2");
}

}  // namespace
}  // namespace fendrake::Volleron
