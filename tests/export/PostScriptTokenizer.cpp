/*
 * Splits PostScript or PDF text into strings, names, comments and other tokens, decoding strings
 * and names on the way. Tokenize builds a Reader, whose Run looks at the first byte of each token
 * and passes control to the matching Read method. These methods share one position, m_at, and
 * leave it just past what they consumed. A failure stores its reason in m_error and travels back
 * as false. Skeleton and HoldsString then work on the finished token list.
 */
#include "tests/export/PostScriptTokenizer.h"

#include <cstring>

namespace post_script_tokenizer {

bool IsWhite(unsigned char c) { return c == 0 || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' '; }
// Zero is ruled out first because strchr would find it as the list's own terminator.
bool IsDelimiter(unsigned char c) { return c != 0 && std::strchr("()<>[]{}/%", c) != nullptr; }
bool IsRegular(unsigned char c) { return !IsWhite(c) && !IsDelimiter(c); }

int HexValue(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A loose test: only signs, points and digits, with at least one digit. "-.5" passes, while "-"
// and "1e5" do not.
bool IsNumber(const std::string& token)
{
    return !token.empty() && token.find_first_not_of("+-.0123456789") == std::string::npos &&
           token.find_first_of("0123456789") != std::string::npos;
}

// Holds a reference to the text, so the text must outlive the reader. A reader serves one pass, as
// m_at is never set back.
class Reader {
public:
    Reader(const std::string& text, bool pdfNames) : m_text(text), m_pdfNames(pdfNames) {}

    bool Run(std::vector<PostScriptToken>& tokens, std::string& error)
    {
        while (m_at < m_text.size()) {
            const unsigned char c = Byte(m_at);
            if (IsWhite(c)) {
                ++m_at;
                continue;
            }
            PostScriptToken token;
            bool ok = true;
            // Each branch starts with m_at on the token's first byte and must move past at least
            // that byte or fail; otherwise the loop would not end.
            if (c == '(')
                ok = ReadString(token);
            else if (c == ')')
                ok = Fail("a string closes that never opened");
            else if (c == '/')
                ok = ReadName(token);
            else if (c == '%')
                ReadComment(token);
            else if (c == '<' && m_at + 1 < m_text.size() && Byte(m_at + 1) != '<')
                ok = ReadHexString(token);
            else
                ReadOther(token);
            if (!ok) {
                // The position is where reading stopped, not where the token began: for a string
                // left open it is the end of the text. Tokens read before the failure stay in the
                // list.
                error = m_error + " at byte " + std::to_string(m_at);
                return false;
            }
            tokens.push_back(token);
        }
        return true;
    }

private:
    unsigned char Byte(size_t at) const { return static_cast<unsigned char>(m_text[at]); }
    bool Fail(const char* why)
    {
        m_error = why;
        return false;
    }

    // Unescaped inner parentheses nest and are kept, while the outer pair is dropped: "(a(b)c)"
    // gives a(b)c. Escaped ones go through ReadEscape and never touch the depth.
    bool ReadString(PostScriptToken& token)
    {
        token.kind = PostScriptToken::kString;
        int depth = 1;
        ++m_at;
        while (m_at < m_text.size()) {
            const unsigned char c = Byte(m_at++);
            if (c == '\\') {
                if (!ReadEscape(token.bytes))
                    return false;
            } else if (c == '(') {
                ++depth;
                token.bytes += '(';
            } else if (c == ')') {
                if (--depth == 0)
                    return true;
                token.bytes += ')';
            } else if (c == '\r') {
                // Any line end inside a string reads as one line feed.
                if (m_at < m_text.size() && Byte(m_at) == '\n')
                    ++m_at;
                token.bytes += '\n';
            } else {
                token.bytes += static_cast<char>(c);
            }
        }
        return Fail("a string is left open");
    }

    bool ReadEscape(std::string& out)
    {
        if (m_at >= m_text.size())
            return Fail("a string is left open after a backslash");
        const unsigned char c = Byte(m_at++);
        switch (c) {
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case 'b': out += '\b'; return true;
        case 'f': out += '\f'; return true;
        // A backslash before a line end joins the lines and adds nothing. CR LF counts as one line
        // end, so its second byte is consumed too.
        case '\r':
            if (m_at < m_text.size() && Byte(m_at) == '\n')
                ++m_at;
            return true;
        case '\n':
            return true;
        default:
            break;
        }
        if (c >= '0' && c <= '7') {
            int value = c - '0';
            // Takes at most three octal digits: "\053" gives 5 * 8 + 3 = 43, a plus sign, while
            // "\0053" gives byte 5 followed by the character 3.
            for (int n = 1; n < 3 && m_at < m_text.size() && Byte(m_at) >= '0' && Byte(m_at) <= '7'; ++n)
                value = value * 8 + (Byte(m_at++) - '0');
            // Three digits can exceed a byte, so only the low eight bits stay: "\777" is 511 and
            // becomes 255.
            out += static_cast<char>(value & 0xFF);
            return true;
        }
        // "\(", "\)", "\\" and any other character: the backslash is dropped.
        out += static_cast<char>(c);
        return true;
    }

    bool ReadHexString(PostScriptToken& token)
    {
        token.kind = PostScriptToken::kString;
        ++m_at;
        // Holds the first digit of a pair until the second arrives; -1 means none is waiting,
        // since 0 is a valid digit.
        int pending = -1;
        while (m_at < m_text.size()) {
            const unsigned char c = Byte(m_at++);
            if (c == '>') {
                // An odd last digit is taken as the high half of its byte, so "<4A7>" gives the
                // bytes 4A and 70.
                if (pending >= 0)
                    token.bytes += static_cast<char>(pending << 4);
                return true;
            }
            if (IsWhite(c))
                continue;
            const int v = HexValue(c);
            if (v < 0)
                return Fail("a hexadecimal string holds a byte that is no digit");
            if (pending < 0) {
                pending = v;
            } else {
                token.bytes += static_cast<char>((pending << 4) | v);
                pending = -1;
            }
        }
        return Fail("a hexadecimal string is left open");
    }

    // The slash is not stored, so a lone "/" gives an empty name. With m_pdfNames set, "/A#42"
    // reads as AB; without it the # is an ordinary character.
    bool ReadName(PostScriptToken& token)
    {
        token.kind = PostScriptToken::kName;
        ++m_at;
        while (m_at < m_text.size() && IsRegular(Byte(m_at))) {
            const unsigned char c = Byte(m_at++);
            if (c != '#' || !m_pdfNames) {
                token.bytes += static_cast<char>(c);
                continue;
            }
            if (m_at + 1 >= m_text.size() || HexValue(Byte(m_at)) < 0 || HexValue(Byte(m_at + 1)) < 0)
                return Fail("a name's # is not followed by two hexadecimal digits");
            // The decoded byte goes straight into the name, so an escaped space or delimiter does
            // not end it.
            token.bytes += static_cast<char>(HexValue(Byte(m_at)) * 16 + HexValue(Byte(m_at + 1)));
            m_at += 2;
        }
        return true;
    }

    // Keeps the leading percent sign, unlike strings and names, which lose their marks. The line
    // end is left for Run to skip as white space.
    void ReadComment(PostScriptToken& token)
    {
        token.kind = PostScriptToken::kComment;
        while (m_at < m_text.size() && Byte(m_at) != '\r' && Byte(m_at) != '\n')
            token.bytes += m_text[m_at++];
    }

    void ReadOther(PostScriptToken& token)
    {
        token.kind = PostScriptToken::kOther;
        const unsigned char c = Byte(m_at);
        if (IsDelimiter(c)) {
            // [ ] { } alone; << and >> as pairs.
            const bool pair = (c == '<' || c == '>') && m_at + 1 < m_text.size() && Byte(m_at + 1) == c;
            token.bytes = m_text.substr(m_at, pair ? 2 : 1);
            m_at += token.bytes.size();
            return;
        }
        // Run has already ruled out white space and the branch above delimiters, so this takes at
        // least one byte.
        while (m_at < m_text.size() && IsRegular(Byte(m_at)))
            token.bytes += m_text[m_at++];
    }

    const std::string& m_text;
    const bool m_pdfNames;
    size_t m_at = 0;
    std::string m_error;
};

}  // namespace post_script_tokenizer

using post_script_tokenizer::Reader;

bool CPostScriptTokenizer::Tokenize(const std::string& text, bool pdfNames, std::vector<PostScriptToken>& tokens,
                                    std::string& error)
{
    // Clears tokens left from an earlier call. `error` is written only on failure, so it means
    // something only when the result is false.
    tokens.clear();
    Reader reader(text, pdfNames);
    return reader.Run(tokens, error);
}

// Keeps the structure and blanks the values, so texts that differ only in their data compare
// alike: "/F1 12 Tf (Hi) Tj" becomes ? 0 Tf ? Tj. Operators and brackets stay, as does every
// token's kind.
std::vector<PostScriptToken> CPostScriptTokenizer::Skeleton(const std::vector<PostScriptToken>& tokens)
{
    std::vector<PostScriptToken> out = tokens;
    for (PostScriptToken& token : out)
        if (token.kind != PostScriptToken::kOther)
            token.bytes = "?";
        else if (post_script_tokenizer::IsNumber(token.bytes))
            token.bytes = "0";
    return out;
}

// Compares whole decoded strings, not parts of them, so "(AB)" and "<4142>" both match the bytes
// AB.
bool CPostScriptTokenizer::HoldsString(const std::vector<PostScriptToken>& tokens, const std::string& bytes)
{
    for (const PostScriptToken& token : tokens)
        if (token.kind == PostScriptToken::kString && token.bytes == bytes)
            return true;
    return false;
}

// GoogleTest calls this to show a token in a failure message. Bytes outside printable ASCII, and
// the quote itself, appear as hexadecimal: a line feed prints as <0A>.
void PrintTo(const PostScriptToken& token, std::ostream* out)
{
    // Indexed by the token's kind, so the order must follow the enumeration's values.
    static const char* const kKinds[] = {"string", "name", "comment", "token"};
    *out << kKinds[token.kind] << " \"";
    // Unsigned, so bytes from 0x80 up stay positive and c >> 4 remains a valid index into the
    // digits.
    for (unsigned char c : token.bytes) {
        if (c >= 0x20 && c < 0x7F && c != '"') {
            *out << static_cast<char>(c);
        } else {
            static const char kHex[] = "0123456789ABCDEF";
            *out << "<" << kHex[c >> 4] << kHex[c & 0xF] << ">";
        }
    }
    *out << "\"";
}
