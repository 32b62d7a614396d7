/*
 * Checks that mail text is percent-encoded byte by byte in UTF-8 with lowercase hex digits: two
 * Chinese characters give six escapes.
 */
#include "home/screens/settings/contact_buttons.h"

#include <gtest/gtest.h>

namespace fendrake {
namespace {

TEST(SendMailBtn, SendsSpacesAsPercentTwentyAndPlusSignsEscaped) {
    EXPECT_EQ(SendMailBtn::MyEscapeURL("Hi there"), "Hi%20there");
    EXPECT_EQ(SendMailBtn::MyEscapeURL("1+1 = 2"), "1%2b1%20%3d%202");
    EXPECT_EQ(SendMailBtn::MyEscapeURL("零食"), "%e9%9b%b6%e9%a3%9f");
}

}  // namespace
}  // namespace fendrake
