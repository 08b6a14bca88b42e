/*
 * Splits a content stream into PDF tokens, piles up operands until an operator word arrives, and
 * files the bytes of shown strings under the font resource selected at that moment. Scan does the
 * splitting, with ReadLiteral and ReadHex decoding the strings, Apply acts on the operator, and
 * Show adds the codes to m_codes. Codes add up over several Scan calls, while the font, the saved
 * fonts and the operands start afresh in each. Once m_complete turns false it stays so and ends
 * the scan, so the codes may then be too few and IsComplete must be asked before relying on them.
 */
#include "export/PdfShownText.h"

#include <cctype>
#include <cstring>

namespace {

bool IsWhite(char c) { return c == 0 || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' '; }
// strchr also finds the terminating zero, so a zero byte counts as a delimiter too; the callers
// test IsWhite first, which already takes it.
bool IsDelimiter(char c) { return std::strchr("()<>[]{}/%", c) != nullptr; }

int HexValue(char c)
{
    static const char kDigits[] = "0123456789abcdef";
    // Zero is ruled out first, because strchr would find the terminator and give it the value 16.
    const char* hit = c != 0 ? std::strchr(kDigits, std::tolower(static_cast<unsigned char>(c))) : nullptr;
    return hit ? static_cast<int>(hit - kDigits) : -1;
}

// A literal string from just after its "(" to just after its ")", escapes decoded; false when
// the stream ends inside it.
bool ReadLiteral(const char* p, size_t size, size_t& at, std::string& out)
{
    // The opening parenthesis is already consumed, hence 1. Balanced inner pairs belong to the
    // text: (a(b)c) yields a(b)c.
    int depth = 1;
    while (at < size) {
        const char c = p[at++];
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (--depth == 0)
                return true;
        } else if (c == '\\') {
            if (at >= size)
                return false;
            const char e = p[at++];
            if (e >= '0' && e <= '7') {
                int value = e - '0';
                // An octal escape has one to three digits: \101 is 65, an A. Three digits can
                // exceed a byte, and the mask below drops the excess, so \400 becomes 0.
                for (int k = 0; k < 2 && at < size && p[at] >= '0' && p[at] <= '7'; ++k)
                    value = value * 8 + (p[at++] - '0');
                out += static_cast<char>(value & 0xFF);
                continue;
            }
            if (e == '\r' || e == '\n') {
                // An escaped line end continues the string on the next line and adds nothing; a
                // carriage return with its line feed counts as one.
                if (e == '\r' && at < size && p[at] == '\n')
                    ++at;
                continue;
            }
            const char* from = "nrtbf";
            const char* to = "\n\r\t\b\f";
            const char* hit = std::strchr(from, e);
            // The test of e keeps a zero byte from matching the terminator of from and picking a
            // wrong replacement. A character with no special meaning stands for itself, which
            // covers escaped parentheses and backslashes.
            out += hit && e != 0 ? to[hit - from] : e;
            continue;
        }
        out += c;
    }
    return false;
}

// A hexadecimal string from just after its "<" to just after its ">".
bool ReadHex(const char* p, size_t size, size_t& at, std::string& out)
{
    // The first digit of a pair waits here; -1 means none is waiting.
    int high = -1;
    while (at < size) {
        const char c = p[at++];
        if (c == '>') {
            // A missing last digit counts as 0, so <4> is the byte 0x40.
            if (high >= 0)
                out += static_cast<char>(high << 4);
            return true;
        }
        const int v = HexValue(c);
        if (v < 0) {
            if (IsWhite(c))
                continue;
            return false;
        }
        if (high < 0) {
            high = v;
        } else {
            out += static_cast<char>((high << 4) | v);
            high = -1;
        }
    }
    return false;
}

}  // namespace

void CPdfShownText::Scan(const char* p, size_t size)
{
    std::vector<Operand> operands;
    std::vector<size_t> arrays;  // where each open array's operands start
    std::vector<std::string> saved;
    std::string font;
    size_t at = 0;
    while (at < size && m_complete) {
        const char c = p[at];
        if (IsWhite(c)) {
            ++at;
        } else if (c == '%') {
            while (at < size && p[at] != '\n' && p[at] != '\r')
                ++at;
        } else if (c == '(' || (c == '<' && (at + 1 >= size || p[at + 1] != '<'))) {
            ++at;
            Operand s;
            s.kind = Operand::kString;
            if (!(c == '(' ? ReadLiteral(p, size, at, s.text) : ReadHex(p, size, at, s.text)))
                m_complete = false;
            operands.push_back(s);
        } else if (c == '<' || c == '>') {
            // Dictionary brackets are stepped over, and what stands between them piles up as
            // ordinary operands until the next operator clears them.
            at += (at + 1 < size && p[at + 1] == c) ? 2 : 1;
        } else if (c == '[') {
            ++at;
            arrays.push_back(operands.size());
        } else if (c == ']') {
            ++at;
            if (arrays.empty())
                continue;
            // An array stands as one operand holding the codes of its strings.
            Operand all;
            all.kind = Operand::kStrings;
            // Numbers between the strings only move the text and are left out: [(AB) -20 (C)]
            // becomes one operand with the text ABC. Inner arrays are already folded, so their
            // codes are taken over too.
            for (size_t i = arrays.back(); i < operands.size(); ++i)
                if (operands[i].kind == Operand::kString || operands[i].kind == Operand::kStrings)
                    all.text += operands[i].text;
            operands.resize(arrays.back());
            arrays.pop_back();
            operands.push_back(all);
        } else if (c == '/') {
            Operand name;
            name.kind = Operand::kName;
            // The slash stays part of the name, as in the resource names of the written entries,
            // so CodesOf has to be asked with it.
            name.text += p[at++];
            while (at < size && !IsWhite(p[at]) && !IsDelimiter(p[at]))
                name.text += p[at++];
            operands.push_back(name);
        } else {
            std::string word;
            while (at < size && !IsWhite(p[at]) && !IsDelimiter(p[at]))
                word += p[at++];
            if (word.empty()) {
                ++at;  // a stray ')', '{' or '}'
                continue;
            }
            const char first = word[0];
            // A number matters only by its place among the operands, so it is kept as an empty one
            // of kind kOther.
            if ((first >= '0' && first <= '9') || first == '-' || first == '+' || first == '.') {
                operands.push_back(Operand());
                continue;
            }
            if (!arrays.empty()) {
                operands.push_back(Operand());  // true, false or null inside an array
                continue;
            }
            // An operator uses up everything before it; without the clearing below, stale operands
            // would pile up across the stream.
            Apply(word, operands, saved, font);
            operands.clear();
        }
    }
}

void CPdfShownText::Apply(const std::string& op, std::vector<Operand>& operands, std::vector<std::string>& saved,
                          std::string& font)
{
    if (op == "q") {
        saved.push_back(font);
    } else if (op == "Q") {
        // A Q without its q leaves the current font as it is.
        if (!saved.empty()) {
            font = saved.back();
            saved.pop_back();
        }
    } else if (op == "Tf") {
        // Tf takes a name and then a size, so the name is the last operand but one.
        if (operands.size() >= 2 && operands[operands.size() - 2].kind == Operand::kName)
            font = operands[operands.size() - 2].text;
        else
            m_complete = false;
    } else if (op == "Tj" || op == "'" || op == "\"" || op == "TJ") {
        // Only TJ takes an array. The double quote operator has two numbers before its string,
        // which is why just the last operand is looked at.
        const Operand::Kind wanted = op == "TJ" ? Operand::kStrings : Operand::kString;
        if (operands.empty() || operands.back().kind != wanted || font.empty())
            m_complete = false;
        else
            Show(font, operands.back().text);
    } else if (op == "BI" || op == "ID") {
        // Inline image data is binary and may look like anything.
        m_complete = false;
    }
}

void CPdfShownText::Show(const std::string& font, const std::string& codes)
{
    std::set<unsigned char>& shown = m_codes[font];
    for (char c : codes)
        shown.insert(static_cast<unsigned char>(c));
}

std::set<unsigned char> CPdfShownText::CodesOf(const std::string& resource) const
{
    auto it = m_codes.find(resource);
    return it == m_codes.end() ? std::set<unsigned char>() : it->second;
}
