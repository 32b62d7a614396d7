#pragma once

#include <map>
#include <optional>
#include <stdexcept>

#include "framework/core/maths/expression_values.h"

namespace Zanvo::Maths {

class ParseException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Parsed arithmetic, to be evaluated again and again. Copies share their parameters.
struct Expression {
    static Expression Parse(std::string_view text);

    double Value() const { return expressionTree->Value(); }
    /// Nothing unless the expression is a list: "x, x*2".
    std::optional<std::vector<double>> MultiValue() const;

    /// A function that gives its arguments to the parameters of those names, and evaluates.
    std::function<double(const std::vector<double>&)> ToDelegate(std::vector<std::string> paramOrder) const;
    std::function<std::optional<std::vector<double>>(const std::vector<double>&)> ToMultiResultDelegate(
        std::vector<std::string> paramOrder) const;

    /// Every name that is neither a constant nor a function. They start at 0.
    std::map<std::string, std::shared_ptr<Parameter>> parameters;
    Node expressionTree;
};

/// Reads + - * / ^, brackets, lists, parameters, the constants PI and e, and the usual functions (in radians).
/// Bad text throws ParseException.
class ExpressionParser {
public:
    ExpressionParser();

    static double Eval(std::string_view text) { return ExpressionParser().Evaluate(text); }

    /// Both replace an entry of that name.
    void AddFunc(const std::string& name, Function method);
    void AddConst(const std::string& name, std::function<double()> method);
    void RemoveFunc(const std::string& name) { funcs.erase(name); }
    void RemoveConst(const std::string& name) { consts.erase(name); }

    Expression EvaluateExpression(std::string_view text) const;
    double Evaluate(std::string_view text) const { return EvaluateExpression(text).Value(); }

private:
    class Reader;

    std::map<std::string, Function> consts;
    std::map<std::string, Function> funcs;
};

}  // namespace Zanvo::Maths
