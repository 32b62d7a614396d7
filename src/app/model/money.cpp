/*
 * Turns doubles and decimal text into big integers, and big integers back into decimal text.
 */
#include "app/model/money.h"

fendrake::Money fendrake::ToMoney(double amount) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    return std::isnan(amount) ? Money() : Money(Clamp(amount, -kLargest, kLargest));
}

bool engine::TextCodec<fendrake::Money>::Parse(std::string_view text, fendrake::Money& value) {
    // GMP's set_str returns 0 on success, so text such as "12x" gives false.
    return value.set_str(std::string(text), 10) == 0;
}

std::string engine::TextCodec<fendrake::Money>::Format(const fendrake::Money& value) {
    return value.get_str();
}
