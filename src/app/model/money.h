#pragma once

#include <gmpxx.h>

#include "app/app.h"
#include "engine/reflect/text_codec.h"

namespace fendrake {

/// An amount of gold, however large.
using Money = mpz_class;

/// Drops the fraction. Not-a-number gives 0 and an infinity the largest double, where GMP itself would abort.
Money ToMoney(double amount);

}  // namespace fendrake

DECLARE_TEXT_CODEC(fendrake::Money);
// Held as its decimal text, which is why it is not .NET's own BigInteger.
DECLARE_SAVED_NAME(fendrake::Money, "BigInteger", "__gmp_expr<__mpz_struct [1], __mpz_struct [1]>");
