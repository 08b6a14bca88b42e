/*
 * Checks a format completely before formatting, then either walks it here or passes it whole to
 * vsnprintf; one format is never split between the two. The walk copies plain text and turns each
 * conversion into a small description, which decides the argument type taken from the list, the
 * digits and the padding. Checking and walking use the same parser, so they agree on where each
 * conversion ends. Arguments are taken strictly in format order from one shared list, and a wrong
 * type taken for one would spoil those after it.
 */
#include "core/PrintfFormatter.h"

#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/FixedDecimal.h"
#include "platform/win/LocaleScope.h"

namespace {

// The longest fixed form of a double before its decimals: a sign, 309 digits and the point.
constexpr int kLongestFixed = 320;

enum class LengthModifier { kNone, kChar, kShort, kLong, kLongLong, kSize };

// One parsed conversion. A precision of -1 means none was given, which keeps "%f" (6 decimals)
// apart from "%.0f" (none).
struct Conversion {
    bool left = false;
    bool zero = false;
    int width = 0;
    int precision = -1;
    LengthModifier length = LengthModifier::kNone;
    char kind = 0;
};

// Stops once the value reaches 100000, so it stays at or below 999999 and cannot overflow. Digits
// left over then stand where the conversion letter is expected: "%1234567d" reads width 123456 and
// kind '7', which is refused. With no digit the result is 0, so "%.f" has precision 0.
int ReadNumber(const char*& at)
{
    int n = 0;
    while (*at >= '0' && *at <= '9' && n < 100000)
        n = n * 10 + (*at++ - '0');
    return n;
}

LengthModifier ReadLength(const char*& at)
{
    if (at[0] == 'h')
        return at[1] == 'h' ? (at += 2, LengthModifier::kChar) : (at += 1, LengthModifier::kShort);
    if (at[0] == 'l')
        return at[1] == 'l' ? (at += 2, LengthModifier::kLongLong) : (at += 1, LengthModifier::kLong);
    if (at[0] == 'z')
        return ++at, LengthModifier::kSize;
    return LengthModifier::kNone;
}

// Reads the conversion after a '%'; false for any printf offers that is not done here.
bool ReadConversion(const char*& at, Conversion& c)
{
    for (;; ++at) {
        if (*at == '-')
            c.left = true;
        else if (*at == '0')
            c.zero = true;
        else
            break;
    }
    c.width = ReadNumber(at);
    if (*at == '.') {
        ++at;
        if (*at == '*')
            return false;
        c.precision = ReadNumber(at);
    }
    c.length = ReadLength(at);
    c.kind = *at;
    // A format ending inside a conversion leaves at on the terminator, so a caller's loop cannot
    // run past it.
    if (c.kind != '\0')
        ++at;
    switch (c.kind) {
    case 'd': case 'i': case 'u': case 'x': case 'X':
        // A precision on an integer means a minimum digit count, which AppendInteger does not
        // produce.
        return c.precision < 0;
    case 'f': case 'F':
        return c.length == LengthModifier::kNone || c.length == LengthModifier::kLong;
    case 'c': case 's':
        return c.precision < 0 && !c.zero && c.length == LengthModifier::kNone;
    case '%':
        return c.width == 0 && c.precision < 0 && !c.left && !c.zero && c.length == LengthModifier::kNone;
    default:
        return false;
    }
}

// The body padded to the width: spaces before it, zeros after its sign, or spaces after it.
void AppendPadded(std::string& out, const Conversion& c, const char* body, size_t count, bool numeric)
{
    const size_t width = static_cast<size_t>(c.width);
    if (count >= width) {
        out.append(body, count);
        return;
    }
    const size_t pad = width - count;
    if (c.left) {
        out.append(body, count);
        out.append(pad, ' ');
    } else if (c.zero && numeric) {
        // Zeros go between sign and digits: -42 under "%05d" has pad 2 and becomes "-0042".
        const size_t sign = count > 0 && body[0] == '-' ? 1 : 0;
        out.append(body, sign);
        out.append(pad, '0');
        out.append(body + sign, count - sign);
    } else {
        out.append(pad, ' ');
        out.append(body, count);
    }
}

// Takes the list by reference, so that each argument read moves the caller's position on. The
// short types arrive promoted to int and are cut back here: 300 under "%hhd" gives 44.
int64_t SignedArgument(LengthModifier length, va_list& args)
{
    switch (length) {
    case LengthModifier::kChar: return static_cast<signed char>(va_arg(args, int));
    case LengthModifier::kShort: return static_cast<short>(va_arg(args, int));
    case LengthModifier::kLong: return va_arg(args, long);
    case LengthModifier::kLongLong: return va_arg(args, long long);
    case LengthModifier::kSize: return static_cast<int64_t>(va_arg(args, size_t));
    default: return va_arg(args, int);
    }
}

uint64_t UnsignedArgument(LengthModifier length, va_list& args)
{
    switch (length) {
    case LengthModifier::kChar: return static_cast<unsigned char>(va_arg(args, unsigned));
    case LengthModifier::kShort: return static_cast<unsigned short>(va_arg(args, unsigned));
    case LengthModifier::kLong: return va_arg(args, unsigned long);
    case LengthModifier::kLongLong: return va_arg(args, unsigned long long);
    case LengthModifier::kSize: return va_arg(args, size_t);
    default: return va_arg(args, unsigned);
    }
}

// The digits of value in the base, written backwards from end; returns where they begin.
char* DigitsBefore(char* end, uint64_t value, unsigned base, const char* digits)
{
    // Runs at least once, so 0 gives "0".
    do {
        *--end = digits[value % base];
        value /= base;
    } while (value != 0);
    return end;
}

void AppendInteger(std::string& out, const Conversion& c, va_list& args)
{
    // Room enough: the longest 64-bit results are 20 characters, in decimal with or without a
    // sign.
    char buffer[32];
    char* end = buffer + sizeof buffer;
    char* begin;
    if (c.kind == 'd' || c.kind == 'i') {
        const int64_t value = SignedArgument(c.length, args);
        // Negated as unsigned, since the smallest int64_t has no positive counterpart in its own
        // type.
        const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        begin = DigitsBefore(end, magnitude, 10, "0123456789");
        if (value < 0)
            *--begin = '-';
    } else {
        const uint64_t value = UnsignedArgument(c.length, args);
        if (c.kind == 'u')
            begin = DigitsBefore(end, value, 10, "0123456789");
        else
            begin = DigitsBefore(end, value, 16, c.kind == 'x' ? "0123456789abcdef" : "0123456789ABCDEF");
    }
    AppendPadded(out, c, begin, static_cast<size_t>(end - begin), true);
}

void AppendFixed(std::string& out, const Conversion& c, double value)
{
    char digits[CFixedDecimal::kMaxLength];
    const int precision = c.precision < 0 ? 6 : c.precision;
    const int n = CFixedDecimal::Format(value, precision, digits);
    if (n >= 0) {
        AppendPadded(out, c, digits, static_cast<size_t>(n), true);
        return;
    }
    // Infinity, NaN, huge values and long precisions: the same digits as printf's, but never the
    // process locale's decimal comma, which would split one number into two for any reader.
    std::vector<char> text(static_cast<size_t>(kLongestFixed + precision));
    const std::to_chars_result written =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, precision);
    if (written.ec != std::errc())
        return;
    if (c.kind == 'F')
        for (char* at = text.data(); at != written.ptr; ++at)
            *at = static_cast<char>(std::toupper(static_cast<unsigned char>(*at)));
    // Infinity and NaN count as non-numeric, so a 0 flag pads them with spaces: "%05f" puts two
    // spaces before "inf".
    AppendPadded(out, c, text.data(), static_cast<size_t>(written.ptr - text.data()), std::isfinite(value));
}

void AppendConversion(std::string& out, const Conversion& c, va_list& args)
{
    switch (c.kind) {
    case 'd': case 'i': case 'u': case 'x': case 'X':
        AppendInteger(out, c, args);
        break;
    case 'f': case 'F':
        AppendFixed(out, c, va_arg(args, double));
        break;
    case 'c': {
        // The count of 1 is given explicitly, so a zero character is appended too.
        const char ch = static_cast<char>(va_arg(args, int));
        AppendPadded(out, c, &ch, 1, false);
        break;
    }
    case 's': {
        const char* text = va_arg(args, const char*);
        if (text == nullptr)
            text = "(null)";
        AppendPadded(out, c, text, std::strlen(text), false);
        break;
    }
    default:
        out += '%';
        break;
    }
}

void AppendThroughVsnprintf(std::string& out, const char* format, va_list args)
{
    // The program runs in the user's locale; exported numbers must not follow it.
    CLocaleScope cLocale;
    char line[512];
    va_list copy;
    // The first call uses up the copy; args itself stays at the start for the second call.
    va_copy(copy, args);
    const int n = std::vsnprintf(line, sizeof line, format, copy);
    va_end(copy);
    if (n < 0)
        return;
    // n leaves out the terminator, so 511 characters fit in line and 512 need the second pass,
    // which prints straight into the enlarged string.
    if (static_cast<size_t>(n) < sizeof line) {
        out.append(line, static_cast<size_t>(n));
        return;
    }
    const size_t start = out.size();
    out.resize(start + static_cast<size_t>(n) + 1);
    std::vsnprintf(&out[start], static_cast<size_t>(n) + 1, format, args);
    // Drops the extra place that vsnprintf needed for its terminator.
    out.resize(start + static_cast<size_t>(n));
}

}  // namespace

// ReadConversion moves at past the conversion, so the second '%' of "%%" is not taken for a new
// start.
bool CPrintfFormatter::IsHandled(const char* format)
{
    for (const char* at = format; *at != '\0';) {
        if (*at++ != '%')
            continue;
        Conversion c;
        if (!ReadConversion(at, c))
            return false;
    }
    return true;
}

void CPrintfFormatter::AppendV(std::string& out, const char* format, va_list args)
{
    if (!IsHandled(format)) {
        AppendThroughVsnprintf(out, format, args);
        return;
    }
    va_list walk;
    // A va_list parameter is a mere pointer where the type is an array, and would not bind to the
    // helpers' va_list&; a local copy does.
    va_copy(walk, args);
    for (const char* at = format; *at != '\0';) {
        const char* text = at;
        while (*at != '\0' && *at != '%')
            ++at;
        out.append(text, static_cast<size_t>(at - text));
        if (*at == '\0')
            break;
        ++at;
        Conversion c;
        // The result can be ignored, because IsHandled has already accepted this same conversion.
        ReadConversion(at, c);
        AppendConversion(out, c, walk);
    }
    va_end(walk);
}

void CPrintfFormatter::Append(std::string& out, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    AppendV(out, format, args);
    va_end(args);
}
