/*
 * Turns raw bytes into the body of a PostScript or PDF string or name, one byte at a time and
 * without regard to the text's encoding. Strings fall back on octal escapes and names on
 * hexadecimal ones. The callers add the parentheses or the slash themselves.
 */
#include "export/ExportEscapes.h"

namespace {

// Printable ASCII, and the tab that separates the columns of ordinary text: a reader keeps both.
bool IsPlainTextByte(unsigned char c) { return (c >= 0x20 && c <= 0x7E) || c == '\t'; }

bool IsNameDelimiter(unsigned char c)
{
    switch (c) {
    case '(': case ')': case '<': case '>': case '[': case ']': case '{': case '}': case '/': case '%':
        return true;
    default:
        return false;
    }
}

bool IsRegularNameByte(unsigned char c) { return c > 0x20 && c <= 0x7E && c != '#' && !IsNameDelimiter(c); }

// Always three digits: 0xE9 is 3 * 64 + 5 * 8 + 1 and gives "\351", so a "7" after it is read as
// text.
void AppendOctal(std::string& out, unsigned char c)
{
    out += '\\';
    out += static_cast<char>('0' + ((c >> 6) & 7));
    out += static_cast<char>('0' + ((c >> 3) & 7));
    out += static_cast<char>('0' + (c & 7));
}

}  // namespace

std::string CExportEscapes::EscapeString(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + 2);
    AppendEscapedString(out, text.data(), text.size());
    return out;
}

void CExportEscapes::AppendEscapedString(std::string& out, const char* text, size_t length)
{
    for (size_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // These three are printable too, so they must be caught before IsPlainTextByte would let
        // them through unescaped.
        if (c == '\\' || c == '(' || c == ')') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\r') {
            out += "\\r";
        } else if (IsPlainTextByte(c)) {
            out += static_cast<char>(c);
        } else {
            AppendOctal(out, c);
        }
    }
}

std::string CExportEscapes::EscapeName(const std::string& name)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(name.size());
    for (char ch : name) {
        // A plain char may be negative from 0x80 up, which would make the kHex index below
        // negative.
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == 0)
            continue;
        if (IsRegularNameByte(c)) {
            out += ch;
            continue;
        }
        // A blank ends a name, so "Arial Bold" becomes "Arial#20Bold".
        out += '#';
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
    }
    return out;
}
