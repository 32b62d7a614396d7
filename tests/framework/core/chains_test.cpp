/*
 * Checks two fluent chains, one that reports matching cases to a handler and one that gathers the
 * messages of failed checks, through the order in which their results arrive.
 */
#include <gmock/gmock.h>

#include "framework/core/util/switch_case_extension.h"
#include "framework/core/util/validate_extension.h"

namespace Zanvo {
namespace {

bool IsEven(int value) {
    return value % 2 == 0;
}

TEST(SwitchCaseExtension, OnlyABreakingMatchEndsTheChain) {
    const auto run = [](int value, bool bBreak) {
        std::string heard;
        // The handler appends each letter it is given, so the string records which cases fired.
        // For 4 without a break, 'b' fires and the chain goes on to 'c', whose default break keeps
        // 'z' out. For 2, the non-breaking 'b' does not count as handled, so 'z' follows.
        SwitchCaseExtension::Switch(value, [&](char letter) { heard += letter; })
            .Case(1, 'a')
            .Case(IsEven, 'b', bBreak)
            .Case(4, 'c')
            .Default('z');
        return heard;
    };
    EXPECT_EQ(run(4, true), "b");
    EXPECT_EQ(run(4, false), "bc");
    EXPECT_EQ(run(2, false), "bz");
}

TEST(ValidateExtension, CollectsTheFailedChecksInOrder) {
    const auto errors = ValidateExtension::Validate(3, IsEven, "odd")
                            .Validate([](int value) { return value > 0; }, "negative")
                            .Validate([](int value) { return value > 5; }, "small")
                            .ErrorsArray();
    EXPECT_THAT(errors, testing::ElementsAre("odd", "small"));
}

}  // namespace
}  // namespace Zanvo
