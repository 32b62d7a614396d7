#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "framework/core/maths/expression.h"

namespace Zanvo::Maths {
namespace {

/// The operators that take any number of operands, the loosest first.
constexpr std::string_view kListOperators = ",+-*/";
constexpr int kMaxDepth = 200;

[[noreturn]] void Refuse() {
    throw ParseException("Reached unexpected end within the parsing tree");
}

/// The position of the bracket that closes the one at `open`.
std::size_t ClosingBracket(std::string_view text, std::size_t open) {
    int depth = 0;
    for (std::size_t index = open; index < text.size(); ++index) {
        depth += (text[index] == '(') - (text[index] == ')');
        if (depth == 0) {
            return index;
        }
    }
    throw ParseException("Bracket not closed!");
}

/// A plus or minus right after another operator belongs to the operand.
bool IsSign(char symbol, std::string_view before) {
    return (symbol == '+' || symbol == '-') && !before.empty() &&
           std::string_view("-*/^").find(before.back()) != before.npos;
}

/// The trimmed pieces between those uses of the operator that stand outside brackets.
std::vector<std::string_view> Operands(std::string_view text, char symbol) {
    std::vector<std::string_view> operands;
    std::size_t start = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] == '(') {
            index = ClosingBracket(text, index);
        } else if (text[index] == symbol && !IsSign(symbol, Trim(text.substr(0, index)))) {
            operands.push_back(Trim(text.substr(start, index - start)));
            start = index + 1;
        }
    }
    operands.push_back(Trim(text.substr(start)));
    return operands;
}

/// Digits, or the words that the number format has for the two values without any: "NaN" and "Infinity" are numbers,
/// not parameters.
std::optional<double> NumberIn(std::string_view word) {
    if (word == "NaN") {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (word == "Infinity") {
        return std::numeric_limits<double>::infinity();
    }
    const bool startsAsNumber = std::isdigit(static_cast<unsigned char>(word.front())) || word.front() == '.';
    return startsAsNumber ? ParseNumber<double>(word) : std::nullopt;
}

bool IsIdentifier(std::string_view text) {
    const bool startsWell =
        std::isalpha(static_cast<unsigned char>(text.front())) || text.starts_with('$') || text.starts_with("§");
    return startsWell && text.find_first_of(" )") == text.npos;
}

Node Combine(char symbol, Nodes operands) {
    if (symbol == ',') {
        return std::make_shared<MultiParameterList>(std::move(operands));
    }
    if (operands.empty()) {
        Refuse();
    }
    if (operands.size() == 1) {
        return operands.front();
    }
    if (symbol == '+' || symbol == '-') {
        return std::make_shared<OperationSum>(std::move(operands));
    }
    return std::make_shared<OperationProduct>(std::move(operands));
}

/// Subtraction is a sum of negations, and division a product of reciprocals.
Node AsLaterOperand(char symbol, Node operand) {
    switch (symbol) {
        case '-':
            return std::make_shared<OperationNegate>(std::move(operand));
        case '/':
            return std::make_shared<OperationReciprocal>(std::move(operand));
        default:
            return operand;
    }
}

}  // namespace

/// One parse. It splits the text at its loosest operator and reads the pieces in turn.
class ExpressionParser::Reader {
public:
    Reader(const ExpressionParser& parser, Expression& context) : parser(parser), context(context) {}

    Node Parse(std::string_view text, int depth) {
        text = Trim(text);
        if (text.empty() || depth > kMaxDepth) {
            Refuse();
        }
        for (const char symbol : kListOperators) {
            if (const auto operands = Operands(text, symbol); operands.size() > 1) {
                return Operation(symbol, operands, depth + 1);
            }
        }
        if (const auto operands = Operands(text, '^'); operands.size() > 1) {
            const Node base = Parse(operands.front(), depth + 1);
            const std::string_view exponent = text.substr(text.find('^', operands.front().size()) + 1);
            return std::make_shared<OperationPower>(base, Parse(exponent, depth + 1));
        }
        return text.find('(') != text.npos ? Bracketed(text, depth + 1) : Word(std::string(text));
    }

private:
    Node Operation(char symbol, std::span<const std::string_view> pieces, int depth) {
        Nodes operands;
        for (std::size_t index = 0; index < pieces.size(); ++index) {
            if (!pieces[index].empty()) {
                const Node operand = Parse(pieces[index], depth);
                operands.push_back(index == 0 ? operand : AsLaterOperand(symbol, operand));
            }
        }
        return Combine(symbol, std::move(operands));
    }

    // A function's name stands right before its bracket: "sqrt (16)" is refused, as other text beside a bracket is.
    Node Bracketed(std::string_view text, int depth) {
        const std::size_t open = text.find('(');
        const std::string name(text.substr(0, open));
        if (ClosingBracket(text, open) != text.size() - 1 || (!name.empty() && !parser.funcs.contains(name))) {
            Refuse();
        }
        // Empty brackets are refused too, after a function's name as well: "rnd()" has nothing to read.
        const std::string_view inside = text.substr(open + 1, text.size() - open - 2);
        if (name.empty()) {
            return Parse(inside, depth);
        }
        return std::make_shared<CustomFunction>(name, parser.funcs.at(name), ArgumentList(inside, depth));
    }

    Nodes ArgumentList(std::string_view text, int depth) {
        const Node parsed = Parse(text, depth);
        const auto* list = dynamic_cast<const MultiParameterList*>(parsed.get());
        return list ? list->parameters : Nodes{parsed};
    }

    Node Word(const std::string& word) {
        if (parser.consts.contains(word)) {
            return std::make_shared<CustomFunction>(word, parser.consts.at(word), Nodes{});
        }
        if (const std::optional<double> number = NumberIn(word)) {
            return std::make_shared<Number>(*number);
        }
        if (!IsIdentifier(word) || parser.funcs.contains(word)) {
            Refuse();
        }
        return context.parameters.try_emplace(word, std::make_shared<Parameter>(word)).first->second;
    }

    const ExpressionParser& parser;
    Expression& context;
};

Expression ExpressionParser::EvaluateExpression(std::string_view text) const {
    if (text.find_first_of("&;") != text.npos) {
        throw ParseException("Can't parse substitude token");
    }
    Expression expression;
    expression.expressionTree = Reader(*this, expression).Parse(text, 0);
    return expression;
}

}  // namespace Zanvo::Maths
