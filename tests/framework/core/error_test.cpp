/*
 * Checks that failed assertions and selected exceptions surface as one runtime error whose message
 * carries the type and text of the cause.
 */
#include "framework/core/common/error.h"

#include "support/engine_test.h"

namespace Zanvo {
namespace {

using testing::ThrowsMessage;

TEST(Error, FailedChecksRaiseTheInternalError) {
    EXPECT_THAT([] { Error::Check(false, "x"); },
                ThrowsMessage<std::runtime_error>("500\t内部错误\tstd::runtime_error: x"));
    EXPECT_THROW(Error::CheckNotNullOrEmpty(std::string(), "name"), std::runtime_error);
    // The pointer owns an int, so it is not null and the check fails, while the empty list on the
    // next line passes.
    EXPECT_THROW(Error::CheckNullOrEmpty(std::make_shared<int>(), "pointer"), std::runtime_error);
    EXPECT_NO_THROW(Error::CheckNullOrEmpty(std::vector<int>(), "list"));
}

TEST(Error, RunWrapsOnlyTheFailuresAskedFor) {
    const Action failing = [] { throw std::out_of_range("far"); };
    EXPECT_THAT([&] { Error::Run(failing); },
                ThrowsMessage<std::runtime_error>(testing::EndsWith("out_of_range: far")));
    // An out_of_range is no bad_cast, so it leaves Run with its own type.
    EXPECT_THROW(Error::Run<std::bad_cast>(failing), std::out_of_range);
}

}  // namespace
}  // namespace Zanvo
