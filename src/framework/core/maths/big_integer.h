#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <gmpxx.h>

#include "framework/framework.h"

namespace Zanvo {

/// A signed integer of any size. Bitwise operations see it in two's complement.
class BigInteger {
public:
    BigInteger() = default;
    BigInteger(std::integral auto number) : value(number) {}
    /// The most significant byte first. They fill 32-bit words, and the top word's top bit is the sign.
    explicit BigInteger(std::span<const std::uint8_t> bytes);
    BigInteger(std::span<const std::uint8_t> bytes, int offset, int length);
    /// Digits run from 0 to 9 and then A to Z (35), in either case; a radix of 37 or more takes all of them. An empty
    /// text, or a sign alone, is 0. Throws std::out_of_range for a character that is no digit of the radix.
    explicit BigInteger(std::string_view digits, int radix = 10);

    static BigInteger Abs(const BigInteger& number) { return Of(abs(number.value)); }
    /// -1, 0 or 1.
    static int Compare(const BigInteger& left, const BigInteger& right) { return sgn(left.value - right.value); }
    int CompareTo(const BigInteger& other) const { return Compare(*this, other); }
    bool Equals(const BigInteger& other) const { return value == other.value; }

    /// These throw std::overflow_error when the number does not fit.
    static std::int16_t ToInt16(const BigInteger& number);
    static std::uint16_t ToUInt16(const BigInteger& number);
    static std::int32_t ToInt32(const BigInteger& number);
    static std::uint32_t ToUInt32(const BigInteger& number);
    static std::int64_t ToInt64(const BigInteger& number);
    static std::uint64_t ToUInt64(const BigInteger& number);

    /// In a radix from 2 to 36. Only radix 10 shows the sign.
    std::string ToString(int radix = 10) const;
    /// The 32-bit words, sign bit included: -1 is "FFFFFFFF".
    std::string ToHexString() const;

    friend BigInteger operator+(const BigInteger& left, const BigInteger& right) {
        return Of(left.value + right.value);
    }
    friend BigInteger operator-(const BigInteger& left, const BigInteger& right) {
        return Of(left.value - right.value);
    }
    friend BigInteger operator*(const BigInteger& left, const BigInteger& right) {
        return Of(left.value * right.value);
    }
    /// Division cuts towards zero. A zero divisor throws std::domain_error.
    friend BigInteger operator/(const BigInteger& left, const BigInteger& right) {
        return Of(left.value / right.Divisor());
    }
    friend BigInteger operator%(const BigInteger& left, const BigInteger& right) {
        return Of(left.value % right.Divisor());
    }
    friend BigInteger operator&(const BigInteger& left, const BigInteger& right) {
        return Of(left.value & right.value);
    }
    friend BigInteger operator|(const BigInteger& left, const BigInteger& right) {
        return Of(left.value | right.value);
    }
    friend BigInteger operator^(const BigInteger& left, const BigInteger& right) {
        return Of(left.value ^ right.value);
    }
    BigInteger operator<<(int bits) const;
    BigInteger operator>>(int bits) const;
    BigInteger operator-() const { return Of(-value); }
    BigInteger operator~() const { return Of(~value); }
    BigInteger& operator++() { return *this = *this + 1; }
    BigInteger& operator--() { return *this = *this - 1; }

    bool operator==(const BigInteger& other) const { return Equals(other); }
    std::strong_ordering operator<=>(const BigInteger& other) const { return cmp(value, other.value) <=> 0; }

private:
    static BigInteger Of(mpz_class value);
    const mpz_class& Divisor() const;

    mpz_class value;
};

}  // namespace Zanvo
