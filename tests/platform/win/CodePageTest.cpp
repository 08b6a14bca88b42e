/*
 * Checks the Windows-1252 code page and the calls that rest on it: conversion to and from UTF-16,
 * case mapping, character classes, linguistic and byte-wise comparison, and string copying. The
 * table tests pin AnsiToUnicode and UnicodeToAnsi, which other tests then use to work out what
 * they expect. ToWide and ToNarrow wrap the usual pair of a sizing call and a converting call, so
 * tests that use them also check that both agree on the length. Where possible the judge is
 * outside code, iconv or the C library's C.UTF-8 locale, and those tests are skipped when it is
 * missing.
 */
#include "platform/win/CodePage.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <clocale>
#include <cstring>
#include <cwctype>
#include <string>
#include <vector>

#include "platform/win/LastError.h"

namespace code_page_tests {

namespace {

// Windows-1252 assigns no character to these five bytes. The iconv comparison leaves them out,
// since a converter may reject them, and a test of their own pins their mapping.
const unsigned char kUndefinedBytes[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};

// Takes an int so that loop counters from 0 to 255 compare directly; a signed char holding 0x81
// would be negative and never match.
bool IsUndefined(int byte)
{
    for (unsigned char undefined : kUndefinedBytes)
        if (byte == undefined)
            return true;
    return false;
}

// Byte 0 comes first, so the result must be passed on with its length; read as a C string it would
// look empty.
std::string AllBytes()
{
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    return bytes;
}

// The first call has no buffer and only returns the length; the second must then fill exactly that
// many units. The source length is explicit, so embedded NULs survive and no terminator is added.
// A failing conversion gives 0 and comes back as an empty string.
std::u16string ToWide(UINT codePage, const std::string& text, DWORD flags = 0)
{
    const int needed = MultiByteToWideChar(codePage, flags, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::u16string wide(static_cast<size_t>(needed), u'\0');
    if (needed > 0) {
        EXPECT_EQ(needed, MultiByteToWideChar(codePage, flags, text.data(), static_cast<int>(text.size()), &wide[0],
                                              needed));
    }
    return wide;
}

// Works like ToWide in the other direction. Both calls receive usedDefault, so it ends with what
// the converting call reported. Leave defaultChar and usedDefault null for CP_UTF8, which refuses
// usedDefault.
std::string ToNarrow(UINT codePage, const std::u16string& text, DWORD flags = 0, LPCSTR defaultChar = nullptr,
                     LPBOOL usedDefault = nullptr)
{
    const int size = static_cast<int>(text.size());
    const int needed = WideCharToMultiByte(codePage, flags, text.data(), size, nullptr, 0, defaultChar, usedDefault);
    std::string narrow(static_cast<size_t>(needed), '\0');
    if (needed > 0) {
        EXPECT_EQ(needed, WideCharToMultiByte(codePage, flags, text.data(), size, &narrow[0], needed, defaultChar,
                                              usedDefault));
    }
    return narrow;
}

// Comparison results are only meaningful by sign, so tests reduce them first: Sign(-7) is 0 - 1 =
// -1.
int Sign(int value)
{
    return (value > 0) - (value < 0);
}

// The C library's Unicode character classes judge the code page's classes and case mapping.
class CodePageUnicodeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* current = std::setlocale(LC_CTYPE, nullptr);
        // Copied into a string because a later setlocale call may overwrite the text behind the
        // returned pointer. TearDown runs even when SetUp skips, so the saved name must be set
        // before the skip.
        m_savedLocale = current ? current : "C";
        if (!std::setlocale(LC_CTYPE, "C.UTF-8"))
            GTEST_SKIP() << "no C.UTF-8 locale";
    }
    void TearDown() override { std::setlocale(LC_CTYPE, m_savedLocale.c_str()); }

private:
    std::string m_savedLocale;
};

}  // namespace

TEST(CodePageTable, Row80To9FHasWindowsValues)
{
    // Entry i belongs to byte 0x80 + i: entry 0 is the euro sign U+20AC and entry 25, U+2122, is
    // byte 0x99. The undefined bytes keep their own value, as 0x0081 does at entry 1.
    const char16_t expected[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(expected[i], AnsiToUnicode(static_cast<unsigned char>(0x80 + i))) << "byte 0x" << std::hex << 0x80 + i;
}

TEST(CodePageTable, AgreesWithIconvOnEveryDefinedByte)
{
    // Naming the byte order keeps iconv from writing a byte order mark ahead of the character.
    // Failure to open is reported as -1 cast to iconv_t, not as null.
    iconv_t converter = iconv_open("UTF-16LE", "CP1252");
    if (converter == reinterpret_cast<iconv_t>(-1))
        GTEST_SKIP() << "iconv has no CP1252";
    for (int byte = 0; byte < 256; ++byte) {
        if (IsUndefined(byte))
            continue;
        char in = static_cast<char>(byte);
        unsigned char out[4] = {};
        char* inPointer = &in;
        char* outPointer = reinterpret_cast<char*>(out);
        size_t inLeft = 1, outLeft = sizeof(out);
        ASSERT_NE(static_cast<size_t>(-1), iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft)) << byte;
        // The low byte comes first: byte 0x80 gives AC 20, which joins to 0x20AC whatever the byte
        // order of the machine.
        EXPECT_EQ(static_cast<char16_t>(out[0] | (out[1] << 8)), AnsiToUnicode(static_cast<unsigned char>(byte)))
            << "byte " << byte;
    }
    iconv_close(converter);
}

TEST(CodePageTable, UndefinedBytesMapToTheirC1Controls)
{
    for (unsigned char byte : kUndefinedBytes) {
        EXPECT_EQ(static_cast<char16_t>(byte), AnsiToUnicode(byte));
        unsigned char back = 0;
        EXPECT_TRUE(UnicodeToAnsi(byte, &back));
        EXPECT_EQ(byte, back);
    }
}

TEST(CodePageTable, AllBytesRoundTripThroughTheConversionCalls)
{
    const std::string bytes = AllBytes();
    const std::u16string wide = ToWide(CP_ACP, bytes);
    // Has to be an ASSERT, because the loop below indexes wide up to 255.
    ASSERT_EQ(256u, wide.size());
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(AnsiToUnicode(static_cast<unsigned char>(i)), wide[static_cast<size_t>(i)]);
        unsigned char back = 0;
        EXPECT_TRUE(UnicodeToAnsi(wide[static_cast<size_t>(i)], &back));
        EXPECT_EQ(i, back);
    }
    // Starts as TRUE so that the check proves the call cleared it, rather than left it alone.
    BOOL usedDefault = TRUE;
    EXPECT_EQ(bytes, ToNarrow(CP_ACP, wide, 0, nullptr, &usedDefault));
    EXPECT_FALSE(usedDefault);
}

TEST(CodePageTable, CharactersOutsideTheCodePageHaveNoByte)
{
    // U+0080, U+0082 and U+009F have no byte because those byte values stand for other characters;
    // U+0081 is absent from the list because it does have one. U+0191 and U+20AD are neighbours of
    // U+0192 and U+20AC, which are in the page.
    for (char16_t ch : {u'\x0080', u'\x0082', u'\x009F', u'\x0100', u'\x0191', u'\x20AD', u'\xFFFD', u'\xD800', u'\xDFFF'}) {
        // A marker value: a failed lookup must leave the output untouched.
        unsigned char out = 0x55;
        EXPECT_FALSE(UnicodeToAnsi(ch, &out)) << static_cast<int>(ch);
        EXPECT_EQ(0x55, out);
    }
}

TEST(MultiByteToWideChar, MinusOneLengthCountsTheTerminator)
{
    // Three characters and the terminator make 4. The x filling of the buffer below then shows
    // that nothing is written past the fourth unit.
    EXPECT_EQ(4, MultiByteToWideChar(CP_ACP, 0, "ab\x80", -1, nullptr, 0));
    WCHAR buffer[8];
    std::fill(buffer, buffer + 8, u'x');
    ASSERT_EQ(4, MultiByteToWideChar(CP_ACP, 0, "ab\x80", -1, buffer, 8));
    EXPECT_EQ(std::u16string(u"ab\u20AC", 4), std::u16string(buffer, 4));
    EXPECT_EQ(u'x', buffer[4]);
    // An explicit length stops short of the terminator and keeps embedded NULs.
    EXPECT_EQ(3, MultiByteToWideChar(CP_ACP, 0, "ab\x80", 3, nullptr, 0));
    EXPECT_EQ(std::u16string(u"a\0b", 3), ToWide(CP_ACP, std::string("a\0b", 3)));
    // The two bytes encode one character, so the count is 1 plus the terminator.
    EXPECT_EQ(2, MultiByteToWideChar(CP_UTF8, 0, "\xC3\xA9", -1, nullptr, 0));
}

TEST(MultiByteToWideChar, TooSmallABufferFails)
{
    WCHAR buffer[3] = {u'x', u'x', u'x'};
    SetLastError(0);
    // With the terminator the text needs 4 units and there is room for 3. The same text with an
    // explicit length of 3 fits exactly, as the last check shows.
    EXPECT_EQ(0, MultiByteToWideChar(CP_ACP, 0, "abc", -1, buffer, 3));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER), GetLastError());
    EXPECT_EQ(3, MultiByteToWideChar(CP_ACP, 0, "abc", 3, buffer, 3));
}

TEST(MultiByteToWideChar, BadArgumentsFail)
{
    WCHAR buffer[4];
    // Each row spoils a call that would otherwise be valid, and the error tells bad arguments from
    // bad flags. MB_PRECOMPOSED is refused for UTF-8, and together with MB_COMPOSITE it
    // contradicts itself.
    struct Case {
        UINT codePage;
        DWORD flags;
        LPCSTR src;
        int srcLength;
        LPWSTR dst;
        int dstLength;
        DWORD error;
    } cases[] = {
        {CP_ACP, 0, nullptr, -1, buffer, 4, ERROR_INVALID_PARAMETER},
        {CP_ACP, 0, "a", 0, buffer, 4, ERROR_INVALID_PARAMETER},
        {CP_ACP, 0, "a", -2, buffer, 4, ERROR_INVALID_PARAMETER},
        {CP_ACP, 0, "a", 1, nullptr, 4, ERROR_INVALID_PARAMETER},
        {CP_ACP, 0, "a", 1, buffer, -1, ERROR_INVALID_PARAMETER},
        {437, 0, "a", 1, buffer, 4, ERROR_INVALID_PARAMETER},
        {CP_UTF8, MB_PRECOMPOSED, "a", 1, buffer, 4, ERROR_INVALID_FLAGS},
        {CP_ACP, MB_PRECOMPOSED | MB_COMPOSITE, "a", 1, buffer, 4, ERROR_INVALID_FLAGS},
        {CP_ACP, 0x100, "a", 1, buffer, 4, ERROR_INVALID_FLAGS},
    };
    for (const Case& c : cases) {
        // Cleared for each row so that an error left by the row before cannot satisfy the check.
        SetLastError(0);
        EXPECT_EQ(0, MultiByteToWideChar(c.codePage, c.flags, c.src, c.srcLength, c.dst, c.dstLength));
        EXPECT_EQ(c.error, GetLastError()) << "code page " << c.codePage << " length " << c.srcLength;
    }
}

TEST(MultiByteToWideChar, Utf8DecodesAndReplacesIllFormedInput)
{
    // Without flags, ill-formed input is replaced piece by piece. E2 82 is a valid start of a
    // longer sequence and gives one U+FFFD, and the x after it survives. F4 allows only 80 to 8F
    // as its next byte, so in F4 90 80 80 each byte fails alone and gives four.
    struct Case {
        const char* utf8;
        std::u16string expected;
    } cases[] = {
        {"h\xC3\xA9", u"h\u00E9"},
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
        {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
        {"a\xC3", u"a\xFFFD"},                             // cut short at the end
        {"\xE2\x82x", u"\xFFFDx"},                         // one replacement for the maximal subpart
        {"\xC0\xAF", u"\xFFFD\xFFFD"},                     // no overlong forms
        {"\xE0\x80\x80", u"\xFFFD\xFFFD\xFFFD"},
        {"\xED\xA0\x80", u"\xFFFD\xFFFD\xFFFD"},           // no encoded surrogates
        {"\xF4\x90\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD"}, // nothing above U+10FFFF
        {"\xFF\x80", u"\xFFFD\xFFFD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, ToWide(CP_UTF8, c.utf8)) << c.utf8;
        // Whether a row is well formed is read from its expected text. That works as long as no
        // row encodes a genuine U+FFFD.
        const bool valid = c.expected.find(u'\xFFFD') == std::u16string::npos;
        SetLastError(0);
        WCHAR buffer[8];
        const int result = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, c.utf8, -1, buffer, 8);
        if (valid) {
            // The -1 length adds the terminator: the three bytes of U+20AC give 1 + 1 = 2, and a
            // surrogate pair gives 2 + 1 = 3.
            EXPECT_EQ(static_cast<int>(c.expected.size()) + 1, result);
        } else {
            EXPECT_EQ(0, result) << c.utf8;
            EXPECT_EQ(static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION), GetLastError());
        }
    }
}

TEST(MultiByteToWideChar, CompositeSplitsAccentedLetters)
{
    // Four bytes become seven units, because three letters split into base and mark while U+00C6
    // has no decomposition and stays whole.
    EXPECT_EQ(std::u16string(u"e\u0301A\u030A\u00C6y\u0308"), ToWide(CP_ACP, "\xE9\xC5\xC6\xFF", MB_COMPOSITE));
    EXPECT_EQ(std::u16string(u"\u00E9"), ToWide(CP_ACP, "\xE9", MB_PRECOMPOSED));
}

TEST(WideCharToMultiByte, UnmappableCharactersGetTheDefaultChar)
{
    BOOL usedDefault = FALSE;
    EXPECT_EQ("\x80\xFC", ToNarrow(CP_ACP, u"\u20AC\u00FC", 0, nullptr, &usedDefault));
    EXPECT_FALSE(usedDefault);
    // U+0100 has no byte in the page. With no default char passed, a question mark stands in; the
    // next call replaces that with its own.
    EXPECT_EQ("a?b", ToNarrow(CP_ACP, u"a\u0100b", 0, nullptr, &usedDefault));
    EXPECT_TRUE(usedDefault);
    EXPECT_EQ("a*b", ToNarrow(CP_ACP, u"a\u4E00b", 0, "*", &usedDefault));
    EXPECT_TRUE(usedDefault);
    // Surrogates, paired or not, have no byte: one default char per unit.
    EXPECT_EQ("?x", ToNarrow(CP_ACP, u"\xD800x"));
    EXPECT_EQ("x?", ToNarrow(CP_ACP, u"x\xDC00"));
    EXPECT_EQ("??", ToNarrow(CP_ACP, u"\xD83D\xDE00"));
}

TEST(WideCharToMultiByte, SizingCallsAndTooSmallBuffers)
{
    BOOL usedDefault = FALSE;
    // The letter, the substituted question mark and the terminator make 3.
    EXPECT_EQ(3, WideCharToMultiByte(CP_ACP, 0, u"a\u0100", -1, nullptr, 0, nullptr, &usedDefault));
    EXPECT_TRUE(usedDefault);  // also reported by the sizing call
    char buffer[3] = {'x', 'x', 'x'};
    SetLastError(0);
    EXPECT_EQ(0, WideCharToMultiByte(CP_ACP, 0, u"abc", -1, buffer, 3, nullptr, nullptr));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER), GetLastError());
    ASSERT_EQ(3, WideCharToMultiByte(CP_ACP, 0, u"ab", -1, buffer, 3, nullptr, nullptr));
    EXPECT_STREQ("ab", buffer);
    // U+20AC takes three bytes in UTF-8, and the terminator makes 4.
    EXPECT_EQ(4, WideCharToMultiByte(CP_UTF8, 0, u"\u20AC", -1, nullptr, 0, nullptr, nullptr));
}

TEST(WideCharToMultiByte, Utf8EncodesAndHandlesLoneSurrogates)
{
    EXPECT_EQ("h\xC3\xA9\xE2\x82\xAC", ToNarrow(CP_UTF8, u"h\u00E9\u20AC"));
    EXPECT_EQ("\xF0\x9F\x98\x80", ToNarrow(CP_UTF8, u"\xD83D\xDE00"));
    // Each lone surrogate becomes EF BF BD, the encoding of U+FFFD. The literals are split because
    // a hex escape takes every hex digit that follows, and the letter a is one.
    EXPECT_EQ("\xEF\xBF\xBD" "a\xEF\xBF\xBD", ToNarrow(CP_UTF8, u"\xDC00" u"a\xD800"));
    char buffer[8];
    SetLastError(0);
    EXPECT_EQ(0, WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, u"a\xD800", 2, buffer, 8, nullptr, nullptr));
    EXPECT_EQ(static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION), GetLastError());
    // UTF-8 never substitutes, so it refuses a default char.
    BOOL usedDefault = FALSE;
    SetLastError(0);
    EXPECT_EQ(0, WideCharToMultiByte(CP_UTF8, 0, u"a", 1, buffer, 8, nullptr, &usedDefault));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());
    SetLastError(0);
    // WC_ERR_INVALID_CHARS belongs to UTF-8; with the ANSI page it is a flag error even though the
    // text is plain ASCII.
    EXPECT_EQ(0, WideCharToMultiByte(CP_ACP, WC_ERR_INVALID_CHARS, u"a", 1, buffer, 8, nullptr, nullptr));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_FLAGS), GetLastError());
}

TEST(WideCharToMultiByte, CompositeCheckJoinsBaseAndMark)
{
    // Without WC_COMPOSITECHECK base and mark are converted separately, and U+0301 has no byte of
    // its own. With it, Y and U+0308 join to U+0178, which is byte 0x9F.
    EXPECT_EQ("e?", ToNarrow(CP_ACP, u"e\u0301"));
    EXPECT_EQ("\xE9\xC5\x9F", ToNarrow(CP_ACP, u"e\u0301A\u030AY\u0308", WC_COMPOSITECHECK));
    // A pair with no precomposed byte: kept apart, the mark dropped, or both replaced.
    EXPECT_EQ("q?", ToNarrow(CP_ACP, u"q\u0301", WC_COMPOSITECHECK | WC_SEPCHARS));
    EXPECT_EQ("q", ToNarrow(CP_ACP, u"q\u0301", WC_COMPOSITECHECK | WC_DISCARDNS));
    EXPECT_EQ("?", ToNarrow(CP_ACP, u"q\u0301", WC_COMPOSITECHECK | WC_DEFAULTCHAR));
}

TEST_F(CodePageUnicodeTest, CaseMappingFollowsUnicodeWithinTheCodePage)
{
    for (int byte = 0; byte < 256; ++byte) {
        const char ch = static_cast<char>(byte);
        const wint_t wide = AnsiToUnicode(static_cast<unsigned char>(byte));
        unsigned char upper = static_cast<unsigned char>(byte), lower = static_cast<unsigned char>(byte);
        // When the Unicode partner has no byte, the expected result is the byte itself. Byte 0x83
        // is U+0192, whose upper case U+0191 lies outside the page, so it must stay 0x83, while
        // 0xFF finds U+0178 at 0x9F.
        if (!UnicodeToAnsi(static_cast<char16_t>(std::towupper(wide)), &upper))
            upper = static_cast<unsigned char>(byte);
        if (!UnicodeToAnsi(static_cast<char16_t>(std::towlower(wide)), &lower))
            lower = static_cast<unsigned char>(byte);
        EXPECT_EQ(upper, static_cast<unsigned char>(CharUpperChar(ch))) << "byte " << byte;
        EXPECT_EQ(lower, static_cast<unsigned char>(CharLowerChar(ch))) << "byte " << byte;
    }
}

TEST_F(CodePageUnicodeTest, CharacterClassesFollowUnicode)
{
    for (int byte = 0; byte < 256; ++byte) {
        const char ch = static_cast<char>(byte);
        const wint_t wide = AnsiToUnicode(static_cast<unsigned char>(byte));
        // Both sides are reduced to true or false, since these functions promise only a nonzero
        // value for a match.
        EXPECT_EQ(std::iswalpha(wide) != 0, IsCharAlphaA(ch) != 0) << "byte " << byte;
        EXPECT_EQ(std::iswupper(wide) != 0, IsCharUpperA(ch) != 0) << "byte " << byte;
        EXPECT_EQ(std::iswlower(wide) != 0, IsCharLowerA(ch) != 0) << "byte " << byte;
        // Digits are the decimal ones and the superscripts one to three.
        const bool digit = (byte >= '0' && byte <= '9') || byte == 0xB9 || byte == 0xB2 || byte == 0xB3;
        EXPECT_EQ(std::iswalpha(wide) || digit, IsCharAlphaNumericA(ch) != 0) << "byte " << byte;
    }
}

TEST(CaseMapping, EdgeBytes)
{
    // Needs no locale, so it also runs where the Unicode tests are skipped. The punctuation rows
    // sit just outside A to Z and a to z. 0xD7 and 0xF7 lie among letters that pair at a distance
    // of 0x20 but have no case, and 0x8A and 0x9A pair at 0x10 instead.
    struct Case {
        unsigned char byte, upper, lower;
    } cases[] = {
        {'a', 'A', 'a'},   {'Z', 'Z', 'z'},   {'@', '@', '@'},   {'[', '[', '['},   {'`', '`', '`'},
        {'{', '{', '{'},   {0xE0, 0xC0, 0xE0}, {0xFE, 0xDE, 0xFE}, {0xC0, 0xC0, 0xE0}, {0xDE, 0xDE, 0xFE},
        {0xF7, 0xF7, 0xF7}, {0xD7, 0xD7, 0xD7}, {0x9A, 0x8A, 0x9A}, {0x8A, 0x8A, 0x9A}, {0x9C, 0x8C, 0x9C},
        {0x8C, 0x8C, 0x9C}, {0x9E, 0x8E, 0x9E}, {0x8E, 0x8E, 0x9E}, {0xFF, 0x9F, 0xFF}, {0x9F, 0x9F, 0xFF},
        {0xDF, 0xDF, 0xDF}, {0xB5, 0xB5, 0xB5}, {0x83, 0x83, 0x83}, {0xAA, 0xAA, 0xAA},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.upper, static_cast<unsigned char>(CharUpperChar(static_cast<char>(c.byte)))) << int(c.byte);
        EXPECT_EQ(c.lower, static_cast<unsigned char>(CharLowerChar(static_cast<char>(c.byte)))) << int(c.byte);
    }
}

TEST(CaseMapping, StringAndBufferForms)
{
    // An array rather than a pointer to a literal, because the conversion writes in place and
    // returns the same pointer.
    char text[] = "abc\xE9\xFF\xDF";
    EXPECT_EQ(text, CharUpperA(text));
    EXPECT_STREQ("ABC\xC9\x9F\xDF", text);
    EXPECT_EQ(text, CharLowerA(text));
    EXPECT_STREQ("abc\xE9\xFF\xDF", text);

    // A pointer with a zero high word is a single character, as on Windows.
    EXPECT_EQ(0xC9u, reinterpret_cast<uintptr_t>(CharUpperA(reinterpret_cast<LPSTR>(uintptr_t(0xE9)))));
    EXPECT_EQ(0xFFu, reinterpret_cast<uintptr_t>(CharLowerA(reinterpret_cast<LPSTR>(uintptr_t(0x9F)))));

    // The buffer forms run through embedded NULs and no further.
    char buffer[] = {'a', '\0', 'b', 'c'};
    EXPECT_EQ(3u, CharUpperBuffA(buffer, 3));
    EXPECT_EQ(std::string("A\0Bc", 4), std::string(buffer, 4));
    EXPECT_EQ(2u, CharLowerBuffA(buffer, 2));
    EXPECT_EQ(std::string("a\0Bc", 4), std::string(buffer, 4));
}

TEST(CharNavigation, NextAndPrevStayInsideTheString)
{
    const char* text = "ab";
    EXPECT_EQ(text + 1, CharNextA(text));
    EXPECT_EQ(text + 2, CharNextA(text + 2));  // not past the terminator
    EXPECT_EQ(text + 1, CharPrevA(text, text + 2));
    EXPECT_EQ(text, CharPrevA(text, text));
}

TEST(LinguisticCompare, SortsInWordOrder)
{
    // Each entry sorts before every later one.
    const std::vector<std::string> ordered = {
        "", "-", " ", "!", "#", "0", "1", "10", "2", "\xB2", "3",
        "a", "A", "\xE1", "\xC1", "\xE4", "ab", "Ab", "ae", "\xE6", "\xC6", "af", "b",
        "coop", "co-op", "coo-p", "cop", "resume", "Resume", "r\xE9sum\xE9", "R\xE9sum\xE9",
        "ss", "\xDF", "st", "z", "Z", "\xFE", "\xDE", "\xB5",
    };
    for (size_t i = 0; i < ordered.size(); ++i) {
        EXPECT_EQ(0, lstrcmpA(ordered[i].c_str(), ordered[i].c_str()));
        // Checks every pair in both directions, not just neighbours, so an order that is not
        // transitive shows up too.
        for (size_t j = i + 1; j < ordered.size(); ++j) {
            EXPECT_LT(lstrcmpA(ordered[i].c_str(), ordered[j].c_str()), 0) << ordered[i] << " / " << ordered[j];
            EXPECT_GT(lstrcmpA(ordered[j].c_str(), ordered[i].c_str()), 0) << ordered[j] << " / " << ordered[i];
        }
    }
}

TEST(LinguisticCompare, EqualOnlyForIdenticalStrings)
{
    // These differ only in case, a control character, a soft hyphen or a ligature, which weigh
    // little but must still break the tie.
    const char* pairs[][2] = {
        {"a", "A"}, {"a\x01", "a"}, {"a\x01", "a\x02"}, {"a\xAD" "b", "ab"}, {"ae", "\xE6"}, {"ss", "\xDF"},
        {"\xFF", "\x9F"},
    };
    for (const auto& pair : pairs) {
        const int forward = lstrcmpA(pair[0], pair[1]);
        EXPECT_NE(0, forward) << pair[0] << " / " << pair[1];
        // Swapping the arguments must turn the sign around; the magnitudes are free to differ.
        EXPECT_EQ(-Sign(forward), Sign(lstrcmpA(pair[1], pair[0])));
    }
    // Null equals null and sorts before the empty string.
    EXPECT_EQ(0, lstrcmpA(nullptr, nullptr));
    EXPECT_LT(lstrcmpA(nullptr, ""), 0);
    EXPECT_GT(lstrcmpA("", nullptr), 0);
}

TEST(LinguisticCompare, IgnoreCaseEqualsExactlyTheCaseVariants)
{
    const char* equal[][2] = {
        {"hello", "HELLO"}, {"\xE9t\xE9", "\xC9T\xC9"}, {"\xFF", "\x9F"}, {"\x9A\x9C\x9E", "\x8A\x8C\x8E"},
        {"co-op", "CO-OP"},
    };
    for (const auto& pair : equal)
        EXPECT_EQ(0, lstrcmpiA(pair[0], pair[1])) << pair[0] << " / " << pair[1];
    // Ignoring case drops nothing else: accents, hyphens and control characters still tell strings
    // apart.
    const char* different[][2] = {
        {"e", "\xE9"}, {"coop", "co-op"}, {"ss", "\xDF"}, {"a\x01", "A"}, {"\xB5", "M"},
    };
    for (const auto& pair : different) {
        const int forward = lstrcmpiA(pair[0], pair[1]);
        EXPECT_NE(0, forward) << pair[0] << " / " << pair[1];
        EXPECT_EQ(-Sign(forward), Sign(lstrcmpiA(pair[1], pair[0])));
    }
    // Case decides nothing, so the order follows the letters alone.
    EXPECT_LT(lstrcmpiA("apple", "BANANA"), 0);
    // The accent would matter only if the letters tied; here b against C decides first.
    EXPECT_LT(lstrcmpiA("\xE4" "b", "AC"), 0);
}

TEST(ByteCompare, MbsFunctionsCompareBytesAndFoldTheCodePage)
{
    auto u = [](const char* text) { return reinterpret_cast<const unsigned char*>(text); };
    // Plain byte order: a is 0x61 and B is 0x42, so a comes later, the reverse of the linguistic
    // order. 0xE9 ranks above z because bytes compare unsigned.
    EXPECT_GT(_mbscmp(u("a"), u("B")), 0);
    EXPECT_GT(_mbscmp(u("\xE9"), u("z")), 0);
    EXPECT_LT(_mbscmp(u("ab"), u("abc")), 0);
    EXPECT_EQ(0, _mbscmp(u("abc"), u("abc")));
    EXPECT_EQ(0, _mbsicmp(u("aBc\xE9\xFF"), u("AbC\xC9\x9F")));
    EXPECT_NE(0, _mbsicmp(u("\xDF"), u("SS")));
    // The underscore, 0x5F, lies between the cases: a stays above it at 0x61, but folded to upper
    // case it would be 0x41 and fall below.
    EXPECT_GT(_mbsicmp(u("a"), u("_")), 0);  // folded to lower case, as _stricmp folds
    EXPECT_EQ(0, _mbsncmp(u("abcX"), u("abcY"), 3));
    EXPECT_LT(_mbsncmp(u("abcX"), u("abcY"), 4), 0);
    // The count is only an upper limit; the comparison ends at the terminator.
    EXPECT_EQ(0, _mbsncmp(u("ab"), u("ab"), 10));
    EXPECT_EQ(0, _mbsnicmp(u("ABC\xC0x"), u("abc\xE0y"), 4));
    EXPECT_LT(_mbsnicmp(u("ABC\xC0x"), u("abc\xE0y"), 5), 0);
    // A null argument yields an error value here, unlike lstrcmpA, which gives null a place in the
    // order.
    EXPECT_EQ(_NLSCMPERROR, _mbscmp(nullptr, u("a")));
    EXPECT_EQ(_NLSCMPERROR, _mbsicmp(u("a"), nullptr));
}

TEST(ByteCompare, MbsCaseConversionAndSearch)
{
    unsigned char text[] = "a\xE9\xFF\xDF\xB5z";
    EXPECT_EQ(text, _mbsupr(text));
    EXPECT_STREQ("A\xC9\x9F\xDF\xB5Z", reinterpret_cast<char*>(text));
    EXPECT_EQ(text, _mbslwr(text));
    EXPECT_STREQ("a\xE9\xFF\xDF\xB5z", reinterpret_cast<char*>(text));

    const unsigned char* s = reinterpret_cast<const unsigned char*>("abcabc");
    EXPECT_EQ(6u, _mbslen(s));
    EXPECT_EQ(s + 1, _mbschr(s, 'b'));
    EXPECT_EQ(s + 4, _mbsrchr(s, 'b'));
    // Searching for 0 finds the terminator, six bytes in, rather than failing.
    EXPECT_EQ(s + 6, _mbschr(s, 0));
    EXPECT_EQ(nullptr, _mbschr(s, 'z'));
    EXPECT_EQ(s + 2, _mbsstr(s, reinterpret_cast<const unsigned char*>("ca")));
    EXPECT_EQ(s, _mbsstr(s, reinterpret_cast<const unsigned char*>("")));
    EXPECT_EQ(s + 1, _mbsinc(s));
    EXPECT_EQ(s + 2, _mbsdec(s, s + 3));
    // At the start of the string _mbsdec returns null, where CharPrevA returns the start itself.
    EXPECT_EQ(nullptr, _mbsdec(s, s));
    // A single-byte code page has no lead bytes, so stepping and counting by characters equals
    // stepping and counting by bytes.
    EXPECT_EQ(0, _ismbblead(0x81));
}

TEST(StringCalls, CopyAndConcatenate)
{
    char buffer[8];
    EXPECT_EQ(buffer, lstrcpynA(buffer, "abcdef", 4));
    EXPECT_STREQ("abc", buffer);  // maxLength counts the terminator
    lstrcpynA(buffer, "ab", 8);
    EXPECT_STREQ("ab", buffer);
    // A length of 1 leaves room for the terminator only, so the buffer becomes empty; a length of
    // 0, tried next, must not write at all.
    lstrcpynA(buffer, "xyz", 1);
    EXPECT_STREQ("", buffer);
    buffer[0] = 'q';
    lstrcpynA(buffer, "xyz", 0);
    EXPECT_EQ('q', buffer[0]);  // no room even for the terminator
    EXPECT_EQ(buffer, lstrcpyA(buffer, "abc"));
    EXPECT_EQ(buffer, lstrcatA(buffer, "de"));
    EXPECT_STREQ("abcde", buffer);
    EXPECT_EQ(5, lstrlenA(buffer));
    // Null is tolerated: its length is 0, and copying to a null destination returns null.
    EXPECT_EQ(0, lstrlenA(nullptr));
    EXPECT_EQ(nullptr, lstrcpyA(nullptr, "a"));
}

}  // namespace code_page_tests
