/*
 * Parses and computes in one pass by recursive descent: Evaluate enters Binary at the loosest
 * level, each level reads its operands from the next tighter one, and past the last level Unary
 * and then Primary take over. All of them advance the caller's position through the shared m_pos.
 * A Value carries the number together with the bits a NOT took away, and only | can combine the
 * latter. The token list has to finish with an End token, which no operator matches and on which
 * Primary throws, so the position stays inside the list.
 */
#include "tools/rc/ExpressionEvaluator.h"

#include <cstring>
#include <strings.h>

#include "tools/rc/CompileError.h"

namespace {

// Binary operators from the loosest binding to the tightest.
const char* const kLevels[][4] = {
    {"||", nullptr}, {"&&", nullptr}, {"|", nullptr}, {"^", nullptr}, {"&", nullptr},
    {"==", "!=", nullptr}, {"<", ">", "<=", ">="}, {"<<", ">>", nullptr}, {"+", "-", nullptr},
    {"*", "/", "%", nullptr},
};
// A level equal to this count, 10, means that no binary operators are left and a unary expression
// follows.
const int kLevelCount = sizeof kLevels / sizeof kLevels[0];

const char* MatchLevel(const CToken& token, int level)
{
    if (token.kind != TokenKind::Punct)
        return nullptr;
    // The < row fills all four slots and so has no closing nullptr; the loop is bounded by the
    // array's size and skips the null slots of shorter rows.
    for (const char* op : kLevels[level]) {
        if (op && token.text == op)
            return op;
    }
    return nullptr;
}

bool IsNot(const CToken& token)
{
    // NOT reaches the evaluator as an ordinary identifier and is recognised in upper or lower
    // case.
    return token.kind == TokenKind::Identifier && strcasecmp(token.text.c_str(), "NOT") == 0;
}

int64_t Truncate(int64_t value)
{
    // Keeps the low 32 bits and widens them without a sign, so -1 becomes 0xFFFFFFFF and values
    // stay between 0 and that.
    return static_cast<int64_t>(static_cast<uint32_t>(value));
}

}  // namespace

CExpressionEvaluator::CExpressionEvaluator(const std::vector<CToken>& tokens, size_t& pos)
    : m_tokens(tokens), m_pos(pos)
{
}

bool CExpressionEvaluator::CanStart(const CToken& token)
{
    // A name other than NOT is refused here, in step with Primary, which throws on one.
    return token.kind == TokenKind::Number || IsNot(token) ||
           (token.kind == TokenKind::Punct && (token.text == "(" || token.text == "-" || token.text == "+" ||
                                               token.text == "~" || token.text == "!"));
}

CExpressionEvaluator::Value CExpressionEvaluator::Evaluate()
{
    Value result = Binary(0);
    result.value = Truncate(result.value);
    return result;
}

CExpressionEvaluator::Value CExpressionEvaluator::Binary(int level)
{
    if (level == kLevelCount)
        return Unary();
    Value left = Binary(level + 1);
    // Looping here, with the right side read one level tighter, makes operators group from the
    // left: 10 - 4 - 3 is 6 - 3 = 3. In 2 + 3 * 4 the right side of + takes in the whole product.
    for (;;) {
        const CToken& opToken = Current();
        const char* op = MatchLevel(opToken, level);
        if (!op)
            return left;
        ++m_pos;
        Value right = Binary(level + 1);
        // Terms apply from left to right, the later one winning for each bit. In 5 | NOT 4 the
        // value becomes 1 with 4 cleared; a further | 4 sets the bit again, giving 5 with nothing
        // cleared.
        if (std::strcmp(op, "|") == 0) {
            Value combined;
            combined.value = (left.value & ~int64_t(right.cleared)) | right.value;
            combined.cleared = (left.cleared & ~uint32_t(right.value)) | right.cleared;
            left = combined;
            continue;
        }
        // Cleared bits have no meaning for the other operators and would be lost without notice,
        // so they are an error, reported at the operator.
        if (left.cleared || right.cleared)
            throw CCompileError(opToken, "NOT can only be combined with |");
        int64_t a = left.value;
        int64_t b = right.value;
        int64_t r = 0;
        std::string o = op;
        if (o == "||") r = (a || b) ? 1 : 0;
        else if (o == "&&") r = (a && b) ? 1 : 0;
        else if (o == "^") r = a ^ b;
        else if (o == "&") r = a & b;
        else if (o == "==") r = a == b;
        else if (o == "!=") r = a != b;
        else if (o == "<") r = a < b;
        else if (o == ">") r = a > b;
        else if (o == "<=") r = a <= b;
        else if (o == ">=") r = a >= b;
        else if (o == "<<") r = (b < 0 || b > 63) ? 0 : int64_t(uint64_t(a) << b);
        else if (o == ">>") r = (b < 0 || b > 63) ? 0 : a >> b;
        else if (o == "+") r = a + b;
        else if (o == "-") r = a - b;
        else if (o == "*") r = a * b;
        else {
            // Tested before dividing, because an integer division or remainder by zero is
            // undefined in C++.
            if (b == 0)
                throw CCompileError(opToken, "division by zero");
            r = o == "/" ? a / b : a % b;
        }
        left.value = Truncate(r);
    }
}

CExpressionEvaluator::Value CExpressionEvaluator::Unary()
{
    const CToken& token = Current();
    // The operand's bits move to cleared and the value stays 0, so NOT 4 on its own adds nothing
    // but still tells the caller which bit to take away. NOT binds to one operand: NOT 1 | 2
    // clears 1 and sets 2.
    if (IsNot(token)) {
        ++m_pos;
        Value operand = Unary();
        Value result;
        result.cleared = static_cast<uint32_t>(operand.value);
        return result;
    }
    if (token.kind == TokenKind::Punct &&
        (token.text == "-" || token.text == "+" || token.text == "~" || token.text == "!")) {
        ++m_pos;
        Value operand = Unary();
        if (operand.cleared)
            throw CCompileError(token, "NOT can only be combined with |");
        if (token.text == "-")
            operand.value = Truncate(-operand.value);
        else if (token.text == "~")
            operand.value = Truncate(~operand.value);
        else if (token.text == "!")
            operand.value = operand.value ? 0 : 1;
        return operand;
    }
    return Primary();
}

CExpressionEvaluator::Value CExpressionEvaluator::Primary()
{
    const CToken& token = Current();
    if (token.kind == TokenKind::Number) {
        ++m_pos;
        Value value;
        value.value = token.value;
        return value;
    }
    if (token.IsPunct("(")) {
        ++m_pos;
        // Parentheses start again at the loosest level. Cleared bits pass out through them, so 7 |
        // (NOT 2) gives 5 just as it does without them.
        Value inner = Binary(0);
        if (!Current().IsPunct(")"))
            throw CCompileError(Current(), "expected ')'");
        ++m_pos;
        return inner;
    }
    // The separate cases only make the message fit; whatever token arrives here, no value can be
    // made from it.
    if (token.kind == TokenKind::Identifier)
        throw CCompileError(token, "undefined symbol '" + token.text + "'");
    if (token.kind == TokenKind::End)
        throw CCompileError(token, "expected a number at the end of the file");
    throw CCompileError(token, "expected a number, found '" + token.text + "'");
}
