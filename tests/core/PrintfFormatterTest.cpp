// The export's own number formatting against the C library's: hard cases of rounding and sign,
// and a large random sweep, every one byte for byte what snprintf writes.
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "core/FixedDecimal.h"
#include "core/PrintfFormatter.h"

namespace printf_formatter_tests {

namespace {

std::string Library(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Library(const char* format, ...)
{
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

std::string Ours(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Ours(const char* format, ...)
{
    std::string out;
    va_list args;
    va_start(args, format);
    CPrintfFormatter::AppendV(out, format, args);
    va_end(args);
    return out;
}

std::string Fixed(double value, int precision)
{
    char digits[CFixedDecimal::kMaxLength];
    const int n = CFixedDecimal::Format(value, precision, digits);
    return n < 0 ? std::string("(refused)") : std::string(digits, static_cast<size_t>(n));
}

std::string LibraryFixed(double value, int precision)
{
    char text[512];
    std::snprintf(text, sizeof text, "%.*f", precision, value);
    return text;
}

}  // namespace

TEST(FixedDecimal, HardCasesRoundAsPrintfDoes)
{
    struct Case {
        double value;
        int precision;
        const char* expected;
    };
    const Case cases[] = {
        {0.0, 4, "0.0000"},
        {-0.0, 4, "-0.0000"},            // the sign of zero stays
        {-0.00001, 4, "-0.0000"},        // rounds to zero, keeps its sign
        {0.03125, 4, "0.0312"},          // exact ties go to the even digit
        {0.09375, 4, "0.0938"},
        {-0.03125, 4, "-0.0312"},
        {0.125, 2, "0.12"},
        {0.375, 2, "0.38"},
        {2.5, 0, "2"},
        {3.5, 0, "4"},
        {0.5, 0, "0"},
        {0.00005, 4, "0.0001"},          // 0.00005 is stored a little above the tie
        {0.00015, 4, "0.0001"},          // and 0.00015 a little below
        {1.00005, 4, "1.0001"},          // stored a little above the tie
        {0.99995, 4, "1.0000"},          // a carry into the whole part
        {0.999949, 4, "0.9999"},
        {9.99995, 4, "10.0000"},
        {99999.99995, 4, "99999.9999"},   // stored a little below the tie
        {792.0, 4, "792.0000"},
        {612.05, 4, "612.0500"},
        {1e-300, 4, "0.0000"},
        {4.9406564584124654e-324, 9, "0.000000000"},   // the smallest subnormal
        {123456789012345.0, 4, "123456789012345.0000"},
        {0.1, 9, "0.100000000"},
        {1.0 / 3.0, 9, "0.333333333"},
        {72.0 / 1440.0 * 7, 4, "0.3500"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Fixed(c.value, c.precision), c.expected) << c.value << " at " << c.precision;
        EXPECT_EQ(Fixed(c.value, c.precision), LibraryFixed(c.value, c.precision)) << c.value;
    }
}

TEST(FixedDecimal, RefusesWhatItCannotWriteExactly)
{
    for (double value : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN(), 1e15, -2e20, DBL_MAX})
        EXPECT_EQ(Fixed(value, 4), "(refused)") << value;
    EXPECT_EQ(Fixed(1.0, -1), "(refused)");
    EXPECT_EQ(Fixed(1.0, CFixedDecimal::kMaxPrecision + 1), "(refused)");
    // The formatter hands those to the library, which writes them its own way.
    EXPECT_EQ(Ours("%-.4f|%8.2f|%.12f", std::numeric_limits<double>::infinity(), 1e20, 0.1),
              Library("%-.4f|%8.2f|%.12f", std::numeric_limits<double>::infinity(), 1e20, 0.1));
}

TEST(FixedDecimal, RandomSweepMatchesTheLibrary)
{
    std::mt19937_64 random(20261217);
    std::uniform_int_distribution<uint64_t> bits;
    std::uniform_real_distribution<double> coordinate(-20000.0, 20000.0);
    std::uniform_int_distribution<int> twips(-2000000, 2000000);
    std::uniform_int_distribution<int> precision(0, CFixedDecimal::kMaxPrecision);
    int compared = 0;
    for (int i = 0; i < 400000; ++i) {
        double value = 0;
        switch (i % 5) {
        case 0: {
            // Any finite double below the limit: every exponent, subnormals included.
            const uint64_t b = bits(random);
            std::memcpy(&value, &b, sizeof value);
            if (!std::isfinite(value) || std::fabs(value) >= 1e15)
                continue;
            break;
        }
        case 1: value = coordinate(random); break;
        case 2: value = twips(random) / 20.0; break;                       // page points of twips
        case 3: value = twips(random) / 32.0; break;                       // exact ties
        default: {
            // Just beside a decimal tie.
            const int p = precision(random);
            const double tie = (twips(random) + 0.5) / std::pow(10.0, p);
            value = (i & 8) ? std::nextafter(tie, 1e300) : std::nextafter(tie, -1e300);
            break;
        }
        }
        const int p = precision(random);
        ASSERT_EQ(Fixed(value, p), LibraryFixed(value, p)) << std::hexfloat << value << " at " << p;
        ++compared;
    }
    EXPECT_GT(compared, 300000);
}

TEST(PrintfFormatter, ExportLinesAreWhatTheLibraryWrites)
{
    EXPECT_EQ(Ours("%-.4f %-.4f %-.4f %-.4f %-.4f %-.4f c\n", 1.5, -2.25, 0.03125, 612.0, -0.0, 1e-7),
              Library("%-.4f %-.4f %-.4f %-.4f %-.4f %-.4f c\n", 1.5, -2.25, 0.03125, 612.0, -0.0, 1e-7));
    EXPECT_EQ(Ours("%d %d obj\n", 12, 0), "12 0 obj\n");
    EXPECT_EQ(Ours("%010llu %05d %c\r\n", 1234ULL, 0, 'n'), "0000001234 00000 n\r\n");
    EXPECT_EQ(Ours("%%%%EOF\n"), "%%EOF\n");
    EXPECT_EQ(Ours("%s %s\n", "%AI5_BeginGradient:", "(Unnamed 1)"), "%AI5_BeginGradient: (Unnamed 1)\n");
    struct Case {
        const char* format;   // takes an int, a double and a string, in that order
        int integer;
        double real;
        const char* text;
    };
    const Case cases[] = {
        {"%d|%f|%s", -2147483647 - 1, 0.1, "x"},
        {"%5d|%-8.3f|%-6s|", -42, -3.14159, "ab"},
        {"%05d|%08.2f|%6s", -42, -3.14159, "abc"},
        {"%-05d|%-08.2f|%s", 7, 2.5, ""},
        {"%i|%.0f|%10s", 1234567, 0.5, "right"},
        {"%x|%.1f|%s", 48879, 0.25, "(null)"},
        {"%X|%12.9f|%1s", 48879, 1.0 / 7, "long text"},
        {"%hhd|%F|%s", 300, 12345.6789, "%d"},
        {"%hu|%3.0f|%-3s|", -1, -0.4, "s"},
    };
    char line[256];
    for (const Case& c : cases) {
        std::string ours;
        CPrintfFormatter::Append(ours, c.format, c.integer, c.real, c.text);
        std::snprintf(line, sizeof line, c.format, c.integer, c.real, c.text);
        EXPECT_EQ(ours, line) << c.format;
    }
    EXPECT_EQ(Ours("%ld %lu %lld %llx %zu", -5L, 6UL, -7LL, 0xABCDEF0123ULL, sizeof(int)),
              Library("%ld %lu %lld %llx %zu", -5L, 6UL, -7LL, 0xABCDEF0123ULL, sizeof(int)));
    // A null string prints as the library prints it (hidden from the compiler, which would warn).
    const char* volatile none = nullptr;
    EXPECT_EQ(Ours("%s|%5s|", none, none), "(null)|(null)|");
}

TEST(PrintfFormatter, FormatsItDoesNotKnowGoToTheLibrary)
{
    EXPECT_TRUE(CPrintfFormatter::IsHandled("%-.4f %-.4f m\n"));
    EXPECT_TRUE(CPrintfFormatter::IsHandled("%010llu %05d %c\r\n"));
    for (const char* format : {"%g", "%e", "%+d", "% d", "%#x", "%.*s", "%p", "%Lf", "%ls", "%.3d", "%"})
        EXPECT_FALSE(CPrintfFormatter::IsHandled(format)) << format;
    EXPECT_EQ(Ours("%g %e %+d %.3s|%-.4f", 0.0001, 12345.678, 5, "abcdef", 2.0),
              Library("%g %e %+d %.3s|%-.4f", 0.0001, 12345.678, 5, "abcdef", 2.0));
    // Longer than any line buffer.
    const std::string wide(3000, 'w');
    EXPECT_EQ(Ours("%g %s", 1.5, wide.c_str()), "1.5 " + wide);
    EXPECT_EQ(Ours("%-.4f %s", 1.5, wide.c_str()), "1.5000 " + wide);
    // Appends to what the string holds.
    std::string out = "head ";
    CPrintfFormatter::Append(out, "%d", 1);
    CPrintfFormatter::Append(out, "%e", 1.0);
    EXPECT_EQ(out, "head 11.000000e+00");
}

// Under a locale whose decimal separator is a comma, every path of the formatter (its own fixed
// decimals, the long and non-finite values it hands on, and the formats it does not know) still
// writes a decimal point: the program runs in the user's locale, and an exported "1,5" would be
// two numbers to any reader.
TEST(PrintfFormatter, NumbersKeepTheirDecimalPointUnderACommaLocale)
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr || Library("%.1f", 1.5) != "1,5") {
        std::setlocale(LC_NUMERIC, saved.c_str());
        GTEST_SKIP() << "no de_DE.UTF-8 locale here (tools/install-deps.sh makes it)";
    }
    struct Case {
        std::string ours;
        const char* expected;
    };
    const Case cases[] = {
        {Ours("%-.4f %-.4f m\n", 1.5, -0.25), "1.5000 -0.2500 m\n"},
        {Ours("%3.2f", 0.5), "0.50"},
        {Ours("%-.4f", 1e15), "1000000000000000.0000"},
        {Ours("%-.4f", -3e20), "-300000000000000000000.0000"},
        {Ours("%.12f", 0.25), "0.250000000000"},
        {Ours("%-.4f|%F|%8.2f|", HUGE_VAL, -HUGE_VAL, HUGE_VAL), "inf|-INF|     inf|"},
        {Ours("%g %e", 0.5, 12345.678), "0.5 1.234568e+04"},
        {Ours("%.*f", 2, 2.75), "2.75"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.ours, c.expected);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace printf_formatter_tests
