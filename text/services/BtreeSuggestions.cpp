// The suggestion search for an unknown word: candidates that differ from it by one replaced,
// dropped or swapped letter come first, then near matches sharing its ends, then replacements of
// two or three neighbouring letters, and last the word split into two known words. Each step
// adds what it finds to the list (without repeats); some steps end the search once enough was
// found. The list is then put likeliest first, and its first entry becomes the Change-To text.
#include "text/services/Btree.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "text/services/SpellingSuggestions.h"

namespace {

std::string_view BtreeSuggestView(const CString& text)
{
    return std::string_view(text.str());
}

BOOL BtreeSuggestStartsWith(std::string_view key, std::string_view head)
{
    return key.size() >= head.size() && key.compare(0, head.size(), head) == 0;
}

BOOL BtreeSuggestEndsWith(std::string_view key, std::string_view tail)
{
    return key.size() >= tail.size() && key.compare(key.size() - tail.size(), tail.size(), tail) == 0;
}

CString BtreeSuggestWithout(const CString& word, int index)
{
    return word.Left(index) + word.Mid(index + 1);
}

// What one slip of the hand costs, in tenths of an edit. Typists swap neighbouring letters, double
// or undouble a letter and confuse vowels more often than they hit an unrelated key, so those
// edits cost less; the cheapest way from the typed word to a candidate tells how likely it is.
constexpr int kBtreeSuggestSwapCost = 6;
constexpr int kBtreeSuggestDoubledCost = 5;
constexpr int kBtreeSuggestInsertCost = 8;
constexpr int kBtreeSuggestVowelCost = 7;
constexpr int kBtreeSuggestNeighbourKeyCost = 8;
constexpr int kBtreeSuggestReplaceCost = 10;

char BtreeSuggestFold(char ch)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
}

BOOL BtreeSuggestIsVowel(char ch)
{
    return ch != '\0' && std::string_view("aeiouy").find(ch) != std::string_view::npos;
}

// Keys that touch on a staggered QWERTY keyboard: the same row one apart, or the row above at
// the same index and one to the right, or the row below at the same index and one to the left.
BOOL BtreeSuggestAreNeighbourKeys(char a, char b)
{
    static const std::string_view rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    int rowA = -1, rowB = -1, indexA = 0, indexB = 0;
    for (int r = 0; r < 3; ++r) {
        const size_t ia = rows[r].find(a);
        const size_t ib = rows[r].find(b);
        if (ia != std::string_view::npos) {
            rowA = r;
            indexA = static_cast<int>(ia);
        }
        if (ib != std::string_view::npos) {
            rowB = r;
            indexB = static_cast<int>(ib);
        }
    }
    if (rowA < 0 || rowB < 0)
        return FALSE;
    if (rowA == rowB)
        return std::abs(indexA - indexB) == 1;
    if (rowB == rowA - 1)
        return indexB == indexA || indexB == indexA + 1;
    if (rowB == rowA + 1)
        return indexB == indexA || indexB == indexA - 1;
    return FALSE;
}

int BtreeSuggestReplaceCost(char typed, char meant)
{
    if (typed == meant)
        return 0;
    if (BtreeSuggestIsVowel(typed) && BtreeSuggestIsVowel(meant))
        return kBtreeSuggestVowelCost;
    return BtreeSuggestAreNeighbourKeys(typed, meant) ? kBtreeSuggestNeighbourKeyCost : kBtreeSuggestReplaceCost;
}

// A letter typed or left out beside the same letter (a doubling slip) costs less than another.
int BtreeSuggestInsertCost(std::string_view text, size_t index)
{
    const char ch = text[index];
    const bool doubled = (index > 0 && text[index - 1] == ch) || (index + 1 < text.size() && text[index + 1] == ch);
    return doubled ? kBtreeSuggestDoubledCost : kBtreeSuggestInsertCost;
}

// The cheapest edit from the typed word to the candidate, letters compared without case:
// replacements, letters added or dropped, and swaps of two neighbours (each letter edited once).
int BtreeSuggestEditCost(std::string_view typedWord, std::string_view candidate)
{
    std::string typed(typedWord), meant(candidate);
    std::transform(typed.begin(), typed.end(), typed.begin(), BtreeSuggestFold);
    std::transform(meant.begin(), meant.end(), meant.begin(), BtreeSuggestFold);
    const size_t n = typed.size();
    const size_t m = meant.size();
    std::vector<int> cost((n + 1) * (m + 1), 0);
    auto at = [&](size_t i, size_t j) -> int& { return cost[i * (m + 1) + j]; };
    for (size_t i = 1; i <= n; ++i)
        at(i, 0) = at(i - 1, 0) + BtreeSuggestInsertCost(typed, i - 1);
    for (size_t j = 1; j <= m; ++j)
        at(0, j) = at(0, j - 1) + BtreeSuggestInsertCost(meant, j - 1);
    for (size_t i = 1; i <= n; ++i) {
        for (size_t j = 1; j <= m; ++j) {
            int best = at(i - 1, j - 1) + BtreeSuggestReplaceCost(typed[i - 1], meant[j - 1]);
            best = std::min(best, at(i - 1, j) + BtreeSuggestInsertCost(typed, i - 1));
            best = std::min(best, at(i, j - 1) + BtreeSuggestInsertCost(meant, j - 1));
            if (i > 1 && j > 1 && typed[i - 1] == meant[j - 2] && typed[i - 2] == meant[j - 1] &&
                typed[i - 1] != typed[i - 2])
                best = std::min(best, at(i - 2, j - 2) + kBtreeSuggestSwapCost);
            at(i, j) = best;
        }
    }
    return at(n, m);
}

}  // namespace

int CBtree::SuggestionCount() const
{
    return static_cast<int>(m_pTarget->entries.GetSize());
}

void CBtree::AddSuggestion(const CString& text)
{
    if (!m_pTarget)
        return;
    CStringArray& entries = m_pTarget->entries;
    for (INT_PTR i = 0; i < entries.GetSize(); ++i)
        if (entries[i].CompareNoCase(text) == 0)
            return;
    entries.Add(text);
}

int CBtree::SelectFirstSuggestion()
{
    if (SuggestionCount() == 0)
        return 0;
    m_pTarget->changeTo = m_pTarget->entries[0];
    return 1;
}

void CBtree::LookUpSuggestion(const CString& text)
{
    if (!text.IsEmpty() && Contains(BtreeSuggestView(text)))
        AddSuggestion(text);
}

BOOL CBtree::MatchesRule(const CString& key, Rule rule) const
{
    const std::string_view text = BtreeSuggestView(key);
    const int length = static_cast<int>(text.size());
    const std::string_view prefix = BtreeSuggestView(m_strPrefix);
    const std::string_view suffix = BtreeSuggestView(m_strSuffix);
    switch (rule) {
    case Rule::Head:
    case Rule::Tail:
    case Rule::Split:
        return length == m_nLength && BtreeSuggestStartsWith(text, prefix) && BtreeSuggestEndsWith(text, suffix);
    case Rule::AtLeast:
        return length >= m_nLength - 1 &&
               static_cast<int>(prefix.size() + suffix.size()) <= length && BtreeSuggestStartsWith(text, prefix) &&
               BtreeSuggestEndsWith(text, suffix);
    case Rule::Pieces:
        if (length != m_nLength)
            return FALSE;
        for (int i = 0; i < m_nPieceCount; ++i) {
            const Piece& piece = m_pieces[i];
            if (piece.start + piece.length > length ||
                text.compare(piece.start, piece.length, BtreeSuggestView(piece.text)) != 0)
                return FALSE;
        }
        return TRUE;
    }
    return FALSE;
}

BOOL CBtree::CollectFrom(const CBtreeNode* node, Rule rule, std::string_view head)
{
    if (!node)
        return TRUE;
    // Keys below head cannot start with it: the walk begins in the branch left of the first key
    // at or above head, and ends at the first key past the run of keys starting with head.
    int first = 1;
    while (first <= node->count && BtreeSuggestView(node->keys[first]).compare(head) < 0)
        ++first;
    if (!CollectFrom(node->branches[first - 1], rule, head))
        return FALSE;
    for (int i = first; i <= node->count; ++i) {
        const CString& key = node->keys[i];
        if (!BtreeSuggestStartsWith(BtreeSuggestView(key), head))
            return FALSE;
        if (MatchesRule(key, rule))
            AddSuggestion(key);
        if (!CollectFrom(node->branches[i], rule, head))
            return FALSE;
    }
    return TRUE;
}

void CBtree::CollectMatches(Rule rule)
{
    // Every rule but the tail fixes the candidate's first letters; the walk visits only the keys
    // that start with them, in the same ascending order as a walk over the whole tree.
    CString head;
    if (rule == Rule::Pieces)
        head = m_nPieceCount > 0 && m_pieces[0].start == 0 ? m_pieces[0].text : CString();
    else if (rule != Rule::Tail)
        head = m_strPrefix;
    CollectFrom(m_pRoot, rule, BtreeSuggestView(head));
}

void CBtree::SetSplitRule(int splitPosition)
{
    m_nSplitPosition = splitPosition;
    m_strPrefix = m_strWord.Left(splitPosition);
    m_strSuffix = m_strWord.Right(m_nLength - splitPosition - 1);
}

void CBtree::SetPieces(int first, int firstLength, int second)
{
    m_pieces[0].start = first;
    m_pieces[0].length = firstLength;
    m_pieces[0].text = m_strWord.Mid(first, firstLength);
    if (second < 0) {
        m_nPieceCount = 1;
        return;
    }
    m_nPieceCount = 2;
    m_pieces[1].start = second;
    m_pieces[1].length = m_nLength - second;
    m_pieces[1].text = m_strWord.Mid(second);
}

int CBtree::MatchScore(const CString& entry, int a, int b) const
{
    const int entryLength = entry.GetLength();
    const int n = m_nLength;
    int score = a + b;
    for (int i = a; i < entryLength && i < n; ++i) {
        if (m_strWord[i] != entry[i])
            break;
        ++score;
    }
    for (int j = b; j < n - a; ++j) {
        if (entryLength - 1 - j < 0 || m_strWord[n - 1 - j] != entry[entryLength - 1 - j])
            break;
        ++score;
    }
    return score;
}

BOOL CBtree::PickBestSuggestion(int a, int b)
{
    if (SuggestionCount() == 0)
        return FALSE;
    int best = 0;
    int bestIndex = -1;
    for (int i = 0; i < SuggestionCount(); ++i) {
        const CString& entry = m_pTarget->entries[i];
        const int difference = entry.GetLength() - m_nLength;
        if (difference < -2 || difference > 2)
            continue;
        const int score = MatchScore(entry, a, b);
        if (score > best) {
            best = score;
            bestIndex = i;
        }
    }
    if (bestIndex < 0 || best - m_nLength > 2 || m_nLength - best > 2)
        return FALSE;
    m_pTarget->changeTo = m_pTarget->entries[bestIndex];
    return TRUE;
}

BOOL CBtree::SuggestSplit()
{
    for (int i = 2; i < m_nLength - 3; ++i) {
        const CString left = m_strWord.Left(i + 1);
        const CString right = m_strWord.Right(m_nLength - i - 1);
        if (Contains(BtreeSuggestView(left)) && Contains(BtreeSuggestView(right))) {
            m_pTarget->changeTo = left + " " + right;
            AddSuggestion(m_pTarget->changeTo);
            return TRUE;
        }
    }
    return FALSE;
}

void CBtree::GetSuggestions(const CString& word, CSpellingSuggestions& target)
{
    m_nHeadLength = -1;
    m_pTarget = &target;
    m_strWord = word;
    target.changeTo = word;
    m_nLength = word.GetLength();
    target.entries.RemoveAll();
    if (m_nLength > 0)
        RunSuggestionSteps();
    RankSuggestions();
    if (SuggestionCount() == 0)
        target.changeTo = word;
    m_pTarget = nullptr;
}

void CBtree::RankSuggestions()
{
    // The search finds candidates rule by rule, each rule's in dictionary order, so a likely word
    // can come after unlikely ones ("tea" before "the" for "teh"). The cheapest edit from the
    // typed word puts it first; equal costs keep the search's order.
    CStringArray& entries = m_pTarget->entries;
    const INT_PTR count = entries.GetSize();
    if (count == 0)
        return;
    struct Ranked {
        int cost;
        int lengthDifference;
        INT_PTR index;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(static_cast<size_t>(count));
    const std::string_view word = BtreeSuggestView(m_strWord);
    for (INT_PTR i = 0; i < count; ++i) {
        const std::string_view entry = BtreeSuggestView(entries[i]);
        ranked.push_back({BtreeSuggestEditCost(word, entry),
                          std::abs(static_cast<int>(entry.size()) - static_cast<int>(word.size())), i});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return a.cost != b.cost ? a.cost < b.cost : a.lengthDifference < b.lengthDifference;
    });
    CStringArray ordered;
    ordered.SetSize(count);
    for (INT_PTR i = 0; i < count; ++i)
        ordered[i] = entries[ranked[static_cast<size_t>(i)].index];
    entries.Copy(ordered);
    m_pTarget->changeTo = entries[0];
}

BOOL CBtree::RunSuggestionSteps()
{
    const int n = m_nLength;
    // One letter replaced at the end, dropped at the end, neighbours swapped, the first replaced.
    m_strPrefix = m_strWord.Left(n - 1);
    m_strSuffix.Empty();
    CollectMatches(Rule::Head);
    SelectFirstSuggestion();
    LookUpSuggestion(m_strWord.Left(n - 1));
    SelectFirstSuggestion();
    for (int d = n - 1; d >= 1; --d) {
        CString swapped = m_strWord;
        swapped.SetAt(d - 1, m_strWord[d]);
        swapped.SetAt(d, m_strWord[d - 1]);
        LookUpSuggestion(swapped);
        SelectFirstSuggestion();
    }
    SetSplitRule(0);
    CollectMatches(Rule::Split);
    SelectFirstSuggestion();
    for (int d = n - 2; d >= 0; --d) {
        LookUpSuggestion(BtreeSuggestWithout(m_strWord, d));
        SelectFirstSuggestion();
    }
    if (SuggestionCount() > 3)
        return TRUE;
    // An inner letter replaced.
    for (int d = n - 2; d >= 1; --d) {
        SetSplitRule(d);
        CollectMatches(Rule::Split);
        SelectFirstSuggestion();
    }
    if (SuggestionCount() > 3)
        return TRUE;
    // Near matches sharing the first two letters, then the first one, and the last letter.
    for (int head = 2; head >= 1; --head) {
        if (n <= 3)
            break;
        m_nHeadLength = head;
        m_strPrefix = m_strWord.Left(head);
        m_strSuffix = m_strWord.Right(1);
        m_nLength = head + 2;
        CollectMatches(Rule::AtLeast);
        m_nLength = n;
        if (PickBestSuggestion(head, 1))
            return TRUE;
    }
    if (SuggestionCount() > 3)
        return TRUE;
    // Two neighbouring letters replaced, from the end of the word towards its start.
    if (n >= 3) {
        if (n > 3) {
            for (int d = n - 2; d >= 2; --d) {
                SetPieces(0, d - 1, d + 1);
                CollectMatches(Rule::Pieces);
                if (SelectFirstSuggestion())
                    return TRUE;
            }
        }
        SetPieces(0, n - 2, -1);
        CollectMatches(Rule::Pieces);
        if (SelectFirstSuggestion())
            return TRUE;
    }
    // Three neighbouring letters replaced.
    if (n > 5) {
        for (int d = n - 2; d >= 3; --d) {
            SetPieces(0, d - 2, d + 1);
            CollectMatches(Rule::Pieces);
            if (SelectFirstSuggestion())
                return TRUE;
        }
        SetPieces(0, n - 3, -1);
        CollectMatches(Rule::Pieces);
        if (SelectFirstSuggestion())
            return TRUE;
    }
    // The first letter replaced once more, then the word as two run-together words.
    SetSplitRule(0);
    CollectMatches(Rule::Tail);
    if (SelectFirstSuggestion())
        return TRUE;
    return n > 5 && SuggestSplit();
}
