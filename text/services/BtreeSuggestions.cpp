// The suggestion search for an unknown word: candidates that differ from it by one replaced,
// dropped or swapped letter come first, then near matches sharing its ends, then replacements of
// two or three neighbouring letters, and last the word split into two known words. Each step
// adds what it finds to the list (without repeats) and the first entry becomes the Change-To
// text; some steps end the search once enough was found.
#include "text/services/Btree.h"

#include <string_view>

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
    if (SuggestionCount() == 0)
        target.changeTo = word;
    m_pTarget = nullptr;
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
