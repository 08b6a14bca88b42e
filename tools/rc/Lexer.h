// Splits the 1252 text of one script or header into tokens: comments go, string escapes are applied,
// backslash-newline joins lines.
#pragma once

#include <string>
#include <vector>

#include "tools/rc/Token.h"

class CLexer {
public:
    // file must outlive the tokens, which point at it.
    CLexer(const std::string& text, const std::string* file);
    std::vector<CToken> Tokenize();

private:
    bool AtEnd() const { return m_pos >= m_text.size(); }
    char Peek(size_t ahead = 0) const { return m_pos + ahead < m_text.size() ? m_text[m_pos + ahead] : '\0'; }
    // Steps over backslash-newline pairs, which only join lines.
    void SkipContinuations();
    void SkipSpaceAndComments();
    CToken Start();
    CToken LexNumber();
    CToken LexString(bool wide);
    CToken LexCharacter();
    // One escape after the backslash; wide strings take up to four hex digits.
    unsigned ReadEscape(bool wide, int line);

    std::string m_text;
    const std::string* m_file;
    size_t m_pos = 0;
    int m_line = 1;
    bool m_lineStart = true;
    bool m_spaceBefore = false;
};
