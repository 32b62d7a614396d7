/*
 * Supplies the functions and constants that expressions can use, and wraps parsed expressions as
 * callables. Functions take a span of arguments, so one signature serves whatever their number. A
 * callable first writes its values into the expression's named parameters and then evaluates the
 * tree.
 */
#include "framework/core/maths/expression.h"

#include <cmath>
#include <numbers>

#include "engine/core/per_engine.h"
#include "framework/core/maths/random_generator.h"

namespace Zanvo::Maths {
namespace {

using Values = std::span<const double>;

// One generator for the whole engine, so the rnd calls of different expressions draw from the same
// sequence.
struct Draws {
    RandomGenerator rand = RandomGenerator::For("ExpressionParser");
};

/// A missing argument reads as 0.
double At(Values arguments, std::size_t index) {
    return index < arguments.size() ? arguments[index] : 0;
}

Function Unary(double (*function)(double)) {
    return [function](Values arguments) { return function(At(arguments, 0)); };
}

Function Binary(double (*function)(double, double)) {
    return [function](Values arguments) { return function(At(arguments, 0), At(arguments, 1)); };
}

/// Not a number when either is; fmin and fmax would pass over it.
double Smaller(double first, double second) {
    // std::min alone would depend on the order: with 1 first and NaN second it returns 1.
    return std::isnan(first) || std::isnan(second) ? std::numeric_limits<double>::quiet_NaN() : std::min(first, second);
}

double Larger(double first, double second) {
    return std::isnan(first) || std::isnan(second) ? std::numeric_limits<double>::quiet_NaN() : std::max(first, second);
}

double Rnd(Values bounds) {
    // With a draw of 0.25, rnd(10) is 2.5 and rnd(2, 6) is 3. Three or more arguments are ignored
    // and give the bare draw.
    const double draw = PerEngine<Draws>().rand.NextDouble();
    switch (bounds.size()) {
        case 1:
            return draw * bounds[0];
        case 2:
            return bounds[0] + draw * (bounds[1] - bounds[0]);
        default:
            return draw;
    }
}

void Assign(const Expression& expression, const std::vector<std::string>& names, Values values) {
    for (std::size_t index = 0; index < std::min(names.size(), values.size()); ++index) {
        // Names that the expression lacks are passed over, and a parameter that gets no value
        // keeps its last one. The write works on a const expression because constness does not
        // reach through the map's pointers.
        if (const auto found = expression.parameters.find(names[index]); found != expression.parameters.end()) {
            found->second->value = values[index];
        }
    }
}

}  // namespace

Expression Expression::Parse(std::string_view text) {
    // A fresh parser knows only the built-in names; those added to another parser are unknown
    // here.
    return ExpressionParser().EvaluateExpression(text);
}

std::optional<std::vector<double>> Expression::MultiValue() const {
    // Only a list at the root of the tree counts; any other expression yields nullopt.
    const auto* list = dynamic_cast<const MultiParameterList*>(expressionTree.get());
    return list ? std::optional(list->Values()) : std::nullopt;
}

std::function<double(const std::vector<double>&)> Expression::ToDelegate(std::vector<std::string> paramOrder) const {
    // The callable keeps its own copies of the expression and the names, so it can outlive both
    // originals.
    return [expression = *this, paramOrder](Values values) {
        Assign(expression, paramOrder, values);
        return expression.Value();
    };
}

std::function<std::optional<std::vector<double>>(const std::vector<double>&)> Expression::ToMultiResultDelegate(
    std::vector<std::string> paramOrder) const {
    return [expression = *this, paramOrder](Values values) {
        Assign(expression, paramOrder, values);
        return expression.MultiValue();
    };
}

// The pointer types of Unary and Binary pick the double overloads of the std functions. "round"
// uses nearbyint, which by default takes ties to the even number: 2.5 gives 2 and 3.5 gives 4.
ExpressionParser::ExpressionParser()
    : funcs{
          {"sqrt", Unary(std::sqrt)},    {"abs", Unary(std::fabs)},
          {"ln", Unary(std::log)},       {"floor", Unary(std::floor)},
          {"ceiling", Unary(std::ceil)}, {"round", Unary(std::nearbyint)},
          {"sin", Unary(std::sin)},      {"cos", Unary(std::cos)},
          {"tan", Unary(std::tan)},      {"asin", Unary(std::asin)},
          {"acos", Unary(std::acos)},    {"atan", Unary(std::atan)},
          {"atan2", Binary(std::atan2)}, {"min", Binary(Smaller)},
          {"max", Binary(Larger)},       {"rnd", Rnd},
      } {
    AddConst("PI", [] { return std::numbers::pi; });
    AddConst("e", [] { return std::numbers::e; });
}

void ExpressionParser::AddFunc(const std::string& name, Function method) {
    // An existing name is replaced, built-in ones included.
    funcs[name] = std::move(method);
}

void ExpressionParser::AddConst(const std::string& name, std::function<double()> method) {
    // The getter is wrapped to ignore its arguments, which gives constants the same shape as
    // functions. They sit in a separate map, so a constant and a function can share a name.
    consts[name] = [method = std::move(method)](Values) { return method(); };
}

}  // namespace Zanvo::Maths
