// Evaluates the integer expressions of scripts and #if lines over a token list, C precedence, with
// the resource compiler's NOT: "A | NOT B" clears B, and clears it from a control's default style.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/rc/Token.h"

class CExpressionEvaluator {
public:
    struct Value {
        int64_t value = 0;
        uint32_t cleared = 0;   // bits a NOT took away
    };

    // Starts at tokens[pos] and leaves pos on the first token after the expression.
    CExpressionEvaluator(const std::vector<CToken>& tokens, size_t& pos);

    Value Evaluate();
    // True when the token at pos can start an expression.
    static bool CanStart(const CToken& token);

private:
    Value Binary(int level);
    Value Unary();
    Value Primary();
    const CToken& Current() const { return m_tokens[m_pos]; }

    const std::vector<CToken>& m_tokens;
    size_t& m_pos;
};
