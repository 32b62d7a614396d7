/*
 * Feeds texts to the expression parser and checks the numbers, parse errors and delegates that
 * come out. Static evaluation serves the plain formulas, while a parser instance is needed where
 * functions or constants are changed. A parsed expression keeps its parameters as objects that its
 * tree refers to, so the values set through a delegate can be seen in the tree afterwards.
 */
#include "framework/core/maths/expression.h"

#include "support/engine_test.h"

namespace Zanvo::Maths {
namespace {

using namespace testing;
using ExpressionTest = EngineTest;

TEST(Expression, FollowsPrecedenceAndSigns) {
    // Powers group from the right, so 2^3^2 is 2^9 = 512, and bind tighter than a leading sign, so
    // -2^2 is -4. Division groups from the left: 10/4/5 is 2.5/5 = 0.5.
    const std::pair<const char*, double> cases[] = {
        {"1+2*3", 7},
        {"(1+2)*3", 9},
        {"2^3^2", 512},
        {"(2^3)^2", 64},
        {"10/4/5", 0.5},
        {"7-2-1", 4},
        {"-3+5", 2},
        {"-2^2", -4},
        {"2 * -3", -6},
        {"6/-2", -3},
        {"2^-1", 0.5},
        {"2--3", 5},
        {"2*+3", 6},
        {"max(2, min(7, 9))", 7},
        {"round(2.5)", 2},
        {"max(-1)", 0},
        {"sqrt(16)+PI", 7.141592653589793},
        {"Infinity", INFINITY},
        {"-Infinity*2", -INFINITY},
        {".5+1e1", 10.5},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_DOUBLE_EQ(ExpressionParser::Eval(text), value) << text;
    }
    // NaN is unequal to itself, so these results cannot go through the table above.
    for (const char* text : {"NaN", "NaN+1", "min(NaN, 1)", "max(1, NaN)"}) {
        EXPECT_TRUE(std::isnan(ExpressionParser::Eval(text))) << text;
    }
    EXPECT_THAT(Expression::Parse("NaN*x").parameters, ElementsAre(Key("x")));
}

TEST(Expression, RefusesWhatItCannotRead) {
    EXPECT_THAT([] { ExpressionParser::Eval("(1+2"); }, ThrowsMessage<ParseException>("Bracket not closed!"));
    // The fill formats pad an empty argument to 2000 brackets on each side of the 1. Such nesting
    // has to end in a ParseException, not an exhausted stack.
    const std::string deep = fmt::format("{0:(<2000}1{0:)<2000}", "");
    for (const char* bad : {"", "+", "(&0;)", "foo(1+2)", "2(3)", "(2)3", "x)", "sin", "a b", "2^", "sqrt (16)",
                            "rnd()", "()", deep.c_str()}) {
        EXPECT_THROW(ExpressionParser::Eval(bad), ParseException) << bad;
    }
}

TEST(Expression, ParametersAreSharedAndSetByPosition) {
    const Expression expression = Expression::Parse("x/y-x");
    // Values are matched by the position of the names: y = 2 and x = 6 give 6/2 - 6 = -3, and the
    // unknown name is ignored. Both occurrences of x then show 6 in the tree.
    EXPECT_EQ(expression.ToDelegate({"y", "unused", "x"})({2, 99, 6}), -3);
    EXPECT_EQ(expression.expressionTree->ToString(), "( ( x[6] * ( 1/y[2] ) ) + ( -x[6] ) )");
    EXPECT_EQ(expression.MultiValue(), std::nullopt);
    EXPECT_THAT(Expression::Parse("x, x*2").ToMultiResultDelegate({"x"})({4}), Optional(ElementsAre(4, 8)));
}

TEST_F(ExpressionTest, FunctionsCanBeAddedAndRemoved) {
    ExpressionParser parser;
    parser.AddFunc("count", [](std::span<const double> arguments) { return arguments.size(); });
    parser.RemoveConst("e");
    // Once the constant is removed, e parses as a parameter that reads 0, so the sum is 3 + 1 + 0.
    EXPECT_EQ(parser.Evaluate("count(5, 6, 7) + count(1) + e"), 4);
    EXPECT_THROW(parser.Evaluate("count()"), ParseException);
    EXPECT_THAT(parser.Evaluate("rnd(5, 6)"), AllOf(Ge(5), Lt(6)));
    EXPECT_NE(ExpressionParser::Eval("rnd(1, 2, 3)"), ExpressionParser::Eval("rnd(1, 2, 3)"));
}

}  // namespace
}  // namespace Zanvo::Maths
