/*
 * Computes and prints an expression tree by recursion: a composite node asks its children for
 * their values or texts and joins the results. Nothing is cached, so a parameter changed between
 * two evaluations shows in the second. The text follows the tree rather than the source: "a - b"
 * prints as a sum with a negated term.
 */
#include "framework/core/maths/expression_values.h"

#include <numeric>

#include "framework/core/util/enumerable_extension.h"
#include "framework/core/util/value_text.h"

namespace Zanvo::Maths {
namespace {

using IEnumerableExtenssion::ToList;

std::string Joined(const Nodes& nodes, std::string_view separator) {
    return fmt::to_string(fmt::join(ToList(nodes, &IValue::ToString), separator));
}

}  // namespace

std::string Number::ToString() const {
    return ValueText(value);
}

std::string Parameter::ToString() const {
    return fmt::format("{}[{}]", name, Number::ToString());
}

double OperationSum::Value() const {
    // The fold takes its type from 0.0; starting from an integer 0 would cut the fraction off each
    // partial sum.
    return std::accumulate(values.begin(), values.end(), 0.0,
                           [](double sum, const Node& term) { return sum + term->Value(); });
}

std::string OperationSum::ToString() const {
    return fmt::format("( {} )", Joined(values, " + "));
}

double OperationProduct::Value() const {
    return std::accumulate(values.begin(), values.end(), 1.0,
                           [](double product, const Node& factor) { return product * factor->Value(); });
}

std::string OperationProduct::ToString() const {
    return fmt::format("( {} )", Joined(values, " * "));
}

double OperationPower::Value() const {
    // Taken on its own line so that the base is evaluated before the exponent. As two call
    // arguments their order would be unspecified, which matters once a function in them has side
    // effects.
    const double base = value->Value();
    return std::pow(base, power->Value());
}

std::string OperationPower::ToString() const {
    return fmt::format("( {}^{} )", value->ToString(), power->ToString());
}

std::string OperationNegate::ToString() const {
    return fmt::format("( -{} )", value->ToString());
}

std::string OperationReciprocal::ToString() const {
    return fmt::format("( 1/{} )", value->ToString());
}

std::vector<double> MultiParameterList::Values() const {
    return ToList(parameters, &IValue::Value);
}

std::string MultiParameterList::ToString() const {
    return Joined(parameters, ", ");
}

std::string CustomFunction::ToString() const {
    return fmt::format("{}( {} )", name, arguments.ToString());
}

}  // namespace Zanvo::Maths
