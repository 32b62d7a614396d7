/*
 * Implements the big integer on top of GMP, which stores a sign and a magnitude. The code here
 * adds what GMP leaves out: two's complement bytes and hex in 32-bit words, strict digit parsing,
 * range checks for the built-in integers and an exception for a zero divisor.
 */
#include "framework/core/maths/big_integer.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace Zanvo {
namespace {

constexpr std::size_t kWordBits = 32;

void CheckRadix(int radix) {
    if (radix < 2 || radix > 36) {
        throw std::out_of_range("radix");
    }
}

/// 0 to 35 for 0 to 9 and A to Z in either case; -1 for any other character.
int DigitOf(char character) {
    // The cast matters because std::toupper is undefined for negative char values.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    if (upper >= '0' && upper <= '9') {
        return upper - '0';
    }
    return upper >= 'A' && upper <= 'Z' ? upper - 'A' + 10 : -1;
}

std::span<const std::uint8_t> Slice(std::span<const std::uint8_t> bytes, int offset, int length) {
    // Subtracting the offset avoids the overflow that offset + length could cause in int.
    if (offset < 0 || length < 0 || length > std::ssize(bytes) - offset) {
        throw std::out_of_range("length");
    }
    return bytes.subspan(offset, length);
}

template <class Integer>
Integer Narrowed(const BigInteger& number) {
    // The detour through decimal text lets one parser check the range of all six integer types.
    const std::optional<Integer> narrow = ParseNumber<Integer>(number.ToString());
    if (!narrow) {
        throw std::overflow_error(fmt::format("{} is out of range", number.ToString()));
    }
    return *narrow;
}

}  // namespace

BigInteger::BigInteger(std::span<const std::uint8_t> bytes) {
    mpz_import(value.get_mpz_t(), bytes.size(), 1, 1, 0, 0, bytes.data());
    const std::size_t bits = bytes.size() * 8;
    // The import reads the bytes as unsigned. Four FF bytes give 4294967295, less 2^32 is -1; a
    // lone FF fills no word and stays 255. The test for bits also keeps front() off an empty span.
    if (bits > 0 && bits % kWordBits == 0 && bytes.front() >= 0x80) {
        value -= mpz_class(1) << bits;
    }
}

BigInteger::BigInteger(std::span<const std::uint8_t> bytes, int offset, int length)
    : BigInteger(Slice(bytes, offset, length)) {}

BigInteger::BigInteger(std::string_view digits, int radix) {
    const std::string_view text = Trim(digits);
    const bool negative = text.starts_with('-');
    for (const char character : text.substr(negative ? 1 : 0)) {
        const int digit = DigitOf(character);
        if (digit < 0 || digit >= radix) {
            throw std::out_of_range("digits");
        }
        // For "-ff" in radix 16 this runs 15, then 15 * 16 + 15 = 255, and the sign is applied
        // last.
        value = value * radix + digit;
    }
    if (negative) {
        value = -value;
    }
}

std::int16_t BigInteger::ToInt16(const BigInteger& number) {
    return Narrowed<std::int16_t>(number);
}

std::uint16_t BigInteger::ToUInt16(const BigInteger& number) {
    return Narrowed<std::uint16_t>(number);
}

std::int32_t BigInteger::ToInt32(const BigInteger& number) {
    return Narrowed<std::int32_t>(number);
}

std::uint32_t BigInteger::ToUInt32(const BigInteger& number) {
    return Narrowed<std::uint32_t>(number);
}

std::int64_t BigInteger::ToInt64(const BigInteger& number) {
    return Narrowed<std::int64_t>(number);
}

std::uint64_t BigInteger::ToUInt64(const BigInteger& number) {
    return Narrowed<std::uint64_t>(number);
}

std::string BigInteger::ToString(int radix) const {
    CheckRadix(radix);
    return (radix == 10 ? *this : Abs(*this)).value.get_str(radix);
}

std::string BigInteger::ToHexString() const {
    // For negatives, ~value has as many bits as the number needs beside its sign bit, so
    // -2147483648 still fits one word.
    const mpz_class magnitude = value < 0 ? mpz_class(~value) : value;
    const std::size_t lowerWords = mpz_sizeinbase(magnitude.get_mpz_t(), 2) / kWordBits;
    const mpz_class words = value < 0 ? value + (mpz_class(1) << (lowerWords + 1) * kWordBits) : value;
    // 2147483648 becomes "080000000": the ninth digit tells it from -2147483648, which is
    // "80000000".
    return fmt::format("{:0>{}}", words.get_str(-16), lowerWords * kWordBits / 4 + 1);
}

BigInteger BigInteger::operator<<(int bits) const {
    return Of(value << std::max(bits, 0));
}

BigInteger BigInteger::operator>>(int bits) const {
    // The shift rounds down, unlike division: -5 >> 1 is -3. A negative count shifts by nothing.
    return Of(value >> std::max(bits, 0));
}

BigInteger BigInteger::Of(mpz_class value) {
    BigInteger number;
    number.value = std::move(value);
    return number;
}

const mpz_class& BigInteger::Divisor() const {
    // GMP does not throw on a zero divisor but brings the process down, so it is caught here.
    if (value == 0) {
        throw std::domain_error("division by zero");
    }
    return value;
}

}  // namespace Zanvo
