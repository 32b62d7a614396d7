/*
 * Compiles a pattern with PCRE2 on the first Find, keeps the program for later calls, and returns
 * the match as a view into the caller's text, which must outlive it.
 */
#include "framework/core/util/regex.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
// Must come before the PCRE2 header, which chooses its function names by it.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace Zanvo {
namespace {

PCRE2_SPTR Units(std::string_view text) {
    // An empty view may hold a null pointer, so it is replaced by a real one.
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::string Problem(std::string_view pattern, int error) {
    std::array<PCRE2_UCHAR, 256> message{};
    pcre2_get_error_message(error, message.data(), message.size());
    return fmt::format("pattern {}: {}", pattern, reinterpret_cast<const char*>(message.data()));
}

}  // namespace

struct Regex::Program {
    explicit Program(std::string_view pattern) {
        constexpr unsigned kOptions = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_ALT_BSUX;
        int error = 0;
        PCRE2_SIZE offset = 0;
        code.reset(pcre2_compile(Units(pattern), pattern.size(), kOptions, &error, &offset, nullptr));
        if (!code) {
            throw std::invalid_argument(Problem(pattern, error));
        }
    }

    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code{nullptr, pcre2_code_free};
};

std::optional<std::string_view> Regex::Find(std::string_view text) const {
    // The lock covers only the compiling; matching uses a finished program and match data of its
    // own. A bad pattern stores nothing, so the next Find tries and throws again.
    if (const std::scoped_lock lock(compiling); !program) {
        program = std::make_shared<Program>(pattern);
    }
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(pcre2_match_data_create(1, nullptr),
                                                                                    pcre2_match_data_free);
    const int result = pcre2_match(program->code.get(), Units(text), text.size(), 0, 0, match.get(), nullptr);
    if (result == PCRE2_ERROR_NOMATCH) {
        return std::nullopt;
    }
    // There is room for one pair of offsets only, so a match with groups can return 0, which is no
    // error.
    if (result < 0) {
        throw std::runtime_error(Problem(pattern, result));
    }
    const PCRE2_SIZE* ends = pcre2_get_ovector_pointer(match.get());
    return text.substr(ends[0], ends[1] - ends[0]);
}

}  // namespace Zanvo
