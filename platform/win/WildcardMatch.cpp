/*
 * Turns the pattern into a list of tokens, then matches the tokens against the name by recursion,
 * starting at the front of both. The DOS rules that need a look ahead in the pattern are settled
 * while tokenizing, so matching handles one token at a time. Letters on both sides pass through
 * CharUpperChar, so a change to the folding must be made in both places.
 */
#include "platform/win/WildcardMatch.h"

#include <cstring>
#include <vector>

#include "platform/win/CodePage.h"

namespace {

// Negative, so that no wildcard can equal a literal, which is stored as an unsigned value from 0
// to 255.
enum Token : int {
    kStar = -1,     // any run of characters
    kDosStar = -2,  // any run of characters that does not reach past the last dot
    kDosQm = -3,    // one character other than '.', or nothing before '.' or the end
    kDosDot = -4,   // '.', or the end of the name
};

std::vector<int> Tokenize(const char* pattern)
{
    std::vector<int> tokens;
    for (const char* p = pattern; *p; ++p) {
        if (*p == '*')
            tokens.push_back(p[1] == '.' ? kDosStar : kStar);
        else if (*p == '?')
            tokens.push_back(kDosQm);
        else if (*p == '.' && (p[1] == '*' || p[1] == '?' || p[1] == '\0'))
            tokens.push_back(kDosDot);
        else
            tokens.push_back(static_cast<unsigned char>(CharUpperChar(*p)));
    }
    return tokens;
}

class Matcher {
public:
    Matcher(const std::vector<int>& tokens, const char* name)
        : m_tokens(tokens), m_name(name), m_length(std::strlen(name)),
          m_memo((tokens.size() + 1) * (m_length + 1), kUnknown)
    {
        const char* lastDot = std::strrchr(name, '.');
        // Without a dot the limit is the whole name, so kDosStar then acts like kStar.
        m_lastDot = lastDot ? static_cast<size_t>(lastDot - name) : m_length;
    }

    bool Matches(size_t t, size_t n)
    {
        // One cell for each pair of token and position, ends included; without it, several stars
        // would try the same tails again and again.
        signed char& memo = m_memo[t * (m_length + 1) + n];
        if (memo == kUnknown)
            memo = Compute(t, n) ? 1 : 0;
        return memo == 1;
    }

private:
    static constexpr signed char kUnknown = -1;

    bool Compute(size_t t, size_t n)
    {
        if (t == m_tokens.size())
            return n == m_length;
        const bool atEnd = n == m_length;
        switch (m_tokens[t]) {
        case kStar:
            for (size_t k = n; k <= m_length; ++k)
                if (Matches(t + 1, k))
                    return true;
            return false;
        case kDosStar: {
            // For "*.txt" and "a.b.txt" the last dot is at 3, so the star takes at most "a.b". A
            // star that starts beyond that dot may run to the end.
            const size_t limit = n <= m_lastDot ? m_lastDot : m_length;
            for (size_t k = n; k <= limit; ++k)
                if (Matches(t + 1, k))
                    return true;
            return false;
        }
        case kDosQm:
            if (atEnd || m_name[n] == '.')
                return Matches(t + 1, n);
            return Matches(t + 1, n + 1);
        case kDosDot:
            if (atEnd)
                return Matches(t + 1, n);
            return m_name[n] == '.' && Matches(t + 1, n + 1);
        default:
            return !atEnd && static_cast<unsigned char>(CharUpperChar(m_name[n])) == m_tokens[t] &&
                   Matches(t + 1, n + 1);
        }
    }

    const std::vector<int>& m_tokens;
    const char* m_name;
    size_t m_length;
    size_t m_lastDot;
    std::vector<signed char> m_memo;
};

}  // namespace

bool MatchesWildcard(const char* pattern, const char* name)
{
    if (!pattern || !name)
        return false;
    // Named, because Matcher keeps a reference to the list.
    const std::vector<int> tokens = Tokenize(pattern);
    return Matcher(tokens, name).Matches(0, 0);
}
