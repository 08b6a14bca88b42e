/*
 * Checks MatchesWildcard against the DOS matching rules, where a pattern must cover the whole
 * name, case is folded under code page 1252, and '*.*' also takes names without a dot. A table
 * pairs patterns with names and the expected answer, and one loop runs it. Null arguments and a
 * costly pattern are tested apart from the table.
 */
#include "platform/win/WildcardMatch.h"

#include <gtest/gtest.h>

namespace wildcard_match_tests {

TEST(WildcardMatch, DosRulesOfFindFirstFile)
{
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    } cases[] = {
        {"*", "anything.txt", true},
        {"*", "", true},
        {"*.*", "noext", true},
        {"*.*", "a.b.c", true},
        {"*.*", ".", true},
        {"*.*", "..", true},
        {"*.txt", "a.txt", true},
        {"*.txt", "A.TXT", true},
        {"*.txt", "a.b.txt", true},
        {"*.txt", "a.txt.bak", false},
        {"*.txt", "txt", false},
        {"*.txt", ".txt", true},
        {"*.t*", "a.tx.b", true},
        {"*.t*", "a.b.tx", true},
        {"*.", "noext", true},
        {"*.", "a.txt", false},  // a '*' before '.' does not swallow the last dot
        {"*.", "a.b.", true},
        {"*.", ".", true},
        {"readme.*", "readme", true},
        {"readme.*", "README.md", true},
        {"readme.*", "readmex", false},
        {"?", "a", true},
        {"?", "", true},
        {"?", "ab", false},
        {"?", ".", false},
        {"a?b", "axb", true},
        {"a?b", "a.b", false},
        {"???", "ab", true},  // '?' matches nothing at the end
        {"a??.txt", "a.txt", true},
        {"a??.txt", "abc.txt", true},
        {"a??.txt", "abcd.txt", false},
        {"a*z", "abcz", true},
        {"a*z", "abc", false},
        {"a*b*c", "aXbYbZc", true},
        {"file", "FILE", true},
        {"file", "files", false},
        {"\xE9t\xE9", "\xC9T\xC9", true},  // folded under code page 1252
        {"\xFF", "\x9F", true},
        {"\xDF", "SS", false},
        {"*\xE9*", "caf\xC9", true},
    };
    // Both strings are added to the message, since the rows share one expectation and a failure
    // would not tell which row it was.
    for (const Case& c : cases)
        EXPECT_EQ(c.matches, MatchesWildcard(c.pattern, c.name)) << c.pattern << " / " << c.name;
    // Null on either side is no match, even for '*', which takes an empty name.
    EXPECT_FALSE(MatchesWildcard(nullptr, "a"));
    EXPECT_FALSE(MatchesWildcard("*", nullptr));
}

TEST(WildcardMatch, ManyStarsOnALongNameStayFast)
{
    // The first pattern fails just at its final 'b'. A matcher that retried each star at each
    // position would try a huge number of splits of the 250 letters before giving up, so the test
    // would seem to hang.
    const std::string name(250, 'a');
    EXPECT_FALSE(MatchesWildcard("*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b", name.c_str()));
    EXPECT_TRUE(MatchesWildcard("*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a", name.c_str()));
}

}  // namespace wildcard_match_tests
