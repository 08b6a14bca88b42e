// One token of a resource script or header, with where it was written.
#pragma once

#include <cstdint>
#include <string>

enum class TokenKind { Identifier, Number, String, Punct, End };

class CToken {
public:
    TokenKind kind = TokenKind::End;
    std::string text;           // identifier, punctuation, or a string's bytes with escapes applied
    int64_t value = 0;          // a number's value
    bool wide = false;          // an L"..." string
    bool startOfLine = false;   // first token of a source line, so directives can be found
    bool spaceBefore = false;   // white space or a comment before it, so "F(" differs from "F ("
    const std::string* file = nullptr;
    int line = 0;

    bool Is(TokenKind k, const char* t) const { return kind == k && text == t; }
    bool IsPunct(const char* t) const { return Is(TokenKind::Punct, t); }
};
