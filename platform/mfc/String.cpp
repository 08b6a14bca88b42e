/*
 * Implements a string of 8-bit characters over std::string, with printf and FormatMessage style
 * formatting and conversion to and from UTF-16 and UTF-8. The text lives in m_data. GetBuffer
 * enlarges it for direct writing and notes the text's length in m_bufferLength, which is -1 when
 * no such buffer is open. Most editing methods first call EndBuffer to cut the extra characters
 * off, and ReleaseBuffer is the call that accepts what the caller wrote. Formatting and loading
 * build their result in a separate string and then replace the old text.
 */
#include "platform/mfc/String.h"

#include <algorithm>
#include <atomic>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <locale.h>
#include <stdexcept>
#include <vector>

#include "platform/win/CodePage.h"
#include "platform/win/LocaleScope.h"

namespace {

// Null until AfxSetStringResourceLoader stores a loader; atomic so that LoadString may read it on
// another thread.
std::atomic<StringResourceLoader> g_stringResourceLoader{nullptr};

bool IsWhiteSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\v' || ch == '\f';
}

// Lets a null pointer count as empty text, which string_view itself does not allow. The view
// borrows the caller's memory, so it must not outlive it.
std::string_view Text(LPCSTR text)
{
    return text != nullptr ? std::string_view(text) : std::string_view();
}

// Comparisons follow strcmp: they end at the first NUL.
std::string_view UpToNul(std::string_view text)
{
    size_t end = text.find('\0');
    return end == std::string_view::npos ? text : text.substr(0, end);
}

// Compares byte by byte after folding. Bytes are unsigned, so 0xE9 sorts after 'z'. When one text
// is a prefix of the other the shorter comes first: "ab" against "abc" gives -1.
template <typename Fold>
int CompareBytes(std::string_view a, std::string_view b, Fold fold)
{
    size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        unsigned char ca = fold(static_cast<unsigned char>(a[i]));
        unsigned char cb = fold(static_cast<unsigned char>(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

unsigned char SameByte(unsigned char ch) { return ch; }
unsigned char LowerByte(unsigned char ch) { return static_cast<unsigned char>(CharLowerChar(static_cast<char>(ch))); }

// Prints into a stack buffer first and turns to the heap only when the text does not fit. A null
// format gives an empty string, and a format vsnprintf rejects throws.
std::string FormatPrintf(LPCSTR format, va_list args)
{
    if (format == nullptr)
        return std::string();
    // Lives until the return, so the sizing pass and the printing pass run under the same scope.
    CLocaleScope cLocale;
    char small[512];
    va_list sizing;
    // vsnprintf uses up the list it is given; the copy leaves args intact for the second pass.
    va_copy(sizing, args);
    int length = vsnprintf(small, sizeof small, format, sizing);
    va_end(sizing);
    if (length < 0)
        throw std::invalid_argument(std::string("CString::Format: cannot format \"") + format + "\"");
    // The returned length excludes the terminator: 511 characters still fit in small, 512 need the
    // larger buffer of 513.
    if (static_cast<size_t>(length) < sizeof small)
        return std::string(small, static_cast<size_t>(length));
    std::vector<char> large(static_cast<size_t>(length) + 1);
    vsnprintf(large.data(), large.size(), format, args);
    return std::string(large.data(), static_cast<size_t>(length));
}

// The C type an insert's argument is read as.
enum class InsertKind { String, WideString, Int, LongLong, Pointer, Double, Invalid };

// How one insert of FormatMessage reads and prints its argument.
struct InsertFormat {
    // The defaults serve an insert without a format, such as "%1", which reads a narrow string.
    InsertKind kind = InsertKind::String;
    std::string printfSpec = "%s";     // for glibc: Windows' l (32-bit) dropped, I64 as ll
};

// The printf format of "%1!format!", translated from the Windows conventions.
InsertFormat ParseInsertFormat(std::string_view format)
{
    InsertFormat result;
    // Stays Invalid on the early returns below, so a conversion counts only once the whole format
    // has been understood. For example "08lX" becomes "%08X" read as an int, and "I64d" becomes
    // "%lld" read as a long long.
    result.kind = InsertKind::Invalid;
    size_t i = 0;
    std::string out = "%";
    // A leading '0' is taken here as a flag; the width digits follow.
    while (i < format.size() && std::strchr("-+ #0", format[i]) != nullptr)
        out += format[i++];
    while (i < format.size() && format[i] >= '0' && format[i] <= '9')
        out += format[i++];
    if (i < format.size() && format[i] == '.') {
        out += format[i++];
        while (i < format.size() && format[i] >= '0' && format[i] <= '9')
            out += format[i++];
    }
    enum { Default, Short, Wide, Long64, PointerSized } width = Default;
    std::string_view rest = format.substr(i);
    // Removes the prefix from rest when it matches, otherwise leaves rest alone.
    auto take = [&rest](std::string_view prefix) {
        if (rest.substr(0, prefix.size()) != prefix)
            return false;
        rest.remove_prefix(prefix.size());
        return true;
    };
    // Longer prefixes are tried before the shorter ones they begin with; testing "I" first would
    // leave "64d" behind and make "I64d" invalid.
    if (take("I64") || take("ll"))
        width = Long64;
    else if (take("I32") || take("l"))
        width = Wide;   // Windows' long is 32 bits; also the wide form of c and s
    else if (take("I") || take("z") || take("t") || take("j"))
        width = PointerSized;
    else if (take("h"))
        width = Short;
    else if (take("w"))
        width = Wide;
    // Exactly one conversion letter must remain. A '*' width fails here too, as "*d" is two
    // characters.
    if (rest.size() != 1)
        return result;
    char conversion = rest[0];
    switch (conversion) {
    case 'd': case 'i': case 'u': case 'o': case 'x': case 'X':
        // Pointer-sized integers are read and printed as long long.
        if (width == Long64 || width == PointerSized) {
            result.kind = InsertKind::LongLong;
            out += "ll";
        } else {
            result.kind = InsertKind::Int;
            if (width == Short)
                out += 'h';
        }
        out += conversion;
        break;
    case 'c': case 'C':
        result.kind = InsertKind::Int;
        out += 'c';
        break;
    case 's':
        // Only "l" or "w" makes 's' wide: "ls" reads UTF-16 text, while "s" and "hs" read narrow
        // text.
        result.kind = width == Wide ? InsertKind::WideString : InsertKind::String;
        out += 's';
        break;
    case 'S':
        // The reverse of 's': "S" is wide unless "h" is given.
        result.kind = width == Short ? InsertKind::String : InsertKind::WideString;
        out += 's';
        break;
    case 'p':
        result.kind = InsertKind::Pointer;
        out += 'p';
        break;
    case 'e': case 'E': case 'f': case 'g': case 'G': case 'a': case 'A':
        result.kind = InsertKind::Double;
        out += conversion;
        break;
    default:
        return result;
    }
    result.printfSpec = out;
    return result;
}

// A piece of a FormatMessage format: literal text, or an insert (argument 1..99).
struct MessagePiece {
    std::string text;
    int insert = 0;
    InsertFormat format;
};

// Splits the format into literals and inserts. "%1!d! of %2%n" yields insert 1 as an int, " of ",
// insert 2 as a string and a line end, apart from an empty literal at the front. Arguments are not
// touched here.
std::vector<MessagePiece> ParseMessage(std::string_view format)
{
    std::vector<MessagePiece> pieces;
    // Extends the last piece when it is a literal, and starts a new one after an insert or at the
    // beginning.
    auto literal = [&pieces](std::string_view text) {
        if (pieces.empty() || pieces.back().insert != 0)
            pieces.emplace_back();
        pieces.back().text.append(text);
    };
    size_t i = 0;
    while (i < format.size()) {
        size_t percent = format.find('%', i);
        if (percent == std::string_view::npos) {
            literal(format.substr(i));
            break;
        }
        literal(format.substr(i, percent - i));
        i = percent + 1;
        // A lone '%' at the very end is kept as text.
        if (i == format.size()) {
            literal("%");
            break;
        }
        char ch = format[i];
        // "%0" ends the message; whatever follows it is dropped.
        if (ch == '0')
            break;
        // Besides n, r and t, the character after '%' stands for itself, so "%%" gives "%" and
        // "%!" gives "!".
        if (ch < '1' || ch > '9') {
            literal(ch == 'n' ? "\r\n" : ch == 'r' ? "\r" : ch == 't' ? "\t" : std::string_view(&format[i], 1));
            ++i;
            continue;
        }
        int insert = ch - '0';
        ++i;
        // At most two digits are taken, which keeps the number within 1..99: "%100" is insert 10
        // followed by the text "0".
        if (i < format.size() && format[i] >= '0' && format[i] <= '9')
            insert = insert * 10 + (format[i++] - '0');
        MessagePiece piece;
        piece.insert = insert;
        if (i < format.size() && format[i] == '!') {
            size_t close = format.find('!', i + 1);
            if (close == std::string_view::npos) {
                // An unclosed format: the rest is text.
                literal(format.substr(percent));
                break;
            }
            piece.format = ParseInsertFormat(format.substr(i + 1, close - i - 1));
            // An unknown format is shown literally, with its percent sign and both marks. The
            // piece keeps its insert number, so its argument still takes a slot.
            if (piece.format.kind == InsertKind::Invalid)
                piece.text = std::string(format.substr(percent, close + 1 - percent));
            i = close + 1;
        }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

// Works in three passes: parse the format, print each argument once into values, then join
// literals and values in message order. Inserts may thus appear in another order than the
// arguments, or repeat: "%2 %1 %2" with "a" and "b" gives "b a b".
std::string FormatMessageText(LPCSTR format, va_list args)
{
    std::vector<MessagePiece> pieces = ParseMessage(Text(format));
    // The highest insert number decides how many arguments are read, so the caller must pass at
    // least that many.
    int count = 0;
    for (const MessagePiece& piece : pieces)
        count = std::max(count, piece.insert);

    // The arguments are read in order, each with the type of the first insert naming it;
    // an argument no insert names takes one pointer-sized slot.
    std::vector<const InsertFormat*> kinds(static_cast<size_t>(count) + 1, nullptr);
    for (const MessagePiece& piece : pieces)
        if (piece.insert != 0 && kinds[piece.insert] == nullptr)
            kinds[piece.insert] = &piece.format;
    // Index 0 is unused, so insert numbers serve directly as indexes.
    std::vector<std::string> values(kinds.size());
    CLocaleScope cLocale;
    for (int n = 1; n <= count; ++n) {
        const InsertFormat* kind = kinds[n];
        // A va_list can only be read forwards, so an unnamed argument must be stepped over to
        // reach the next. In "%1 %3" this happens for argument 2.
        if (kind == nullptr) {
            (void)va_arg(args, void*);
            continue;
        }
        const char* printfFormat = kind->printfSpec.c_str();
        char buffer[512];
        int length = 0;
        switch (kind->kind) {
        case InsertKind::String: {
            LPCSTR text = va_arg(args, LPCSTR);
            // Measured first with a null buffer, so strings have no fixed limit. A null argument
            // prints as "(null)".
            int needed = snprintf(nullptr, 0, printfFormat, text != nullptr ? text : "(null)");
            if (needed > 0) {
                std::vector<char> large(static_cast<size_t>(needed) + 1);
                snprintf(large.data(), large.size(), printfFormat, text != nullptr ? text : "(null)");
                values[n].assign(large.data(), static_cast<size_t>(needed));
            }
            continue;
        }
        case InsertKind::WideString: {
            LPCWSTR text = va_arg(args, LPCWSTR);
            // The UTF-16 text is converted first and then printed as a narrow string; a null
            // argument becomes empty text.
            CString narrow(text);
            int needed = snprintf(nullptr, 0, printfFormat, narrow.GetString());
            if (needed > 0) {
                std::vector<char> large(static_cast<size_t>(needed) + 1);
                snprintf(large.data(), large.size(), printfFormat, narrow.GetString());
                values[n].assign(large.data(), static_cast<size_t>(needed));
            }
            continue;
        }
        case InsertKind::Int:
            // char and short arguments arrive promoted to int, so this also serves 'c' and the "h"
            // formats.
            length = snprintf(buffer, sizeof buffer, printfFormat, va_arg(args, int));
            break;
        case InsertKind::LongLong:
            length = snprintf(buffer, sizeof buffer, printfFormat, va_arg(args, long long));
            break;
        case InsertKind::Pointer:
            length = snprintf(buffer, sizeof buffer, printfFormat, va_arg(args, void*));
            break;
        case InsertKind::Double:
            length = snprintf(buffer, sizeof buffer, printfFormat, va_arg(args, double));
            break;
        case InsertKind::Invalid:
            (void)va_arg(args, void*);
            continue;
        }
        // snprintf returns the length it wanted to write, which may exceed the buffer. A number
        // printed with width 600 is cut to 511 characters.
        if (length > 0)
            values[n].assign(buffer, std::min(static_cast<size_t>(length), sizeof buffer - 1));
    }

    std::string out;
    for (const MessagePiece& piece : pieces) {
        if (piece.insert == 0 || piece.format.kind == InsertKind::Invalid)
            out += piece.text;
        else
            out += values[piece.insert];
    }
    return out;
}

} // namespace

// Construction and assignment

CString::CString(const CString& other) : m_data(other.View()) {}

// The source's open buffer is closed first so that its spare characters do not move along. The
// source ends up empty.
CString::CString(CString&& other) noexcept
{
    other.EndBuffer();
    m_data = std::move(other.m_data);
    other.m_data.clear();
}

CString::CString(LPCSTR text)
{
    // A pointer value below 0x10000 is a string resource number, not an address: 101 cast to
    // LPCSTR loads string 101. If loading fails the string stays empty. Assignment from LPCSTR has
    // no such case.
    uintptr_t value = reinterpret_cast<uintptr_t>(text);
    if (value != 0 && value < 0x10000)
        LoadString(static_cast<UINT>(value));
    else if (text != nullptr)
        m_data = text;
}

CString::CString(LPCSTR text, int length)
{
    if (length < 0)
        throw std::invalid_argument("CString: negative length");
    // The length is trusted as given, so the text may hold NULs and needs no terminator. A null
    // text gives an empty string whatever the length.
    if (text != nullptr)
        m_data.assign(text, static_cast<size_t>(length));
}

CString::CString(const unsigned char* text) : CString(reinterpret_cast<LPCSTR>(text)) {}

CString::CString(char ch, int repeat)
{
    // A zero or negative repeat gives an empty string.
    if (repeat > 0)
        m_data.assign(static_cast<size_t>(repeat), ch);
}

CString::CString(LPCWSTR text)
{
    *this = text;
}

CString& CString::operator=(const CString& other)
{
    if (this != &other) {
        // The copy is made before anything changes, so a failed allocation leaves this string as
        // it was.
        std::string copy(other.View());
        m_data.swap(copy);
        m_bufferLength = -1;
    }
    return *this;
}

CString& CString::operator=(CString&& other) noexcept
{
    if (this != &other) {
        other.EndBuffer();
        m_data = std::move(other.m_data);
        // A buffer still open on this string is abandoned along with the old text.
        m_bufferLength = -1;
        other.m_data.clear();
    }
    return *this;
}

CString& CString::operator=(LPCSTR text)
{
    // The text may lie inside this string's own buffer.
    std::string copy(Text(text));
    m_data.swap(copy);
    m_bufferLength = -1;
    return *this;
}

CString& CString::operator=(const unsigned char* text)
{
    return *this = reinterpret_cast<LPCSTR>(text);
}

CString& CString::operator=(char ch)
{
    m_data.assign(1, ch);
    m_bufferLength = -1;
    return *this;
}

CString& CString::operator=(LPCWSTR text)
{
    std::u16string wide;
    if (text != nullptr)
        wide = text;
    // Converts to the ANSI code page; a null pointer gives an empty string.
    return *this = FromUtf16(wide);
}

// Closes an open buffer by returning to the length noted by GetBuffer. With "abc" and
// GetBuffer(10), 11 characters shrink back to 3. Text the caller wrote past the old length is lost
// unless ReleaseBuffer ran first.
void CString::EndBuffer()
{
    if (m_bufferLength >= 0) {
        m_data.resize(static_cast<size_t>(m_bufferLength));
        m_bufferLength = -1;
    }
}

// Attributes

char CString::GetAt(int index) const
{
    // The index equal to the length is allowed and reads as the terminator: for "abc", 3 gives NUL
    // and 4 throws.
    if (index < 0 || index > GetLength())
        throw std::out_of_range("CString::GetAt: index " + std::to_string(index) + " outside 0.." +
                                std::to_string(GetLength()));
    return index == GetLength() ? '\0' : m_data[static_cast<size_t>(index)];
}

void CString::SetAt(int index, char ch)
{
    // Unlike in GetAt, the terminator's index is refused, as it is not part of the text.
    if (index < 0 || index >= GetLength())
        throw std::out_of_range("CString::SetAt: index " + std::to_string(index) + " outside 0.." +
                                std::to_string(GetLength() - 1));
    m_data[static_cast<size_t>(index)] = ch;
}

// Concatenation

CString& CString::operator+=(const CString& text)
{
    // Copied before this string changes, because text may be this same string, as in s += s.
    std::string tail(text.View());
    EndBuffer();
    m_data += tail;
    return *this;
}

CString& CString::operator+=(LPCSTR text)
{
    // The pointer may lead into this string's own characters, which the append can move.
    std::string tail(Text(text));
    EndBuffer();
    m_data += tail;
    return *this;
}

CString& CString::operator+=(char ch)
{
    EndBuffer();
    m_data += ch;
    return *this;
}

CString operator+(const CString& a, const CString& b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(const CString& a, LPCSTR b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(LPCSTR a, const CString& b)
{
    // Built through the LPCSTR constructor, so a left operand below 0x10000 is loaded as a string
    // resource.
    CString result(a);
    result += b;
    return result;
}

CString operator+(const CString& a, char b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(char a, const CString& b)
{
    CString result(a);
    result += b;
    return result;
}

// Comparison

int CString::Compare(LPCSTR text) const
{
    // Both sides end at their first NUL, and a null pointer compares as empty text.
    return CompareBytes(UpToNul(View()), Text(text), SameByte);
}

int CString::CompareNoCase(LPCSTR text) const
{
    return CompareBytes(UpToNul(View()), Text(text), LowerByte);
}

int CString::Collate(LPCSTR text) const
{
    // lstrcmpA needs terminated text, which a view does not promise, hence the copy.
    std::string self(UpToNul(View()));
    return lstrcmpA(self.c_str(), text != nullptr ? text : "");
}

int CString::CollateNoCase(LPCSTR text) const
{
    std::string self(UpToNul(View()));
    return lstrcmpiA(self.c_str(), text != nullptr ? text : "");
}

// Extraction

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    int length = GetLength();
    // The start is clamped first, then the count to what remains, so no sum can overflow.
    // "abcdef".Mid(4, 10) gives "ef", and Mid(-2, 3) gives "abc" since a negative start does not
    // shorten the count.
    first = std::clamp(first, 0, length);
    count = std::clamp(count, 0, length - first);
    return CString(std::string(View().substr(static_cast<size_t>(first), static_cast<size_t>(count))));
}

CString CString::Left(int count) const
{
    count = std::clamp(count, 0, GetLength());
    return CString(std::string(View().substr(0, static_cast<size_t>(count))));
}

CString CString::Right(int count) const
{
    int length = GetLength();
    count = std::clamp(count, 0, length);
    // "abcdef".Right(2) starts at 6 - 2 = 4 and gives "ef"; a count beyond the length gives the
    // whole text.
    return CString(std::string(View().substr(static_cast<size_t>(length - count))));
}

// Returns the leading run of characters found in the set: "123abc" with "0123456789" gives "123".
// A null or empty set gives an empty string.
CString CString::SpanIncluding(LPCSTR charSet) const
{
    std::string_view text = View();
    std::string_view set = Text(charSet);
    size_t end = 0;
    while (end < text.size() && text[end] != '\0' && set.find(text[end]) != std::string_view::npos)
        ++end;
    return CString(std::string(text.substr(0, end)));
}

CString CString::SpanExcluding(LPCSTR charSet) const
{
    std::string_view text = UpToNul(View());
    // When no character of the set occurs this is npos, and substr then returns the whole text up
    // to its first NUL.
    size_t end = text.find_first_of(Text(charSet));
    return CString(std::string(text.substr(0, end)));
}

// Conversion and editing

void CString::MakeUpper()
{
    EndBuffer();
    // Works by count rather than up to a terminator, so characters after an embedded NUL are
    // converted too.
    if (!m_data.empty())
        CharUpperBuffA(&m_data[0], static_cast<DWORD>(m_data.size()));
}

void CString::MakeLower()
{
    EndBuffer();
    if (!m_data.empty())
        CharLowerBuffA(&m_data[0], static_cast<DWORD>(m_data.size()));
}

void CString::MakeReverse()
{
    EndBuffer();
    std::reverse(m_data.begin(), m_data.end());
}

int CString::Replace(char oldCh, char newCh)
{
    EndBuffer();
    // Replacing a character by itself reports 0, even when the character occurs.
    if (oldCh == newCh)
        return 0;
    int count = 0;
    for (char& ch : m_data) {
        if (ch == oldCh) {
            ch = newCh;
            ++count;
        }
    }
    return count;
}

int CString::Replace(LPCSTR oldText, LPCSTR newText)
{
    EndBuffer();
    std::string from(Text(oldText));
    std::string to(Text(newText));
    // An empty search text would match without ever moving start forward, and the loop would not
    // end.
    if (from.empty())
        return 0;
    std::string result;
    int count = 0;
    size_t start = 0;
    for (size_t at = m_data.find(from); at != std::string::npos; at = m_data.find(from, start)) {
        result.append(m_data, start, at - start);
        result += to;
        // The search goes on behind the match in the old text, so inserted text is not searched
        // again. Replacing "aa" by "b" in "aaa" gives "ba" and 1, and replacing "a" by "aa" ends
        // normally.
        start = at + from.size();
        ++count;
    }
    if (count == 0)
        return 0;
    result.append(m_data, start, std::string::npos);
    m_data.swap(result);
    return count;
}

int CString::Remove(char ch)
{
    EndBuffer();
    size_t before = m_data.size();
    // std::remove only shifts the kept characters forward; erase then cuts the leftover tail, and
    // the difference in size is the count.
    m_data.erase(std::remove(m_data.begin(), m_data.end(), ch), m_data.end());
    return static_cast<int>(before - m_data.size());
}

int CString::Insert(int index, char ch)
{
    EndBuffer();
    // A negative index inserts at the front and one past the end appends. The new length is
    // returned.
    index = std::clamp(index, 0, GetLength());
    m_data.insert(static_cast<size_t>(index), 1, ch);
    return GetLength();
}

int CString::Insert(int index, LPCSTR text)
{
    // Copied first, since the text may point into this string.
    std::string insert(Text(text));
    EndBuffer();
    index = std::clamp(index, 0, GetLength());
    m_data.insert(static_cast<size_t>(index), insert);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    EndBuffer();
    int length = GetLength();
    index = std::clamp(index, 0, length);
    // Limits the count to the characters after index: "abcdef".Delete(4, 10) removes "ef" and
    // returns 4.
    count = std::clamp(count, 0, length - index);
    m_data.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}

void CString::TrimLeft()
{
    EndBuffer();
    size_t first = 0;
    while (first < m_data.size() && IsWhiteSpace(m_data[first]))
        ++first;
    m_data.erase(0, first);
}

void CString::TrimLeft(char target)
{
    EndBuffer();
    // If the text consists only of target the search gives npos, and min turns that into the full
    // size, so everything is erased.
    m_data.erase(0, std::min(m_data.find_first_not_of(target), m_data.size()));
}

void CString::TrimLeft(LPCSTR targets)
{
    EndBuffer();
    // A null set is empty and trims nothing. Each character of the set counts singly, not the set
    // as a word.
    std::string_view set = Text(targets);
    size_t first = 0;
    while (first < m_data.size() && set.find(m_data[first]) != std::string_view::npos)
        ++first;
    m_data.erase(0, first);
}

void CString::TrimRight()
{
    EndBuffer();
    size_t end = m_data.size();
    // Testing end > 0 first keeps end - 1 from wrapping around when all the text is white space.
    while (end > 0 && IsWhiteSpace(m_data[end - 1]))
        --end;
    m_data.resize(end);
}

void CString::TrimRight(char target)
{
    EndBuffer();
    size_t end = m_data.size();
    while (end > 0 && m_data[end - 1] == target)
        --end;
    m_data.resize(end);
}

void CString::TrimRight(LPCSTR targets)
{
    EndBuffer();
    std::string_view set = Text(targets);
    size_t end = m_data.size();
    while (end > 0 && set.find(m_data[end - 1]) != std::string_view::npos)
        --end;
    m_data.resize(end);
}

// Searching

int CString::Find(char ch) const
{
    return Find(ch, 0);
}

int CString::Find(char ch, int start) const
{
    // A start equal to the length already gives -1, as no character is left there.
    if (start < 0 || start >= GetLength())
        return -1;
    size_t at = View().find(ch, static_cast<size_t>(start));
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

int CString::Find(LPCSTR sub) const
{
    return Find(sub, 0);
}

int CString::Find(LPCSTR sub, int start) const
{
    // Here a start equal to the length is allowed, because an empty sub matches there:
    // "abc".Find("", 3) gives 3. The null test must come first, as the view's find measures sub.
    if (sub == nullptr || start < 0 || start > GetLength())
        return -1;
    size_t at = View().find(sub, static_cast<size_t>(start));
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char ch) const
{
    size_t at = View().rfind(ch);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(LPCSTR charSet) const
{
    // Searches for the first place where one of the set's characters occurs; a null set finds
    // nothing.
    std::string_view set = Text(charSet);
    if (set.empty())
        return -1;
    size_t at = View().find_first_of(set);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Formatting

void CString::Format(LPCSTR format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text;
    try {
        // Formatted into a separate string, so arguments may point into this string's old text, as
        // in s.Format("%s!", s.GetString()). If it throws, the old text stays.
        text = FormatPrintf(format, args);
    } catch (...) {
        // va_end must follow va_start on the failing path as well.
        va_end(args);
        throw;
    }
    va_end(args);
    m_data.swap(text);
    m_bufferLength = -1;
}

void CString::FormatV(LPCSTR format, va_list args)
{
    // The caller started args and must end it; its position is not defined after this call.
    std::string text = FormatPrintf(format, args);
    m_data.swap(text);
    m_bufferLength = -1;
}

void CString::FormatMessage(LPCSTR format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = FormatMessageText(format, args);
    va_end(args);
    // The old text is replaced only now, so inserts may refer to it.
    m_data.swap(text);
    m_bufferLength = -1;
}

BOOL CString::LoadString(UINT id)
{
    StringResourceLoader loader = g_stringResourceLoader.load();
    if (loader == nullptr)
        return FALSE;
    // Loaded into a local string, so an unknown id or a missing loader leaves this string
    // unchanged.
    CString text;
    if (!loader(id, text))
        return FALSE;
    *this = std::move(text);
    return TRUE;
}

// Replaces the previous loader; passing null makes LoadString return FALSE again. The LPCSTR
// constructor depends on it for resource numbers.
void AfxSetStringResourceLoader(StringResourceLoader loader)
{
    g_stringResourceLoader.store(loader);
}

// Raw buffer access

LPSTR CString::GetBuffer(int minBufferLength)
{
    if (minBufferLength < 0)
        throw std::invalid_argument("CString::GetBuffer: negative length");
    int length = GetLength();
    // One char more than asked for, so the caller's terminator is an ordinary char of ours.
    size_t size = static_cast<size_t>(std::max(minBufferLength, length)) + 1;
    if (m_data.size() < size)
        m_data.resize(size, '\0');
    // Remembers the text's length so that EndBuffer can undo the enlargement. The pointer returned
    // holds only until the string next changes its storage.
    m_bufferLength = length;
    return &m_data[0];
}

void CString::ReleaseBuffer(int newLength)
{
    size_t limit = m_data.size();
    // With GetBuffer(10) on "abc" there are 11 characters, so ReleaseBuffer(10) is accepted and 11
    // throws.
    if (m_bufferLength >= 0)
        --limit;   // the terminator's char
    size_t length;
    if (newLength < 0) {
        // A negative length means text up to the first NUL. Without a NUL the full size is taken
        // and cut to limit at the end, dropping the terminator's place.
        const void* nul = std::memchr(m_data.data(), '\0', m_data.size());
        length = nul != nullptr ? static_cast<size_t>(static_cast<const char*>(nul) - m_data.data()) : m_data.size();
    } else {
        length = static_cast<size_t>(newLength);
        if (length > limit)
            throw std::out_of_range("CString::ReleaseBuffer: length " + std::to_string(newLength) +
                                    " beyond the buffer of " + std::to_string(limit));
    }
    m_data.resize(std::min(length, limit));
    m_bufferLength = -1;
}

LPSTR CString::GetBufferSetLength(int newLength)
{
    if (newLength < 0)
        throw std::invalid_argument("CString::GetBufferSetLength: negative length");
    // The text is the buffer at once; the caller may write the terminator at newLength, where
    // the string keeps its own NUL.
    m_data.resize(static_cast<size_t>(newLength), '\0');
    // No buffer counts as open, so ReleaseBuffer is not needed and later edits keep all newLength
    // characters. Places the caller does not fill keep old text or NULs.
    m_bufferLength = -1;
    return &m_data[0];
}

void CString::FreeExtra()
{
    EndBuffer();
    // Capacity only; the text is unchanged, and the library may ignore the request. Pointers
    // obtained earlier may become invalid.
    m_data.shrink_to_fit();
}

LPSTR CString::LockBuffer()
{
    // The pointer gives access to the existing text only, with no room to grow.
    EndBuffer();
    return &m_data[0];
}

// LockBuffer leaves no state behind, so there is nothing to undo.
void CString::UnlockBuffer() {}

// Unicode edges

std::u16string CString::ToUtf16() const
{
    std::string_view text = View();
    if (text.empty())
        return std::u16string();
    int length = static_cast<int>(text.size());
    // The first call, without an output buffer, only asks for the size; the second converts.
    // Passing the length keeps embedded NULs and adds no terminator. A failed conversion gives an
    // empty string.
    int needed = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    if (needed <= 0)
        return std::u16string();
    std::u16string wide(static_cast<size_t>(needed), u'\0');
    int written = MultiByteToWideChar(CP_ACP, 0, text.data(), length, &wide[0], needed);
    wide.resize(static_cast<size_t>(std::max(written, 0)));
    return wide;
}

CString CString::FromUtf16(const std::u16string& text)
{
    if (text.empty())
        return CString();
    int length = static_cast<int>(text.size());
    // Measured and converted in two calls as in ToUtf16, with the same empty result on failure.
    int needed = WideCharToMultiByte(CP_ACP, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0)
        return CString();
    std::string narrow(static_cast<size_t>(needed), '\0');
    int written = WideCharToMultiByte(CP_ACP, 0, text.data(), length, &narrow[0], needed, nullptr, nullptr);
    narrow.resize(static_cast<size_t>(std::max(written, 0)));
    return CString(narrow);
}

std::string CString::ToUtf8() const
{
    // Goes from the ANSI code page through UTF-16 to UTF-8, so the bytes of m_data are not
    // themselves taken as UTF-8.
    std::u16string wide = ToUtf16();
    if (wide.empty())
        return std::string();
    int length = static_cast<int>(wide.size());
    int needed = WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0)
        return std::string();
    std::string utf8(static_cast<size_t>(needed), '\0');
    int written = WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, &utf8[0], needed, nullptr, nullptr);
    utf8.resize(static_cast<size_t>(std::max(written, 0)));
    return utf8;
}

CString CString::FromUtf8(const std::string& text)
{
    if (text.empty())
        return CString();
    int length = static_cast<int>(text.size());
    int needed = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    if (needed <= 0)
        return CString();
    std::u16string wide(static_cast<size_t>(needed), u'\0');
    int written = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, &wide[0], needed);
    wide.resize(static_cast<size_t>(std::max(written, 0)));
    // The second step narrows to the ANSI code page, so characters that page lacks cannot be kept
    // as they were.
    return FromUtf16(wide);
}

// Comparison operators: byte order, as Compare.

BOOL operator==(const CString& a, const CString& b) { return a.Compare(b) == 0; }
BOOL operator==(const CString& a, LPCSTR b) { return a.Compare(b) == 0; }
// Operators with a plain pointer on the left call Compare on the right operand; equality does not
// depend on the order.
BOOL operator==(LPCSTR a, const CString& b) { return b.Compare(a) == 0; }
BOOL operator!=(const CString& a, const CString& b) { return a.Compare(b) != 0; }
BOOL operator!=(const CString& a, LPCSTR b) { return a.Compare(b) != 0; }
BOOL operator!=(LPCSTR a, const CString& b) { return b.Compare(a) != 0; }
BOOL operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
BOOL operator<(const CString& a, LPCSTR b) { return a.Compare(b) < 0; }
// Swapping the operands turns the relation round: a < b is tested as b > a, and likewise in the
// other operators with a pointer on the left.
BOOL operator<(LPCSTR a, const CString& b) { return b.Compare(a) > 0; }
BOOL operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
BOOL operator>(const CString& a, LPCSTR b) { return a.Compare(b) > 0; }
BOOL operator>(LPCSTR a, const CString& b) { return b.Compare(a) < 0; }
BOOL operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
BOOL operator<=(const CString& a, LPCSTR b) { return a.Compare(b) <= 0; }
BOOL operator<=(LPCSTR a, const CString& b) { return b.Compare(a) >= 0; }
BOOL operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }
BOOL operator>=(const CString& a, LPCSTR b) { return a.Compare(b) >= 0; }
BOOL operator>=(LPCSTR a, const CString& b) { return b.Compare(a) <= 0; }
