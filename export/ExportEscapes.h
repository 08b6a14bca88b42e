// The escapes that keep text from a document inside the token it is written as: PostScript and
// PDF string literals, and PostScript and PDF names. Whatever bytes a face name, a title or a
// run of text holds, the reader gets back one token with exactly those bytes and no operator
// of the text's making.
#pragma once

#include <string>

class CExportEscapes {
public:
    // The body of a string literal, without its parentheses: "\", "(" and ")" take a backslash,
    // a carriage return is written "\r" (the paragraph end of Illustrator text), and every other
    // byte outside printable ASCII and the tab is written as a backslash and three octal digits,
    // so a raw line end cannot be turned into another by a reader and a following digit never
    // joins the escape. Printable ASCII and tabs are written as they are.
    static std::string EscapeString(const std::string& text);
    static void AppendEscapedString(std::string& out, const char* text, size_t length);

    // A name without its slash: printable ASCII other than the delimiters ( ) < > [ ] { } / %
    // and the "#" itself is written as it is; every other byte as "#" and two hexadecimal digits.
    // A zero byte cannot be named at all and is left out. The names of installed fonts hold none
    // of these and are written unchanged.
    static std::string EscapeName(const std::string& name);
};
