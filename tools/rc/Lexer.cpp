/*
 * Turns script text into a list of tokens that ends with one End token. Tokenize skips blanks and
 * comments, looks at the next character and hands over to the reader for that kind of token; each
 * reader takes its file, line and spacing marks from Start before it consumes the token's text.
 * Position, line number and the start-of-line mark are shared state, so whatever steps over a
 * newline has to count it. Errors are thrown as CCompileError and end the run.
 */
#include "tools/rc/Lexer.h"

#include <cctype>
#include <cstdio>

#include "tools/rc/CompileError.h"

namespace {

bool IsIdentifierStart(char c)
{
    // The cast is needed because isalpha is undefined for negative values, which a plain char
    // above 0x7F can have.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool IsIdentifierChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The code page 1252 byte of a Unicode character, -1 when it has none.
int To1252(unsigned code)
{
    static const unsigned high[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    // ASCII and 0xA0 to 0xFF have the same numbers in both sets. Codes 0x80 to 0x9F fall through
    // to the table, which does not list them, and give -1.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<int>(code);
    // The position in the table is the byte less 0x80: U+2013 stands at 22 and gives 0x96. The
    // zeros mark bytes without a character and cannot match, since code 0 has already returned.
    for (int i = 0; i < 32; ++i) {
        if (high[i] == code)
            return 0x80 + i;
    }
    return -1;
}

const char* const kTwoCharPuncts[] = {"||", "&&", "==", "!=", "<=", ">=", "<<", ">>", "::"};

}  // namespace

CLexer::CLexer(const std::string& text, const std::string* file) : m_text(text), m_file(file) {}

void CLexer::SkipContinuations()
{
    // Loops because continued lines can follow one another directly. The line count goes up but
    // m_lineStart is left alone, so the joined lines still count as one, which a directive spread
    // over several lines relies on.
    for (;;) {
        if (Peek() == '\\' && Peek(1) == '\n') {
            m_pos += 2;
            ++m_line;
        } else if (Peek() == '\\' && Peek(1) == '\r' && Peek(2) == '\n') {
            m_pos += 3;
            ++m_line;
        } else {
            return;
        }
    }
}

void CLexer::SkipSpaceAndComments()
{
    while (!AtEnd()) {
        SkipContinuations();
        char c = Peek();
        if (c == '\n') {
            ++m_pos;
            ++m_line;
            // A real newline is the one place in this function that marks the next token as first
            // on its line.
            m_lineStart = true;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v' || c == '\x1a') {
            // Besides blanks, this skips 0x1A, the Ctrl-Z that old DOS tools put at the end of
            // text files.
            ++m_pos;
        } else if (c == '/' && Peek(1) == '/') {
            while (!AtEnd() && Peek() != '\n') {
                // A backslash at the end of the line carries the comment on to the next one. After
                // such a jump the loop tests again before stepping, so an end or newline right
                // behind it is not passed over. The closing newline is left for the outer loop to
                // count.
                size_t before = m_pos;
                SkipContinuations();
                if (m_pos == before)
                    ++m_pos;
            }
        } else if (c == '/' && Peek(1) == '*') {
            // Kept so that an unclosed comment is reported where it opens and not at the end of
            // the file.
            int startLine = m_line;
            // Stepping over both characters first keeps the star of the opening from also serving
            // as the start of the close.
            m_pos += 2;
            for (;;) {
                if (AtEnd())
                    throw CCompileError(*m_file, startLine, "comment not closed before the end of the file");
                if (Peek() == '*' && Peek(1) == '/') {
                    m_pos += 2;
                    break;
                }
                // Newlines inside the comment are counted but do not set m_lineStart, so code
                // after a comment that began in mid-line does not pass for the start of a line.
                if (Peek() == '\n')
                    ++m_line;
                ++m_pos;
            }
        } else {
            return;
        }
    }
}

CToken CLexer::Start()
{
    CToken token;
    // Tokens keep this pointer and not a copy, so the file name must live as long as the tokens
    // do.
    token.file = m_file;
    token.line = m_line;
    token.startOfLine = m_lineStart;
    token.spaceBefore = m_spaceBefore;
    // Cleared once read, so that only the first token after a newline carries the mark.
    m_lineStart = false;
    return token;
}

std::vector<CToken> CLexer::Tokenize()
{
    std::vector<CToken> tokens;
    for (;;) {
        size_t before = m_pos;
        SkipSpaceAndComments();
        // Compares positions, so a comment or a continued line counts as space just as a blank
        // does.
        m_spaceBefore = m_pos != before;
        if (AtEnd())
            break;
        char c = Peek();
        // Tested ahead of identifiers, or the L would be read as a name. The L is skipped here
        // because LexString expects to stand on the quote.
        if (c == 'L' && Peek(1) == '"') {
            ++m_pos;
            tokens.push_back(LexString(true));
        } else if (c == '"') {
            tokens.push_back(LexString(false));
        } else if (c == '\'') {
            tokens.push_back(LexCharacter());
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            tokens.push_back(LexNumber());
        } else if (IsIdentifierStart(c)) {
            CToken token = Start();
            token.kind = TokenKind::Identifier;
            while (!AtEnd() && IsIdentifierChar(Peek()))
                token.text += m_text[m_pos++];
            tokens.push_back(token);
        } else {
            CToken token = Start();
            token.kind = TokenKind::Punct;
            // Pairs are tried first, so << is one token and not two. Any other character becomes a
            // token of its own, and judging it is left to the parser.
            for (const char* two : kTwoCharPuncts) {
                if (c == two[0] && Peek(1) == two[1]) {
                    token.text = two;
                    break;
                }
            }
            if (token.text.empty())
                token.text = std::string(1, c);
            m_pos += token.text.size();
            tokens.push_back(token);
        }
    }
    CToken end = Start();
    end.kind = TokenKind::End;
    // Marking the end as the start of a line lets a reader that stops at the next line also stop
    // after a last line without a newline.
    end.startOfLine = true;
    tokens.push_back(end);
    return tokens;
}

CToken CLexer::LexNumber()
{
    CToken token = Start();
    token.kind = TokenKind::Number;
    std::string digits;
    // Takes letters along with the digits, so 12ab is rejected as a whole instead of splitting
    // into 12 and ab.
    while (!AtEnd() && IsIdentifierChar(Peek()))
        digits += m_text[m_pos++];
    size_t end = digits.size();
    // Strips suffixes in any mix: 10UL leaves 10. The token's text keeps them.
    while (end > 0 && (digits[end - 1] == 'l' || digits[end - 1] == 'L' || digits[end - 1] == 'u' ||
                       digits[end - 1] == 'U'))
        --end;
    std::string body = digits.substr(0, end);
    uint64_t value = 0;
    bool ok = !body.empty();
    // A leading zero means octal, so 010 is 8 and 08 is an error. A bare 0x is too short for the
    // hex branch and fails in the octal one on its x; a single 0 is read as decimal.
    if (body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) {
        for (size_t i = 2; i < body.size() && ok; ++i) {
            int d = HexDigit(body[i]);
            ok = d >= 0;
            value = value * 16 + uint64_t(d < 0 ? 0 : d);
        }
    } else if (body.size() > 1 && body[0] == '0') {
        for (size_t i = 1; i < body.size() && ok; ++i) {
            ok = body[i] >= '0' && body[i] <= '7';
            value = value * 8 + uint64_t(body[i] - '0');
        }
    } else {
        for (size_t i = 0; i < body.size() && ok; ++i) {
            ok = std::isdigit(static_cast<unsigned char>(body[i])) != 0;
            value = value * 10 + uint64_t(body[i] - '0');
        }
    }
    if (!ok)
        throw CCompileError(*m_file, token.line, "invalid number '" + digits + "'");
    token.text = digits;
    token.value = static_cast<int64_t>(value & 0xFFFFFFFFull);
    return token;
}

// Expects the position just after the backslash and leaves it after the escape. The result is a
// character code, which for a wide string is Unicode and still has to be converted by the caller.
unsigned CLexer::ReadEscape(bool wide, int line)
{
    char c = Peek();
    ++m_pos;
    switch (c) {
    case 'n': return '\n';
    case 't': return '\t';
    case 'r': return '\r';
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'v': return '\v';
    case '\\': return '\\';
    case '"': return '"';
    case '\'': return '\'';
    case '?': return '?';
    case 'x':
    case 'X': {
        unsigned value = 0;
        int count = 0;
        // The limit decides where the escape ends: \x41B is 0x41 followed by B in a narrow string,
        // but the single code 0x041B in a wide one.
        int maxDigits = wide ? 4 : 2;
        while (count < maxDigits && HexDigit(Peek()) >= 0) {
            value = value * 16 + unsigned(HexDigit(Peek()));
            ++m_pos;
            ++count;
        }
        if (count == 0)
            throw CCompileError(*m_file, line, "\\x without hex digits in a string");
        return value;
    }
    default:
        break;
    }
    if (c >= '0' && c <= '7') {
        unsigned value = unsigned(c - '0');
        // Takes three digits at most, the first one included. Three digits can exceed a byte: \400
        // is 256, which the narrow mask turns into 0 and a wide string keeps.
        for (int count = 1; count < 3 && Peek() >= '0' && Peek() <= '7'; ++count)
            value = value * 8 + unsigned(m_text[m_pos++] - '0');
        return value & (wide ? 0xFFFF : 0xFF);
    }
    // An unknown escape keeps its backslash, as in paths such as "res\Tools.png".
    --m_pos;
    return '\\';
}

CToken CLexer::LexString(bool wide)
{
    CToken token = Start();
    token.kind = TokenKind::String;
    token.wide = wide;
    ++m_pos;   // the opening quote
    for (;;) {
        if (AtEnd() || Peek() == '\n' || (Peek() == '\r' && Peek(1) == '\n'))
            throw CCompileError(*m_file, token.line, "string not closed on its line");
        char c = m_text[m_pos++];
        if (c == '"') {
            if (Peek() == '"') {   // "" stands for one quote
                ++m_pos;
                token.text += '"';
                continue;
            }
            break;
        }
        if (c != '\\') {
            token.text += c;
            continue;
        }
        // A backslash before a line break joins the lines and adds nothing to the text. It must be
        // caught before ReadEscape, which would take it for an unknown escape and keep the
        // backslash.
        if (Peek() == '\n' || (Peek() == '\r' && Peek(1) == '\n')) {
            m_pos += Peek() == '\n' ? 1 : 2;
            ++m_line;
            continue;
        }
        unsigned code = ReadEscape(wide, m_line);
        // Only codes from escapes are converted, so L"\x2013" stores the byte 0x96. Plain
        // characters of a wide string are copied as the bytes they are in the script.
        if (wide) {
            int byte = To1252(code);
            if (byte < 0) {
                char hex[16];
                std::snprintf(hex, sizeof hex, "U+%04X", code);
                throw CCompileError(*m_file, m_line, std::string("character ") + hex +
                                                         " has no code page 1252 form");
            }
            code = unsigned(byte);
        }
        token.text += static_cast<char>(code);
    }
    return token;
}

CToken CLexer::LexCharacter()
{
    CToken token = Start();
    // A character constant is a number from here on, so expressions can use it directly: 'A' has
    // the value 65.
    token.kind = TokenKind::Number;
    ++m_pos;
    if (AtEnd() || Peek() == '\n')
        throw CCompileError(*m_file, token.line, "character constant not closed");
    char c = m_text[m_pos++];
    // The unsigned cast keeps characters above 0x7F positive: the byte 0xE9 gives 233.
    unsigned value = static_cast<unsigned char>(c);
    if (c == '\\')
        value = ReadEscape(false, token.line);
    // Exactly one character or escape is allowed, so 'ab' ends here with an error.
    if (Peek() != '\'')
        throw CCompileError(*m_file, token.line, "character constant not closed");
    ++m_pos;
    token.value = value;
    token.text = "'" + std::string(1, c) + "'";
    return token;
}
