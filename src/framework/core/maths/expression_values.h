/*
 * Defines the tree that the parser builds and an expression evaluates. Leaves hold numbers, and
 * the other nodes combine the values of their children whenever they are asked. Children are
 * shared pointers to const nodes, so one subtree may stand in several places, and the tree itself
 * never changes them. Subtraction and division have no node of their own but are built from
 * negation and reciprocal.
 */
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/framework.h"

/// The nodes of a parsed expression.
namespace Zanvo::Maths {

class IValue {
public:
    virtual ~IValue() = default;
    virtual double Value() const = 0;
    virtual std::string ToString() const = 0;
};

using Node = std::shared_ptr<const IValue>;
using Nodes = std::vector<Node>;
using Function = std::function<double(std::span<const double>)>;

struct Number : IValue {
    explicit Number(double value = 0) : value(value) {}
    double Value() const override { return value; }
    std::string ToString() const override;

    // Read at each evaluation. The tree sees it as const, but the expression's parameter map
    // points to the same Parameter objects without const, and a write there reaches every use of
    // the name.
    double value;
};

struct Parameter final : Number {
    explicit Parameter(std::string name) : name(std::move(name)) {}
    std::string ToString() const override;

    std::string name;
};

// Also holds subtraction: "1 - 2 - 3" becomes 1 + (-2) + (-3), which is -4.
struct OperationSum final : IValue {
    explicit OperationSum(Nodes values) : values(std::move(values)) {}
    double Value() const override;
    std::string ToString() const override;

    Nodes values;
};

// Also holds division: "8 / 2 / 2" becomes 8 * 0.5 * 0.5, which is 2.
struct OperationProduct final : IValue {
    explicit OperationProduct(Nodes values) : values(std::move(values)) {}
    double Value() const override;
    std::string ToString() const override;

    Nodes values;
};

// The parser groups powers from the right: "2^3^2" has the base 2 and the exponent 3^2, which
// gives 512.
struct OperationPower final : IValue {
    OperationPower(Node value, Node power) : value(std::move(value)), power(std::move(power)) {}
    double Value() const override;
    std::string ToString() const override;

    Node value;
    Node power;
};

// A leading minus binds more loosely than a power, so "-2^2" negates 4 and gives -4.
struct OperationNegate final : IValue {
    explicit OperationNegate(Node value) : value(std::move(value)) {}
    double Value() const override { return -value->Value(); }
    std::string ToString() const override;

    Node value;
};

struct OperationReciprocal final : IValue {
    explicit OperationReciprocal(Node value) : value(std::move(value)) {}
    double Value() const override { return 1 / value->Value(); }
    std::string ToString() const override;

    Node value;
};

/// Values separated by commas. As a single value, it is its first.
struct MultiParameterList final : IValue {
    explicit MultiParameterList(Nodes parameters) : parameters(std::move(parameters)) {}
    double Value() const override { return parameters.empty() ? 0 : parameters.front()->Value(); }
    std::vector<double> Values() const;
    std::string ToString() const override;

    Nodes parameters;
};

struct CustomFunction final : IValue {
    CustomFunction(std::string name, Function function, Nodes arguments)
        : name(std::move(name)), function(std::move(function)), arguments(std::move(arguments)) {}
    // The values live in a temporary vector that is gone after the call, so a function must not
    // keep the span it gets. A constant is called with an empty one.
    double Value() const override { return function(arguments.Values()); }
    std::string ToString() const override;

    std::string name;
    Function function;
    MultiParameterList arguments;
};

}  // namespace Zanvo::Maths
