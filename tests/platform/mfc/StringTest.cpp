/*
 * Exercises CString from construction through searching, editing, case, formatting, direct buffer
 * access and conversion, to loading by string id. Many tests are tables of lambdas run by
 * ExpectCases, and contents are compared through Bytes, which sees the whole text including NUL
 * characters. Text is bytes in code page 1252, so case mapping, comparison and conversion are
 * checked with characters above 0x7F. Two parts touch state outside the string: the formatting
 * tests switch the process and thread locale, and the resource test installs a loader. Both put
 * things back so that other tests are not affected.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <langinfo.h>
#include <locale.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "platform/mfc/String.h"

namespace string_tests {

namespace {

// Takes the length from the string and not from a terminator. A conversion from the bare pointer
// would stop at the first NUL and hide what follows.
std::string Bytes(const CString& s)
{
    return std::string(s.GetString(), static_cast<size_t>(s.GetLength()));
}

// make is a function so that the expression runs inside the loop, where a failure can be reported
// with its name. expected ends at its first NUL, so texts with embedded NULs are checked outside
// these tables.
struct StringCase {
    const char* name;
    std::function<CString()> make;
    const char* expected;
};

void ExpectCases(const std::vector<StringCase>& cases)
{
    for (const StringCase& c : cases)
        EXPECT_EQ(Bytes(c.make()), c.expected) << c.name;
}

struct IntCase {
    const char* name;
    std::function<int()> compute;
    int expected;
};

// The compiler picks between the two overloads by what the lambdas return and by the type of the
// expected value.
void ExpectCases(const std::vector<IntCase>& cases)
{
    for (const IntCase& c : cases)
        EXPECT_EQ(c.compute(), c.expected) << c.name;
}

} // namespace

TEST(StringTest, ConstructionFromNullAndRepeats)
{
    // The casts choose between the narrow and the wide constructor, which a bare nullptr could not
    // do.
    EXPECT_TRUE(CString(static_cast<LPCSTR>(nullptr)).IsEmpty());
    EXPECT_TRUE(CString(static_cast<LPCWSTR>(nullptr)).IsEmpty());
    EXPECT_TRUE(CString(static_cast<LPCSTR>(nullptr), 5).IsEmpty());
    EXPECT_EQ(Bytes(CString('x', 3)), "xxx");
    EXPECT_TRUE(CString('x', 0).IsEmpty());
    // A negative repeat count gives an empty string, but a negative length for a given text is an
    // error and throws.
    EXPECT_TRUE(CString('x', -2).IsEmpty());
    EXPECT_THROW(CString("abc", -1), std::invalid_argument);

    CString s("abc");
    s = static_cast<LPCSTR>(nullptr);
    EXPECT_TRUE(s.IsEmpty());
}

TEST(StringTest, EmbeddedNulBytesCount)
{
    // The explicit length is needed because counting up to the terminator would give 1.
    CString s("a\0b", 3);
    EXPECT_EQ(s.GetLength(), 3);
    EXPECT_EQ(s.Find('b'), 2);
    EXPECT_EQ(s.Find('\0'), 1);
    // The right operand brings its own length along, so its leading NUL doesn't end the append: 3
    // + 2 = 5.
    s += CString("\0c", 2);
    EXPECT_EQ(Bytes(s), std::string("a\0b\0c", 5));
    EXPECT_EQ(Bytes(s.Mid(1, 3)), std::string("\0b\0", 3));
    EXPECT_EQ(Bytes(s.Right(2)), std::string("\0c", 2));
    CString copy(s);
    EXPECT_EQ(copy.GetLength(), 5);
    // Comparison is strcmp's: it ends at the first NUL.
    EXPECT_EQ(s.Compare("a"), 0);
}

TEST(StringTest, ExtractionClampsItsArguments)
{
    const CString s("abcdef");
    // A negative start counts as 0 without shortening the count, so Mid(-1,3) gives three
    // characters. Counts are cut to what is left. In Mid(1,INT_MAX) start plus count would
    // overflow an int, so the limit can't be found by simply adding them. The Span functions take
    // a set of characters in which order doesn't matter: "ed" stops at d, the first one met.
    ExpectCases({
        {"Mid(2)", [&] { return s.Mid(2); }, "cdef"},
        {"Mid(-3)", [&] { return s.Mid(-3); }, "abcdef"},
        {"Mid(6)", [&] { return s.Mid(6); }, ""},
        {"Mid(99)", [&] { return s.Mid(99); }, ""},
        {"Mid(1,2)", [&] { return s.Mid(1, 2); }, "bc"},
        {"Mid(-1,3)", [&] { return s.Mid(-1, 3); }, "abc"},
        {"Mid(4,99)", [&] { return s.Mid(4, 99); }, "ef"},
        {"Mid(2,-1)", [&] { return s.Mid(2, -1); }, ""},
        {"Mid(10,2)", [&] { return s.Mid(10, 2); }, ""},
        {"Mid(1,INT_MAX)", [&] { return s.Mid(1, 0x7FFFFFFF); }, "bcdef"},
        {"Left(2)", [&] { return s.Left(2); }, "ab"},
        {"Left(-1)", [&] { return s.Left(-1); }, ""},
        {"Left(99)", [&] { return s.Left(99); }, "abcdef"},
        {"Right(2)", [&] { return s.Right(2); }, "ef"},
        {"Right(-1)", [&] { return s.Right(-1); }, ""},
        {"Right(99)", [&] { return s.Right(99); }, "abcdef"},
        {"SpanIncluding", [&] { return s.SpanIncluding("bca"); }, "abc"},
        {"SpanIncluding none", [&] { return s.SpanIncluding("x"); }, ""},
        {"SpanIncluding NULL", [&] { return s.SpanIncluding(nullptr); }, ""},
        {"SpanExcluding", [&] { return s.SpanExcluding("ed"); }, "abc"},
        {"SpanExcluding empty", [&] { return s.SpanExcluding(""); }, "abcdef"},
    });
}

TEST(StringTest, AccessOutsideTheTextThrows)
{
    CString s("ab");
    EXPECT_EQ(s.GetAt(1), 'b');
    // Reading at the length gives the terminator, but one further throws. Writing is stricter:
    // SetAt refuses index 2, so the terminator can't be replaced.
    EXPECT_EQ(s[2], '\0');
    EXPECT_THROW(s.GetAt(3), std::out_of_range);
    EXPECT_THROW(s.GetAt(-1), std::out_of_range);
    EXPECT_THROW(s.SetAt(2, 'x'), std::out_of_range);
    s.SetAt(0, 'z');
    EXPECT_EQ(Bytes(s), "zb");
}

TEST(StringTest, SearchingReportsMinusOneWhenAbsent)
{
    const CString s("abcabc");
    // The start index may equal the length but not exceed it: an empty text is found at 6 and not
    // at 7. A negative start finds nothing and is not clamped as in Mid. "cab" occurs at 2, which
    // lies before the start of 4, so it is not reported.
    ExpectCases({
        {"Find(c)", [&] { return s.Find('c'); }, 2},
        {"Find(c,3)", [&] { return s.Find('c', 3); }, 5},
        {"Find(x)", [&] { return s.Find('x'); }, -1},
        {"Find(a,6) at the length", [&] { return s.Find('a', 6); }, -1},
        {"Find(a,99)", [&] { return s.Find('a', 99); }, -1},
        {"Find(a,-1)", [&] { return s.Find('a', -1); }, -1},
        {"Find(bc)", [&] { return s.Find("bc"); }, 1},
        {"Find(bc,2)", [&] { return s.Find("bc", 2); }, 4},
        {"Find(cab,4)", [&] { return s.Find("cab", 4); }, -1},
        {"Find(empty)", [&] { return s.Find(""); }, 0},
        {"Find(empty,6)", [&] { return s.Find("", 6); }, 6},
        {"Find(empty,7)", [&] { return s.Find("", 7); }, -1},
        {"Find(NULL)", [&] { return s.Find(static_cast<LPCSTR>(nullptr)); }, -1},
        {"Find(too long)", [&] { return s.Find("abcabcabc"); }, -1},
        {"ReverseFind(b)", [&] { return s.ReverseFind('b'); }, 4},
        {"ReverseFind(x)", [&] { return s.ReverseFind('x'); }, -1},
        {"FindOneOf(xc)", [&] { return s.FindOneOf("xc"); }, 2},
        {"FindOneOf(empty)", [&] { return s.FindOneOf(""); }, -1},
        {"FindOneOf(NULL)", [&] { return s.FindOneOf(nullptr); }, -1},
        {"Find in empty", [] { return CString().Find('a'); }, -1},
    });
}

TEST(StringTest, EditingReturnsCountsAndClamps)
{
    // result means two things: Replace and Remove return how many places changed, while Insert and
    // Delete return the new length.
    struct EditCase {
        const char* name;
        const char* start;
        std::function<int(CString&)> edit;
        int result;
        const char* expected;
    };
    // Replace goes on behind the text it has put in, so "aXa" with "a" to "aa" ends after two
    // replacements. Matches don't overlap: "aaaa" holds "aa" twice. Replacing a character by
    // itself counts as 0. Delete(-2, 2) starts at 0 and still removes two characters, and an index
    // past the end makes Insert append.
    const std::vector<EditCase> cases = {
        {"Replace text", "aaaa", [](CString& s) { return s.Replace("aa", "b"); }, 2, "bb"},
        {"Replace grows", "aXa", [](CString& s) { return s.Replace("a", "aa"); }, 2, "aaXaa"},
        {"Replace by nothing", "a-b-c", [](CString& s) { return s.Replace("-", ""); }, 2, "abc"},
        {"Replace by NULL", "a-b", [](CString& s) { return s.Replace("-", nullptr); }, 1, "ab"},
        {"Replace empty old", "abc", [](CString& s) { return s.Replace("", "x"); }, 0, "abc"},
        {"Replace NULL old", "abc", [](CString& s) { return s.Replace(nullptr, "x"); }, 0, "abc"},
        {"Replace absent", "abc", [](CString& s) { return s.Replace("zz", "x"); }, 0, "abc"},
        {"Replace char", "banana", [](CString& s) { return s.Replace('a', 'o'); }, 3, "bonono"},
        {"Replace char by itself", "banana", [](CString& s) { return s.Replace('a', 'a'); }, 0, "banana"},
        {"Remove", "a b c ", [](CString& s) { return s.Remove(' '); }, 3, "abc"},
        {"Remove absent", "abc", [](CString& s) { return s.Remove('x'); }, 0, "abc"},
        {"Insert char", "ac", [](CString& s) { return s.Insert(1, 'b'); }, 3, "abc"},
        {"Insert negative", "bc", [](CString& s) { return s.Insert(-5, 'a'); }, 3, "abc"},
        {"Insert past end", "ab", [](CString& s) { return s.Insert(99, "cd"); }, 4, "abcd"},
        {"Insert NULL", "ab", [](CString& s) { return s.Insert(1, static_cast<LPCSTR>(nullptr)); }, 2, "ab"},
        {"Delete", "abcdef", [](CString& s) { return s.Delete(1, 2); }, 4, "adef"},
        {"Delete default one", "abc", [](CString& s) { return s.Delete(0); }, 2, "bc"},
        {"Delete past end", "abcdef", [](CString& s) { return s.Delete(4, 99); }, 4, "abcd"},
        {"Delete negative index", "abcdef", [](CString& s) { return s.Delete(-2, 2); }, 4, "cdef"},
        {"Delete negative count", "abc", [](CString& s) { return s.Delete(1, -1); }, 3, "abc"},
        {"Delete beyond", "abc", [](CString& s) { return s.Delete(5, 1); }, 3, "abc"},
    };
    for (const EditCase& c : cases) {
        CString s(c.start);
        EXPECT_EQ(c.edit(s), c.result) << c.name;
        EXPECT_EQ(Bytes(s), c.expected) << c.name;
    }
}

TEST(StringTest, InsertingItsOwnText)
{
    CString s("abc");
    // The inserted text is the same storage that is being changed, so it must be secured before
    // anything shifts. "a" + "abc" + "bc" gives "aabcbc".
    s.Insert(1, s);
    EXPECT_EQ(Bytes(s), "aabcbc");
    s += s;
    EXPECT_EQ(Bytes(s), "aabcbcaabcbc");
    // The source pointer lies inside the string's own text, at its second half. Giving up the old
    // text before copying would lose it.
    s = s.GetString() + 6;
    EXPECT_EQ(Bytes(s), "aabcbc");
}

TEST(StringTest, TrimmingWhiteSpaceAndTargets)
{
    // Without an argument six characters are trimmed: space, tab, carriage return, line feed,
    // vertical tab and form feed. With a set, order and repeats don't matter. A null set trims
    // nothing and doesn't fall back to white space.
    ExpectCases({
        {"TrimLeft all six", [] { CString s(" \t\r\n\v\fx \t"); s.TrimLeft(); return s; }, "x \t"},
        {"TrimRight all six", [] { CString s(" x \t\r\n\v\f"); s.TrimRight(); return s; }, " x"},
        {"TrimRight only spaces", [] { CString s("   "); s.TrimRight(); return s; }, ""},
        {"TrimLeft char", [] { CString s("xxaxx"); s.TrimLeft('x'); return s; }, "axx"},
        {"TrimRight char", [] { CString s("xxaxx"); s.TrimRight('x'); return s; }, "xxa"},
        {"TrimLeft char all", [] { CString s("xxx"); s.TrimLeft('x'); return s; }, ""},
        {"TrimLeft set", [] { CString s("-=+a-"); s.TrimLeft("+=-"); return s; }, "a-"},
        {"TrimRight set", [] { CString s("-a=+-"); s.TrimRight("+=-"); return s; }, "-a"},
        {"TrimRight NULL set", [] { CString s("a "); s.TrimRight(static_cast<LPCSTR>(nullptr)); return s; },
         "a "},
    });
    CString nul(" \0 ", 3);
    nul.TrimLeft();
    nul.TrimRight();
    EXPECT_EQ(Bytes(nul), std::string(1, '\0')) << "NUL is not white space";
}

TEST(StringTest, CaseFollowsCodePage1252)
{
    std::string lower, upper;
    // In this range a capital lies 0x20 below its small letter, as with 0xE9 and 0xC9.
    for (int ch = 0xE0; ch <= 0xFE; ++ch) {
        if (ch == 0xF7)     // division sign: no case
            continue;
        lower += static_cast<char>(ch);
        upper += static_cast<char>(ch - 0x20);
    }
    // These four don't follow the 0x20 distance: 0x9A, 0x9C and 0x9E have their capitals 0x10
    // lower, and that of 0xFF is 0x9F. The literal is split before "abc" because those letters
    // would otherwise be read as part of the hex number.
    lower += "\x9A\x9C\x9E\xFF" "abc";
    upper += "\x8A\x8C\x8E\x9F" "ABC";

    CString s(lower.c_str());
    s.MakeUpper();
    EXPECT_EQ(Bytes(s), upper);
    s.MakeLower();
    EXPECT_EQ(Bytes(s), lower);

    // No capital in the code page: sharp s, micro sign; signs keep their bytes.
    CString caseless("\xDF\xB5\xF7\xD7" "1");
    caseless.MakeUpper();
    EXPECT_EQ(Bytes(caseless), "\xDF\xB5\xF7\xD7" "1");
    caseless.MakeLower();
    EXPECT_EQ(Bytes(caseless), "\xDF\xB5\xF7\xD7" "1");

    // The b after the NUL has to change too, so the conversion must run over the length and not up
    // to a terminator.
    CString withNul("a\0b", 3);
    withNul.MakeUpper();
    EXPECT_EQ(Bytes(withNul), std::string("A\0B", 3));
}

TEST(StringTest, ComparisonOrders)
{
    // Bytes compare as unsigned: as signed values, 0xE9 would be negative and sort before z.
    // Ignoring case maps single characters and never expands them, so sharp s differs from "SS".
    // Rows that test only a sign yield a bool, which becomes 1.
    ExpectCases({
        {"byte order: B before a", [] { return CString("a").Compare("B") > 0; }, 1},
        {"unsigned bytes: e-acute after z", [] { return CString("\xE9").Compare("z") > 0; }, 1},
        {"prefix first", [] { return CString("ab").Compare("abc") < 0; }, 1},
        {"equal", [] { return CString("abc").Compare("abc"); }, 0},
        {"NULL is empty", [] { return CString().Compare(nullptr); }, 0},
        {"ECOLE no case", [] { return CString("\xC9" "COLE").CompareNoCase("\xE9" "cole"); }, 0},
        {"S caron no case", [] { return CString("\x8A\x9F").CompareNoCase("\x9A\xFF"); }, 0},
        {"no case still ordered", [] { return CString("a").CompareNoCase("B") < 0; }, 1},
        {"sharp s is not ss", [] { return CString("Stra\xDF" "e").CompareNoCase("STRASSE") != 0; }, 1},
        {"Collate", [] { return CString("apple").Collate("banana") < 0; }, 1},
        {"CollateNoCase", [] { return CString("ABC").CollateNoCase("abc"); }, 0},
    });
    // The operators accept a plain literal on either side.
    CString a("abc"), b("abd");
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(b > "abc");
    EXPECT_TRUE("abc" == a);
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(a <= "abc" && a >= "abc");
    EXPECT_TRUE("B" < a);
}

TEST(StringTest, FormatFollowsPrintf)
{
    CString s;
    // A width of 5 with two decimals pads 3.14 with one space, which follows the space in the
    // format.
    s.Format("%d %s %5.2f", 42, "abc", 3.14159);
    EXPECT_EQ(Bytes(s), "42 abc  3.14");
    s.Format("%-.4f|%x|%c", 2.0, 255, 'q');
    EXPECT_EQ(Bytes(s), "2.0000|ff|q");
    // The argument points to the text being replaced, so the result has to be finished before the
    // old text is released.
    s.Format("%s!", s.GetString());
    EXPECT_EQ(Bytes(s), "2.0000|ff|q!");

    // The long results show that no fixed buffer size limits the output. In the second case a
    // short format and a small number make 5000 characters, so the size can't be estimated from
    // the arguments.
    const std::string big(3000, 'x');
    s.Format("<%s>%d", big.c_str(), 7);
    EXPECT_EQ(Bytes(s), "<" + big + ">7");
    s.Format("%05000d", 1);
    EXPECT_EQ(s.GetLength(), 5000);
    EXPECT_EQ(Bytes(s.Right(2)), "01");
}

namespace {

// A locale whose decimal point is a comma: an installed one, or de_DE compiled with
// localedef into a private folder; empty when neither can be had.
class DecimalCommaLocale {
public:
    // Tries installed locales first, since compiling one starts a process. If any step fails, the
    // name stays empty, and that is what the test looks at before it decides to skip.
    DecimalCommaLocale()
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8",
                                 "es_ES.UTF-8", "it_IT.UTF-8", "ru_RU.UTF-8"}) {
            if (Try(name))
                return;
        }
        char folder[] = "/tmp/quillomark-locale-XXXXXX";
        if (mkdtemp(folder) == nullptr)
            return;
        m_folder = folder;
        // The compiled locale goes into a subfolder named like the locale, because that is the
        // name looked up below the folder in LOCPATH.
        std::string command = "localedef -i de_DE -f UTF-8 '" + m_folder + "/de_DE.UTF-8' >/dev/null 2>&1";
        int status = std::system(command.c_str());
        if (status != 0)
            return;
        // Has to be set before Try and stay set for as long as the object lives, because the test
        // calls setlocale with the same name later.
        setenv("LOCPATH", m_folder.c_str(), 1);
        m_setLocPath = true;
        Try("de_DE.UTF-8");
    }
    // The locale must no longer be in use by the thread when it is freed, so the test switches
    // back with uselocale before this object goes out of scope.
    ~DecimalCommaLocale()
    {
        if (m_locale != static_cast<locale_t>(nullptr))
            freelocale(m_locale);
        if (m_setLocPath)
            unsetenv("LOCPATH");
        if (!m_folder.empty()) {
            int status = std::system(("rm -rf '" + m_folder + "'").c_str());
            (void)status;
        }
    }
    const std::string& Name() const { return m_name; }
    locale_t Get() const { return m_locale; }

private:
    // Loads only the numeric category and accepts it only if its decimal point really is a comma.
    // A rejected locale is freed here; an accepted one belongs to the object until the destructor.
    bool Try(const char* name)
    {
        locale_t locale = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(nullptr));
        if (locale == static_cast<locale_t>(nullptr))
            return false;
        if (std::strcmp(nl_langinfo_l(RADIXCHAR, locale), ",") != 0) {
            freelocale(locale);
            return false;
        }
        m_locale = locale;
        m_name = name;
        return true;
    }

    std::string m_name;
    std::string m_folder;
    bool m_setLocPath = false;
    locale_t m_locale = static_cast<locale_t>(nullptr);
};

} // namespace

TEST(StringTest, FormatIgnoresTheProcessAndThreadLocale)
{
    DecimalCommaLocale comma;
    if (comma.Name().empty())
        GTEST_SKIP() << "no locale with a decimal comma available";

    ASSERT_NE(setlocale(LC_NUMERIC, comma.Name().c_str()), nullptr);
    // A counter-check: if plain snprintf did not print a comma, the locale would not be in effect
    // and the results of Format below would prove nothing.
    char probe[32];
    snprintf(probe, sizeof probe, "%.1f", 1.5);
    EXPECT_STREQ(probe, "1,5") << "the process locale should give a comma";
    CString s;
    s.Format("%-.4f %g", 3.14159, 0.5);
    EXPECT_EQ(Bytes(s), "3.1416 0.5");
    s.FormatMessage("%1!.2f!", 2.25);
    EXPECT_EQ(Bytes(s), "2.25");
    // Back to "C" before the second part, so that a comma there can come only from the thread's
    // locale.
    setlocale(LC_NUMERIC, "C");

    // A thread's own locale is honoured by printf and put back after Format.
    locale_t previous = uselocale(comma.Get());
    s.Format("%.1f", 0.5);
    // Runs after Format but before the switch back, so its comma shows that the thread's locale is
    // in force again.
    snprintf(probe, sizeof probe, "%.1f", 0.5);
    // Switched back before the checks, so they run under the earlier locale whatever their
    // outcome.
    uselocale(previous);
    EXPECT_EQ(Bytes(s), "0.5");
    EXPECT_STREQ(probe, "0,5");
}

TEST(StringTest, FormatMessageInsertsArguments)
{
    // An insert without a format is taken as a string. Arguments are reached by number, so with
    // "%3%1" the unused second one must still be passed over. A width such as I64d decides how
    // much is read, and a wrong one would misplace the arguments after it. An insert with an
    // unclosed or unknown format stays in the text as written. A null format clears the old text.
    ExpectCases({
        {"plain", [] { CString s; s.FormatMessage("%1 and %2", "salt", "pepper"); return s; }, "salt and pepper"},
        {"reordered and repeated",
         [] { CString s; s.FormatMessage("%2-%1-%2", "a", "b"); return s; }, "b-a-b"},
        {"printf formats",
         [] { CString s; s.FormatMessage("%1!d! items, [%2!5s!] %3!04x!", 12, "ab", 255); return s; },
         "12 items, [   ab] 00ff"},
        {"64-bit and 32-bit long",
         [] { CString s; s.FormatMessage("%1!I64d! %2!ld!", -5000000000LL, static_cast<LONG>(-7)); return s; },
         "-5000000000 -7"},
        {"escapes", [] { CString s; s.FormatMessage("100%% sure%.%!%tx%nend"); return s; }, "100% sure.!\tx\r\nend"},
        {"%0 ends", [] { CString s; s.FormatMessage("stop%0here"); return s; }, "stop"},
        {"two-digit insert",
         [] {
             CString s;
             s.FormatMessage("%10|%1", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten");
             return s;
         },
         "ten|1"},
        {"NULL string", [] { CString s; s.FormatMessage("[%1]", static_cast<LPCSTR>(nullptr)); return s; }, "[(null)]"},
        {"unclosed format kept", [] { CString s; s.FormatMessage("%1!d", 5); return s; }, "%1!d"},
        {"unknown format kept", [] { CString s; s.FormatMessage("%1!q! %2", 5, "x"); return s; }, "%1!q! x"},
        {"gap in the arguments", [] { CString s; s.FormatMessage("%3%1", "a", "unused", "c"); return s; }, "ca"},
        {"wide string", [] { CString s; s.FormatMessage("%1!S!", u"\u20AC1"); return s; }, "\x80" "1"},
        {"NULL format", [] { CString s("x"); s.FormatMessage(nullptr); return s; }, ""},
    });

    const std::string big(2000, 'y');
    CString s;
    s.FormatMessage("<%1>", big.c_str());
    EXPECT_EQ(Bytes(s), "<" + big + ">");
}

TEST(StringTest, GetBufferKeepsTheLengthUntilReleased)
{
    CString s("hello");
    // The writer gets room for 20 characters, but GetLength stays at 5 until ReleaseBuffer
    // measures the new text. That is why the copy holds only "a lon".
    LPSTR buffer = s.GetBuffer(20);
    EXPECT_STREQ(buffer, "hello");
    std::strcpy(buffer, "a longer text here!");
    EXPECT_EQ(s.GetLength(), 5);
    EXPECT_EQ(Bytes(CString(s)), "a lon") << "a copy holds the text as long as the buffer is out";
    s.ReleaseBuffer();
    EXPECT_EQ(Bytes(s), "a longer text here!");

    buffer = s.GetBuffer(0);
    buffer[0] = 'A';
    // An explicit length cuts without looking for a terminator: the first 8 characters are "A
    // longer".
    s.ReleaseBuffer(8);
    EXPECT_EQ(Bytes(s), "A longer");

    // Edits before the release see the old length.
    buffer = s.GetBuffer(30);
    std::strcpy(buffer, "xyz");
    // The length is still 8, so "!" goes to index 8. Copying "xyz" overwrote four bytes with its
    // terminator and left "nger" of the old text, which makes nine characters in all.
    s += "!";
    EXPECT_EQ(Bytes(s), std::string("xyz\0nger!", 9));

    CString empty;
    buffer = empty.GetBuffer(4);
    // Copies the terminator as a fifth byte, for which a buffer of 4 has room. Releasing with -1
    // measures up to it.
    std::memcpy(buffer, "abcd", 5);
    empty.ReleaseBuffer(-1);
    EXPECT_EQ(Bytes(empty), "abcd");
}

TEST(StringTest, GetBufferSetLengthSetsTheLength)
{
    CString s("abc");
    // Here the length changes at once, and the added places are filled with NULs.
    LPSTR buffer = s.GetBufferSetLength(6);
    EXPECT_EQ(s.GetLength(), 6);
    EXPECT_EQ(Bytes(s), std::string("abc\0\0\0", 6));
    // Six characters and the terminator. The NULs inside don't affect the length until
    // ReleaseBuffer(-1) cuts at the first one, after "x".
    std::memcpy(buffer, "x\0yz\0w", 7);
    EXPECT_EQ(s.GetLength(), 6);
    EXPECT_EQ(s.str().size(), 6u);
    s.ReleaseBuffer(-1);
    EXPECT_EQ(Bytes(s), "x");

    s = "abcdef";
    // Asking for less than the present length shortens the text and puts a terminator after it.
    s.GetBufferSetLength(2);
    EXPECT_EQ(Bytes(s), "ab");
    EXPECT_STREQ(s.GetString(), "ab");
}

TEST(StringTest, BufferMisuseGivesErrors)
{
    CString s("abc");
    EXPECT_THROW(s.GetBuffer(-1), std::invalid_argument);
    EXPECT_THROW(s.GetBufferSetLength(-1), std::invalid_argument);
    // Room for 4 characters sets the limit for the release, so 5 is refused. The later release
    // with 1 still works because the refusal has not ended the access.
    s.GetBuffer(4);
    EXPECT_THROW(s.ReleaseBuffer(5), std::out_of_range);
    EXPECT_EQ(Bytes(s), "abc") << "a refused release leaves the buffer out";
    s.ReleaseBuffer(1);
    EXPECT_EQ(Bytes(s), "a");
    EXPECT_THROW(s.ReleaseBuffer(2), std::out_of_range) << "without a buffer out, the text is the limit";

    CString t("xyz");
    LPSTR locked = t.LockBuffer();
    // Writes through the pointer change the string itself, and the length stays as it was.
    locked[1] = 'Y';
    t.UnlockBuffer();
    EXPECT_EQ(Bytes(t), "xYz");
}

TEST(StringTest, Utf16AndUtf8RoundTrip)
{
    // These bytes lie in the part of code page 1252 that differs from Unicode numbering: 0x80
    // becomes U+20AC, not U+0080. Copying byte values across would therefore fail here.
    const CString ansi("\x80\x8A\x9A\x9F");     // euro, S caron, s caron, Y diaeresis
    const std::u16string wide = u"\u20AC\u0160\u0161\u0178";
    EXPECT_EQ(ansi.ToUtf16(), wide);
    EXPECT_EQ(Bytes(CString::FromUtf16(wide)), Bytes(ansi));
    EXPECT_EQ(Bytes(CString(wide.c_str())), Bytes(ansi));

    const std::string utf8 = "\xE2\x82\xAC\xC5\xA0\xC5\xA1\xC5\xB8";
    EXPECT_EQ(ansi.ToUtf8(), utf8);
    EXPECT_EQ(Bytes(CString::FromUtf8(utf8)), Bytes(ansi));

    CString s;
    s = u"a\u4E2Db";
    EXPECT_EQ(Bytes(s), "a?b") << "characters outside the code page become '?'";
    EXPECT_TRUE(CString().ToUtf16().empty());
    EXPECT_TRUE(CString::FromUtf8("").IsEmpty());
    // The conversion carries the length along, so an embedded NUL doesn't end it.
    EXPECT_EQ(CString("a\0b", 3).ToUtf16(), std::u16string(u"a\0b", 3));
}

namespace {

// Knows one id. For any other it returns FALSE and leaves out untouched.
BOOL TestStrings(UINT id, CString& out)
{
    if (id != 101)
        return FALSE;
    out = "Drawing";
    return TRUE;
}

// Leaves no loader installed behind.
class StringResourceTest : public ::testing::Test {
protected:
    // Runs even if the test body stops at a failed check, so the loader can't leak into later
    // tests.
    void TearDown() override { AfxSetStringResourceLoader(nullptr); }
};

} // namespace

TEST_F(StringResourceTest, LoadStringAsksTheInstalledLoader)
{
    CString s("old");
    // With no loader installed the call fails and keeps the old text, the same as when an
    // installed loader doesn't know the id.
    EXPECT_FALSE(s.LoadString(101));
    EXPECT_EQ(Bytes(s), "old");

    AfxSetStringResourceLoader(TestStrings);
    EXPECT_FALSE(s.LoadString(999));
    EXPECT_EQ(Bytes(s), "old");
    EXPECT_TRUE(s.LoadString(101));
    EXPECT_EQ(Bytes(s), "Drawing");

    // A string id in place of a text pointer, as MAKEINTRESOURCE gives it.
    EXPECT_EQ(Bytes(CString(reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(101)))), "Drawing");
    // A small number in the pointer is treated as an id and never read as an address. An unknown
    // id gives an empty string.
    EXPECT_TRUE(CString(reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(102))).IsEmpty());
}

}  // namespace string_tests
