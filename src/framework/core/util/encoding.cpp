/*
 * Converts text between UTF-8, code points and the encodings that iconv knows. Converter owns an
 * iconv handle, and its Append stops at the first sequence it cannot convert and returns the rest.
 * GetBytes and GetString build on that: they write a replacement, skip what failed and resume
 * until nothing is left.
 */
#include "framework/core/util/encoding.h"

#include <array>
#include <cerrno>
#include <stdexcept>

#include <fmt/format.h>
#include <iconv.h>
#include <utf8.h>

namespace Zanvo {
namespace {

class Converter {
public:
    // The arguments change places here, because iconv_open takes the target first.
    Converter(const char* from, const char* to) : handle(iconv_open(to, from)) {
        if (handle == reinterpret_cast<iconv_t>(-1)) {
            throw std::invalid_argument(fmt::format("cannot convert text from {} to {}", from, to));
        }
    }
    // A copy would close the same handle twice.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter() { iconv_close(handle); }

    /// Converts up to the first sequence that it cannot, and returns the input from there on.
    std::string_view Append(std::string_view input, std::string& output) {
        char* next = const_cast<char*>(input.data());
        std::size_t left = input.size();
        while (left > 0) {
            std::array<char, 1024> block;
            char* end = block.data();
            std::size_t room = block.size();
            // E2BIG only says that the block is full, so the loop goes on with a fresh one. Other
            // errors end it, with `next` at the sequence that failed.
            const bool stuck = iconv(handle, &next, &left, &end, &room) == std::size_t(-1) && errno != E2BIG;
            output.append(block.data(), end);
            if (stuck) {
                break;
            }
        }
        return {next, left};
    }

private:
    iconv_t handle;
};

std::string MadeValid(std::string_view text) {
    std::string valid;
    for (auto bad = utf8::find_invalid(text.begin(), text.end()); bad != text.end();
         bad = utf8::find_invalid(text.begin(), text.end())) {
        valid.append(text.begin(), bad).append("\uFFFD");
        // Skips a single byte, so a three-byte character without its last byte gives two U+FFFD
        // here, but one in ToValidUtf8.
        text = {bad + 1, text.end()};
    }
    return valid.append(text);
}

}  // namespace

std::u32string ToCodePoints(std::string_view text) {
    return utf8::utf8to32(MadeValid(text));
}

std::string ToUtf8(std::u32string_view codePoints) {
    return utf8::utf32to8(codePoints);
}

bool IsValidUtf8(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end());
}

std::string ToValidUtf8(std::string_view text) {
    std::string valid;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    return valid;
}

std::string Encoding::GetBytes(std::string_view text) const {
    Converter converter("UTF-8", name);
    // With valid input, a stop means that the target lacks the character, and utf8::next can step
    // over it whole.
    const std::string valid = MadeValid(text);
    std::string bytes;
    std::string_view rest = converter.Append(valid, bytes);
    while (!rest.empty()) {
        // The question mark is converted too, so in UTF-16LE it takes two bytes.
        converter.Append("?", bytes);
        auto next = rest.begin();
        utf8::next(next, rest.end());
        rest = converter.Append({next, rest.end()}, bytes);
    }
    return bytes;
}

std::string Encoding::GetString(std::string_view bytes) const {
    Converter converter(name, "UTF-8");
    std::string text;
    std::string_view rest = converter.Append(bytes, text);
    while (!rest.empty()) {
        text += "\uFFFD";
        // Resumes one byte further on: as ASCII, the bytes 41 FF 42 give "A", U+FFFD and "B".
        rest = converter.Append(rest.substr(1), text);
    }
    return text;
}

}  // namespace Zanvo
